#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "editing/row_operations.h"
#include "model/project_data.h"

// The keys of the task grid that change the plan: which operation a key asks
// for, and the operations themselves with the links they make.
namespace editing {

enum class GridKey { Tab, Insert, Delete, Down, Return, Other };

struct GridKeyState {
  GridKey key = GridKey::Other;
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
  int currentRow = 0;
  int currentColumn = 0;
  int taskCount = 0;
  // The menu item "Task Definition Assistance" is checked.
  bool assistanceChecked = false;
};

enum class GridKeyAction {
  None,
  OpenInsertPanelSmall,  // the insert panel in its small form; nothing inserted
  InsertRow,             // InsertRowByKey with linkBelow / linkAbove
  DeleteRow,             // DeleteTask with its question (DeleteTaskQuestion)
  AppendRow,             // AppendRowByKey with linkAbove
  OpenInsertPanelBelow,  // the insert panel in its "below" form
};

constexpr const char* LastRowText =
    "This is the last row. Do you want to add another row? Press [SPACEBAR] for OK, [ESC] for Cancel.";

struct GridKeyDecision {
  GridKeyAction action = GridKeyAction::None;
  // The key is used up and does not go on to the grid.
  bool consumed = false;
  // Ask "Last Row" (OK/Cancel) first; Cancel ends the action.
  bool askLastRow = false;
  // Insert with Shift: the new row becomes a precedent of the row it pushed down.
  bool linkBelow = false;
  // Insert or append with Alt (or Shift on append): the row above leads into the new row.
  bool linkAbove = false;
};

GridKeyDecision DecideGridKey(const GridKeyState& state);

// Insert above `row`, then the links the modifier keys ask for: with
// `linkBelow` the new row leads into the task it pushed down (unless that is a
// header); with `linkAbove` the row above leads into the new row, unless it is a
// header or the link would close a circle. Refused, changing nothing, when the
// task table or the link table lacks room.
RowOutcome InsertRowByKey(model::ProjectData& plan, int row, bool linkBelow, bool linkAbove,
                          const NewRowOptions& options = {});

// Appends a row; with `linkAbove` the previous last row leads into it (not from
// a header). Refused, changing nothing, when a table lacks room.
RowOutcome AppendRowByKey(model::ProjectData& plan, bool linkAbove, std::optional<int32_t> pertPosition = std::nullopt);

}  // namespace editing
