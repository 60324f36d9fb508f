/*
 * Places the Gantt chart beside a given rectangle with fixed ticks, and later puts everything
 * back. setUp() takes a snapshot of the window's state and place, the button and the boxes before
 * it changes them; restore() gives the snapshot back and drops it, and does nothing when there is
 * none.
 */
#include "shell/ui/gantt_arrangement.h"

#include <QAction>
#include <QCheckBox>
#include <QScreen>

#include "gantt/ui/gantt_window.h"

namespace shell::ui {
namespace {

// The chart's boxes the arrangement saves, and those it sets. "Hide all dependency links"
// goes off too, or the selected task's links would stay hidden.
constexpr const char* SavedBoxes[] = {"ShowDeps",  "SelTaskDeps",  "CritDepOnly",
                                      "ShowFloat", "AutoPosition", "ShowRowNumbers"};
constexpr std::pair<const char*, bool> ArrangedBoxes[] = {
    {"ShowDeps", false}, {"SelTaskDeps", true}, {"ShowFloat", false}, {"AutoPosition", true}, {"ShowRowNumbers", true},
};

}  // namespace

void GanttArrangement::setUp(GanttWindow& gantt, QAction& button, const QRect& beside) {
  // A second setUp() keeps the first snapshot; a new one would save the arrangement itself as the
  // state to go back to.
  if (!saved_) {
    saved_ = Saved{gantt.windowState(), gantt.geometry(), button.isChecked(), {}};
    for (const char* name : SavedBoxes)
      if (QCheckBox* box = gantt.box(name)) saved_->boxes[name] = box->isChecked();
  }
  for (auto [name, ticked] : ArrangedBoxes)
    if (QCheckBox* box = gantt.box(name)) box->setChecked(ticked);
  gantt.setWindowState(Qt::WindowNoState);
  button.setChecked(true);
  QRect place(beside.right() + 4, beside.top(), 420, 280);
  if (const QScreen* screen = gantt.screen()) {
    const QRect room = screen->availableGeometry();
    // In a room from 0 to 1919, with beside.right() at 1700, the left edge 1704 is cut to 1500.
    // The inner max covers a screen narrower than the chart: std::clamp needs an upper bound not
    // below the lower one.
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
  for (const auto& [name, ticked] : saved_->boxes)
    if (QCheckBox* box = gantt.box(name.c_str())) box->setChecked(ticked);
  saved_.reset();
}

}  // namespace shell::ui
