/*
 * Carries row commands from the user into the plan. A command that adds a row first checks for
 * room beside a picked-up row, then lets run apply the core operation inside session_.edit, and on
 * success selects the row named by the outcome. removeLinks and toggleWorkingDays edit without
 * reading an outcome, and copyRow makes no edit. Moving a row takes two steps joined by the
 * session's picked-up state: pickUpRow takes the row out and sets the state, dropAt puts the row
 * back and clears it.
 */
#include "editing/ui/row_commands.h"

#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "editing/grid_keys.h"
#include "model/settings_block.h"

namespace editing::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Rows, links and row types move dates: they show right when the command returns.
constexpr app::ui::EditPolicy Structural = {.recalc = app::ui::Recalc::Committed};

}  // namespace

// Read from the plan whenever a command needs it, so a changed setting counts from the next new
// row on; any value but 0 means calendar days.
editing::NewRowOptions RowCommands::newRowOptions() const {
  editing::NewRowOptions options;
  options.defaultCalendarDays = session_.plan().settings[model::SettingsBlock::NewTasksCalendarDays] != 0;
  return options;
}

// Answers whether there was a refusal, so a caller can return on it. An empty refusal shows
// nothing.
bool RowCommands::refused(const std::optional<model::Refusal>& refusal) {
  if (!refusal) return false;
  app::ui::ShowRefusal(prompter_, *refusal);
  return true;
}

// If MaxTasks were 100, a plan of 98 tasks could still grow to 99, which leaves one slot for the
// drop; at 99 the command is refused. With no row picked up this check lets everything through.
bool RowCommands::refusedForPickedUpRow() {
  if (!session_.rowPickedUp() || session_.plan().taskCount < model::MaxTasks - 1) return false;
  return refused(editing::PickedUpRowNeedsRoomRefusal());
}

editing::RowOutcome RowCommands::run(const QString& text, const Operation& operation,
                                     const app::ui::EditPolicy& policy) {
  editing::RowOutcome outcome;
  session_.edit(
      text,
      [&](model::ProjectData& plan) {
        outcome = operation(plan);
        return outcome.done;
      },
      policy);
  // Told only after edit has returned, so no message opens in the middle of a step. An operation
  // may also be not done without a refusal; then the user sees nothing.
  if (!outcome.done) refused(outcome.refusal);
  // Adjusts goBack to the shifted rows before a caller selects a row with goToTask.
  session_.session().goBack.Renumber(outcome.shift);
  return outcome;
}

void RowCommands::insertTask() {
  if (refusedForPickedUpRow()) return;
  // Taken before the step starts, so the operation works on the row that was current when the
  // command was given.
  const int row = session_.currentTask();
  const auto outcome = run(
      QT_TRANSLATE_NOOP("app::ui::EditSteps", "Insert Task"),
      [&](auto& plan) { return editing::InsertTask(plan, row, newRowOptions()); }, Structural);
  if (outcome.done) session_.goToTask(outcome.currentRow, 1);
}

void RowCommands::addTask() {
  if (refusedForPickedUpRow()) return;
  const auto outcome = run(
      QT_TRANSLATE_NOOP("app::ui::EditSteps", "Add Task"), [](auto& plan) { return editing::AddTask(plan); },
      Structural);
  if (outcome.done) session_.goToTask(outcome.currentRow, 1);
}

// The question decides how much the user must confirm: Caution needs a Yes, Confirm an Ok, and any
// other kind deletes without asking. Any other answer leaves the plan untouched.
void RowCommands::deleteTask() {
  const model::ProjectData& plan = session_.plan();
  const int row = session_.currentTask();
  // Comes before the question because the question reads the name of this row.
  if (!editing::CanDeleteTask(plan, row)) return;
  // The picked-up row left the plan already; nothing to ask.
  if (session_.rowPickedUp()) return;
  const auto question =
      editing::DeleteTaskQuestion(plan, row, plan.tasks.name[row], session_.session().insertPanelShowing);
  if (question.kind == editing::DeleteQuestionKind::Caution) {
    if (prompter_.ask(Q(question.text), question.caption, app::ui::Prompter::Yes | app::ui::Prompter::No,
                      app::ui::Prompter::Warning) != app::ui::Prompter::Yes)
      return;
  } else if (question.kind == editing::DeleteQuestionKind::Confirm) {
    if (prompter_.ask(Q(question.text), question.caption, app::ui::Prompter::Ok | app::ui::Prompter::Cancel,
                      app::ui::Prompter::Question) != app::ui::Prompter::Ok)
      return;
  }
  const auto outcome = run(
      QT_TRANSLATE_NOOP("app::ui::EditSteps", "Delete Task"), [&](auto& p) { return editing::DeleteTask(p, row); },
      Structural);
  if (outcome.done) session_.goToTask(outcome.currentRow);
}

// Goes to the session directly instead of through run: no outcome is read, so nothing is refused,
// renumbered or selected here.
void RowCommands::removeLinks() {
  const int row = session_.currentTask();
  session_.edit(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Remove Links"),
                [row](model::ProjectData& plan) {
                  editing::RemoveLinks(plan, row);
                  return true;
                },
                {.recalc = app::ui::Recalc::Committed, .marksRecalc = true});
}

// While a row is picked up the row clipboard holds it: copying or picking up
// another row would overwrite it and the picked-up task would be lost.
void RowCommands::copyRow() {
  if (session_.rowPickedUp()) return;
  // The row clipboard is no edit of the plan the user would want to undo.
  editing::CopyRow(session_.plan(), session_.currentTask());
}

void RowCommands::pasteCopy() {
  if (refusedForPickedUpRow()) return;
  const int row = session_.currentTask();
  const auto outcome = run(
      QT_TRANSLATE_NOOP("app::ui::EditSteps", "Insert Copy"),
      [&](auto& plan) { return editing::PasteCopy(plan, row, newRowOptions()); }, Structural);
  if (outcome.done) session_.goToTask(outcome.currentRow, 1);
}

void RowCommands::pickUpRow() {
  if (session_.rowPickedUp()) return;
  const int row = session_.currentTask();
  // Copied, not referenced: the row has left the plan by the time setPickedUp needs its name.
  const std::string name = session_.plan().tasks.name[row];
  const auto outcome =
      run(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Pick Up Row"),
          [row](auto& plan) { return editing::PickUpRow(plan, row); }, {.kind = app::ui::StepKind::PickUpRow});
  // The grid has shrunk by now: losing the last row moved its current row, which
  // is no click and must not drop the task straight back.
  if (outcome.done) session_.setPickedUp(true, name);
}

// Input stays blocked from before the edit until the task is selected and calculated. Both the
// done and the refused path run to the last line, which unblocks it; an early return added in
// between would leave the input blocked.
void RowCommands::dropAt(int row) {
  session_.setInputBlocked(true);
  const auto outcome =
      run(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Move Row"),
          [row](auto& plan) { return editing::DropRow(plan, row); }, {.recalc = app::ui::Recalc::AfterPause});
  // A refused drop leaves the task picked up, so it is not lost; it drops once there is room.
  if (outcome.done) {
    // Cleared before goToTask: while a row counts as picked up, a move of the current row can be
    // taken for a drop.
    session_.setPickedUp(false);
    session_.goToTask(outcome.currentRow);
    // The policy only asks for a calculation after a pause; a finished drop asks for it here,
    // before input is let in again.
    session_.recalculateIfNeeded();
  }
  session_.setInputBlocked(false);
}

// Runs with the default policy and asks for the calculation itself, after the new row is selected
// and only when automatic calculation is on.
void RowCommands::splitTask() {
  if (refusedForPickedUpRow()) return;
  const int row = session_.currentTask();
  const auto outcome = run(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Split Task"),
                           [&](auto& plan) { return editing::SplitTask(plan, row, newRowOptions()); });
  if (!outcome.done) return;
  session_.goToTask(outcome.currentRow, 1);
  if (session_.autoRecalc()) session_.recalculateIfNeeded();
}

// The outcome may name its own refresh delay; without one the refresh comes at the next tick.
void RowCommands::insertPrecedentRowAbove() {
  if (refusedForPickedUpRow()) return;
  const int row = session_.currentTask();
  const auto outcome = run(
      QT_TRANSLATE_NOOP("app::ui::EditSteps", "Insert Precedent Task"),
      [&](auto& plan) { return editing::InsertPrecedentRowAbove(plan, row, newRowOptions()); }, Structural);
  if (!outcome.done) return;
  session_.goToTask(outcome.currentRow, 1);
  // After the move: the refresh the new row's selection asked for gives way to this one.
  session_.session().refresh.Request(outcome.refreshDelay.value_or(editing::DeferredRefresh::NextTick));
}

void RowCommands::toggleWorkingDays() {
  const int row = session_.currentTask();
  session_.edit(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Duration Days"),
                [row](model::ProjectData& plan) {
                  editing::ToggleWorkingDays(plan, row);
                  return true;
                },
                {.recalc = app::ui::Recalc::NextTick});
}

bool RowCommands::setRowType(int index) {
  const int row = session_.currentTask();
  const auto outcome = run(
      QT_TRANSLATE_NOOP("app::ui::EditSteps", "Row Type"),
      [&](auto& plan) { return editing::SetRowType(plan, row, index); }, Structural);
  return outcome.done;
}

// The calculation waits for the next tick here, while setRowType has the dates ready when it
// returns.
bool RowCommands::setDayType(int index) {
  const int row = session_.currentTask();
  const auto outcome =
      run(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Day Type"),
          [&](auto& plan) { return editing::SetDayType(plan, row, index); }, {.recalc = app::ui::Recalc::NextTick});
  return outcome.done;
}

// The flags only ask for links, so the link count before and after shows whether the operation
// changed any: 4 and then 6 requests a refresh, 4 and then 4 does not. The request precedes
// goToTask, so a refresh asked for by the new selection comes later, the reverse of
// insertPrecedentRowAbove.
void RowCommands::insertFromKey(bool linkBelow, bool linkAbove) {
  if (refusedForPickedUpRow()) return;
  const int row = session_.currentTask();
  const int linksBefore = session_.plan().linkCount;
  const auto outcome = run(
      QT_TRANSLATE_NOOP("app::ui::EditSteps", "Insert Task"),
      [&](auto& plan) { return editing::InsertRowByKey(plan, row, linkBelow, linkAbove, newRowOptions()); },
      Structural);
  if (!outcome.done) return;
  if (session_.plan().linkCount != linksBefore) session_.session().refresh.Request(editing::DeferredRefresh::NextTick);
  session_.goToTask(outcome.currentRow, 1);
}

// Needs no current row, since the operation finds the end of the plan itself. The link count
// decides about the refresh as in insertFromKey.
void RowCommands::appendFromKey(bool linkAbove) {
  if (refusedForPickedUpRow()) return;
  const int linksBefore = session_.plan().linkCount;
  const auto outcome = run(
      QT_TRANSLATE_NOOP("app::ui::EditSteps", "Add Task"),
      [&](auto& plan) { return editing::AppendRowByKey(plan, linkAbove); }, Structural);
  if (!outcome.done) return;
  if (session_.plan().linkCount != linksBefore) session_.session().refresh.Request(editing::DeferredRefresh::NextTick);
  session_.goToTask(outcome.currentRow, 1);
}

}  // namespace editing::ui
