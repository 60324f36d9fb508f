/*
 * Checks the criteria that set the emphasis bit on tasks by comparing early dates and progress
 * with a chosen day. A plan with a group in row 1 and a dated task in row 2 goes through a
 * criterion, which returns how many tasks it newly marked. Criteria add to the emphasis already
 * there and ClearEmphasis removes it, while resource emphasis and a new reporting date ask for a
 * recalculation instead.
 */
#include "editing/emphasis.h"

#include <gtest/gtest.h>

#include "model/task_flags.h"
#include "support/plan_builder.h"

namespace editing {
namespace {

using namespace plans;

bool Emphasised(const model::ProjectData& plan, int row) {
  return (plan.tasks.flags[row] & model::FlagEmphasized) != 0;
}

// One task with the given early dates, after a first row the criteria must leave alone.
struct DatedTask {
  dates::DayNumber earlyStart;
  dates::DayNumber earlyFinish;
  int duration = 0;
  uint32_t flags = 0;
  int percent = 0;
};

std::unique_ptr<model::ProjectData> PlanWith(const DatedTask& task) {
  auto plan = std::make_unique<model::ProjectData>();
  // The count starts from 0 so that the group lands in row 1 and the task in row 2, the rows the
  // tests look at.
  plan->taskCount = 0;
  const int group = AddTask(*plan, "Group", 0, model::FlagHeader1);
  // The group spans 30 days on both sides of Monday, so a scheduled-active check going by dates
  // alone would pick it and fail the row 1 expectations.
  plan->tasks.earlyStart[group] = Mon - 30;
  plan->tasks.earlyFinish[group] = Mon + 30;
  const int row = AddTask(*plan, "Task", task.duration, task.flags);
  plan->tasks.earlyStart[row] = task.earlyStart;
  plan->tasks.earlyFinish[row] = task.earlyFinish;
  plan->tasks.percentComplete[row] = static_cast<int8_t>(task.percent);
  return plan;
}

TEST(Emphasis, ScheduledActiveTakesTheStartDayAndNotTheFinishDay) {
  struct Case {
    dates::DayNumber day;
    bool active;
  };
  // The start day is inside the span and the finish day outside: a two-day task from Monday has
  // the finish date Wednesday and is active on Monday and Tuesday.
  const Case cases[] = {{Sun - 7, false}, {Mon, true}, {Tue, true}, {Wed, false}, {Thu, false}};
  for (const Case& c : cases) {
    auto plan = PlanWith({Mon, Wed, 2});
    EXPECT_EQ(EmphasiseScheduledActive(*plan, c.day), c.active ? 1 : 0) << c.day;
    EXPECT_EQ(Emphasised(*plan, 2), c.active) << c.day;
    EXPECT_FALSE(Emphasised(*plan, 1)) << "a group row is never picked";
  }
}

TEST(Emphasis, DueToStartTakesTasksStartingFromTodayUntilTheChosenDay) {
  struct Case {
    dates::DayNumber earlyStart;
    bool due;
  };
  // Today is Tuesday, the chosen day Friday.
  const Case cases[] = {{Mon, false}, {Tue, true}, {Thu, true}, {Fri, false}, {Sat, false}};
  for (const Case& c : cases) {
    auto plan = PlanWith({c.earlyStart, c.earlyStart + 1, 1});
    // Today counts and the chosen day does not, so a start on Tuesday is due and one on Friday is
    // not.
    EXPECT_EQ(EmphasiseDueToStart(*plan, Tue, Fri), c.due ? 1 : 0) << c.earlyStart;
    EXPECT_EQ(Emphasised(*plan, 2), c.due) << c.earlyStart;
    EXPECT_FALSE(Emphasised(*plan, 1));
  }
}

TEST(Emphasis, DueToStartBeforeTodayChangesNothing) {
  auto plan = PlanWith({Mon, Tue, 1});
  // The chosen Thursday lies before today, a Friday, so the range is empty. Comparing with a full
  // copy shows that no other field changes either.
  const model::ProjectData before = *plan;
  EXPECT_EQ(EmphasiseDueToStart(*plan, Fri, Thu), 0);
  EXPECT_EQ(*plan, before);
}

TEST(Emphasis, LateComparesProgressWithTheShareOfTheDurationElapsed) {
  struct Case {
    const char* what;
    DatedTask task;
    dates::DayNumber day;
    int expected;
    bool late;
  };
  // Expected progress is elapsed days over duration, rounded down and capped at 100: Thursday and
  // Friday out of three working days give 2 * 100 / 3 = 66, and five days of a two-day task give
  // 100. FlagAllDays counts weekends too. A task without a duration expects 0 before its finish
  // day and 100 from then on. Late means below the expected figure, so 40 against 40 is not late
  // but 39 is.
  const Case cases[] = {
      {"calendar days, half way, 30 %", {Mon, Mon + 10, 10, model::FlagAllDays, 30}, Mon + 5, 50, true},
      {"calendar days, half way, 60 %", {Mon, Mon + 10, 10, model::FlagAllDays, 60}, Mon + 5, 50, false},
      {"working days over a weekend", {Thu, Thu + 5, 3, 0, 0}, Mon + 7, 66, true},
      {"working days, two of five, 40 %", {Mon, Mon + 7, 5, 0, 40}, Wed, 40, false},
      {"working days, two of five, 39 %", {Mon, Mon + 7, 5, 0, 39}, Wed, 40, true},
      {"before the start", {Wed, Fri, 2, 0, 0}, Tue, 0, false},
      {"on the finish day, 99 %", {Mon, Wed, 2, 0, 99}, Wed, 100, true},
      {"after the finish, done", {Mon, Wed, 2, 0, 100}, Fri, 100, false},
      {"no duration, finish held later by a link", {Mon, Thu, 0, 0, 0}, Tue, 0, false},
      {"no duration, its finish reached", {Mon, Thu, 0, 0, 0}, Thu, 100, true},
      {"finish held past the duration, done", {Mon, Mon + 10, 2, model::FlagAllDays, 100}, Mon + 5, 100, false},
  };
  for (const Case& c : cases) {
    auto plan = PlanWith(c.task);
    EXPECT_EQ(ExpectedPercent(*plan, 2, c.day), c.expected) << c.what;
    // The group expects 0 although its dates span the day asked about.
    EXPECT_EQ(ExpectedPercent(*plan, 1, c.day), 0) << c.what;
    EXPECT_EQ(EmphasiseLate(*plan, c.day), c.late ? 1 : 0) << c.what;
    EXPECT_EQ(Emphasised(*plan, 2), c.late) << c.what;
    EXPECT_FALSE(Emphasised(*plan, 1)) << c.what;
  }
}

// The finish day is reached with a duration of 5, yet nothing is marked in a plan of one row.
TEST(Emphasis, LateLeavesAOneRowPlanAlone) {
  auto plan = std::make_unique<model::ProjectData>();
  plan->taskCount = 0;
  AddTask(*plan, "Only", 5);
  plan->tasks.earlyStart[1] = Mon;
  plan->tasks.earlyFinish[1] = Mon + 7;
  EXPECT_EQ(EmphasiseLate(*plan, Mon + 7), 0);
  EXPECT_FALSE(Emphasised(*plan, 1));
}

TEST(Emphasis, CriteriaAddToEmphasisAndOnlyClearTakesItAway) {
  auto plan = PlanWith({Mon, Wed, 2, model::FlagEmphasized | model::FlagCritical});
  EXPECT_EQ(EmphasiseScheduledActive(*plan, Fri), 0);
  EXPECT_TRUE(Emphasised(*plan, 2)) << "a criterion that does not pick a task keeps its emphasis";
  // The return value counts newly marked tasks, so a match that already has the bit adds nothing.
  EXPECT_EQ(EmphasiseScheduledActive(*plan, Mon), 0) << "already emphasised";
  plan->tasks.flags[1] |= model::FlagEmphasized;
  EXPECT_EQ(ClearEmphasis(*plan), 2);
  EXPECT_FALSE(Emphasised(*plan, 1));
  EXPECT_FALSE(Emphasised(*plan, 2));
  // Clearing takes out one bit and keeps the others.
  EXPECT_EQ(plan->tasks.flags[2], model::FlagCritical);
  EXPECT_EQ(plan->tasks.flags[1], model::FlagHeader1);
  EXPECT_EQ(ClearEmphasis(*plan), 0);
}

TEST(Emphasis, ResourceEmphasisAndTodayAskForARecalculation) {
  auto plan = PlanWith({Mon, Wed, 2});
  // Set to 0 first so that the 1 below can only come from the request.
  plan->recalcNeeded = 0;
  RequestResourceEmphasis(*plan, 2);
  EXPECT_EQ(plan->resourceEmphasisMode, 2);
  EXPECT_EQ(plan->recalcNeeded, 1);

  plan->recalcNeeded = 0;
  plan->today = Mon;
  // Setting the date already in force returns false and must not cost a recalculation.
  EXPECT_FALSE(SetReportingDate(*plan, Mon));
  EXPECT_EQ(plan->recalcNeeded, 0);
  EXPECT_TRUE(SetReportingDate(*plan, Thu));
  EXPECT_EQ(plan->today, Thu);
  EXPECT_EQ(plan->recalcNeeded, 1);
}

}  // namespace
}  // namespace editing
