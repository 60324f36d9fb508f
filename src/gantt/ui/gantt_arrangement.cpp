#include "gantt/ui/gantt_arrangement.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>

#include "app/ui/dock_host.h"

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

void GanttArrangement::setUp(GanttWindow& gantt, QAction& button) {
  const GanttBoxes& boxes = gantt.boxes();
  if (!saved_) {
    saved_ = Saved{button.isChecked(), {}};
    for (Box box : SavedBoxes) saved_->boxes.emplace_back(box, (boxes.*box)->isChecked());
  }
  for (auto [box, ticked] : ArrangedBoxes) (boxes.*box)->setChecked(ticked);
  button.setChecked(true);
  // In front of its tab group, leaving the keys with the insert panel.
  if (auto* dock = qobject_cast<QDockWidget*>(gantt.parentWidget())) app::ui::DockHost::putInFront(*dock);
}

void GanttArrangement::restore(GanttWindow& gantt, QAction& button) {
  if (!saved_) return;
  button.setChecked(saved_->buttonPressed);
  for (const auto& [box, ticked] : saved_->boxes) (gantt.boxes().*box)->setChecked(ticked);
  saved_.reset();
}

}  // namespace gantt::ui
