#include "files/ui/saved_plan_image.h"

#include "editing/plan_changes.h"

namespace files::ui {

using editing::PlanGroup;

SavedPlanImage::SavedPlanImage() = default;
SavedPlanImage::~SavedPlanImage() = default;

void SavedPlanImage::take(const model::ProjectData& plan) {
  if (image_) *image_ = plan;
  else image_ = std::make_unique<model::ProjectData>(plan);
}

bool SavedPlanImage::differs(const model::ProjectData& plan) const {
  if (!image_) return true;
  // The work the user put in. Not the calculated dates, the file's name or work pending,
  // nor the view options, which the charts write as they lay the plan out.
  constexpr editing::PlanChanges kept = PlanGroup::Rows | PlanGroup::Links | PlanGroup::Resources |
                                        PlanGroup::Calendar | PlanGroup::Details | PlanGroup::UndoChain;
  return editing::ChangedGroups(*image_, plan).any(kept);
}

}  // namespace files::ui
