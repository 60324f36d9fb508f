/*
 * Applies task grid typing to the plan and decides when erasing a name needs a question.
 * ApplyCellEdit never asks; NameEraseNeedsQuestion is a separate call that reads the stored name,
 * so it must run before the edit overwrites that name.
 */
#include "editing/cell_edit.h"

#include "editing/integer_reader.h"
#include "model/text_encoding.h"

namespace editing {

bool TaskGridCellSelectable(const model::ProjectData& plan, int column, int row) {
  return (column == 1 || column == 2) && row >= 1 && row <= plan.taskCount;
}

bool NameEraseNeedsQuestion(const model::ProjectData& plan, int row, std::string_view nameCellText) {
  if (!nameCellText.empty() || plan.bulkUpdate) return false;
  if (row < 1 || row > plan.taskCount) return false;
  const std::string& stored = plan.tasks.name[row];
  // A prefix test: a name that merely starts with the stem also goes without a question.
  if (stored.rfind(NewRowNameStem, 0) == 0) return false;
  return stored != NewPlanFirstTaskName;
}

CellEditResult ApplyCellEdit(model::ProjectData& plan, int row, int currentColumn, std::string_view nameCellText,
                             std::string_view durationCellText) {
  CellEditResult result;
  if (row < 1 || row > plan.taskCount) return result;
  std::string name = model::FitToField(nameCellText, model::TaskNameWidth);
  result.nameCut = name.size() != nameCellText.size();
  plan.tasks.name[row] = std::move(name);
  // Both cells are stored whichever column is current.
  plan.tasks.duration[row] = ReadInteger(durationCellText);
  result.stored = true;
  if (currentColumn >= 2) {
    result.durationEdited = true;
    plan.recalcNeeded = 1;
  }
  return result;
}

}  // namespace editing
