#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "gfx/canvas.h"
#include "model/project_data.h"
#include "model/refusal.h"
#include "model/shown_text.h"
#include "pert/box_positions.h"

// Editing on the chart: which cell a click lands on, which task stands there, where a box
// put down goes, and whether a link drawn from box to box may be made.
namespace pert {

constexpr const char* AlreadyLinkedText = QUORVEL_SHOWN_TEXT("model::Refusal", "These tasks are already linked");
constexpr const char* CircularLinkText =
    QUORVEL_SHOWN_TEXT("model::Refusal", "This link would create circular dependencies");

// The window's cell under a point of the image, counted from 1.
GridCell ScreenCellAt(gfx::Point at, int scale);

// The plan position of a window cell scrolled by the offsets.
int32_t PositionOfScreenCell(GridCell screenCell, int rowOffset, int columnOffset);

// The lowest task row whose box stands in the window cell, or 0 for an empty cell.
int TaskInCell(const model::ProjectData& plan, GridCell screenCell, int rowOffset, int columnOffset);

// The slot outline drawn round the cell last clicked.
gfx::Rect SlotOfScreenCell(GridCell screenCell, int scale);

// Why a new link from `precedent` to `dependent` is refused, or nothing: a link already
// joins them in either direction, or the dependent already leads to the precedent.
std::optional<model::Refusal> LinkRefusal(const model::ProjectData& plan, int precedent, int dependent);

}  // namespace pert
