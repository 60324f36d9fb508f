#include "gantt/whole_chart.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "gantt/chart_window.h"
#include "model/task_flags.h"

namespace gantt {

ChartView WholeChartView(const model::ProjectData& plan, const ChartOptions& options, const gfx::Canvas& metrics) {
  const int taskCount = std::clamp(plan.taskCount, 0, model::MaxTasks);
  const int64_t scale = std::max(1, plan.ganttScale);
  auto x = [&](dates::DayNumber d) { return scale / 3 + (static_cast<int64_t>(d) - plan.projectStart) * scale; };
  // The legend is as wide as its last words.
  int64_t right = LegendWidth(metrics, options);
  right = std::max(right, x(LatestLateFinish(plan)) + 4);
  for (int r = 1; r <= taskCount; ++r) {
    const std::string& name = plan.tasks.name[r];
    const std::string label = options.showRowNumbers ? "[" + std::to_string(r) + "] " + name + " " : name + " ";
    // Names beside the bars start after the float, a group's after its summary bar.
    const dates::DayNumber labelDay =
        options.namesBesideBars || model::IsHeader(plan.tasks.flags[r])
            ? std::max({plan.tasks.earlyStart[r], plan.tasks.earlyFinish[r], plan.tasks.lateFinish[r]})
            : plan.tasks.earlyStart[r];
    right = std::max(right, x(labelDay) + 12 + metrics.TextWidth(LabelFont(), label));
    right = std::max(right, x(plan.tasks.earlyFinish[r]) + 4 + DiamondSize / 2);
  }
  ChartView view;
  view.width = static_cast<int>(std::clamp<int64_t>(right + 8, 1, MaxPictureWidth));
  // Rows start under the axis and end clear of the legend (see VisibleRowCount).
  view.height = 43 + RowHeight * taskCount;
  return view;
}

}  // namespace gantt
