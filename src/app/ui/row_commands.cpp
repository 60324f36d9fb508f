/*
 * Runs the row commands on the open plan. A typical command that adds a row first checks that a
 * picked-up row would still have a free slot, calls the matching editing function, stops if the
 * outcome is a refusal, and otherwise updates the task list and moves the current cell. The
 * commands share windowState().rowPickedUp: CutRow1Click sets it, dropAt and forgetPickUp clear
 * it, and copying, cutting, deleting and adding rows depend on it. Some refreshes are not done on
 * the spot but requested through windowState().refresh.
 */
#include "app/ui/row_commands.h"

#include <QAction>
#include <QApplication>
#include <QLabel>

#include "app/ui/main_window.h"
#include "app/ui/prompter.h"
#include "app/ui/string_grid.h"
#include "app/ui/task_grid_panel.h"
#include "app/ui/task_options_panel.h"
#include "editing/grid_keys.h"
#include "model/settings_block.h"

namespace app::ui {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Read from the plan on each call, so a changed setting applies to the next new row; any nonzero
// value counts as on.
editing::NewRowOptions RowCommands::newRowOptions() const {
  editing::NewRowOptions options;
  options.defaultCalendarDays = main_.programState().plan->settings[model::SettingsBlock::NewTasksCalendarDays] != 0;
  return options;
}

bool RowCommands::refused(const std::optional<editing::Refusal>& refusal) {
  if (!refusal) return false;
  main_.prompter().inform(Q(refusal->text), Q(refusal->caption), Prompter::Warning);
  return true;
}

// More than a test: on success it passes the row shift to the go-back history. Call it once per
// outcome, as a second call would renumber the history twice. An outcome that is not done returns
// true even when it carries no refusal text; the command then stops silently.
bool RowCommands::refused(const editing::RowOutcome& outcome) {
  if (outcome.done) {
    main_.windowState().goBack.Renumber(outcome.shift);
    return false;
  }
  refused(outcome.refusal);
  return true;
}

void RowCommands::refreshAt(int row) {
  // Updated first, so that a row just added is in the grid before it is made current.
  main_.UpdateTaskList();
  main_.taskGridPanel().makeCurrent(row, 1);
}

bool RowCommands::refusedForPickedUpRow() {
  // If MaxTasks were 100, a plan of 98 tasks could still grow to 99, leaving one slot for the
  // drop; from 99 on, the command is refused.
  if (!main_.windowState().rowPickedUp || main_.programState().plan->taskCount < model::MaxTasks - 1) return false;
  return refused(std::optional<editing::Refusal>(editing::PickedUpRowNeedsRoomRefusal()));
}

void RowCommands::InsertTask() {
  if (refusedForPickedUpRow()) return;
  const editing::NewRowOptions options = newRowOptions();
  const auto outcome = editing::InsertTask(*main_.programState().plan, main_.currentRow(), options);
  if (refused(outcome)) return;
  // The new row was made with calendar days as its default, so the day type control is set to
  // match.
  if (options.defaultCalendarDays) main_.taskOptions().showDayType(1);
  refreshAt(outcome.currentRow);
}

void RowCommands::AddTask() {
  if (refusedForPickedUpRow()) return;
  const auto outcome = editing::AddTask(*main_.programState().plan);
  if (refused(outcome)) return;
  refreshAt(outcome.currentRow);
  main_.commands().run("DrawPert");
}

void RowCommands::DeleteTask() {
  model::ProjectData& plan = *main_.programState().plan;
  const int row = main_.currentRow();
  if (!editing::CanDeleteTask(plan, row)) return;
  if (main_.windowState().rowPickedUp) {
    // The picked-up row left the plan already; nothing to ask.
    return;
  }
  // Taken from the grid's cell, not from the plan, so the question gets the name as the grid holds
  // it.
  const std::string nameCell = main_.taskGrid()->cell(1, row).toStdString();
  const auto question =
      editing::DeleteTaskQuestion(plan, row, nameCell, main_.windowState().insertPanelShowing);
  // Only an explicit Yes or Ok goes on to delete; any other answer leaves the plan untouched. A
  // question of neither kind deletes without asking.
  if (question.kind == editing::DeleteQuestionKind::Caution) {
    if (main_.prompter().ask(Q(question.text), Q(question.caption), Prompter::Yes | Prompter::No,
                             Prompter::Warning) != Prompter::Yes)
      return;
  } else if (question.kind == editing::DeleteQuestionKind::Confirm) {
    if (main_.prompter().ask(Q(question.text), Q(question.caption), Prompter::Ok | Prompter::Cancel,
                             Prompter::Question) != Prompter::Ok)
      return;
  }
  const auto outcome = editing::DeleteTask(plan, row);
  if (refused(outcome)) return;
  main_.UpdateTaskList();
  // Keeps the user's column. The grid's col() is -1 without a current cell, and max turns that, or
  // column 0, into column 1.
  main_.taskGridPanel().makeCurrent(outcome.currentRow, std::max(1, main_.taskGrid()->col()));
}

void RowCommands::RemoveLinks() {
  model::ProjectData& plan = *main_.programState().plan;
  // Set whether or not the row has links. This command has no outcome to check and updates no list
  // itself.
  plan.recalcNeeded = 1;
  editing::RemoveLinks(plan, main_.currentRow());
}

// While a row is picked up the row clipboard holds it: copying or picking up
// another row would overwrite it and the picked-up task would be lost.
void RowCommands::CopyRow1Click() {
  if (main_.windowState().rowPickedUp) return;
  editing::CopyRow(*main_.programState().plan, main_.currentRow());
}

void RowCommands::PasteCopy1Click() {
  // Pasting adds a row, so it stays possible during a pick-up only while a slot remains for the
  // drop.
  if (refusedForPickedUpRow()) return;
  const auto outcome = editing::PasteCopy(*main_.programState().plan, main_.currentRow(), newRowOptions());
  if (refused(outcome)) return;
  refreshAt(outcome.currentRow);
}

void RowCommands::CutRow1Click() {
  if (main_.windowState().rowPickedUp) return;
  model::ProjectData& plan = *main_.programState().plan;
  const int row = main_.currentRow();
  // Copied before the pick-up, because afterwards the row has left the plan and this index no
  // longer stands for it.
  const std::string name = plan.tasks.name[row];
  const auto outcome = editing::PickUpRow(plan, row);
  if (refused(outcome)) return;
  main_.label("PickedUpLabel")->setText(Q(name));
  main_.findChild<QWidget*>("PickedUpPanel")->show();
  // The grid shrinks first: losing the last row moves its current row, which is
  // no click and must not drop the task straight back.
  main_.UpdateTaskList();
  main_.windowState().rowPickedUp = true;
  main_.commands().run("DrawBarChart");
}

// Clears only the panel and the flag; the row is not put back into the plan.
void RowCommands::forgetPickUp() {
  main_.findChild<QWidget*>("PickedUpPanel")->hide();
  main_.windowState().rowPickedUp = false;
}

void RowCommands::dropAt(int row) {
  model::ProjectData& plan = *main_.programState().plan;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // While the main window is disabled, RowTypeClick and DayTypeClick change nothing in the plan.
  main_.setEnabled(false);
  if (main_.ganttWindow()) main_.ganttWindow()->setEnabled(false);
  if (main_.pertWindow()) main_.pertWindow()->setEnabled(false);
  const auto outcome = editing::DropRow(plan, row);
  // A refused drop leaves the task picked up, so it is not lost; it drops once there is room.
  if (!refused(outcome)) {
    main_.findChild<QWidget*>("PickedUpPanel")->hide();
    // Cleared before the current cell moves: the grid reports that move as a selection, which must
    // not count as another drop.
    main_.windowState().rowPickedUp = false;
    main_.windowState().refresh.Request(editing::DeferredRefresh::AfterPause);
    main_.taskGrid()->setCurrentCell(std::max(1, main_.taskGrid()->col()), outcome.currentRow);
    main_.ForwardTime();
    main_.UpdateTaskList();
  }
  // Reached after a refusal too, so the cursor and the windows always come back; an early return
  // above would leave them locked.
  QGuiApplication::restoreOverrideCursor();
  main_.setEnabled(true);
  if (main_.ganttWindow()) main_.ganttWindow()->setEnabled(true);
  if (main_.pertWindow()) main_.pertWindow()->setEnabled(true);
  main_.update();
  main_.commands().run("DrawBarChart");
}

void RowCommands::SplitTask1Click() {
  if (refusedForPickedUpRow()) return;
  const auto outcome = editing::SplitTask(*main_.programState().plan, main_.currentRow(), newRowOptions());
  if (refused(outcome)) return;
  // The list is updated twice: here so the row to select exists, and at the end to show what
  // ForwardTime may have changed.
  main_.UpdateTaskList();
  main_.taskGridPanel().makeCurrent(outcome.currentRow, 1);
  if (main_.action("AutoRecalc")->isChecked()) main_.ForwardTime();
  main_.UpdateTaskList();
}

void RowCommands::InsertPrecedentRowAbove1Click() {
  if (refusedForPickedUpRow()) return;
  const auto outcome =
      editing::InsertPrecedentRowAbove(*main_.programState().plan, main_.currentRow(), newRowOptions());
  if (refused(outcome)) return;
  refreshAt(outcome.currentRow);
  // The outcome may name its own delay; without one the refresh comes on the next tick.
  main_.windowState().refresh.Request(outcome.refreshDelay.value_or(editing::DeferredRefresh::NextTick));
}

void RowCommands::WorkingDays1Click() {
  editing::ToggleWorkingDays(*main_.programState().plan, main_.currentRow());
  main_.windowState().refresh.Request(editing::DeferredRefresh::NextTick);
}

void RowCommands::RowTypeClick(int index) {
  model::ProjectData& plan = *main_.programState().plan;
  const int row = main_.currentRow();
  // The control may already show the clicked type, so it is set back from the plan's flags.
  if (!main_.isEnabled()) {
    main_.taskOptions().showRowType(plan.tasks.flags[row]);
    return;
  }
  const auto outcome = editing::SetRowType(plan, row, index);
  if (!outcome.done) {
    // Restored before the message, so the control shows the row's real type while the user reads
    // it.
    main_.taskOptions().showRowType(plan.tasks.flags[row]);
    refused(outcome);
    return;
  }
  main_.UpdateTaskList();
  main_.UpdatePrecedenceList();
  main_.taskGrid()->viewport()->update();
}

void RowCommands::DayTypeClick(int index) {
  model::ProjectData& plan = *main_.programState().plan;
  if (!main_.isEnabled()) return;
  const auto outcome = editing::SetDayType(plan, main_.currentRow(), index);
  if (refused(outcome)) return;
  main_.windowState().refresh.Request(outcome.refreshDelay.value_or(editing::DeferredRefresh::NextTick));
}

void RowCommands::insertFromKey(bool linkBelow, bool linkAbove) {
  if (refusedForPickedUpRow()) return;
  model::ProjectData& plan = *main_.programState().plan;
  // Asking for a link does not prove one was made, so the counts are compared: 7 then 8 requests a
  // refresh, 7 then 7 does not.
  const int linksBefore = plan.linkCount;
  const editing::NewRowOptions options = newRowOptions();
  const auto outcome = editing::InsertRowByKey(plan, main_.currentRow(), linkBelow, linkAbove, options);
  if (refused(outcome)) return;
  if (options.defaultCalendarDays) main_.taskOptions().showDayType(1);
  if (plan.linkCount != linksBefore) main_.windowState().refresh.Request(editing::DeferredRefresh::NextTick);
  refreshAt(outcome.currentRow);
}

void RowCommands::appendFromKey(bool linkAbove) {
  if (refusedForPickedUpRow()) return;
  model::ProjectData& plan = *main_.programState().plan;
  const int linksBefore = plan.linkCount;
  // Needs no current row, unlike insertFromKey.
  const auto outcome = editing::AppendRowByKey(plan, linkAbove);
  if (refused(outcome)) return;
  if (plan.linkCount != linksBefore) main_.windowState().refresh.Request(editing::DeferredRefresh::NextTick);
  refreshAt(outcome.currentRow);
  main_.commands().run("DrawPert");
}

}  // namespace app::ui
