#pragma once
#include <QCheckBox>

namespace app::ui {

// A chart's link boxes: the box that covers every link and the two narrower kinds,
// "CritDepOnly" and "SelTaskDeps", exclude one another.
struct LinkBoxes {
  QCheckBox* all;
  QCheckBox* criticalOnly;
  QCheckBox* selectedTask;
};

// Called when `clicked` became `on`.
inline void ExcludeLinkBoxes(const LinkBoxes& boxes, const QCheckBox& clicked, bool on) {
  if (!on) return;
  if (&clicked == boxes.all) {
    boxes.criticalOnly->setChecked(false);
    boxes.selectedTask->setChecked(false);
  } else if (&clicked == boxes.criticalOnly || &clicked == boxes.selectedTask) {
    boxes.all->setChecked(false);
  }
}

}  // namespace app::ui
