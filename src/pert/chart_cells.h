#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "gfx/canvas.h"
#include "model/project_data.h"
#include "model/refusal.h"
#include "pert/box_positions.h"

// Editing on the chart: which cell a click lands on, which task stands there and where a
// box put down goes.
namespace pert {

// The window's cell under a point of the image, counted from 1.
GridCell ScreenCellAt(gfx::Point at, int scale);

// The plan position of a window cell scrolled by the offsets.
int32_t PositionOfScreenCell(GridCell screenCell, int rowOffset, int columnOffset);

// The lowest task row whose box stands in the window cell, or 0 for an empty cell.
int TaskInCell(const model::ProjectData& plan, GridCell screenCell, int rowOffset, int columnOffset);

// The slot outline drawn round the cell last clicked.
gfx::Rect SlotOfScreenCell(GridCell screenCell, int scale);

}  // namespace pert
