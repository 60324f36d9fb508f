#pragma once
#include "gfx/canvas.h"
#include "pert/network_layout.h"

namespace pert {

// One box at `at` with unit `unit`: the three top cells, the name and the three bottom
// cells, filled and outlined, then the texts, with the canvas's font. The centre cells
// are as wide as the duration and float texts.
void DrawBox(gfx::Canvas& canvas, const NetworkBox& box, int unit);

// The laid-out network: on screen the background and cell grid first, then the legend,
// the boxes and the arrows.
void DrawNetwork(const NetworkLayout& layout, gfx::Canvas& canvas);

}  // namespace pert
