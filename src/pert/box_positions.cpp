/*
 * Packs grid cells into 32-bit words and gives the tasks of the network their cells. PlaceBoxes
 * and AutoAlign read the plan, number the boxes within each level through LevelCounters, and pass
 * the result to ShiftOffEdges, which also finds the largest row and column. The plan changes only
 * when ApplyPlacement copies the finished positions into it.
 */
#include "pert/box_positions.h"

#include <algorithm>

#include "model/task_flags.h"

namespace pert {

// Clamping comes before packing, so that an oversized column cannot spill into the row bits. Cell
// (2, 3) becomes 0x00020003; a negative index becomes 0, which reads back as no row or no column.
int32_t PositionWord(GridCell cell) {
  const uint32_t row = static_cast<uint32_t>(std::clamp(cell.row, 0, MaxGridIndex));
  const uint32_t column = static_cast<uint32_t>(std::clamp(cell.column, 0, MaxGridIndex));
  return static_cast<int32_t>((row << 16) | column);
}

// The shift is done unsigned: a row of 0x8000 or more makes the word negative, and a signed shift
// would bring the sign bits into the row.
GridCell CellOfPosition(int32_t word) {
  const uint32_t bits = static_cast<uint32_t>(word);
  return {static_cast<int>(bits >> 16), static_cast<int>(bits & 0xFFFF)};
}

int ChartTaskCount(const model::ProjectData& plan) {
  int n = std::clamp(plan.taskCount, 0, model::MaxTasks);
  while (n > 2 && model::IsHeader(plan.tasks.flags[n])) --n;
  return n;
}

namespace {

// One counter per network level; a level outside the plan's reach (a damaged or
// uncalculated statusNumber) counts as level 1.
class LevelCounters {
 public:
  // The first task of level 3 gets row 1, column 4. Rows start at 1, so freshly placed boxes rely
  // on ShiftOffEdges to move them down.
  GridCell Next(int32_t level) {
    const int l = level >= 1 && level <= model::MaxTasks ? level : 1;
    return {++counts_[l], l + 1};
  }
  // Shares the counter of level 1, so these cells continue below the ones Next has given out in
  // column 2.
  GridCell NextInFirstColumn() { return {++counts_[1], 2}; }

 private:
  std::vector<int> counts_ = std::vector<int>(model::MaxTasks + 1, 0);
};

bool IsHeaderRow(const model::ProjectData& plan, int row) { return model::IsHeader(plan.tasks.flags[row]); }

// Keeps row 1 and column 1 empty, so that no box touches the chart's top or left edge.
void ShiftOffEdges(Placement& placement, const model::ProjectData& plan, int n) {
  bool rowOneUsed = false;
  bool columnOneUsed = false;
  for (int t = 1; t <= n; ++t) {
    if (IsHeaderRow(plan, t)) {
      placement.positions[t] = 0;
      continue;
    }
    const GridCell cell = CellOfPosition(placement.positions[t]);
    rowOneUsed = rowOneUsed || cell.row == 1;
    columnOneUsed = columnOneUsed || cell.column == 1;
    placement.largestRow = std::max(placement.largestRow, cell.row);
    placement.largestColumn = std::max(placement.largestColumn, cell.column);
  }
  // The largest row and column are already set here, so a chart with free edges needs no second
  // pass.
  if (!rowOneUsed && !columnOneUsed) return;
  const int down = rowOneUsed ? 1 : 0;
  const int right = columnOneUsed ? 1 : 0;
  for (int t = 1; t <= n; ++t) {
    // A 0 must stay 0, because adding the shift would turn an unplaced task into a placed one.
    if (IsHeaderRow(plan, t) || placement.positions[t] == 0) continue;
    const GridCell cell = CellOfPosition(placement.positions[t]);
    placement.positions[t] = PositionWord({cell.row + down, cell.column + right});
  }
  // Limited in the same way as PositionWord limits the shifted cells, so the maxima still match
  // the positions.
  placement.largestRow = std::min(placement.largestRow + down, MaxGridIndex);
  placement.largestColumn = std::min(placement.largestColumn + right, MaxGridIndex);
}

}  // namespace

Placement PlaceBoxes(const model::ProjectData& plan) {
  const int n = ChartTaskCount(plan);
  Placement placement;
  // Sized by all task rows and not by n, so the trailing headers get a 0 that ApplyPlacement
  // writes over any old position.
  placement.positions.assign(std::clamp(plan.taskCount, 0, model::MaxTasks) + 1, 0);
  LevelCounters counters;
  for (int t = 1; t <= n; ++t) {
    if (IsHeaderRow(plan, t)) continue;
    placement.positions[t] = plan.tasks.pertPosition[t];
    if (placement.positions[t] == 0) placement.positions[t] = PositionWord(counters.Next(plan.tasks.statusNumber[t]));
  }
  // A cell without a column (or row) could never be drawn or picked; it joins the first level's column.
  for (int t = 1; t <= n; ++t) {
    if (IsHeaderRow(plan, t)) continue;
    const GridCell cell = CellOfPosition(placement.positions[t]);
    if (cell.column == 0 || cell.row == 0) placement.positions[t] = PositionWord(counters.NextInFirstColumn());
  }
  ShiftOffEdges(placement, plan, n);
  return placement;
}

Placement AutoAlign(const model::ProjectData& plan) {
  const int n = ChartTaskCount(plan);
  Placement placement;
  placement.positions.assign(std::clamp(plan.taskCount, 0, model::MaxTasks) + 1, 0);
  LevelCounters counters;
  for (int t = 1; t <= n; ++t) {
    if (!IsHeaderRow(plan, t)) placement.positions[t] = PositionWord(counters.Next(plan.tasks.statusNumber[t]));
  }
  ShiftOffEdges(placement, plan, n);
  return placement;
}

bool ApplyPlacement(model::ProjectData& plan, const Placement& placement) {
  bool changed = false;
  // A placement without any slots gives -1 here, and the loop does not run.
  const int rows = std::min(static_cast<int>(placement.positions.size()) - 1, model::MaxTasks);
  for (int t = 1; t <= rows; ++t) {
    if (plan.tasks.pertPosition[t] != placement.positions[t]) {
      plan.tasks.pertPosition[t] = placement.positions[t];
      changed = true;
    }
  }
  return changed;
}

}  // namespace pert
