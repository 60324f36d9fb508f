#include "gantt/chart_window.h"

#include <gtest/gtest.h>

#include "support/plan_builder.h"

using namespace gantt;

TEST(ChartWindowTest, RowUnderAClick) {
  struct Case {
    int y;
    int firstRow;
    int taskCount;
    int row;
  };
  const Case cases[] = {
      {0, 0, 10, 0},   // on the axis
      {20, 0, 10, 0},  // still above the first band, though the division would round to it
      {27, 3, 10, 0},  //
      {28, 0, 10, 1},  // first band
      {43, 0, 10, 1},  //
      {44, 0, 10, 2},  //
      {28, 4, 10, 5},  // scrolled by four rows
      {28 + 16 * 9, 0, 10, 10},
      {28 + 16 * 10, 0, 10, 0},  // below the last task
      {30, 0, 0, 0},             // no tasks
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RowAtY(c.y, c.firstRow, c.taskCount), c.row) << "y " << c.y << " first " << c.firstRow;
  }
}

TEST(ChartWindowTest, DayLabelIntervalAtEachScaleBoundary) {
  const int expected[][2] = {{1, 15}, {2, 10}, {3, 5}, {4, 5}, {5, 3}, {6, 3}, {7, 2}, {12, 2}, {13, 1}, {40, 1}};
  for (const auto& c : expected) EXPECT_EQ(DayLabelInterval(c[0]), c[1]) << "scale " << c[0];
}

TEST(ChartWindowTest, VisibleRowsAndScrolling) {
  EXPECT_EQ(VisibleRowCount(200, 100), 9);
  EXPECT_EQ(VisibleRowCount(200, 4), 4);
  EXPECT_EQ(VisibleRowCount(30, 4), 0);  // too short for any row
  EXPECT_EQ(VisibleRowCount(200, 0), 0);

  EXPECT_EQ(FirstVisibleRow(100, 10, 50, 100), 45);
  EXPECT_EQ(FirstVisibleRow(100, 10, 100, 100), 90);
  EXPECT_EQ(FirstVisibleRow(5, 10, 3, 5), 0);     // everything fits
  EXPECT_EQ(FirstVisibleRow(100, 10, 50, 0), 0);  // a scroll bar with no range

  const dates::DayNumber start = plans::Mon;
  EXPECT_EQ(ScrollDays(start + 200, start, 25, 200), 25);
  EXPECT_EQ(ScrollDays(start + 200, start, 50, 100), 100);
  // A range left from an earlier plan, or none at all, never divides by zero or scrolls back.
  EXPECT_EQ(ScrollDays(start + 200, start, 5, 0), 0);
  EXPECT_EQ(ScrollDays(start, start + 10, 5, 100), 0);
  // Open dates do not overflow.
  EXPECT_EQ(ScrollDays(dates::OpenDate, start, 100, 100), dates::OpenDate - start);
}

TEST(ChartWindowTest, LatestLateFinish) {
  plans::PlanBuilder builder(plans::Mon);
  EXPECT_EQ(LatestLateFinish(builder.Plan()), 0);
  plans::AddScheduledTask(builder.Plan(), {"A", 3, 2}, plans::Mon);
  plans::AddScheduledTask(builder.Plan(), {"B", 1, 0}, plans::Tue);
  EXPECT_EQ(LatestLateFinish(builder.Plan()), plans::Mon + 5);
}
