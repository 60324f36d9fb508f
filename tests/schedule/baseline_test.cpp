/*
 * Takes a baseline of a calculated plan, lengthens a task, calculates again and compares the new
 * dates with the kept ones. The order matters: the baseline copies calculated dates, and the
 * variance needs both a baseline and a fresh calculation. It ends with the texts for the grid.
 */
#include "schedule/baseline.h"

#include <gtest/gtest.h>

#include "schedule/critical_path.h"
#include "support/plan_builder.h"

namespace schedule_test {
namespace {

using namespace plans;

TEST(Baseline, KeepsTheDatesDurationAndCostAndMeasuresTheVarianceInWorkingDays) {
  PlanBuilder b(Mon);
  const int a = b.Task(3), c = b.Task(2);
  b.Link(a, c);
  b.Assign(a, b.Resource("Crew", 100), 100);
  auto plan = b.Take();
  ASSERT_TRUE(schedule::CalculateSchedule(*plan, {}).Calculated());
  // Before a baseline is taken there is no variance at all, which differs from a variance of 0.
  EXPECT_FALSE(schedule::VarianceFromBaseline(*plan, c));
  schedule::TakeBaseline(*plan);
  const auto& t = plan->tasks;
  EXPECT_EQ(t.baselineStart[c], Thu);
  EXPECT_EQ(t.baselineFinish[c], Mon + 7);
  EXPECT_EQ(t.baselineDuration[a], 3);
  EXPECT_EQ(t.baselineCost[a], 300);

  plan->tasks.duration[a] = 5;  // two working days more: C starts over a weekend later
  plan->recalcNeeded = 1;
  ASSERT_TRUE(schedule::CalculateSchedule(*plan, {}).Calculated());
  const auto variance = schedule::VarianceFromBaseline(*plan, c);
  ASSERT_TRUE(variance);
  // C moves from Thursday to Monday: four calendar days, but two working days, Thursday and
  // Friday.
  EXPECT_EQ(variance->start, 2);
  EXPECT_EQ(variance->finish, 2);
  EXPECT_EQ(schedule::VarianceFromBaseline(*plan, a)->finish, 2);
  EXPECT_EQ(t.baselineStart[c], Thu) << "a calculation leaves the baseline alone";

  // The grid's cells: the baseline's dates in the chosen format, then the variance.
  dates::DateFormat iso;
  iso.dateType = 6;
  const auto cells = schedule::BaselineColumnTexts(*plan, c, iso);
  EXPECT_EQ(cells[0], iso.Format(Thu));
  EXPECT_EQ(cells[1], iso.Format(Mon + 7));
  EXPECT_EQ(cells[2], "2");
  EXPECT_EQ(cells[3], "2");
  // Zero dates mean no baseline, so the variance cells go blank too.
  plan->tasks.baselineStart[c] = plan->tasks.baselineFinish[c] = 0;
  for (const std::string& cell : schedule::BaselineColumnTexts(*plan, c, iso)) EXPECT_EQ(cell, "");
}

}  // namespace
}  // namespace schedule_test
