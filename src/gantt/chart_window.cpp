#include "gantt/chart_window.h"

#include <algorithm>
#include <cstdint>

namespace gantt {

dates::DayNumber LatestLateFinish(const model::ProjectData& plan) {
  dates::DayNumber latest = 0;
  const int count = std::clamp(plan.taskCount, 0, model::MaxTasks);
  for (int r = 1; r <= count; ++r) latest = std::max(latest, plan.tasks.lateFinish[r]);
  return latest;
}

int VisibleRowCount(int imageHeight, int taskCount, int rowHeight, int rowsTop) {
  // The rows stop clear of the 18-pixel legend.
  const int fit = std::max(0, (imageHeight - rowsTop - 15) / std::max(1, rowHeight));
  return std::min(fit, std::max(0, taskCount));
}

int BaseLine(int i, int rowHeight, int rowsTop) {
  return rowsTop - (RowsTop - HeaderHeight) + rowHeight * i - (rowHeight - RowHeight) / 2;
}

int FirstVisibleRow(int taskCount, int visibleRows, int position, int maximum) {
  if (maximum <= 0) return 0;
  const int64_t hidden = std::max(0, taskCount - visibleRows);
  return static_cast<int>(std::clamp<int64_t>(hidden * position / maximum, 0, hidden));
}

int ScrollDays(dates::DayNumber latestFinish, dates::DayNumber projectStart, int position, int maximum) {
  if (maximum <= 0 || latestFinish <= projectStart) return 0;
  const int64_t span = static_cast<int64_t>(latestFinish) - projectStart;
  return static_cast<int>(std::clamp<int64_t>(span * position / maximum, 0, span));
}

int RowAtY(int y, int firstRow, int taskCount, int rowHeight, int rowsTop) {
  // Above the first band the division would truncate toward row 1, so it is tested first;
  // a band that starts under the axis is hidden there.
  if (y < std::max(rowsTop, HeaderHeight + 4)) return 0;
  const int row = (y - rowsTop) / std::max(1, rowHeight) + firstRow + 1;
  return row >= 1 && row <= taskCount ? row : 0;
}

int DayLabelInterval(int scale) {
  if (scale > 12) return 1;
  if (scale >= 7) return 2;
  if (scale >= 5) return 3;
  if (scale >= 3) return 5;
  if (scale == 2) return 10;
  return 15;
}

}  // namespace gantt
