#include "shell/ui/help_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "app/ui/help_context.h"

namespace shell::ui {
namespace {

bool IsHelpKey(const QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  return key->key() == Qt::Key_F1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

HelpKey::HelpKey(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
  if (!IsHelpKey(event) || !watched->isWidgetType()) return false;
  if (event->type() == QEvent::ShortcutOverride) {
    // Taken here, so no action's shortcut can take the key first.
    event->accept();
    return true;
  }
  // A key sent to a window goes to the widget in it that has the keys.
  const QWidget* target = static_cast<QWidget*>(watched);
  const QWidget* focus = QApplication::focusWidget();
  if (focus && (focus == target || target->isAncestorOf(focus))) target = focus;
  emit topicAsked(app::ui::HelpTopicAt(target));
  return true;
}

}  // namespace shell::ui
