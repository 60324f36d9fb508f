#include "gantt/ui/gantt_arrangement.h"

#include <QAction>
#include <QCheckBox>
#include <QScreen>

#include "gantt/ui/gantt_window.h"

namespace gantt::ui {
namespace {

using Box = QCheckBox* GanttBoxes::*;

// The chart's boxes the arrangement saves, and those it sets. "Hide all dependency links"
// goes off too, or the selected task's links would stay hidden.
constexpr Box SavedBoxes[] = {&GanttBoxes::allLinks,  &GanttBoxes::selectedTaskLinks, &GanttBoxes::criticalLinks,
                              &GanttBoxes::showFloat, &GanttBoxes::autoPosition,      &GanttBoxes::rowNumbers};
constexpr std::pair<Box, bool> ArrangedBoxes[] = {
    {&GanttBoxes::allLinks, false},    {&GanttBoxes::selectedTaskLinks, true}, {&GanttBoxes::showFloat, false},
    {&GanttBoxes::autoPosition, true}, {&GanttBoxes::rowNumbers, true},
};

}  // namespace

void GanttArrangement::setUp(GanttWindow& gantt, QAction& button, const QRect& beside) {
  const GanttBoxes& boxes = gantt.boxes();
  if (!saved_) {
    saved_ = Saved{gantt.windowState(), gantt.geometry(), button.isChecked(), {}};
    for (Box box : SavedBoxes) saved_->boxes.emplace_back(box, (boxes.*box)->isChecked());
  }
  for (auto [box, ticked] : ArrangedBoxes) (boxes.*box)->setChecked(ticked);
  gantt.setWindowState(Qt::WindowNoState);
  button.setChecked(true);
  QRect place(beside.right() + 4, beside.top(), 420, 280);
  if (const QScreen* screen = gantt.screen()) {
    const QRect room = screen->availableGeometry();
    place.moveLeft(std::clamp(place.left(), room.left(), std::max(room.left(), room.right() + 1 - place.width())));
    place.moveTop(std::clamp(place.top(), room.top(), std::max(room.top(), room.bottom() + 1 - place.height())));
  }
  gantt.setGeometry(place);
  gantt.show();
}

void GanttArrangement::restore(GanttWindow& gantt, QAction& button) {
  if (!saved_) return;
  gantt.setWindowState(saved_->state);
  button.setChecked(saved_->buttonPressed);
  gantt.setVisible(saved_->buttonPressed);
  gantt.setGeometry(saved_->geometry);
  for (const auto& [box, ticked] : saved_->boxes) (gantt.boxes().*box)->setChecked(ticked);
  saved_.reset();
}

}  // namespace gantt::ui
