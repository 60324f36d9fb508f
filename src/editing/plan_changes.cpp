#include "editing/plan_changes.h"

#include "editing/plan_fields.h"

namespace editing {

PlanChanges ChangedGroups(const model::ProjectData& before, const model::ProjectData& after) {
  PlanChanges changed;
  VisitPlanFields(
      [&](PlanGroup group, const auto& old, const auto& now) {
        // A group already known to have changed needs no more of its fields compared.
        if (!changed.any(group) && !(old == now)) changed |= group;
      },
      before, after);
  return changed;
}

}  // namespace editing
