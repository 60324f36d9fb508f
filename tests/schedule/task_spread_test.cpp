/*
 * Checks how a task's duration is changed while its assigned amounts are scaled so that duration
 * times amount stays about the same. ApplySpread makes the change and records the old values in
 * the plan's undo list, TakeBackSpread restores them for one task, newest first, and PrepareSpread
 * and SpreadSpan supply the durations to choose from. The small plans come from PlanBuilder, whose
 * rows count from 1, while undo entries count from 0.
 */
#include "schedule/task_spread.h"

#include <gtest/gtest.h>

#include "schedule/critical_path.h"
#include "support/plan_builder.h"

namespace {

using namespace plans;

// Must not be 0: an undo slot whose time column is 0 is read below as empty.
constexpr int64_t Noon = 1700000000;

TEST(ApplySpread, AmountsKeepTheirResourceDays) {
  // The new amount is before * from / to with the fraction dropped: 100 * 4 / 3 gives 133, and 100
  // * 3 / 7 = 42.86 gives 42, not 43.
  const struct {
    int from, to;
    int32_t amountBefore, amountAfter;
  } cases[] = {
      {4, 8, 100, 50},  //
      {8, 4, 50, 100},  //
      {4, 3, 100, 133},
      {3, 7, 100, 42},
  };
  for (const auto& c : cases) {
    PlanBuilder b{Mon};
    const int t = b.Task(c.from);
    b.Resource("Crane", 10);
    b.Assign(t, 1, c.amountBefore);
    const auto outcome = schedule::ApplySpread(b.Plan(), t, c.to, Noon);
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(b.Plan().tasks.duration[t], c.to);
    EXPECT_EQ(b.Plan().assignments.amount[1], c.amountAfter) << c.from << "->" << c.to;
    const auto& undo = b.Plan().undoList.columns;
    EXPECT_EQ(undo[0][0], t);
    EXPECT_EQ(undo[1][0], 1);
    EXPECT_EQ(undo[2][0], c.amountBefore);
    EXPECT_EQ(undo[3][0], Noon);
    // Columns 4 and 5 both hold the duration from before the change.
    EXPECT_EQ(undo[4][0], c.from);
    EXPECT_EQ(undo[5][0], c.from);
  }
}

TEST(ApplySpread, RefusalsAndNoChangeLeaveThePlanAlone) {
  const struct {
    int duration;
    bool assigned;
    const char* caption;  // nullptr: nothing to say
  } cases[] = {
      {4, true, nullptr},  // the same duration
      {0, true, "Cannot use zero duration"},
      {-2, true, "Cannot use negative duration"},
      {-2, false, "Cannot use negative duration"},
      {36501, true, "INVALID ACTION"},
      {36501, false, "INVALID ACTION"},
  };
  // A negative or too long duration is refused with or without an assignment, while zero is
  // refused only when there is an amount to scale, as the last lines show.
  for (const auto& c : cases) {
    PlanBuilder b{Mon};
    const int t = b.Task(4);
    b.Resource("Crane", 10);
    if (c.assigned) b.Assign(t, 1, 100);
    const model::ProjectData before = b.Plan();
    const auto outcome = schedule::ApplySpread(b.Plan(), t, c.duration, Noon);
    EXPECT_FALSE(outcome.changed) << c.duration;
    EXPECT_EQ(outcome.RefusalCaption(), c.caption ? c.caption : "") << c.duration;
    EXPECT_TRUE(b.Plan() == before) << c.duration;
  }
  PlanBuilder b{Mon};
  const int t = b.Task(4);
  EXPECT_TRUE(schedule::ApplySpread(b.Plan(), t, 0, Noon).changed) << "without assignments any duration goes";
  EXPECT_EQ(b.Plan().undoList.columns[3][0], 0) << "and writes no undo entry";
}

TEST(TakeBackSpread, NewestChangeFirst) {
  PlanBuilder b{Mon};
  const int t = b.Task(4);
  const int other = b.Task(2);
  b.Resource("Crane", 10);
  b.Resource("Crew", 10);
  b.Assign(t, 1, 100);
  b.Assign(t, 2, 300);
  b.Assign(other, 1, 100);
  ASSERT_TRUE(schedule::ApplySpread(b.Plan(), t, 8, Noon).changed);
  ASSERT_TRUE(schedule::ApplySpread(b.Plan(), t, 6, Noon + 5).changed);
  // Another task changed in the same second as the newer change.
  ASSERT_TRUE(schedule::ApplySpread(b.Plan(), other, 4, Noon + 5).changed);
  // 100 becomes 50 at 8 days, then 50 * 8 / 6 = 66.67 is cut to 66.
  EXPECT_EQ(b.Plan().assignments.amount[1], 66);

  ASSERT_TRUE(schedule::TakeBackSpread(b.Plan(), t));
  EXPECT_EQ(b.Plan().tasks.duration[t], 8);
  // The amount comes from the undo entry: scaling back would give 66 * 6 / 8 = 49.
  EXPECT_EQ(b.Plan().assignments.amount[1], 50);
  EXPECT_EQ(b.Plan().assignments.amount[2], 150);
  EXPECT_EQ(b.Plan().tasks.duration[other], 4) << "the other task's change stays";
  // Index 0, although the first task still has older entries: the newest change stands at the
  // front.
  EXPECT_EQ(schedule::NewestUndoEntry(b.Plan().undoList, other), 0);

  ASSERT_TRUE(schedule::TakeBackSpread(b.Plan(), t));
  EXPECT_EQ(b.Plan().tasks.duration[t], 4);
  EXPECT_EQ(b.Plan().assignments.amount[1], 100);
  EXPECT_EQ(b.Plan().assignments.amount[2], 300);
  EXPECT_FALSE(schedule::TakeBackSpread(b.Plan(), t));
  EXPECT_EQ(schedule::NewestUndoEntry(b.Plan().undoList, t), -1);
}

TEST(RemoveDuplicateUndoEntries, OnlyNeighboursGo) {
  model::UndoList list;
  const int32_t entries[][6] = {{1, 1, 100, Noon, 4, 4}, {1, 1, 100, Noon, 4, 4}, {2, 1, 100, Noon, 4, 4},
                                {1, 1, 100, Noon, 4, 4}, {1, 1, 100, Noon, 4, 4}, {1, 1, 100, Noon, 4, 4}};
  for (int e = 0; e < 6; ++e)
    for (int c = 0; c < 6; ++c) list.columns[c][e] = entries[e][c];
  // The runs 1 1, 2, 1 1 1 shrink to 1, 2, 1. The later 1 stays because the 2 parts it from the
  // first run, and slot 3 becomes empty.
  schedule::RemoveDuplicateUndoEntries(list);
  EXPECT_EQ(list.columns[0][0], 1);
  EXPECT_EQ(list.columns[0][1], 2);
  EXPECT_EQ(list.columns[0][2], 1);
  EXPECT_EQ(list.columns[3][3], 0);
}

TEST(PrepareSpread, ProposalsFromTheThreeFloats) {
  // A (2 days) and B (5 days) both lead to C: A has free float 3 working days.
  PlanBuilder b{Mon};
  const int a = b.Task(2);
  const int longer = b.Task(5);
  const int c = b.Task(1);
  const int group = b.Header(1);
  b.Link(a, c);
  b.Link(longer, c);
  // The builder's calls leave this flag alone, so it is raised by hand before calculating.
  b.Plan().recalcNeeded = 1;
  ASSERT_TRUE(schedule::CalculateSchedule(b.Plan(), {}).Calculated());
  const auto choices = schedule::PrepareSpread(b.Plan(), a);
  EXPECT_TRUE(choices.canChange);
  EXPECT_TRUE(choices.freeFloat);
  // Two days of its own plus the three of free float.
  EXPECT_EQ(choices.freeDuration, 5);
  EXPECT_FALSE(choices.warnProjectFinish);
  EXPECT_FALSE(choices.frontFloat);

  // B sets the start of C, so it has no float to offer and a longer duration would move the
  // project finish.
  const auto critical = schedule::PrepareSpread(b.Plan(), longer);
  EXPECT_FALSE(critical.freeFloat);
  EXPECT_FALSE(critical.totalFloat);
  EXPECT_TRUE(critical.warnProjectFinish);

  const auto header = schedule::PrepareSpread(b.Plan(), group);
  EXPECT_FALSE(header.canChange);
  EXPECT_FALSE(header.warnProjectFinish);
}

TEST(SpreadSpan, WorkingOrCalendarDays) {
  PlanBuilder b{Mon};
  const int working = b.Task(1);
  const int allDays = b.Task(1, model::FlagAllDays);
  // No calculation runs here, so the early starts are filled in by hand.
  b.Plan().tasks.earlyStart[working] = b.Plan().tasks.earlyStart[allDays] = Mon;
  // The end day is not counted: Monday to the next Monday is 5 working days or 7 calendar days. An
  // end before the start gives 0, not a negative span.
  EXPECT_EQ(schedule::SpreadSpan(b.Plan(), working, Mon + 7), 5);
  EXPECT_EQ(schedule::SpreadSpan(b.Plan(), allDays, Mon + 7), 7);
  EXPECT_EQ(schedule::SpreadSpan(b.Plan(), working, Mon - 3), 0);
}

}  // namespace
