/*
 * Moves a chart window beside a given rectangle for a while, then puts back its state, geometry
 * and button, with saved_ holding them in between.
 */
#include "app/ui/gantt_arrangement.h"

#include <QAction>
#include <QScreen>
#include <QWidget>

namespace app::ui {

void GanttArrangement::setUp(QWidget& gantt, QAction& button, const QRect& beside) {
  // Only the first setUp saves, so repeated calls don't overwrite the arrangement to return to.
  if (!saved_) saved_ = Saved{gantt.windowState(), gantt.geometry(), button.isChecked()};
  gantt.setWindowState(Qt::WindowNoState);
  button.setChecked(true);
  QRect place(beside.right() + 4, beside.top(), 420, 280);
  if (const QScreen* screen = gantt.screen()) {
    const QRect room = screen->availableGeometry();
    // On a screen spanning 0 to 1919, a left of 1704 becomes 1500. The inner max keeps clamp's
    // bounds in order on a screen narrower than the window.
    place.moveLeft(std::clamp(place.left(), room.left(), std::max(room.left(), room.right() + 1 - place.width())));
    place.moveTop(std::clamp(place.top(), room.top(), std::max(room.top(), room.bottom() + 1 - place.height())));
  }
  gantt.setGeometry(place);
  gantt.show();
}

void GanttArrangement::restore(QWidget& gantt, QAction& button) {
  if (!saved_) return;
  gantt.setWindowState(saved_->state);
  button.setChecked(saved_->buttonPressed);
  gantt.setVisible(saved_->buttonPressed);
  gantt.setGeometry(saved_->geometry);
  saved_.reset();
}

}  // namespace app::ui
