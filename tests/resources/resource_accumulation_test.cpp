/*
 * Checks the day-by-day use and cost figures that a schedule calculation writes into a resource
 * store. Each test builds a small plan, calculates it with the store attached, then reads the
 * store by day index, where day 0 is the project start. Use is in hundredths, so an assignment of
 * 100 is one unit. Some tests calculate several times into the same store, which shows that a run
 * rebuilds the figures instead of adding to them.
 */
#include "resources/resource_accumulation.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "resources/resource_usage.h"
#include "schedule/critical_path.h"
#include "support/plan_builder.h"

namespace {

using namespace plans;
using resources::ResourceUsage;

struct Fixture {
  PlanBuilder b{Mon};
  std::unique_ptr<ResourceUsage> usage = std::make_unique<ResourceUsage>();
  schedule::CalculationOptions options;
  void Calc() {
    // A finished run clears this mark, so it is set again here to keep a repeated call from being
    // passed over.
    b.Plan().recalcNeeded = 1;
    ASSERT_TRUE(schedule::CalculateSchedule(b.Plan(), options, usage.get()).Calculated());
  }
};

TEST(ResourceUse, OverLimitMarksAndWorkingDaysOnly) {
  Fixture f;
  const int a = f.b.Task(5);  // Monday..Friday
  const int x = f.b.Task(5);
  const int r = f.b.Resource("Crane", 10, 150);
  f.b.Assign(a, r, 100);
  f.b.Assign(x, r, 100);
  f.Calc();
  // Two assignments of 100 make 200 against a limit of 150 on each of the five worked days; day 5
  // is Saturday and stays empty.
  for (int d = 0; d < 5; ++d) {
    EXPECT_EQ(f.usage->Use(r, d), 200) << d;
    EXPECT_TRUE(f.usage->DayOverLimit(d)) << d;
  }
  EXPECT_EQ(f.usage->Use(r, 5), 0);
  EXPECT_FALSE(f.usage->DayOverLimit(5));
  EXPECT_TRUE(f.usage->ResourceOverLimit(r));
  EXPECT_TRUE(f.usage->AnyOverLimit());
}

// A day's use holds at the greatest figure rather than wrapping round, whichever
// assignment takes it past, and a day is over the limit from there on.
TEST(ResourceUse, DayUseStopsAtTheGreatestFigure) {
  // A limit of 0 means no limit: use at INT32_MAX is still not over. With a limit of INT32_MAX -
  // 1, the sum INT32_MAX - 5 + 6 is held at INT32_MAX and so is over, where a wrapped negative sum
  // would not be.
  struct Case {
    int32_t first, second, limit;
    int32_t use;
    bool over;
  };
  const Case cases[] = {
      {INT32_MAX - 5, 5, 0, INT32_MAX, false},
      {INT32_MAX - 5, 6, 0, INT32_MAX, false},
      {INT32_MAX, INT32_MAX, 0, INT32_MAX, false},
      {INT32_MAX - 5, 6, INT32_MAX - 1, INT32_MAX, true},
      {5, INT32_MAX, 10, INT32_MAX, true},
  };
  for (const Case& c : cases) {
    Fixture f;
    const int a = f.b.Task(2), x = f.b.Task(3);
    const int r = f.b.Resource("Crane", 0, c.limit);
    f.b.Assign(a, r, c.first);
    f.b.Assign(x, r, c.second);
    f.Calc();
    EXPECT_EQ(f.usage->Use(r, 0), c.use) << c.first << " + " << c.second;
    // Day 2 belongs to the three-day task alone, so stopping the sum on days 0 and 1 must not
    // touch it.
    EXPECT_EQ(f.usage->Use(r, 2), c.second);
    EXPECT_EQ(f.usage->DayOverLimit(0), c.over) << c.first << " + " << c.second;
  }
}

TEST(ResourceUse, WeekendsCountOnlyForCalendarDayTasks) {
  for (bool allDays : {false, true}) {
    Fixture f;
    const int t = f.b.Task(5, allDays ? model::FlagAllDays : 0);
    f.b.Plan().projectStart = Wed;
    const int r = f.b.Resource("Fitter", 0);
    f.b.Assign(t, r, 100);
    f.Calc();
    int days = 0;
    // Five days from Wednesday are Wednesday to Friday, Monday and Tuesday for a working-day task,
    // but Wednesday to Sunday for a calendar-day one. Both count five, so Saturday tells them
    // apart.
    for (int d = 0; d < 10; ++d) days += f.usage->Use(r, d) != 0;
    EXPECT_EQ(days, 5);
    EXPECT_EQ(f.usage->Use(r, 3) != 0, allDays) << "Saturday";  // Wed + 3
  }
}

TEST(ResourceUse, DayCostsAndOneTimeCosts) {
  Fixture f;
  const int t = f.b.Task(2);
  const int noAssignment = f.b.Task(1);
  const int milestone = f.b.Task(0);
  const int r = f.b.Resource("Crane", 100);
  const int r2 = f.b.Resource("Fitter", 0);
  f.b.Assign(t, r, 150);
  f.b.Assign(t, r2, 100);
  f.b.Assign(milestone, r, 100);
  auto& p = f.b.Plan();
  p.tasks.eventCost[t] = 50;
  // This cost must not show in the day totals, because its task has no assignment to carry it
  // there.
  p.tasks.eventCost[noAssignment] = 1000;
  p.tasks.eventCost[milestone] = 5;
  f.Calc();
  // The one-time cost once per assignment on the first day; the milestone adds only its own.
  EXPECT_EQ(f.usage->DailyCost(0), 150 + 100 + 5);
  EXPECT_EQ(f.usage->DailyCost(1), 150);
  EXPECT_EQ(f.usage->CumulativeCost(1), 405);
  EXPECT_EQ(f.usage->CumulativeCost(2999), 405);
  // The task's own total takes the one-time cost once: 2 x 150 + 50 = 350. The day store took it
  // for both assignments, 400 in all.
  EXPECT_EQ(p.tasks.cost[t], 350);
  EXPECT_EQ(f.usage->Use(r, 0), 150);  // nothing from the milestone
}

TEST(ResourceUse, NothingIsCountedTwiceWhenThePlanShrinks) {
  Fixture f;
  const int a = f.b.Task(4);
  const int fixed = f.b.Task(1, model::FlagFixedFinish, Tue);
  f.b.Link(a, fixed);  // a runs past the latest finish with negative float
  const int r = f.b.Resource("Crane", 10);
  f.b.Assign(a, r, 100);
  f.Calc();
  f.Calc();
  ASSERT_EQ(f.b.Plan().latestFinish, Tue);
  // The plan's latest finish is Tuesday, yet use reaches Thursday. Clearing the store only up to
  // the latest finish would leave this day behind for the next run.
  EXPECT_EQ(f.usage->Use(r, 3), 100);  // Thursday, after the latest finish
  f.b.Plan().tasks.duration[a] = 30;
  f.Calc();
  f.b.Plan().tasks.duration[a] = 1;
  f.Calc();
  EXPECT_EQ(f.usage->Use(r, 0), 100);
  // Thirty working days from Monday reach day 39, so sixty days cover what the longer run wrote.
  for (int d = 1; d < 60; ++d) EXPECT_EQ(f.usage->Use(r, d), 0) << d;
}

TEST(ResourceUse, UsersListOnAnyDayAndOnTheSelectedDay) {
  Fixture f;
  const int a = f.b.Task(1);
  const int x = f.b.Task(3);
  const int y = f.b.Task(3);
  const int r = f.b.Resource("Crane", 1);
  f.b.Assign(y, r, 100);
  f.b.Assign(a, r, 100);
  f.b.Assign(x, r, 100);
  f.b.Assign(x, r, 50);
  f.options.selectedResource = r;
  f.options.resourceUsersMode = 1;
  f.Calc();
  // The list follows task rows, not the order of assignment, and a task with two assignments
  // appears twice.
  EXPECT_EQ(f.usage->Users(), (std::vector<int>{a, x, x, y}));
  EXPECT_EQ(f.b.Plan().tasks.calcOrder[0], a);
  EXPECT_EQ(f.b.Plan().tasks.calcOrder[3], y);
  EXPECT_EQ(resources::UsersListLines(f.b.Plan(), *f.usage)[0], "[1] T1");

  f.options.resourceUsersMode = 0;
  f.options.selectedScheduleRow = 2;  // Tuesday
  f.Calc();
  // Task a works on Monday only, so it drops out when the list is for Tuesday.
  EXPECT_EQ(f.usage->Users(), (std::vector<int>{x, x, y}));
}

TEST(ResourceUse, DaysOutsideTheStoreAreNotCounted) {
  Fixture f;
  const int t = f.b.Task(4000, model::FlagAllDays);
  const int r = f.b.Resource("Crane", 1);
  f.b.Assign(t, r, 100);
  f.Calc();
  EXPECT_EQ(f.usage->Use(r, 2999), 100);
  // At 1 a day, the first 3000 days cost 3000; the other 1000 days of the task add nothing.
  EXPECT_EQ(f.usage->CumulativeCost(2999), 3000);
}

}  // namespace
