/*
 * Stores a help topic as a dynamic property on a widget and finds it again by walking up the
 * parents, so a control without a topic takes that of its surroundings. The help button takes a
 * fixed topic instead and passes it to the session when clicked.
 */
#include "app/ui/help_context.h"

#include <QDockWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVariant>
#include <QWidget>

#include "app/help_topics.h"
#include "app/ui/plan_session.h"

namespace app::ui {
namespace {
constexpr const char* TopicProperty = "quorvelHelpTopic";
}

void SetHelpTopic(QWidget& widget, int context) { widget.setProperty(TopicProperty, context); }

int HelpTopicAt(const QWidget* from) {
  for (const QWidget* w = from; w; w = w->parentWidget()) {
    QVariant topic = w->property(TopicProperty);
    // A dock's title bar is its panel's title row: the dock is the panel's.
    if (const auto* dock = qobject_cast<const QDockWidget*>(w); !topic.isValid() && dock && dock->widget())
      topic = dock->widget()->property(TopicProperty);
    // An unset property gives an invalid QVariant, so validity is tested, not the number: a topic
    // of 0 still counts as set.
    if (topic.isValid()) return topic.toInt();
  }
  return app::help::Contents;
}

QPushButton* AddHelpButton(QFrame& panel, PlanSession& session, int context, const QString& name) {
  auto* row = panel.findChild<QWidget*>("PanelTitle", Qt::FindDirectChildrenOnly);
  // Without a title row the button becomes a plain child of the panel, in no layout.
  auto* layout = row ? qobject_cast<QHBoxLayout*>(row->layout()) : nullptr;
  QWidget* parent = row ? row : &panel;
  auto* help = new QPushButton("?", parent);
  help->setObjectName(name);
  help->setFixedWidth(24);
  help->setToolTip("Help on this panel");
  help->setAccessibleName("Help");
  // Before the "X", which ends the row.
  if (layout) layout->insertWidget(layout->count() - 1, help);
  QObject::connect(help, &QPushButton::clicked, &session, [&session, context] { session.requestHelp(context); });
  return help;
}

}  // namespace app::ui
