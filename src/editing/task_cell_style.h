#pragma once
#include <string>

#include "editing/relation_lists.h"
#include "model/project_data.h"
#include "style/colour_items.h"

// How a task grid cell is drawn, decided from the plan; the window only paints.
namespace editing {

// Fixed colours of the task grid (0xBBGGRR).
constexpr style::Colour RelationTransitivePrecedent = 0xC000C0;
constexpr style::Colour RelationDirectPrecedent = 0xFF00FF;
constexpr style::Colour RelationTransitiveDependent = 0x00C0C0;
constexpr style::Colour RelationDirectDependent = 0x00FFFF;
constexpr style::Colour RelationCurrent = 0xFFFF00;
constexpr style::Colour ProgressBarColour = 0xC0C0C0;
constexpr style::Colour FixedFinishTextColour = 0xFF00FF;
constexpr style::Colour StartNotBeforeTextColour = 0x154DF2;
constexpr style::Colour HeaderTextColour = 0x808080;
constexpr style::Colour EmphasisTextColour = 0x000080;
constexpr style::Colour NoteSymbolColour = 0x008000;
constexpr style::Colour Black = 0x000000;
constexpr int NoteSymbolRightOffset = 10;
constexpr int UndoMarkRightOffset = 20;
constexpr const char* UndoMarkText = "<=>";

struct TaskCellContext {
  int currentRow = 0;
  // The window's grid (cell) colour and the fixed colour of title row and column 0.
  style::Colour gridColour = 0xFFFFFF;
  style::Colour fixedColour = 0xF0F0F0;
  // The option "Float is Calendar Days".
  bool calendarFloat = false;
  int cellWidth = 0;
  int defaultRowHeight = 0;
};

struct TaskCellStyle {
  style::Colour background = 0xFFFFFF;
  style::Colour textColour = Black;
  bool bold = false;
  // A black rectangle round the cell (emphasised task).
  bool frame = false;
  // Progress bar from the cell's left edge over the upper half row; 0 wide for none.
  int progressWidth = 0;
  int progressHeight = 0;
  // Text drawn at (left + 2, top + 1), transparently over the progress bar.
  std::string text;
  // A green note symbol NoteSymbolRightOffset pixels from the right edge.
  bool noteSymbol = false;
  // UndoMarkText at UndoMarkRightOffset pixels from the right edge, top + 1.
  bool undoMark = false;
};

// Whether an undo entry in use names `row`.
bool RowHasUsedUndoEntry(const model::ProjectData& plan, int row);

// The drawing of cell (`column`, `row`) whose grid text is `cellText`. Column 0
// is coloured by the relation lists of the current task.
TaskCellStyle TaskGridCellStyle(const model::ProjectData& plan, const RelationLists& relations,
                                const style::ColourTable& colours, int column, int row, const std::string& cellText,
                                const TaskCellContext& context);

}  // namespace editing
