// Editing on the chart: the cell under the mouse, the task standing in it, and the links
// a drag from box to box may not make.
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

TEST(ChartCellsTest, LinkRefusals) {
  struct Case {
    const char* name;
    int precedent, dependent;
    std::optional<std::string> refusal;
  };
  // 1 -> 2 -> 3, and 4 -> 5 in a class that is not in use.
  const Case cases[] = {
      {"new link", 1, 4, std::nullopt},
      {"same direction again", 1, 2, pert::AlreadyLinkedText},
      {"opposite direction of a link", 2, 1, pert::AlreadyLinkedText},
      {"closes a circle through another task", 3, 1, pert::CircularLinkText},
      {"closes a circle through a class not in use", 5, 4, pert::AlreadyLinkedText},
      {"circle through a class not in use", 6, 4, pert::CircularLinkText},
      {"a task to itself", 2, 2, pert::CircularLinkText},
      {"forward past a task", 1, 3, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plans::PlanBuilder builder(plans::Mon);
    for (int i = 0; i < 6; ++i) builder.Task(1);
    builder.Link(1, 2);
    builder.Link(2, 3);
    builder.Link(4, 5, 0, plans::NoLag, plans::NoLag, 0x02);
    builder.Link(5, 6, 0, plans::NoLag, plans::NoLag, 0x02);
    builder.Plan().linkSelectMask = model::LinkClassRegular;
    const auto refusal = pert::LinkRefusal(builder.Plan(), c.precedent, c.dependent);
    EXPECT_EQ(refusal ? std::optional(refusal->text) : std::nullopt, c.refusal);
  }
}
