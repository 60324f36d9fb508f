/*
 * Converts between image points, window cells and plan positions on a grid 15 units wide and 6
 * high, adding the scroll offsets to reach the plan's cell.
 */
#include "pert/chart_cells.h"

#include <algorithm>

#include "model/link_queries.h"
#include "model/task_flags.h"
#include "pert/network_layout.h"

namespace pert {

GridCell ScreenCellAt(gfx::Point at, int scale) {
  const int s = UnitOfScale(scale);
  // At scale 8 the point (130, 60) gives column 122 / 120 + 1 = 2 and row 52 / 48 + 1 = 2.
  return {(at.y - s) / (6 * s) + 1, (at.x - s) / (15 * s) + 1};
}

int32_t PositionOfScreenCell(GridCell screenCell, int rowOffset, int columnOffset) {
  return PositionWord({screenCell.row + rowOffset, screenCell.column + columnOffset});
}

int TaskInCell(const model::ProjectData& plan, GridCell screenCell, int rowOffset, int columnOffset) {
  // Rejected before packing, since plan cells count from 1.
  if (screenCell.row + rowOffset < 1 || screenCell.column + columnOffset < 1) return 0;
  const int32_t word = PositionOfScreenCell(screenCell, rowOffset, columnOffset);
  const int n = ChartTaskCount(plan);
  for (int t = 1; t <= n; ++t) {
    if (plan.tasks.pertPosition[t] == word && !model::IsHeader(plan.tasks.flags[t])) return t;
  }
  return 0;
}

gfx::Rect SlotOfScreenCell(GridCell screenCell, int scale) {
  const int s = UnitOfScale(scale);
  return {15 * s * screenCell.column - 12 * s, 6 * s * screenCell.row - 3 * s, 15 * s * screenCell.column,
          6 * s * screenCell.row};
}

}  // namespace pert
