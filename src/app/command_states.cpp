/*
 * Derives one value of command switches, window captions and menu texts from the plan and the
 * window's context, changing neither. The row test runs before the tests that build on it, because
 * the current row may index the flags only once it is known to lie in the plan.
 */
#include "app/command_states.h"

#include <algorithm>

#include "editing/row_operations.h"
#include "model/task_flags.h"

namespace app {
namespace {

// The task grid's size toggle waits for more rows than its short form shows.
constexpr int ShortGridRows = 6;

}  // namespace

CommandStates ComputeCommandStates(const model::ProjectData& plan, const CommandContext& context) {
  CommandStates s;
  const int row = context.currentRow;
  s.planCommands = plan.taskCount >= 2;
  s.cutRow = plan.taskCount > 2;
  s.pasteCopy = editing::RowClipboardHasName(plan);
  s.recalc = !context.autoRecalc;
  // A tall grid keeps its toggle even with six rows or fewer, so it can still be made short after
  // rows are deleted.
  s.taskGridToggle = plan.taskCount > ShortGridRows || context.taskGridTall;
  s.lastRowNote = row == plan.taskCount && context.taskGridRows > ShortGridRows;
  s.rowInPlan = row >= 1 && row <= plan.taskCount;
  s.taskRow = s.rowInPlan && !model::IsHeader(plan.tasks.flags[row]);
  s.workingDaysOnly = s.rowInPlan && !(plan.tasks.flags[row] & model::FlagAllDays);
  // The scan stops at the first emphasised row.
  for (int r = 1; r <= plan.taskCount && !s.anyEmphasised; ++r)
    s.anyEmphasised = (plan.tasks.flags[r] & model::FlagEmphasized) != 0;
  s.loadResourceList = plan.assignmentCount == 0;

  std::string name = plan.projectFileName;
  if (!plan.readOnlyFileName.empty() && plan.projectFileName == plan.readOnlyFileName) name += " [READ ONLY]";
  s.listCaption = "Quorvel Pro - List: " + name;
  s.ganttCaption = "Quorvel Pro - Gantt Chart: " + name;
  s.pertCaption = "Quorvel Pro - Pert Chart: " + name;
  // With no current row (0) the delete and insert texts name row 1.
  const int current = std::max(row, 1);
  s.deleteTaskText = "Delete Task " + std::to_string(current);
  s.insertTaskText = "Insert Task above " + std::to_string(current);
  s.addTaskText = "Add Task below " + std::to_string(plan.taskCount);
  return s;
}

}  // namespace app
