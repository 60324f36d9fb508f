#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "editing/row_shift.h"
#include "model/outcome.h"
#include "model/project_data.h"

// Row operations on the task table. A task is known only by its row number, so
// every operation here rewrites the stored references to rows in the plan (link
// ends, assignment tasks, the undo list's task column) and says in its outcome
// how the rows moved, for the references kept outside the plan.
//
// The window asks the questions and shows the messages; these functions only
// decide and change the plan. A refused operation leaves the plan untouched.
namespace editing {

// What a row operation did; a refusal is set when it was refused with something to
// tell the user.
struct RowOutcome : model::Outcome {
  bool done = false;
  // The row the window makes current afterwards (0: leave the current row).
  int currentRow = 0;
  // Deferred refresh the window should request (refreshDelay value), if any.
  std::optional<int> refreshDelay;
  // How the rows moved (None when they did not).
  RowShift shift;

  bool refused() const { return !done; }
};

// Options that come from the window.
struct NewRowOptions {
  // The project option "New tasks default to" calendar days (flags bit 0x08).
  bool defaultCalendarDays = false;
};

constexpr const char* NewRowNamePrefix = "UN-NAMED TASK # ";
constexpr const char* CopyNamePrefix = "Copy of ";

model::Refusal TaskTableFullRefusal();
model::Refusal LinkTableFullRefusal();
model::Refusal AssignmentTableFullRefusal();
model::Refusal UnfinishedLinkRefusal();
// A row is picked up and the table has only the room its drop needs.
model::Refusal PickedUpRowNeedsRoomRefusal();

// ---- Insert and append -------------------------------------------------

// Inserts a new row above `row` (1..taskCount); the rows from `row` move down.
// Refused when the task table is full.
RowOutcome InsertTask(model::ProjectData& plan, int row, const NewRowOptions& options = {});

// Appends a new row after the last one. `pertPosition` is the packed PERT cell
// the chart had clicked, if any. Refused when the task table is full.
RowOutcome AddTask(model::ProjectData& plan, std::optional<int32_t> pertPosition = std::nullopt);

// ---- Delete -------------------------------------------------------------

enum class DeleteQuestionKind { None, Caution, Confirm };

// The question the window asks before deleting a row.
struct DeleteQuestion {
  DeleteQuestionKind kind = DeleteQuestionKind::None;
  std::string text;
  // "Caution" (Yes/No, exclamation) or "Please Confirm" (OK/Cancel)
  model::Caption caption = model::Caption::PleaseConfirm;
};

// Whether deleting is possible at all: a plan keeps at least one row.
bool CanDeleteTask(const model::ProjectData& plan, int row);

// The question before deleting `row`. `nameCellText` is the grid's name cell of
// the row; `insertPanelShowing` drops the plain confirmation.
DeleteQuestion DeleteTaskQuestion(const model::ProjectData& plan, int row, const std::string& nameCellText,
                                  bool insertPanelShowing);

// Deletes `row` after the user agreed: removes its links, assignments and undo
// entries, moves the rows below up and renumbers every reference. Does nothing
// (done = false, no refusal) when only one row exists.
RowOutcome DeleteTask(model::ProjectData& plan, int row);

// Removes every link that names `row` at either end; returns how many went.
int RemoveLinks(model::ProjectData& plan, int row);

// ---- Copy, paste, pick up and drop ---------------------------------------

// Copies `row` into the row clipboard (slot 0).
void CopyRow(model::ProjectData& plan, int row);

// Whether the row clipboard holds a row to paste.
bool RowClipboardHasName(const model::ProjectData& plan);

// Inserts a copy of the row clipboard above `row`.
RowOutcome PasteCopy(model::ProjectData& plan, int row, const NewRowOptions& options = {});

// Picks up `row` for moving: the row goes to the clipboard, every reference to
// it becomes 0 and the row is deleted without touching its links. Does nothing
// while fewer than two rows exist; refused while a link still lacks an end.
RowOutcome PickUpRow(model::ProjectData& plan, int row);

// Drops the picked-up row at `row` (1..taskCount): the references left at 0 take
// the new row number. Sets recalcNeeded; the window recalculates and refreshes.
RowOutcome DropRow(model::ProjectData& plan, int row);

// ---- Split and precedent row ---------------------------------------------

// Splits `row` into part A (new row above, leading) and part B (the old task).
// Refused on header rows and when a table lacks room.
RowOutcome SplitTask(model::ProjectData& plan, int row, const NewRowOptions& options = {});

// Inserts a new row above `row` that becomes a precedent of the task at `row`.
RowOutcome InsertPrecedentRowAbove(model::ProjectData& plan, int row, const NewRowOptions& options = {});

// ---- Links made by row operations and keys --------------------------------

// Appends a plain link (finish-to-start 0, others unused, regular class).
// Refused when the link table is full.
std::optional<model::Refusal> AppendPlainLink(model::ProjectData& plan, int dependent, int precedent);
// Removes link `index`; the links after it move up one place.
void RemoveLinkAt(model::ProjectData& plan, int index);

// ---- Row type and day type ------------------------------------------------

// Index of the row-type radio group for a row's flags: 1..3 header levels,
// 4 emphasised task, else 0.
int RowTypeIndex(uint32_t flags);

constexpr const char* HeaderWithLinksText = "You must remove all dependencies before changing a task row to a header.";

// Applies a row type (0 task, 1..3 header level, 4 emphasised task). Making a
// linked task a header is refused.
RowOutcome SetRowType(model::ProjectData& plan, int row, int index);

// Day type: index 1 counts calendar days, 0 working days.
RowOutcome SetDayType(model::ProjectData& plan, int row, int index);

// Flips between working days and calendar days.
void ToggleWorkingDays(model::ProjectData& plan, int row);

// Whether `row` is the dependent or the precedent of any link.
bool TaskHasLinks(const model::ProjectData& plan, int row);

}  // namespace editing
