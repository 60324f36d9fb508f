/*
 * Applies changes of the current task's details through editCurrent, which checks the row and
 * hands the change to session_.edit. Merge keys and endMerge decide what one undo takes back:
 * keystrokes in one box of one task join, while a command closes the running merge before it
 * starts. A fixed finish, its date and the automatic progress share the CommandStep key, so the
 * change, the calculation and the new percent undo together. Changes of the whole plan skip
 * editCurrent, as they need no current task.
 */
#include "editing/ui/task_detail_commands.h"

#include <QTimer>

#include "app/ui/plan_session.h"
#include "model/task_flags.h"
#include "schedule/progress.h"

namespace editing::ui {
namespace {

// A command whose change, calculation and progress update are one step merges its
// parts; the boxes' keystrokes merge per task and box.
constexpr app::ui::MergeKey CommandStep = {app::ui::MergeKey::Source::TaskCommand};
// The values are the part of a merge key that tells the boxes apart, so they must differ from one
// another.
enum Field { CostCodeField, ManagerField, EventDescriptionField, NotesField, EventCostField };

// Typing notes for row 3 and then for row 4 gives two keys and so two steps; more typing in row 3
// without a break keeps its key and joins.
app::ui::MergeKey FieldKey(int row, Field field) { return {app::ui::MergeKey::Source::TaskDetail, row, field}; }

// The change of an edit that only asks for a calculation.
bool Unchanged(model::ProjectData&) { return true; }

// Has no default on purpose of the check: compilers can then warn when a new AdminText value is
// not handled. The last case leaves the switch so that every path returns a value.
Field FieldOf(editing::AdminText field) {
  switch (field) {
    case editing::AdminText::CostCode: return CostCodeField;
    case editing::AdminText::Manager: return ManagerField;
    case editing::AdminText::EventDescription: break;
  }
  return EventDescriptionField;
}

QString TextOf(editing::AdminText field) {
  switch (field) {
    case editing::AdminText::CostCode: return "Cost Code";
    case editing::AdminText::Manager: return "Manager";
    case editing::AdminText::EventDescription: break;
  }
  return "Event description";
}

}  // namespace

// Returns false without an edit when no task row is current, otherwise what the session answers;
// callers skip their follow-up work on false. The template is defined in this source file, so only
// code here can use it.
template <typename Change>
bool TaskDetailCommands::editCurrent(const QString& text, Change change, const app::ui::EditPolicy& policy) {
  const int row = session_.currentTask();
  if (row < 1 || row > session_.plan().taskCount) return false;
  return session_.edit(
      text, [&](model::ProjectData& plan) { return change(plan, row); }, policy);
}

// The first endMerge keeps this command apart from an earlier one with the same CommandStep key.
// The progress update then joins the edit under that key, and the last endMerge closes the step,
// so that ticking the box twice gives two steps.
void TaskDetailCommands::setFixedFinish(bool ticked) {
  session_.endMerge();
  const bool done = editCurrent(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Fixed Finish"),
                                [ticked](model::ProjectData& plan, int row) {
                                  editing::SetFixedFinish(plan, row, ticked);
                                  return true;
                                },
                                {.recalc = app::ui::Recalc::NextTick, .merge = CommandStep});
  if (!done) return;
  if (ticked) updateProgressOfFixedFinish(session_.currentTask());
  session_.endMerge();
}

// Needs no merge key, because no progress update follows; endMerge still stops it from joining
// earlier typing.
void TaskDetailCommands::setConstrainedStart(bool ticked) {
  session_.endMerge();
  editCurrent(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Can't start before"),
              [ticked](model::ProjectData& plan, int row) {
                editing::SetConstrainedStart(plan, row, ticked);
                return true;
              },
              {.recalc = app::ui::Recalc::NextTick});
}

// A refusal skips the progress update and goes back to the caller. An empty result also covers the
// case of no current task, where nothing was edited.
std::optional<model::Refusal> TaskDetailCommands::pickTaskDate(dates::DayNumber day) {
  session_.endMerge();
  std::optional<model::Refusal> refusal;
  const bool done = editCurrent(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Task date"),
                                [&](model::ProjectData& plan, int row) {
                                  refusal = editing::PickTaskDate(plan, row, day).refusal;
                                  return true;
                                },
                                {.recalc = app::ui::Recalc::Committed, .merge = CommandStep});
  if (!done) return std::nullopt;
  if (!refusal) updateProgressOfFixedFinish(session_.currentTask());
  session_.endMerge();
  return refusal;
}

// The choice is stored before the update because updateProgressOfFixedFinish reads it from the
// session and would otherwise do nothing. Switching off leaves the percentages as they are.
void TaskDetailCommands::setAutoUpdate(bool on) {
  project::CalculationChoices choices = session_.choices();
  choices.autoUpdateProgress = on;
  // Both progress boxes show the one choice; the notice brings the other one along.
  session_.setChoices(choices);
  if (!on) return;
  session_.endMerge();
  updateProgressOfFixedFinish(session_.currentTask());
  session_.endMerge();
}

// Does nothing unless automatic progress is on and the row is a fixed-finish task. It takes two
// edits: the first changes nothing but calculates at once, the second stores the percent found
// from those dates. Both use CommandStep, so the caller has to put endMerge before and after to
// get one closed step.
void TaskDetailCommands::updateProgressOfFixedFinish(int row) {
  model::ProjectData& current = session_.plan();
  if (!session_.choices().autoUpdateProgress || row < 1 || row > current.taskCount ||
      !(current.tasks.flags[row] & model::FlagFixedFinish))
    return;
  const QString text = "Automatically update progress";
  // A lambda, so that the percent is worked out inside the second edit; computed here it would
  // come from the dates before the calculation.
  const auto progress = [row](model::ProjectData& plan) {
    plan.tasks.percentComplete[row] = schedule::PercentForStorage(schedule::OnTimePercent(plan, row, plan.today));
    return true;
  };
  // The on-time percent is read from dates calculated for the command's change.
  session_.edit(text, Unchanged, {.recalc = app::ui::Recalc::Now, .marksRecalc = true, .merge = CommandStep});
  session_.edit(text, progress, {.recalc = app::ui::Recalc::NextTick, .marksRecalc = true, .merge = CommandStep});
}

// Calls no endMerge, unlike the commands: that would turn each keystroke into a step of its own.
// The same holds for setNotes and setEventCost.
void TaskDetailCommands::setAdminText(editing::AdminText field, const QString& text) {
  const std::string value = text.toStdString();
  const int row = session_.currentTask();
  editCurrent(TextOf(field),
              [&](model::ProjectData& plan, int r) { return editing::SetAdminText(plan, r, field, value); },
              {.merge = FieldKey(row, FieldOf(field))});
}

void TaskDetailCommands::setNotes(const QString& memoText) {
  const std::string value = memoText.toStdString();
  editCurrent(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Task notes"),
              [&](model::ProjectData& plan, int row) {
                editing::SetNotes(plan, row, value);
                return true;
              },
              {.merge = FieldKey(session_.currentTask(), NotesField)});
}

void TaskDetailCommands::setEventCost(const QString& text) {
  const std::string value = text.toStdString();
  editCurrent(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Event cost"),
              [&](model::ProjectData& plan, int row) {
                editing::SetEventCost(plan, row, value);
                return true;
              },
              {.merge = FieldKey(session_.currentTask(), EventCostField)});
}

// Stored as a step of its own, without a merge key. The callback answers whether the key was
// stored, so a key that was not stored counts as no change, and the refusal travels out through
// the captured variable.
std::optional<model::Refusal> TaskDetailCommands::setUniqueKey(const QString& text) {
  const std::string value = text.toStdString();
  std::optional<model::Refusal> refusal;
  session_.endMerge();
  editCurrent(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Unique key"), [&](model::ProjectData& plan, int row) {
    const editing::KeyOutcome outcome = editing::SetUniqueKey(plan, row, value);
    refusal = outcome.refusal;
    return outcome.stored;
  });
  return refusal;
}

void TaskDetailCommands::setUseWbs(bool on) {
  // Set before the edit, so that the calculation requested below already finds the new choice.
  session_.choices().useWbs = on;
  session_.endMerge();
  // The choice lives outside the plan; the step holds the calculation it asks for.
  session_.edit(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Use WBS"), Unchanged,
                {.recalc = app::ui::Recalc::NextTick, .marksRecalc = true});
}

void TaskDetailCommands::setPercent(int itemIndex) {
  session_.endMerge();
  const bool done = editCurrent(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Percent complete"),
                                [itemIndex](model::ProjectData& plan, int row) {
                                  // The list counts in steps of five percent: item 0 is 0, item 7
                                  // is 35 and item 20 is 100.
                                  plan.tasks.percentComplete[row] = schedule::PercentForStorage(5 * itemIndex);
                                  return true;
                                });
  if (!done) return;
  const int row = session_.currentTask();
  // Decides the column to select afterwards: 2 for a task, 0 for a header row.
  const bool task = !model::IsHeader(session_.plan().tasks.flags[row]);
  // The grid takes the focus once the group's click has returned.
  QTimer::singleShot(0, &session_, [this, row, task] {
    // The plan may have lost rows before the timer fires, so the row is checked again. With the
    // session as context object, Qt drops the call once the session is gone.
    if (row <= session_.plan().taskCount) session_.goToTask(row, task ? 2 : 0);
  });
}

// Measures every task against the plan's own today. It goes straight to the session, so it also
// works when no task row is current.
void TaskDetailCommands::markAllOnTime() {
  session_.endMerge();
  session_.edit(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Mark all tasks as on time"), [](model::ProjectData& plan) {
    schedule::MarkAllOnTime(plan, plan.today);
    return true;
  });
}

void TaskDetailCommands::clearAllProgress() {
  session_.endMerge();
  session_.edit(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Clear all percent completions"), [](model::ProjectData& plan) {
    schedule::ClearAllProgress(plan);
    return true;
  });
}

}  // namespace editing::ui
