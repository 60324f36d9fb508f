#pragma once
#include <QObject>

namespace shell::ui {

// F1 in any window of the program, a torn-off view, a dock, a floating panel or a
// dialog, asks for the help topic of the widget with the keys (app::ui::HelpTopicAt).
// Watching the whole application keeps it in one place, so no panel handles the key.
class HelpKey : public QObject {
  Q_OBJECT
 public:
  explicit HelpKey(QObject* parent);
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void topicAsked(int context);
};

}  // namespace shell::ui
