#pragma once

class QFrame;
class QPushButton;
class QString;
class QWidget;

namespace app::ui {

// The help topic (an app::help context number) of a window, panel or dialog, set where
// it is built. F1 opens the topic of the nearest widget that has one, from the widget
// with the keys up through its parents.
void SetHelpTopic(QWidget& widget, int context);
// The topic of `from` or its nearest parent that has one; app::help::Contents for none.
int HelpTopicAt(const QWidget* from);

class PlanSession;
// A "?" button before the "X" of a floating panel's title row (SetUpFloatingPanel) that
// asks the session for help topic `context`.
QPushButton* AddHelpButton(QFrame& panel, PlanSession& session, int context, const QString& name);

}  // namespace app::ui
