#pragma once
#include <string>

#include "app/colour_items.h"
#include "editing/relation_lists.h"
#include "model/project_data.h"

// How a task grid cell is drawn, decided from the plan; the window only paints.
namespace editing {

// Fixed colours of the task grid (0xBBGGRR).
constexpr app::Colour RelationTransitivePrecedent = 0xC000C0;
constexpr app::Colour RelationDirectPrecedent = 0xFF00FF;
constexpr app::Colour RelationTransitiveDependent = 0x00C0C0;
constexpr app::Colour RelationDirectDependent = 0x00FFFF;
constexpr app::Colour RelationCurrent = 0xFFFF00;
constexpr app::Colour ProgressBarColour = 0xC0C0C0;
constexpr app::Colour FixedFinishTextColour = 0xFF00FF;
constexpr app::Colour StartNotBeforeTextColour = 0x154DF2;
constexpr app::Colour HeaderTextColour = 0x808080;
constexpr app::Colour EmphasisTextColour = 0x000080;
constexpr app::Colour NoteSymbolColour = 0x008000;
constexpr app::Colour Black = 0x000000;
constexpr int NoteSymbolRightOffset = 10;
constexpr int UndoMarkRightOffset = 20;
constexpr const char* UndoMarkText = "<=>";

struct TaskCellContext {
  int currentRow = 0;
  // The window's grid (cell) colour and the fixed colour of title row and column 0.
  app::Colour gridColour = 0xFFFFFF;
  app::Colour fixedColour = 0xF0F0F0;
  // The option "Float is Calendar Days".
  bool calendarFloat = false;
  int cellWidth = 0;
  int defaultRowHeight = 0;
};

struct TaskCellStyle {
  app::Colour background = 0xFFFFFF;
  app::Colour textColour = Black;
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
                                const app::ColourTable& colours, int column, int row, const std::string& cellText,
                                const TaskCellContext& context);

}  // namespace editing
