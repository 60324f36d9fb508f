// Where the network's boxes go: by network level for unplaced tasks, kept for placed
// ones, off row 1 and column 1, and never for header rows.
#include <gtest/gtest.h>

#include <vector>

#include "pert/box_positions.h"
#include "support/plan_builder.h"

using pert::GridCell;
using pert::PositionWord;

namespace {

struct Row {
  int level;        // statusNumber
  GridCell stored;  // {0, 0}: not placed
  bool header = false;
};

// Tasks become plan rows 1, 2, 3 and so on in list order. Headers get their stored position as
// well, so a test can show that it is ignored.
std::unique_ptr<model::ProjectData> PlanOf(const std::vector<Row>& rows) {
  plans::PlanBuilder builder(plans::Mon);
  for (const Row& r : rows) {
    const int t = r.header ? builder.Header(1) : builder.Task(1);
    builder.Plan().tasks.statusNumber[t] = r.level;
    // A completely empty cell becomes the word 0. Half-filled cells such as {4, 0} go through
    // PositionWord, so they reach the placement as non-zero words that still lack a row or a
    // column.
    builder.Plan().tasks.pertPosition[t] = r.stored == GridCell{} ? 0 : PositionWord(r.stored);
  }
  return builder.Take();
}

// Entry 0 belongs to no task, so reading starts at 1. A task or header without a box comes back as
// {0, 0}.
std::vector<GridCell> CellsOf(const pert::Placement& placement) {
  std::vector<GridCell> cells;
  for (size_t t = 1; t < placement.positions.size(); ++t) cells.push_back(pert::CellOfPosition(placement.positions[t]));
  return cells;
}

}  // namespace

TEST(PlacementTest, PositionWordHoldsRowHighAndColumnLow) {
  EXPECT_EQ(PositionWord({3, 5}), (3 << 16) + 5);
  EXPECT_EQ(pert::CellOfPosition((7 << 16) + 2), (GridCell{7, 2}));
  // The top row number sets the sign bit of the stored word and still reads back.
  EXPECT_EQ(pert::CellOfPosition(PositionWord({0xFFFF, 0xFFFF})), (GridCell{0xFFFF, 0xFFFF}));
}

// In the third case the unplaced task has level 2, so it goes to column 3, row 1. Row 1 must stay
// empty, so every box moves down one: (2, 2) to (3, 2), (2, 3) to (3, 3) and (1, 3) to (2, 3).
// Placed tasks keep their column whatever their level, as the level 2 task in column 7 shows.
TEST(PlacementTest, PlacesBoxesByLevel) {
  struct Case {
    const char* name;
    std::vector<Row> rows;
    std::vector<GridCell> cells;
    int largestRow;
    int largestColumn;
  };
  const GridCell none{};
  const Case cases[] = {
      {"new plan: column level + 1, rows in task order from row 2",
       {{1, none}, {2, none}, {2, none}, {3, none}, {1, none}},
       {{2, 2}, {2, 3}, {3, 3}, {2, 4}, {3, 2}},
       3,
       4},
      {"placed tasks keep their cells", {{1, {2, 2}}, {2, {5, 7}}, {2, {3, 3}}}, {{2, 2}, {5, 7}, {3, 3}}, 5, 7},
      {"one unplaced task in row 1 of its column moves every box down a row",
       {{1, {2, 2}}, {2, {2, 3}}, {2, none}},
       {{3, 2}, {3, 3}, {2, 3}},
       3,
       3},
      {"a box in column 1 moves every box right", {{1, {2, 1}}, {2, {4, 3}}}, {{2, 2}, {4, 4}}, 4, 4},
      {"header rows have no box, even with a stored position",
       {{1, none}, {0, {2, 2}, true}, {2, none}},
       {{2, 2}, {0, 0}, {2, 3}},
       2,
       3},
      {"a position without a column joins the first level's column", {{1, none}, {2, {4, 0}}}, {{2, 2}, {3, 2}}, 3, 2},
      {"a position without a row is placed the same way", {{1, {0, 5}}}, {{2, 2}}, 2, 2},
      {"an uncalculated level counts as level 1", {{0, none}, {-3, none}}, {{2, 2}, {3, 2}}, 3, 2},
      {"trailing header rows take no part",
       {{1, none}, {1, none}, {0, {2, 2}, true}, {0, {3, 3}, true}},
       {{2, 2}, {3, 2}, {0, 0}, {0, 0}},
       3,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto plan = PlanOf(c.rows);
    const pert::Placement placement = pert::PlaceBoxes(*plan);
    EXPECT_EQ(CellsOf(placement), c.cells);
    // The extents are measured after any shift and leave headers out.
    EXPECT_EQ(placement.largestRow, c.largestRow);
    EXPECT_EQ(placement.largestColumn, c.largestColumn);
  }
}

// The task stored at (1, 1) forces a shift both down and right the first time. Afterwards row 1
// and column 1 are empty, so a second run has nothing to move and ApplyPlacement reports no
// change.
TEST(PlacementTest, PlacingTwiceChangesNothingMore) {
  auto plan = PlanOf({{1, {}}, {2, {}}, {2, {1, 1}}, {3, {}}});
  EXPECT_TRUE(pert::ApplyPlacement(*plan, pert::PlaceBoxes(*plan)));
  // This is a copy, taken before the second run, so the last check compares real values from
  // before and after.
  const auto once = plan->tasks.pertPosition;
  EXPECT_FALSE(pert::ApplyPlacement(*plan, pert::PlaceBoxes(*plan)));
  EXPECT_EQ(plan->tasks.pertPosition, once);
}

// Level 1 fills column 2 and level 2 fills column 3, each from row 2 in task order. The header
// between them takes no row, so the fourth task lands directly below the second.
TEST(PlacementTest, AutoAlignIgnoresStoredCells) {
  const auto plan = PlanOf({{1, {9, 9}}, {2, {4, 2}}, {0, {3, 3}, true}, {2, {2, 8}}, {1, {}}});
  const pert::Placement placement = pert::AutoAlign(*plan);
  EXPECT_EQ(CellsOf(placement), (std::vector<GridCell>{{2, 2}, {2, 3}, {0, 0}, {3, 3}, {3, 2}}));
  EXPECT_EQ(placement.largestRow, 3);
  EXPECT_EQ(placement.largestColumn, 3);
}

TEST(PlacementTest, BoxesAtTheGridsEdgeStayInTheirColumn) {
  // A shift at the last column must not carry into the row half of the word.
  const auto plan = PlanOf({{1, {1, 0xFFFF}}});
  // Row 1 forces a move down, from 1 to 2, while column 65535 already fills the low half of the
  // word.
  const pert::Placement placement = pert::PlaceBoxes(*plan);
  EXPECT_EQ(CellsOf(placement), (std::vector<GridCell>{{2, 0xFFFF}}));
}
