#include "editing/emphasis.h"

#include <algorithm>

#include "model/task_flags.h"

namespace editing {
namespace {

// Sets the emphasis of every ordinary task `picks` chooses; returns how many were new.
template <typename Picks>
int EmphasiseTasks(model::ProjectData& plan, Picks picks) {
  auto& flags = plan.tasks.flags;
  int marked = 0;
  for (int row = 1; row <= plan.taskCount; ++row) {
    if (model::IsHeader(flags[row]) || !picks(row)) continue;
    if (!(flags[row] & model::FlagEmphasized)) ++marked;
    flags[row] |= model::FlagEmphasized;
  }
  return marked;
}

}  // namespace

int EmphasiseScheduledActive(model::ProjectData& plan, dates::DayNumber day) {
  const auto& t = plan.tasks;
  return EmphasiseTasks(plan, [&](int row) { return t.earlyStart[row] <= day && day < t.earlyFinish[row]; });
}

int EmphasiseDueToStart(model::ProjectData& plan, dates::DayNumber today, dates::DayNumber until) {
  if (until < today) return 0;
  const auto& t = plan.tasks;
  // Tasks that started before today are under way, not due to start.
  return EmphasiseTasks(plan, [&](int row) { return t.earlyStart[row] >= today && t.earlyStart[row] < until; });
}

int ExpectedPercent(const model::ProjectData& plan, int row, dates::DayNumber day) {
  const auto& t = plan.tasks;
  if (model::IsHeader(t.flags[row])) return 0;
  if (t.earlyFinish[row] <= day) return 100;
  if (day < t.earlyStart[row]) return 0;
  const int duration = t.duration[row];
  if (duration <= 0) return 0;
  const int64_t elapsed = (t.flags[row] & model::FlagAllDays)
                              ? static_cast<int64_t>(day) - t.earlyStart[row]
                              : plan.workingDays.CountWorkingDays(t.earlyStart[row], day);
  // A finish held back by a finish-to-finish link can leave the task past its
  // duration before its finish; it still cannot be expected beyond complete.
  return static_cast<int>(std::min<int64_t>(100, elapsed * 100 / duration));
}

int EmphasiseLate(model::ProjectData& plan, dates::DayNumber day) {
  if (plan.taskCount < 2) return 0;
  const auto& t = plan.tasks;
  return EmphasiseTasks(plan, [&](int row) { return t.percentComplete[row] < ExpectedPercent(plan, row, day); });
}

int ClearEmphasis(model::ProjectData& plan) {
  int cleared = 0;
  for (int row = 1; row <= plan.taskCount; ++row) {
    uint32_t& flags = plan.tasks.flags[row];
    if (flags & model::FlagEmphasized) ++cleared;
    flags &= ~model::FlagEmphasized;
  }
  return cleared;
}

void RequestResourceEmphasis(model::ProjectData& plan, int mode) {
  plan.resourceEmphasisMode = mode;
  plan.recalcNeeded = 1;
}

bool SetReportingDate(model::ProjectData& plan, dates::DayNumber day) {
  if (plan.today == day) return false;
  plan.today = day;
  plan.recalcNeeded = 1;
  return true;
}

}  // namespace editing
