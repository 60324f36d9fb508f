#include "app/ui/help_context.h"

#include <QVariant>
#include <QWidget>

#include "app/help_topics.h"

namespace app::ui {
namespace {
constexpr const char* TopicProperty = "quorvelHelpTopic";
}

void SetHelpTopic(QWidget& widget, int context) { widget.setProperty(TopicProperty, context); }

int HelpTopicAt(const QWidget* from) {
  for (const QWidget* w = from; w; w = w->parentWidget()) {
    const QVariant topic = w->property(TopicProperty);
    if (topic.isValid()) return topic.toInt();
  }
  return app::help::Contents;
}

}  // namespace app::ui
