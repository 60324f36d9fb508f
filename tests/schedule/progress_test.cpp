/*
 * Checks progress figures against early dates and costs set by hand, without running a schedule
 * calculation. The tests go from the raw on-time percentage to its limited stored form, then to
 * marking and clearing whole plans, and end with earned value.
 */
#include "schedule/progress.h"

#include <gtest/gtest.h>

#include "support/plan_builder.h"

namespace schedule_test {
namespace {

using namespace plans;

struct OnTimeCase {
  const char* name;
  int duration;
  uint32_t flags;
  dates::DayNumber earlyStart, earlyFinish, today;
  int percent;
};

// The expected figure is the days from early start to today, counted no further than the early
// finish, divided by the duration. Monday to the next Monday is 5 working days of 10, so 50. Four
// working days against a duration of 2 give 200, as this function sets no limit of 100.
TEST(OnTimePercent, Cases) {
  const OnTimeCase cases[] = {
      {"half of ten working days", 10, 0, Mon, Mon + 14, Mon + 7, 50},
      {"today at the early finish", 10, 0, Mon, Mon + 14, Mon + 14, 100},
      {"today after the finish", 10, 0, Mon, Mon + 14, Mon + 30, 100},
      {"today at the early start", 10, 0, Mon, Mon + 14, Mon, 0},
      {"today before the start", 10, 0, Mon, Mon + 14, Mon - 3, 0},
      {"calendar-day task, three days in", 10, model::FlagAllDays, Mon, Mon + 10, Thu, 30},
      {"milestone pushed past its start", 0, 0, Mon, Fri, Wed, 0},
      {"finish stretched beyond the duration", 2, 0, Mon, Mon + 14, Fri, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlanBuilder b(Mon);
    const int t = b.Task(c.duration, c.flags);
    auto& p = b.Plan();
    p.tasks.earlyStart[t] = c.earlyStart;
    p.tasks.earlyFinish[t] = c.earlyFinish;
    EXPECT_EQ(schedule::OnTimePercent(p, t, c.today), c.percent);
  }
}

// The raw figure can reach 200, which a signed byte cannot hold, so it is limited to 0 to 100
// before storing.
TEST(OnTimePercent, StoredPercentStaysWithinAFullTask) {
  EXPECT_EQ(schedule::PercentForStorage(200), 100);
  EXPECT_EQ(schedule::PercentForStorage(130), 100);
  EXPECT_EQ(schedule::PercentForStorage(-5), 0);
  EXPECT_EQ(schedule::PercentForStorage(35), 35);
}

TEST(Progress, MarkAllOnTimeSkipsGroupsAndSingleRowPlans) {
  PlanBuilder b(Mon);
  const int t = b.Task(10);
  auto& p = b.Plan();
  p.tasks.earlyStart[t] = Mon;
  p.tasks.earlyFinish[t] = Mon + 14;
  schedule::MarkAllOnTime(p, Mon + 7);
  EXPECT_EQ(p.tasks.percentComplete[t], 0);  // a single row: nothing happens

  // The group is also the second row, which lets the marking take effect: the task gets 50 and the
  // group keeps its 15.
  const int g = b.Header(1);
  p.tasks.percentComplete[g] = 15;
  schedule::MarkAllOnTime(p, Mon + 7);
  EXPECT_EQ(p.tasks.percentComplete[t], 50);
  EXPECT_EQ(p.tasks.percentComplete[g], 15);
}

TEST(Progress, ClearingZeroesEverySlot) {
  PlanBuilder b(Mon);
  b.Task(1);
  auto& p = b.Plan();
  p.tasks.percentComplete[1] = 50;
  // Slot 700 lies far beyond the single task, so clearing must not stop at the task count.
  p.tasks.percentComplete[700] = 20;
  schedule::ClearAllProgress(p);
  EXPECT_EQ(p.tasks.percentComplete[1], 0);
  EXPECT_EQ(p.tasks.percentComplete[700], 0);
}

// 999 at 50% is 499.5 and 3 at 50% is 1.5, cut to 499 and 1. Adding before cutting would give 501.
// The group's 0 percent adds nothing to the sum.
TEST(Progress, EarnedValueTruncatesEachTerm) {
  PlanBuilder b(Mon);
  const int a = b.Task(1);
  const int x = b.Task(1);
  const int g = b.Header(1);
  auto& p = b.Plan();
  p.tasks.cost[a] = 999;
  p.tasks.percentComplete[a] = 50;
  p.tasks.cost[x] = 3;
  p.tasks.percentComplete[x] = 50;
  p.tasks.cost[g] = 1002;
  p.tasks.percentComplete[g] = 0;
  EXPECT_EQ(schedule::EarnedValue(p), 499 + 1);
}

}  // namespace
}  // namespace schedule_test
