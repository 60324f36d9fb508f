#pragma once
#include "gantt/chart_layout.h"
#include "gfx/canvas.h"
#include "model/project_data.h"

namespace gantt {

// Pictures are never wider than this, however long the plan runs.
constexpr int MaxPictureWidth = 20000;

// The view that shows the whole chart at once, as the window would if it were large
// enough: every row, every day up to the last late finish, and every label in full.
ChartView WholeChartView(const model::ProjectData& plan, const ChartOptions& options, const gfx::Canvas& metrics);

}  // namespace gantt
