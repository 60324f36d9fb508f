#include "app/ui/box_owner.h"

#include <QApplication>
#include <QWidget>

namespace app::ui {

QWidget* BoxOwner(QWidget* fallback) {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  // The window holding the keys: a click anywhere in a torn-off dock gives it the focus,
  // while Qt still counts the main window as active for a tool window.
  if (QWidget* focus = QApplication::focusWidget()) return focus->window();
  if (QWidget* active = QApplication::activeWindow()) return active;
  return fallback;
}

}  // namespace app::ui
