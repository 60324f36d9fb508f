/*
 * Exercises the schedule calculation on small plans: early and late dates, float, critical marks,
 * links, group rows, refusals, costs and repeated runs. A test builds rows and links, calculates,
 * then reads results from the plan's own tables, where rows and links count from 1. A finish is
 * the day on which a following task can start, so four working days from Monday finish on Friday
 * and five finish on the next Monday. Later runs in a test start from the tables the earlier run
 * left, so they also show that old results do not leak into new ones.
 */
#include "schedule/critical_path.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "resources/resource_usage.h"
#include "schedule/plan_compare.h"
#include "schedule/plan_generator.h"
#include "support/plan_builder.h"

namespace schedule_test {
namespace {

using namespace plans;

using model::FlagAllDays;
using model::FlagCritical;
using model::FlagFixedFinish;
using model::FlagNoFloat;
using model::FlagStartNotBefore;
using schedule::CalculateSchedule;
using schedule::CalculationOptions;
using schedule::CalculationOutcome;

schedule::CalculationResult Calc(model::ProjectData& plan, CalculationOptions options = {}) {
  // A successful run clears this mark. Setting it here makes a second call in a test calculate
  // again instead of resting on the earlier results.
  plan.recalcNeeded = 1;
  return CalculateSchedule(plan, options);
}

TEST(CriticalPath, SingleTaskFromMonday) {
  PlanBuilder b(Mon);
  const int a = b.Task(5);
  auto& p = b.Plan();
  ASSERT_TRUE(Calc(p).Calculated());
  const auto& t = p.tasks;
  EXPECT_EQ(t.earlyStart[a], Mon);
  EXPECT_EQ(t.earlyFinish[a], Mon + 7);
  EXPECT_EQ(t.lateStart[a], Mon);
  EXPECT_EQ(t.lateFinish[a], Mon + 7);
  EXPECT_EQ(t.totalFloat[a], 0);
  EXPECT_TRUE(t.flags[a] & FlagNoFloat);
  EXPECT_TRUE(t.flags[a] & FlagCritical);
  EXPECT_EQ(t.critical[a], 1);
  EXPECT_EQ(t.statusNumber[a], 1);
  EXPECT_EQ(p.recalcNeeded, 0);
  EXPECT_EQ(p.latestFinish, Mon + 7);
}

// A (4 days from Monday, so finishing Friday) then B (1 day) by one relation.
struct TwoTaskCase {
  const char* name;
  // A lag of 0 or more counts calendar days, a negative lag counts working days, and NoLag leaves
  // that relation out.
  int32_t fs, ss, ff;
  uint32_t bFlags;
  dates::DayNumber bStart, bFinish;
};

TEST(CriticalPath, RelationsAndLagKinds) {
  const TwoTaskCase cases[] = {
      {"finish to start", 0, NoLag, NoLag, 0, Fri, Mon + 7 + 0},
      {"calendar lag lands on Sunday, moved to Monday", 2, NoLag, NoLag, 0, Mon + 7, Tue + 7},
      {"working-day lag of 2", -2, NoLag, NoLag, 0, Tue + 7, Wed + 7},
      {"start to start lag 1", NoLag, 1, NoLag, 0, Tue, Wed},
      {"finish to finish pushes the finish only", NoLag, 0, 3, 0, Mon, Mon + 7},
      {"calendar-day task keeps its Sunday", 2, NoLag, NoLag, FlagAllDays, Sun, Mon + 7},
  };
  // A finishes on Friday. A lag of 2 calendar days gives Sunday, which moves to Monday unless the
  // task counts calendar days; a lag of -2 counts two working days on to Tuesday. In the
  // finish-to-finish row, Friday plus 3 sets the finish to Monday while the start stays at the
  // project start.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlanBuilder b(Mon);
    const int a = b.Task(4);
    const int x = b.Task(1, c.bFlags);
    b.Link(a, x, c.fs, c.ss, c.ff);
    auto& p = b.Plan();
    ASSERT_TRUE(Calc(p).Calculated());
    EXPECT_EQ(p.tasks.earlyStart[x], c.bStart);
    EXPECT_EQ(p.tasks.earlyFinish[x], c.bFinish);
    EXPECT_EQ(p.tasks.statusNumber[x], 2);
    EXPECT_EQ(p.tasks.governingLink[x], 1);
  }
}

TEST(CriticalPath, OneDayTaskFromFridayFinishesMonday) {
  PlanBuilder b(Fri);
  const int a = b.Task(1);
  const int x = b.Task(1);
  b.Link(a, x);
  auto& p = b.Plan();
  ASSERT_TRUE(Calc(p).Calculated());
  // The finish has already stepped over the weekend, so the dependent starts on that same Monday
  // and must not step again.
  EXPECT_EQ(p.tasks.earlyFinish[a], Mon + 7);
  EXPECT_EQ(p.tasks.earlyStart[x], Mon + 7);
}

TEST(CriticalPath, LaterPrecedentGovernsAndOthersFloat) {
  PlanBuilder b(Mon);
  const int shortTask = b.Task(2);
  const int longTask = b.Task(4);
  const int last = b.Task(1);
  b.Link(shortTask, last);
  const int governing = b.Link(longTask, last);
  auto& p = b.Plan();
  ASSERT_TRUE(Calc(p).Calculated());
  EXPECT_EQ(p.tasks.governingLink[last], governing);
  EXPECT_EQ(p.tasks.earlyStart[last], Fri);
  // shortTask finishes on Wednesday and may slip to Friday, when longTask releases the last task:
  // Wednesday and Thursday are its two days of float.
  EXPECT_EQ(p.tasks.totalFloat[shortTask], 2);
  EXPECT_EQ(p.tasks.freeFinishLimit[shortTask], Fri);
  EXPECT_EQ(p.tasks.critical[shortTask], 0);
  EXPECT_EQ(p.smallestFloat, 0);
}

// Between two links that give the same final date, the one whose precedent comes
// first in the rows governs, however many sweeps that precedent needed to get there.
TEST(CriticalPath, GoverningLinkIsReadFromTheFinalDates) {
  for (auto method : {schedule::ForwardMethod::Automatic, schedule::ForwardMethod::Sweeps}) {
    PlanBuilder b(Mon);
    const int a = b.Task(2);  // waits for c, further down, so finishes Thursday
    const int x = b.Task(3);  // finishes Thursday from the start
    const int w = b.Task(1);
    const int c = b.Task(1);
    b.Link(c, a);
    b.Link(x, w);
    // This link is added after the one from x, yet it governs, because a stands in an earlier row
    // than x. Both precedents finish on Thursday: c takes Monday, then a takes Tuesday and
    // Wednesday, while x takes Monday to Wednesday.
    const int fromA = b.Link(a, w);
    CalculationOptions options;
    options.forwardMethod = method;
    auto& p = b.Plan();
    ASSERT_TRUE(Calc(p, options).Calculated());
    EXPECT_EQ(p.tasks.earlyFinish[a], Thu);
    EXPECT_EQ(p.tasks.earlyFinish[x], Thu);
    EXPECT_EQ(p.tasks.earlyStart[w], Thu);
    EXPECT_EQ(p.tasks.governingLink[w], fromA);
  }
}

TEST(CriticalPath, MilestonesOnWorkingAndNonWorkingDays) {
  PlanBuilder b(Mon);
  const int a = b.Task(4);  // finishes Friday
  // A milestone starts and finishes on the same day, so this one stays on Friday, when its
  // precedent finishes.
  const int onFriday = b.Task(0);
  const int onSaturday = b.Task(0);
  const int after = b.Task(3);
  b.Link(a, onFriday);
  b.Link(a, onSaturday, 1);  // a calendar day after Friday
  b.Link(onSaturday, after);
  auto& p = b.Plan();
  ASSERT_TRUE(Calc(p).Calculated());
  EXPECT_EQ(p.tasks.earlyStart[onFriday], Fri);
  EXPECT_EQ(p.tasks.earlyFinish[onFriday], Fri);
  // Friday plus one calendar day is Saturday, but the milestone ends with both dates on Monday, so
  // they still agree.
  EXPECT_EQ(p.tasks.earlyFinish[onSaturday], Mon + 7);
  EXPECT_EQ(p.tasks.earlyStart[onSaturday], Mon + 7);  // moved on by the float step
}

TEST(CriticalPath, FinishToFinishStretchesTheSpan) {
  PlanBuilder b(Mon);
  const int a = b.Task(5);
  const int x = b.Task(1);
  b.Link(a, x, NoLag, 0, 0);
  auto& p = b.Plan();
  ASSERT_TRUE(Calc(p).Calculated());
  EXPECT_EQ(p.tasks.earlyStart[x], Mon);
  EXPECT_EQ(p.tasks.earlyFinish[x], Mon + 7);
  // The finish-to-finish link holds the finish at Monday while the start stays a week earlier.
  // Counting the one day of work back from the finish gives Friday, so the span is longer than the
  // duration and the two starts differ.
  EXPECT_EQ(p.tasks.startFromFinish[x], Fri);
  EXPECT_GT(p.tasks.startFromFinish[x], p.tasks.earlyStart[x]);
}

TEST(CriticalPath, EarlyFixedFinishGivesPrecedentsNegativeFloat) {
  PlanBuilder b(Mon);
  const int a = b.Task(5);
  const int fixed = b.Task(2, FlagFixedFinish, Wed + 7);  // needs a to end by Monday
  b.Link(a, fixed);
  auto& p = b.Plan();
  ASSERT_TRUE(Calc(p).Calculated());
  // A fixed finish sets its task's early dates by counting back: two days before Wednesday is
  // Monday. The same holds in the next run, where the precedent finishes too late for it, so the
  // conflict appears as negative float on the precedent.
  EXPECT_EQ(p.tasks.earlyFinish[fixed], Wed + 7);
  EXPECT_EQ(p.tasks.earlyStart[fixed], Mon + 7);
  EXPECT_EQ(p.tasks.lateFinish[a], Mon + 7);
  // a finishes Monday at the earliest and must be done by Monday: no float.
  EXPECT_EQ(p.tasks.totalFloat[a], 0);

  p.tasks.fixedDate[fixed] = Mon + 7;  // must start the Thursday before
  ASSERT_TRUE(Calc(p).Calculated());
  EXPECT_EQ(p.tasks.lateFinish[a], Thu);
  EXPECT_EQ(p.tasks.earlyFinish[fixed], Mon + 7);
  // Late by Thursday and Friday: two working days, four calendar days.
  EXPECT_EQ(p.tasks.totalFloat[a], -2);
  CalculationOptions calendar;
  calendar.floatCalendarDays = true;
  ASSERT_TRUE(Calc(p, calendar).Calculated());
  EXPECT_EQ(p.tasks.totalFloat[a], -4);
}

// A task held only by a finish-to-finish link keeps the project start as its early
// start, so its start window is wide; its float is the finish window's two working days
// (Friday and Monday), not the window's four calendar days.
TEST(CriticalPath, WorkingDayFloatIsTheTighterOfTheStartAndFinishWindows) {
  PlanBuilder b(Mon);
  const int a = b.Task(9);
  const int x = b.Task(1);
  // This task sets the end of the plan at Tue + 14 and so gives x its late finish. Counting x's
  // one day back puts its late start at Mon + 14, ten working days after its early start. The
  // finish window of two working days is tighter and wins.
  b.Task(11);
  b.Link(a, x, NoLag, NoLag, 0);
  auto& p = b.Plan();
  ASSERT_TRUE(Calc(p).Calculated());
  EXPECT_EQ(p.tasks.earlyFinish[x], Fri + 7);
  EXPECT_EQ(p.tasks.lateFinish[x], Tue + 14);
  EXPECT_EQ(p.tasks.totalFloat[x], 2);
  CalculationOptions calendar;
  calendar.floatCalendarDays = true;
  ASSERT_TRUE(Calc(p, calendar).Calculated());
  EXPECT_EQ(p.tasks.totalFloat[x], 4);
}

// The free finish limit of A: how late A may finish without moving B's early dates.
TEST(CriticalPath, FreeFinishLimitFollowsEachRelationAndLag) {
  // The limit is B's early date less the lag, counted in the lag's own kind of day. Three working
  // days before Mon + 14 is Wed + 7, while two calendar days before it is a Saturday and stays
  // there. A start-to-start link says nothing about A's finish, so the late finish set by the
  // 20-day task, Mon + 28, is the limit.
  struct Case {
    const char* name;
    int32_t fs, ss, ff;
    dates::DayNumber limit;
  };
  // A takes 5 days from Monday (finish Monday week); B 3 days also waits for a 10-day
  // task, so it starts Monday fortnight and finishes Thursday; a 20-day task ends the plan.
  const Case cases[] = {
      {"finish to start, no lag: B's start", 0, NoLag, NoLag, Mon + 14},
      {"finish to start, 3 working days: B's start less those", -3, NoLag, NoLag, Wed + 7},
      {"finish to start, 2 calendar days", 2, NoLag, NoLag, Mon + 14 - 2},
      {"start to start holds no finish: A's late finish", NoLag, 1, NoLag, Mon + 28},
      {"finish to finish: B's finish", NoLag, NoLag, 0, Thu + 14},
      {"start and finish: only the finish relation limits", NoLag, 0, -1, Wed + 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlanBuilder b(Mon);
    const int a = b.Task(5);
    const int ten = b.Task(10);
    const int x = b.Task(3);
    b.Task(20);
    b.Link(ten, x);
    b.Link(a, x, c.fs, c.ss, c.ff);
    auto& p = b.Plan();
    ASSERT_TRUE(Calc(p).Calculated());
    // The 10-day task must govern B in each row of the table. If the link under test moved B
    // instead, the expected limits would be measured from the wrong date.
    ASSERT_EQ(p.tasks.earlyStart[x], Mon + 14);
    EXPECT_EQ(p.tasks.freeFinishLimit[a], c.limit);
    EXPECT_LE(p.tasks.freeFinishLimit[a], p.tasks.lateFinish[a]);
  }
}

TEST(CriticalPath, StartNotBeforeAppliesWhenLaterAndIsPassedOverWhenEarlier) {
  PlanBuilder b(Mon);
  const int a = b.Task(2);
  const int x = b.Task(1, FlagStartNotBefore, Thu);
  b.Link(a, x);
  auto& p = b.Plan();
  ASSERT_TRUE(Calc(p).Calculated());
  EXPECT_EQ(p.tasks.earlyStart[x], Thu);

  p.tasks.fixedDate[x] = Mon;  // earlier than the previous early start
  // The plan still holds Thursday from the first run. Falling back to Wednesday shows that early
  // starts are worked out afresh and not just raised.
  ASSERT_TRUE(Calc(p).Calculated());
  EXPECT_EQ(p.tasks.earlyStart[x], Wed);
}

TEST(CriticalPath, StartNotBeforeOnSaturdayHoldsFromRunToRun) {
  PlanBuilder b(Mon);
  const int x = b.Task(2, FlagStartNotBefore, Sat);
  b.Task(10);  // gives x room, so its start moves on to Monday
  auto& p = b.Plan();
  // The moved start must not feed into the next run. The constraint stays on Saturday, so each run
  // moves it to Monday again and counts two days to Wednesday, with no drift.
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    ASSERT_TRUE(Calc(p).Calculated());
    EXPECT_EQ(p.tasks.earlyStart[x], Mon + 7);
    EXPECT_EQ(p.tasks.earlyFinish[x], Wed + 7);
  }
}

TEST(CriticalPath, StatusNumbersReachTheEndOfTheNetwork) {
  // Rows run against the links, and the last link only raises a level.
  PlanBuilder b(Mon);
  const int fixed = b.Task(1, FlagFixedFinish, Fri + 7);
  const int middle = b.Task(2);
  const int first = b.Task(3);
  b.Link(middle, fixed);
  b.Link(first, middle);
  auto& p = b.Plan();
  // If each row took its precedent's number plus one in a single pass down the rows, the fixed
  // task would read middle before middle had been raised, and would stop at 2. It needs another
  // pass to reach 3.
  ASSERT_TRUE(Calc(p).Calculated());
  EXPECT_EQ(p.tasks.statusNumber[first], 1);
  EXPECT_EQ(p.tasks.statusNumber[middle], 2);
  EXPECT_EQ(p.tasks.statusNumber[fixed], 3);
}

TEST(CriticalPath, SmallestActualFloatWithNoNonNegativeFloatMarksEverything) {
  PlanBuilder b(Mon);
  const int a = b.Task(5);
  const int fixed = b.Task(1, FlagFixedFinish, Tue);
  b.Link(a, fixed);
  auto& p = b.Plan();
  CalculationOptions options;
  // Item 0 takes the critical threshold from the smallest float. With no float that counts towards
  // it, both figures read 32000, and floats at or below that make both tasks critical.
  options.critType = 0;
  ASSERT_TRUE(Calc(p, options).Calculated());
  EXPECT_EQ(p.smallestFloat, 32000);
  EXPECT_EQ(p.criticalThreshold, 32000);
  EXPECT_EQ(p.tasks.critical[a], 1);
  EXPECT_EQ(p.tasks.critical[fixed], 1);
}

// Items -1 and 0 return the smallest float passed in, here 7. Items 1, 2 and 11 give the item less
// one, but 12 gives 15 and 17 gives 40, so the rule cannot be carried on past 11.
TEST(CriticalPath, CriticalThresholdByItem) {
  const struct {
    int item;
    int32_t threshold;
  } cases[] = {{-1, 7}, {0, 7}, {1, 0}, {2, 1}, {11, 10}, {12, 15}, {17, 40}};
  for (const auto& c : cases) EXPECT_EQ(schedule::CriticalThresholdFor(c.item, 7), c.threshold) << c.item;
}

TEST(CriticalPath, FloatInWorkingOrCalendarDays) {
  PlanBuilder b(Mon);
  const int shortTask = b.Task(1);
  b.Task(10);
  auto& p = b.Plan();
  CalculationOptions options;
  ASSERT_TRUE(Calc(p, options).Calculated());
  // The 10-day task lets the short one start as late as Friday of the second week. From the first
  // Monday that is nine working days, or eleven calendar days.
  EXPECT_EQ(p.tasks.totalFloat[shortTask], 9);
  options.floatCalendarDays = true;
  ASSERT_TRUE(Calc(p, options).Calculated());
  EXPECT_EQ(p.tasks.totalFloat[shortTask], 11);  // late start Friday week
}

TEST(CriticalPath, OutlineNumbers) {
  const struct {
    const char* name;
    std::vector<int> levels;  // 0 task, 1..3 header level
    std::vector<std::string> codes;
  } cases[] = {
      {"no headers", {0, 0, 0}, {"1", "2", "3"}},
      {"level 1", {1, 0, 0, 1, 0}, {"01.00", "01.01", "01.02", "02.00", "02.01"}},
      {"level 2", {1, 2, 0, 0}, {"01.00.00", "01.01.00", "01.01.01", "01.01.02"}},
      {"level 3",
       {1, 2, 3, 0, 2, 0},
       {"01.00.00.00", "01.01.00.00", "01.01.01.00", "01.01.01.01", "01.02.00.00", "01.02.00.01"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlanBuilder b(Mon);
    for (int level : c.levels) level ? b.Header(level) : b.Task(1);
    auto& p = b.Plan();
    CalculationOptions options;
    options.useWbs = true;
    ASSERT_TRUE(Calc(p, options).Calculated());
    for (size_t i = 0; i < c.codes.size(); ++i) {
      EXPECT_EQ(p.tasks.wbsCode[i + 1], c.codes[i]);
      // With outline numbering switched on, the unique key takes the same text as the code.
      EXPECT_EQ(p.tasks.uniqueKey[i + 1], c.codes[i]);
    }
  }
}

TEST(CriticalPath, GroupRowsSummariseTheTasksBelowThem) {
  PlanBuilder b(Mon);
  // A group runs down to the next header of its own or a higher level, so this one takes in the
  // sub group and its task: 10 + 20 = 30.
  const int top = b.Header(1);
  const int a = b.Task(2);
  const int sub = b.Header(2);
  const int x = b.Task(4);
  const int emptyGroup = b.Header(1);
  const int nextGroup = b.Header(1);
  const int y = b.Task(1, FlagAllDays);
  b.Link(a, x);
  auto& p = b.Plan();
  p.tasks.eventCost[a] = 10;
  p.tasks.eventCost[x] = 20;
  ASSERT_TRUE(Calc(p).Calculated());
  const auto& t = p.tasks;
  EXPECT_EQ(t.earlyStart[top], Mon);
  EXPECT_EQ(t.earlyFinish[top], t.earlyFinish[x]);
  EXPECT_EQ(t.cost[top], 30);
  EXPECT_EQ(t.earlyStart[sub], t.earlyStart[x]);
  EXPECT_EQ(t.cost[sub], 20);
  // With no tasks to summarise, the group falls back to the project start for its dates.
  EXPECT_EQ(t.earlyStart[emptyGroup], Mon);
  EXPECT_EQ(t.lateStart[emptyGroup], Mon);
  EXPECT_EQ(t.earlyFinish[emptyGroup], Mon);
  EXPECT_EQ(t.earlyFinish[nextGroup], t.earlyFinish[y]);
  // The plan's total counts task costs alone. Adding the group rows as well would count the same
  // money again.
  EXPECT_EQ(p.totalCost, 30);
}

// A link on a group row holds back each task of the group, or waits for all of
// them, at every level, and leaves the link table as it is.
TEST(CriticalPath, LinksOnGroupRowsApplyToTheGroupsTasks) {
  struct Case {
    const char* name;
    int level;
    bool intoInnerGroup;  // the link into the group goes to the group one level down
  };
  const Case cases[] = {{"level 1", 1, false}, {"level 2", 2, false}, {"level 3", 3, false},
                        {"inner group of level 1", 1, true}, {"inner group of level 2", 2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlanBuilder b(Mon);
    const int w = b.Task(1);  // waits for the group, though it comes first
    const int group = b.Header(c.level);
    const int a = b.Task(2);
    // Level 3 has no deeper header, so there the inner group is the group itself and both tasks
    // sit directly under it.
    const int inner = c.level < 3 ? b.Header(c.level + 1) : group;
    const int x = b.Task(5);
    // Without this header, p would belong to the group, and a link between a group and its own row
    // has no effect.
    b.Header(c.level);  // ends the group
    const int p = b.Task(3);
    const int into = b.Link(p, c.intoInnerGroup ? inner : group);
    const int out = b.Link(group, w);
    auto& plan = b.Plan();
    ASSERT_TRUE(Calc(plan).Calculated());
    const auto& t = plan.tasks;
    // p works Monday to Wednesday, so x starts on Thursday and its five days finish on the
    // Thursday after. When the link goes to the inner group, a lies outside it and keeps the
    // project start, with no governing link.
    EXPECT_EQ(t.earlyStart[x], Thu);
    EXPECT_EQ(t.earlyFinish[x], Thu + 7);
    EXPECT_EQ(t.governingLink[x], into);
    EXPECT_EQ(t.earlyStart[a], c.intoInnerGroup ? Mon : Thu);
    EXPECT_EQ(t.governingLink[a], c.intoInnerGroup ? 0 : into);
    EXPECT_EQ(t.earlyStart[w], Thu + 7);  // after the group's last task
    EXPECT_EQ(t.governingLink[w], out);
    EXPECT_EQ(t.earlyStart[group], c.intoInnerGroup ? Mon : Thu);
    EXPECT_EQ(t.earlyFinish[group], Thu + 7);
    for (int r : {w, a, x, p}) {
      EXPECT_GE(t.lateStart[r], Mon) << "row " << r;
      EXPECT_GE(t.totalFloat[r], 0) << "row " << r;
    }
    // p, x and w form the longest chain, through the group in both directions, so none of them has
    // room to move.
    EXPECT_EQ(t.totalFloat[p], 0);
    EXPECT_EQ(t.totalFloat[x], 0);
    EXPECT_EQ(t.totalFloat[w], 0);
    EXPECT_EQ(t.lateFinish[p], Thu);  // held to the start of the group's longest task
    // The calculation applies group links to single tasks, but the table must keep the rows the
    // links were made with, and governing links must name those table entries.
    EXPECT_EQ(plan.links.precedent[into], p);
    EXPECT_EQ(plan.links.dependent[out], w);
  }
}

TEST(CriticalPath, LinkOutOfAGroupWaitsForEveryTaskByItsRelation) {
  struct Case {
    const char* name;
    int32_t fs, ss, ff;
    dates::DayNumber start, finish;
  };
  // a: Monday to Wednesday; x: Tuesday to the next Tuesday.
  const Case cases[] = {
      {"finish to start", 0, NoLag, NoLag, Tue + 7, Wed + 7},
      {"start to start, one working day", NoLag, -1, NoLag, Wed, Thu},
      {"finish to finish", NoLag, NoLag, 0, Mon, Tue + 7},
  };
  // The dependent waits for the latest date the relation finds in the group. Start to start takes
  // x's Tuesday, not the other task's Monday, and one working day more is Wednesday. Finish to
  // finish takes x's finish and leaves the dependent's start at Monday.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlanBuilder b(Mon);
    const int first = b.Task(1);
    const int group = b.Header(1);
    b.Task(2);
    const int x = b.Task(5);
    b.Header(1);
    const int w = b.Task(1);
    b.Link(first, x);
    const int out = b.Link(group, w, c.fs, c.ss, c.ff);
    auto& p = b.Plan();
    ASSERT_TRUE(Calc(p).Calculated());
    EXPECT_EQ(p.tasks.earlyStart[w], c.start);
    EXPECT_EQ(p.tasks.earlyFinish[w], c.finish);
    EXPECT_EQ(p.tasks.governingLink[w], out);
    for (int r = 1; r <= p.taskCount; ++r) EXPECT_GE(p.tasks.totalFloat[r], 0) << "row " << r;
  }
}

// A link between a group and a row inside it could only hold a task back by
// itself; it has no effect, where it would otherwise close a circle.
TEST(CriticalPath, LinkBetweenAGroupAndItsOwnRowsHasNoEffect) {
  PlanBuilder b(Mon);
  const int group = b.Header(1);
  const int a = b.Task(2);
  const int inner = b.Header(2);
  const int x = b.Task(3);
  b.Link(a, x);
  // Applied to the group's tasks, this link would make a wait for x, which already waits for a,
  // and the run would be refused as a circle.
  b.Link(group, a);
  b.Link(x, group, 0, NoLag, 0);
  b.Link(inner, group);
  b.Link(group, group);
  auto& p = b.Plan();
  ASSERT_TRUE(Calc(p).Calculated());
  EXPECT_EQ(p.tasks.earlyStart[a], Mon);
  EXPECT_EQ(p.tasks.earlyStart[x], Wed);
  // A status number of 2 shows that the link from a is the one that counts for x.
  EXPECT_EQ(p.tasks.statusNumber[x], 2);
  EXPECT_EQ(p.tasks.totalFloat[a], 0);
  (void)inner;
}

// Plans read from files and imports link whole phases; without a fixed finish no
// task may show negative float or a late start before the project start.
TEST(CriticalPath, GroupLinksInALargePlanGiveNoNegativeFloat) {
  PlanBuilder b(Mon);
  std::mt19937 rng(2461046);
  std::vector<int> groups[4];
  int previousTask = 0;
  for (int row = 1; row <= model::MaxTasks; ++row) {
    // The larger step is tested first: row 51 also fits the steps of ten and five, but must become
    // a level 1 header. Rows that fit none of them are tasks.
    const int level = row % 50 == 1 ? 1 : row % 10 == 1 ? 2 : row % 5 == 1 ? 3 : 0;
    if (level > 0) {
      groups[level].push_back(b.Header(level));
      continue;
    }
    const int task = b.Task(1 + static_cast<int>(rng() % 9));
    if (previousTask && rng() % 3 == 0) b.Link(previousTask, task, rng() % 2 ? 0 : -2);
    previousTask = task;
  }
  // Each group waits for the one before it at its level, and for a task before it.
  for (int level = 1; level <= 3; ++level) {
    for (size_t k = 1; k < groups[level].size(); ++k) {
      const int before = groups[level][k - 1], group = groups[level][k];
      // One group in three waits by start to start and finish to finish instead of finish to
      // start, so both kinds of relation pass through group rows.
      const int32_t fs = k % 3 == 0 ? model::LagUnused : 0;
      b.Link(before, group, fs, k % 3 == 0 ? 1 : NoLag, k % 3 == 0 ? 0 : NoLag);
      // Group rows end in 1 or 6, so seven rows up ends in 4 or 9 and two rows down ends in 3 or
      // 8: both are task rows. The links lead from earlier rows to later ones, so they close no
      // circle.
      b.Link(group - 7, group, -1);
      b.Link(before, group + 2);
    }
  }
  auto& p = b.Plan();
  ASSERT_LE(p.linkCount, model::MaxLinks);
  for (auto method : {schedule::ForwardMethod::Automatic, schedule::ForwardMethod::Sweeps}) {
    CalculationOptions options;
    options.forwardMethod = method;
    ASSERT_TRUE(Calc(p, options).Calculated());
    const auto& t = p.tasks;
    for (int r = 1; r <= p.taskCount; ++r) {
      EXPECT_GE(t.lateStart[r], p.projectStart) << "row " << r;
      EXPECT_GE(t.totalFloat[r], 0) << "row " << r;
      // However many task pairs a group link is applied to, the governing link must still be an
      // entry of the plan's own table.
      EXPECT_LE(t.governingLink[r], p.linkCount) << "row " << r;
    }
    // The second group waits for the whole first one.
    EXPECT_GE(t.earlyStart[groups[1][1] + 2], t.earlyFinish[groups[1][0]]);
  }
}

TEST(CriticalPath, SwitchedOffLinkClassHasNoEffect) {
  PlanBuilder b(Mon);
  const int a = b.Task(5);
  const int x = b.Task(1);
  b.Link(a, x, 0, NoLag, NoLag, 0x02);
  auto& p = b.Plan();
  // A link counts when its class shares a bit with this mask. 0x02 and 0x01 share none, so x
  // starts with the project and has status number 1; 0x03 brings the link back.
  p.linkSelectMask = 0x01;
  ASSERT_TRUE(Calc(p).Calculated());
  EXPECT_EQ(p.tasks.earlyStart[x], Mon);
  EXPECT_EQ(p.tasks.statusNumber[x], 1);
  p.linkSelectMask = 0x03;
  ASSERT_TRUE(Calc(p).Calculated());
  EXPECT_EQ(p.tasks.earlyStart[x], Mon + 7);
}

TEST(CriticalPath, LinksToRowsOutsideThePlanAreIgnored) {
  PlanBuilder b(Mon);
  const int a = b.Task(2);
  b.Link(0, a);    // a link still being added
  b.Link(a, 999);  // damaged
  b.Link(-4, a);
  auto& p = b.Plan();
  ASSERT_TRUE(Calc(p).Calculated());
  EXPECT_EQ(p.tasks.earlyStart[a], Mon);
  EXPECT_EQ(p.tasks.statusNumber[a], 1);
  // Row 0 belongs to no task, so late dates must not be passed back into it through the link from
  // 0.
  EXPECT_EQ(p.tasks.lateFinish[0], 0);
}

TEST(CriticalPath, DamagedTablesAreNeverReadOutsideTheirRows) {
  PlanBuilder b(Mon);
  const int a = b.Task(2);
  const int x = b.Task(-3);                        // a negative duration counts working days
  const int s = b.Task(1, FlagStartNotBefore, 0);  // a constraint without a date
  b.Link(a, x);
  const int r = b.Resource("Crane", 10);
  for (int bad : {0, -3, 600, 100000}) b.Assign(a, bad, 100);
  b.Assign(0, r, 100);
  b.Assign(5000, r, 100);
  b.Assign(-1, r, 100);
  // Slot 499 is inside the resource table though no resource fills it. Its use is still counted
  // below, at 100 on day 0, while the task's cost stays 0.
  b.Assign(a, 499, 100);  // a slot past the last resource: no cost, no crash
  auto& p = b.Plan();
  auto usage = std::make_unique<resources::ResourceUsage>();
  p.recalcNeeded = 1;
  ASSERT_TRUE(CalculateSchedule(p, {}, usage.get()).Calculated());
  EXPECT_EQ(p.tasks.cost[a], 0);
  EXPECT_EQ(p.tasks.earlyFinish[x], Mon + 7);  // Wednesday plus 3 working days
  EXPECT_EQ(p.tasks.earlyStart[s], 0);         // held to the missing date, as given
  EXPECT_EQ(usage->Use(499, 0), 100);

  p.linkCount = 5000;  // counts beyond the tables are held to them
  p.assignmentCount = -4;
  p.recalcNeeded = 1;
  EXPECT_TRUE(Calc(p).Calculated());
  // Unlike the link and assignment counts above, a task count beyond the table is not held down to
  // fit: the run is skipped.
  p.taskCount = model::MaxTasks + 1;
  EXPECT_EQ(Calc(p).outcome, CalculationOutcome::Skipped);
}

TEST(CriticalPath, EntryTestsSkipTheRun) {
  PlanBuilder b(Mon);
  b.Task(3);
  auto& p = b.Plan();
  CalculationOptions options;
  options.now = 1000;
  p.lastCalcTime = 1000;
  p.lastCalcSeconds = 2;

  // With nothing to recalculate, a run is skipped when the clock still shows the time of the last
  // run and that run took some seconds.
  p.recalcNeeded = 0;
  EXPECT_TRUE(schedule::CalculationSkipped(p, options));
  p.lastCalcSeconds = 0;  // a quick run may repeat within the second
  EXPECT_FALSE(schedule::CalculationSkipped(p, options));
  p.recalcNeeded = 1;
  // The recalculation mark is set by now, so bulk update alone holds the run back. The later steps
  // also put each condition back before trying the next.
  p.bulkUpdate = true;
  EXPECT_TRUE(schedule::CalculationSkipped(p, options));
  p.bulkUpdate = false;
  options.taskGridDisabled = true;
  EXPECT_TRUE(schedule::CalculationSkipped(p, options));
  options.taskGridDisabled = false;
  p.taskCount = 0;
  EXPECT_TRUE(schedule::CalculationSkipped(p, options));
  p.taskCount = 1;
  p.tasks.earlyStart[1] = 42;
  EXPECT_EQ(CalculateSchedule(p, options).outcome, CalculationOutcome::Calculated);
  EXPECT_EQ(p.lastCalcTime, 1000);
}

TEST(CriticalPath, DuplicateResourceNameRefusesAndPutsTheOldNameBack) {
  PlanBuilder b(Mon);
  b.Task(3);
  b.Resource("Crane", 10);
  b.Resource("Crane", 20);
  auto& p = b.Plan();
  p.tasks.earlyStart[1] = 7;
  CalculationOptions options;
  // The selected row is the one just edited. Its name is compared with the other rows, and on a
  // match it gets back the name it had before the edit.
  options.selectedResource = 2;
  options.selectedResourceNameBeforeEdit = "Digger";
  const auto result = Calc(p, options);
  EXPECT_EQ(result.outcome, CalculationOutcome::DuplicateResource);
  EXPECT_EQ(result.RefusalText(), "You may not have duplicate resource names.");
  EXPECT_EQ(result.RefusalCaption(), "INVALID ACTION");
  EXPECT_EQ(result.restoreResourceRow, 2);
  EXPECT_EQ(p.resources.name[2], "Digger");
  // The refusal comes before dates are written, and the recalculation mark stays set, so the plan
  // is still due for a run.
  EXPECT_EQ(p.tasks.earlyStart[1], 7);
  EXPECT_EQ(p.recalcNeeded, 1);
  // Case matters, and with no row selected there is nothing to compare.
  p.resources.name[2] = "crane";
  EXPECT_TRUE(Calc(p, options).Calculated());
  p.resources.name[2] = "Crane";
  options.selectedResource = 0;
  EXPECT_TRUE(Calc(p, options).Calculated());
}

TEST(CriticalPath, CircleIsRefusedAndThePlanKeepsItsLastDates) {
  PlanBuilder b(Mon);
  const int a = b.Task(2);
  const int x = b.Task(3);
  const int y = b.Task(1);
  b.Link(a, x);
  b.Link(x, y);
  auto& p = b.Plan();
  ASSERT_TRUE(Calc(p).Calculated());
  // The copy is taken after a good run and before the link that closes the circle, so it holds the
  // dates a refused run must leave in place.
  const auto before = std::make_unique<model::ProjectData>(p);
  b.Link(y, x);  // closes x -> y -> x
  const auto result = Calc(p);
  EXPECT_EQ(result.outcome, CalculationOutcome::NeverSettles);
  EXPECT_FALSE(result.RefusalText().empty());
  EXPECT_NE(result.RefusalText().find("circle"), std::string::npos);
  // Calc set this mark while the copy holds 0, so it is brought level before the two are compared.
  p.recalcNeeded = 0;
  EXPECT_TRUE(SameSchedule(p, *before));
}

TEST(CriticalPath, SelfLinkAndCircleThroughFixedFinishAreRefused) {
  for (bool throughFixed : {false, true}) {
    PlanBuilder b(Mon);
    // A fixed finish does not move with its precedents, so the dates round this circle could come
    // to rest. It must be refused all the same.
    const int a = b.Task(2, throughFixed ? FlagFixedFinish : 0, Fri);
    const int x = b.Task(2);
    b.Link(a, x);
    b.Link(x, throughFixed ? a : x);
    EXPECT_EQ(Calc(b.Plan()).outcome, CalculationOutcome::NeverSettles) << throughFixed;
  }
}

TEST(CriticalPath, CostsAreExact) {
  PlanBuilder b(Mon);
  const int a = b.Task(1);
  const int x = b.Task(2);
  const int r29 = b.Resource("Fitter", 100);
  const int r100 = b.Resource("Crane", 100);
  b.Assign(a, r29, 29);  // 0.29 a day at 100 a day
  b.Assign(x, r100, 150);
  auto& p = b.Plan();
  p.tasks.eventCost[x] = 7;
  ASSERT_TRUE(Calc(p).Calculated());
  // 0.29 of a unit at 100 a day is exactly 29; the same product in binary floating point falls
  // just below and would truncate to 28.
  EXPECT_EQ(p.tasks.cost[a], 29);
  // Two days at 1.5 units and 100 a day make 300, and the one-time cost adds 7.
  EXPECT_EQ(p.tasks.cost[x], 307);
  EXPECT_EQ(p.totalCost, 336);
}

TEST(CriticalPath, ResourceEmphasisMarksTasksAndIsClearedAfterTheRun) {
  PlanBuilder b(Mon);
  const int a = b.Task(1);
  const int x = b.Task(1);
  const int none = b.Task(1);
  b.Assign(a, b.Resource("A", 1), 100);
  b.Assign(x, b.Resource("B", 1), 100);
  auto& p = b.Plan();
  CalculationOptions options;
  options.selectedResource = 2;
  // Mode 1 marks the tasks that use the selected resource, here B. Mode 2 marks tasks with an
  // assignment, whichever resource is selected. A run sets the mode back to 0, so it has to be set
  // before each run.
  p.resourceEmphasisMode = 1;
  ASSERT_TRUE(Calc(p, options).Calculated());
  EXPECT_FALSE(p.tasks.flags[a] & model::FlagEmphasized);
  EXPECT_TRUE(p.tasks.flags[x] & model::FlagEmphasized);
  EXPECT_EQ(p.resourceEmphasisMode, 0);
  p.resourceEmphasisMode = 2;
  ASSERT_TRUE(Calc(p, options).Calculated());
  EXPECT_TRUE(p.tasks.flags[a] & model::FlagEmphasized);
  EXPECT_FALSE(p.tasks.flags[none] & model::FlagEmphasized);
}

TEST(CriticalPath, AutomaticProgressUpdateAndEarnedValue) {
  PlanBuilder b(Mon);
  const int fixed = b.Task(10, FlagFixedFinish, Mon + 14);  // Monday to Monday, two weeks
  const int plain = b.Task(10);
  b.Assign(fixed, b.Resource("R", 100), 100);
  auto& p = b.Plan();
  p.today = Mon + 7;
  p.tasks.percentComplete[plain] = 40;
  CalculationOptions options;
  ASSERT_TRUE(Calc(p, options).Calculated());
  EXPECT_EQ(p.tasks.percentComplete[fixed], 0);
  options.autoUpdateProgress = true;
  ASSERT_TRUE(Calc(p, options).Calculated());
  // By today, five of the fixed task's ten working days have passed, which gives 50. The other
  // task has no fixed finish and keeps the 40 entered by hand.
  EXPECT_EQ(p.tasks.percentComplete[fixed], 50);
  EXPECT_EQ(p.tasks.percentComplete[plain], 40);
  // Ten days at 100 a day cost 1000, and half of that is earned. The other task has no cost, so
  // its 40 percent adds nothing.
  EXPECT_EQ(p.earnedValue, 500);
}

TEST(CriticalPath, StatusTexts) {
  PlanBuilder b(Mon);
  b.Task(1);
  b.Task(4);
  const auto result = Calc(b.Plan());
  EXPECT_EQ(result.statusText, "Recalculated times and critical path in 0 seconds.");
  EXPECT_EQ(result.smallestFloatText, "Smallest float last pass 0");
  // The four-day task sets both figures: it ends the plan on Friday and has no float, while the
  // one-day task could slip.
  EXPECT_EQ(result.latestFinish, Fri);
}

TEST(CriticalPath, LongRunsTellTheirPassCount) {
  // A chain that runs against the row order needs one sweep per link.
  constexpr int Rows = 15;
  // Each row waits for the one below, and a sweep goes down the rows, so it settles one more link
  // each time. Fifteen rows need at least fourteen sweeps, enough to go beyond the ten passes that
  // are not shown.
  PlanBuilder b(Mon);
  for (int i = 0; i < Rows; ++i) b.Task(1);
  for (int row = Rows; row > 1; --row) b.Link(row, row - 1);
  struct Case {
    const char* what;
    int afterSeconds;
    bool shown;
  };
  const Case cases[] = {{"a run past its seconds", -1, true}, {"a run still inside them", 3600, false}};
  for (const Case& c : cases) {
    // Each case works on its own copy, so it starts from a plan that has not been calculated and
    // needs the full number of sweeps.
    auto plan = std::make_unique<model::ProjectData>(b.Plan());
    std::vector<int> shown;
    CalculationOptions options;
    options.forwardMethod = schedule::ForwardMethod::Sweeps;
    options.passReport.show = [&shown](int pass) { shown.push_back(pass); };
    // A figure of -1 is already past when the run begins, while 3600 seconds are not reached by so
    // short a run.
    options.passReport.afterSeconds = c.afterSeconds;
    const auto result = Calc(*plan, options);
    ASSERT_TRUE(result.Calculated()) << c.what;
    ASSERT_GE(result.forwardSweeps, Rows - 1) << c.what;
    if (!c.shown) {
      EXPECT_TRUE(shown.empty()) << c.what;
      continue;
    }
    ASSERT_FALSE(shown.empty()) << c.what;
    EXPECT_EQ(shown.front(), 11) << c.what << ": the first ten passes are never shown";
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i], shown[i - 1] + 1) << c.what;
    // Passes are numbered through the forward and backward sweeps together, ending one above their
    // sum, and the loop above checks that no number is left out.
    EXPECT_EQ(shown.back(), 1 + result.forwardSweeps + result.backwardSweeps) << c.what;
    auto quiet = std::make_unique<model::ProjectData>(b.Plan());
    Calc(*quiet);
    EXPECT_TRUE(SameSchedule(*plan, *quiet)) << c.what << ": showing passes changes no date";
  }
}

TEST(CriticalPath, CalculatingAgainWithoutAnEditChangesNothing) {
  // The fixed seed repeats the same stream of numbers each time, so the plan number printed on a
  // failure leads back to the same plan.
  std::mt19937 rng(4242);
  // One store serves both runs of a plan and the plans after it. If a run added to old figures
  // instead of replacing them, the second set of costs and uses would differ from the first.
  auto usage = std::make_unique<resources::ResourceUsage>();
  for (int n = 0; n < 600; ++n) {
    auto plan = RandomPlan(rng);
    const auto options = RandomOptions(rng, *plan);
    ASSERT_TRUE(CalculateSchedule(*plan, options, usage.get()).Calculated());
    const auto first = std::make_unique<model::ProjectData>(*plan);
    std::vector<int64_t> costs;
    for (int d = 0; d < resources::ResourceUsage::Days; ++d) costs.push_back(usage->CumulativeCost(d));
    std::vector<int32_t> use;
    for (int r = 0; r <= plan->resourceCount; ++r)
      for (int d = 0; d < resources::ResourceUsage::Days; ++d) use.push_back(usage->Use(r, d));
    plan->recalcNeeded = 1;
    plan->resourceEmphasisMode = first->resourceEmphasisMode;
    ASSERT_TRUE(CalculateSchedule(*plan, options, usage.get()).Calculated());
    ASSERT_TRUE(SameSchedule(*plan, *first)) << "plan " << n;
    std::vector<int64_t> costsAgain;
    for (int d = 0; d < resources::ResourceUsage::Days; ++d) costsAgain.push_back(usage->CumulativeCost(d));
    std::vector<int32_t> useAgain;
    for (int r = 0; r <= plan->resourceCount; ++r)
      for (int d = 0; d < resources::ResourceUsage::Days; ++d) useAgain.push_back(usage->Use(r, d));
    ASSERT_EQ(costs, costsAgain) << "plan " << n;
    ASSERT_EQ(use, useAgain) << "plan " << n;
  }
}

}  // namespace
}  // namespace schedule_test
