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

int VisibleRowCount(int imageHeight, int taskCount, int rowHeight) {
  // The rows start under the 22-pixel axis and stop clear of the 18-pixel legend.
  const int fit = std::max(0, (imageHeight - 43) / std::max(1, rowHeight));
  return std::min(fit, std::max(0, taskCount));
}

int BaseLine(int i, int rowHeight) { return HeaderHeight + rowHeight * i - (rowHeight - RowHeight) / 2; }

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

int RowAtY(int y, int firstRow, int taskCount, int rowHeight) {
  // Above the first band the division would truncate toward row 1, so it is tested first.
  const int bandTop = HeaderHeight + 6;
  if (y < bandTop) return 0;
  const int row = (y - bandTop) / std::max(1, rowHeight) + firstRow + 1;
  return row <= taskCount ? row : 0;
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
