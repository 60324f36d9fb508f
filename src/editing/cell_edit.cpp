/*
 * Carries typed cell texts into the plan and reports what became of them. The question about
 * erasing a name only reads the plan and changes nothing; ApplyCellEdit() does the storing, with
 * TypedDuration() bounding the number.
 */
#include "editing/cell_edit.h"

#include <algorithm>
#include <string>

#include "editing/integer_reader.h"
#include "model/text_encoding.h"
#include "model/value_limits.h"

namespace editing {

bool TaskGridCellSelectable(const model::ProjectData& plan, int column, int row) {
  return (column == 1 || column == 2) && row >= 1 && row <= plan.taskCount;
}

bool NameEraseNeedsQuestion(const model::ProjectData& plan, int row, std::string_view nameCellText) {
  if (!nameCellText.empty() || plan.bulkUpdate) return false;
  if (row < 1 || row > plan.taskCount) return false;
  const std::string& stored = plan.tasks.name[row];
  // A prefix test: a name that merely begins with the stem, such as one with a number after it,
  // needs no question either.
  if (stored.rfind(NewRowNameStem, 0) == 0) return false;
  return stored != NewPlanFirstTaskName;
}

int32_t TypedDuration(std::string_view text, int row, std::string& note) {
  const int32_t typed = ReadInteger(text);
  const int32_t duration = std::clamp<int32_t>(typed, 0, model::MaxDuration);
  // Cleared on each call, because an empty note is how ApplyCellEdit() knows that the duration was
  // kept as typed. Typing -3 stores 0 and fills the note.
  note.clear();
  if (duration != typed)
    note = "Task row " + std::to_string(row) + ": a duration is 0 to " + model::GroupedNumber(model::MaxDuration) +
           " days, so " + model::GroupedNumber(typed) + " is held at " + model::GroupedNumber(duration) + ".";
  return duration;
}

CellEditResult ApplyCellEdit(model::ProjectData& plan, int row, int currentColumn, std::string_view nameCellText,
                             std::string_view durationCellText) {
  CellEditResult result;
  if (row < 1 || row > plan.taskCount) return result;
  std::string name = model::FitToField(nameCellText, model::TaskNameWidth);
  // Must be worked out before the name is moved into the plan.
  result.nameCut = name.size() != nameCellText.size();
  plan.tasks.name[row] = std::move(name);
  plan.tasks.duration[row] = TypedDuration(durationCellText, row, result.heldNote);
  result.durationHeld = !result.heldNote.empty();
  result.stored = true;
  // Both cells are stored whichever is being edited, but only an edit from the duration column
  // onward asks for a recalculation.
  if (currentColumn >= 2) {
    result.durationEdited = true;
    plan.recalcNeeded = 1;
  }
  return result;
}

}  // namespace editing
