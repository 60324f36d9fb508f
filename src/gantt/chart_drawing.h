#pragma once
#include "gantt/chart_layout.h"
#include "gfx/canvas.h"

namespace gantt {

// Draws the laid-out chart: background, date axis and strip, rows, links, legend.
void DrawGantt(const Layout& layout, gfx::Canvas& canvas);

// The diamond of a zero-duration task: its outline with the current pen and brush, and
// a vertical line from the top point to the bottom one.
void DrawDiamond(gfx::Canvas& canvas, gfx::Point top, int size);

}  // namespace gantt
