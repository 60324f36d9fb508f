/*
 * Works out how far along each task should be from where today falls between its early dates, and
 * stores that as percent complete. The early dates must be calculated first, and EarnedValue uses
 * whatever percents were stored last.
 */
#include "schedule/progress.h"

#include <algorithm>

namespace schedule {

int OnTimePercent(const model::ProjectData& plan, int task, dates::DayNumber today) {
  const auto& t = plan.tasks;
  if (today >= t.earlyFinish[task]) return 100;
  if (today < t.earlyStart[task]) return 0;
  // Also keeps the division below from meeting a zero duration.
  if (t.duration[task] <= 0) return 0;
  const int64_t days = (t.flags[task] & model::FlagAllDays)
                           ? static_cast<int64_t>(today) - t.earlyStart[task]
                           : plan.workingDays.CountWorkingDays(t.earlyStart[task], today);
  // Three days into a duration of 8 gives 300 / 8 = 37. The cap keeps the result within int before
  // PercentForStorage narrows it.
  return static_cast<int>(std::min<int64_t>(days * 100 / t.duration[task], 1000));
}

int8_t PercentForStorage(int percent) {
  // A finish pushed out by a finish-to-finish link can give more than 100;
  // the plan field holds 0..100 (a file turns anything else into 0).
  return static_cast<int8_t>(std::clamp(percent, 0, 100));
}

void MarkAllOnTime(model::ProjectData& plan, dates::DayNumber today) {
  if (plan.taskCount < 2) return;
  for (int i = 1; i <= plan.taskCount; ++i) {
    if (!model::IsHeader(plan.tasks.flags[i])) {
      plan.tasks.percentComplete[i] = PercentForStorage(OnTimePercent(plan, i, today));
    }
  }
}

void ClearAllProgress(model::ProjectData& plan) { plan.tasks.percentComplete.fill(0); }

void UpdateFixedFinishProgress(model::ProjectData& plan, dates::DayNumber today) {
  for (int i = 1; i <= plan.taskCount; ++i) {
    // Overwrites any percent already stored on these rows; the other rows keep theirs.
    if (plan.tasks.flags[i] & model::FlagFixedFinish) {
      plan.tasks.percentComplete[i] = PercentForStorage(OnTimePercent(plan, i, today));
    }
  }
}

int64_t EarnedValue(const model::ProjectData& plan) {
  int64_t sum = 0;
  for (int i = 1; i <= plan.taskCount; ++i) {
    // Widened before multiplying so that large costs fit. A cost of 250 at 33 percent adds 82.
    sum += static_cast<int64_t>(plan.tasks.cost[i]) * plan.tasks.percentComplete[i] / 100;
  }
  return sum;
}

}  // namespace schedule
