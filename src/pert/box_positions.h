#pragma once
#include <cstdint>
#include <vector>

#include "model/project_data.h"

// Where the boxes of the network stand: a task's pertPosition holds its grid row in the
// high 16 bits and its column in the low 16 bits, both from 1; 0 is a task not placed yet.
namespace pert {

struct GridCell {
  int row = 0;
  int column = 0;
  bool operator==(const GridCell&) const = default;
};

constexpr int MaxGridIndex = 0xFFFF;

int32_t PositionWord(GridCell cell);
GridCell CellOfPosition(int32_t word);

// The tasks that take part: 1..n, with trailing header rows left out while n > 2.
int ChartTaskCount(const model::ProjectData& plan);

// The positions of every task row after placing the unplaced tasks by network level and
// shifting every box off row 1 and column 1; header rows, and the
// trailing header rows that take no part, hold 0.
struct Placement {
  std::vector<int32_t> positions;  // indexed by task row; slot 0 unused
  int largestRow = 0;
  int largestColumn = 0;
};

// Tasks without a position go to the column of their network level (statusNumber + 1),
// below the ones already there in row order; a stored position with no row or no column
// is placed as well. Placed tasks keep their cells unless row 1 or column 1 is used, when
// every box moves one row down or one column right.
Placement PlaceBoxes(const model::ProjectData& plan);

// Every task placed afresh by network level, in row order, ignoring the cells it had.
Placement AutoAlign(const model::ProjectData& plan);

// Writes the placement's positions into the plan; returns whether any position changed.
bool ApplyPlacement(model::ProjectData& plan, const Placement& placement);

}  // namespace pert
