// Editing on the chart: the cell under the mouse and the task standing in it.
#include <gtest/gtest.h>

#include "network_fixture.h"
#include "pert/chart_cells.h"

using pert::GridCell;

TEST(ChartCellsTest, CellUnderThePoint) {
  struct Case {
    gfx::Point at;
    int scale;
    GridCell cell;
  };
  // At scale 8 a cell is 120 pixels across and 48 down, counted from x and y = 8.
  const Case cases[] = {
      {{0, 0}, 8, {1, 1}},    {{127, 55}, 8, {1, 1}}, {{128, 56}, 8, {2, 2}}, {{270, 80}, 8, {2, 3}},
      {{30, 400}, 8, {9, 1}}, {{64, 29}, 2, {3, 3}},  {{5, 5}, 0, {1, 1}},  // a scale below 1 counts as 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pert::ScreenCellAt(c.at, c.scale), c.cell) << c.at.x << "," << c.at.y << " at " << c.scale;
  }
}

TEST(ChartCellsTest, TaskInCellIsTheLowestRowThere) {
  NetworkFixture chart;
  chart.Task({"A", 1, 0}, {2, 2});
  const int b = chart.Task({"B", 1, 0}, {3, 4});
  chart.Task({"C", 1, 0}, {3, 4});
  const int header = chart.Task({"Group", 0, 0, model::FlagHeader1}, {5, 5});
  chart.Task({"Last", 1, 0}, {6, 6});
  EXPECT_EQ(pert::TaskInCell(chart.Plan(), {3, 4}, 0, 0), b);
  EXPECT_EQ(pert::TaskInCell(chart.Plan(), {1, 2}, 2, 2), b);
  EXPECT_EQ(pert::TaskInCell(chart.Plan(), {3, 3}, 0, 0), 0);
  EXPECT_EQ(pert::TaskInCell(chart.Plan(), {5, 5}, 0, 0), 0) << "header row " << header;
  EXPECT_EQ(pert::TaskInCell(chart.Plan(), {0, 0}, 0, 0), 0);
  // Putting a box down stores the scrolled cell.
  EXPECT_EQ(pert::PositionOfScreenCell({1, 2}, 2, 2), pert::PositionWord({3, 4}));
  EXPECT_EQ(pert::SlotOfScreenCell({2, 3}, 8), (gfx::Rect{264, 72, 360, 96}));
}
