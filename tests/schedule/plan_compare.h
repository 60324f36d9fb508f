/*
 * Compares computed schedules and resource figures and stops at the first difference, so a failed
 * assertion names one row, day or value. SameSchedule sets two plans side by side, while SameUsage
 * sets the engine's usage object against the literal tables and also checks the calculation order
 * kept in the plan.
 */
#pragma once
#include <gtest/gtest.h>

#include "model/project_data.h"
#include "resources/resource_usage.h"
#include "schedule/literal_schedule.h"

namespace schedule_test {

// Every column and value the calculation writes, row by row.
inline ::testing::AssertionResult SameSchedule(const model::ProjectData& a, const model::ProjectData& b) {
  // Checked first, because the loop below takes its row limit from the first plan alone.
  if (a.taskCount != b.taskCount) return ::testing::AssertionFailure() << "task counts differ";
  const auto& x = a.tasks;
  const auto& y = b.tasks;
  for (int i = 1; i <= a.taskCount; ++i) {
#define QV_SAME(col)           \
  if (!(x.col[i] == y.col[i])) \
    return ::testing::AssertionFailure() << "row " << i << " " #col ": " << x.col[i] << " vs " << y.col[i];
    QV_SAME(earlyStart)
    QV_SAME(lateStart)
    QV_SAME(earlyFinish)
    QV_SAME(lateFinish)
    QV_SAME(startFromFinish)
    QV_SAME(freeFinishLimit)
    QV_SAME(totalFloat)
    QV_SAME(governingLink)
    QV_SAME(statusNumber)
    QV_SAME(cost)
    QV_SAME(flags)
    QV_SAME(wbsCode)
    QV_SAME(uniqueKey)
    if (x.critical[i] != y.critical[i]) return ::testing::AssertionFailure() << "row " << i << " critical";
    // The percentage is held in a byte-sized type, which a stream would print as a character,
    // hence the casts to int.
    if (x.percentComplete[i] != y.percentComplete[i])
      return ::testing::AssertionFailure()
             << "row " << i << " percentComplete " << int(x.percentComplete[i]) << " vs " << int(y.percentComplete[i]);
#undef QV_SAME
  }
#define QV_SAME_PLAN(f) \
  if (a.f != b.f) return ::testing::AssertionFailure() << #f ": " << a.f << " vs " << b.f;
  QV_SAME_PLAN(latestFinish)
  QV_SAME_PLAN(smallestFloat)
  QV_SAME_PLAN(criticalThreshold)
  QV_SAME_PLAN(earnedValue)
  QV_SAME_PLAN(totalCost)
  QV_SAME_PLAN(recalcNeeded)
#undef QV_SAME_PLAN
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SameUsage(const model::ProjectData& plan, const resources::ResourceUsage& u,
                                            const LiteralUsage& l) {
  // Starts at 0, unlike the task rows above, so row 0 of the usage tables has to agree too.
  for (int r = 0; r <= plan.resourceCount; ++r) {
    if (u.ResourceOverLimit(r) != (l.resourceOverLimit[r] != 0))
      return ::testing::AssertionFailure() << "resource " << r << " over-limit mark";
    for (int d = 0; d < resources::ResourceUsage::Days; ++d) {
      // The literal table is flat with 3000 days to a resource, so resource 2 on day 5 is element
      // 6005. Days must not exceed that width.
      if (u.Use(r, d) != l.use[r * 3000 + d])
        return ::testing::AssertionFailure()
               << "use of " << r << " on day " << d << ": " << u.Use(r, d) << " vs " << l.use[r * 3000 + d];
    }
  }
  for (int d = 0; d < resources::ResourceUsage::Days; ++d) {
    // The message prints only the daily figures; if they are equal, the cumulative cost or the
    // over-limit mark is what differs.
    if (u.DailyCost(d) != l.dailyCost[d] || u.CumulativeCost(d) != l.cumulativeCost[d] ||
        u.DayOverLimit(d) != (l.dayOverLimit[d] != 0))
      return ::testing::AssertionFailure() << "day " << d << " cost " << u.DailyCost(d) << " vs " << l.dailyCost[d];
  }
  if (u.AnyOverLimit() != l.anyOverLimit) return ::testing::AssertionFailure() << "any over limit";
  if (u.Users() != l.users) return ::testing::AssertionFailure() << "users list";
  // Only the leading entries of calcOrder have to match the users list; whatever follows them is
  // not compared.
  for (size_t k = 0; k < l.users.size() && k < plan.tasks.calcOrder.size(); ++k) {
    if (plan.tasks.calcOrder[k] != l.users[k]) return ::testing::AssertionFailure() << "calcOrder line " << k;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace schedule_test
