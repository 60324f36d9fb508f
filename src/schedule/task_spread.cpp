/*
 * Changes a task's duration while rescaling its resource amounts, and can take the change back
 * from the plan's fixed-size undo list. PrepareSpread only reads calculated dates and works out
 * three proposals; ApplySpread saves the old values before it overwrites them, and TakeBackSpread
 * writes them back. The list is a set of parallel columns with the newest entry at index 0, and
 * the entries of one change are tied together by task and time stamp. Applying and taking back
 * both set recalcNeeded and leave the dates to a later calculation.
 */
#include "schedule/task_spread.h"

#include <algorithm>
#include <limits>

#include "model/task_flags.h"
#include "model/value_limits.h"

namespace schedule {
namespace {

constexpr int Entries = model::UndoList::Entries;

bool Used(const model::UndoList& list, int entry) { return list.columns[UndoTime][entry] >= UndoUsedFrom; }

void InsertEntryAtTop(model::UndoList& list, const std::array<int32_t, model::UndoList::Columns>& values) {
  for (int c = 0; c < model::UndoList::Columns; ++c) {
    auto& column = list.columns[c];
    // Every column shifts down by one, so an index keeps meaning the same entry in all of them.
    // The oldest entry drops off the end.
    std::move_backward(column.begin(), column.end() - 1, column.end());
    column[0] = values[c];
  }
}

void RemoveEntry(model::UndoList& list, int entry) {
  for (auto& column : list.columns) {
    std::move(column.begin() + entry + 1, column.end(), column.begin() + entry);
    // A time stamp of 0 lies below UndoUsedFrom, so the freed last slot counts as unused.
    column[Entries - 1] = 0;
  }
}

bool SameEntry(const model::UndoList& list, int a, int b) {
  for (const auto& column : list.columns)
    if (column[a] != column[b]) return false;
  return true;
}

}  // namespace

int SpreadSpan(const model::ProjectData& plan, int task, dates::DayNumber end) {
  const dates::DayNumber start = plan.tasks.earlyStart[task];
  if (end <= start) return 0;
  if (plan.tasks.flags[task] & model::FlagAllDays) return end - start;
  return std::max(0, plan.workingDays.CountWorkingDays(start, end));
}

SpreadChoices PrepareSpread(const model::ProjectData& plan, int task) {
  SpreadChoices c;
  if (task < 1 || task > plan.taskCount) return c;
  const auto& t = plan.tasks;
  const bool group = model::IsHeader(t.flags[task]);
  c.canChange = !group;
  c.frontDay = t.startFromFinish[task];
  c.freeDay = t.freeFinishLimit[task];
  c.totalDay = t.lateFinish[task];
  c.frontFloat = !group && t.startFromFinish[task] != t.earlyStart[task];
  // Starts from the case without float; the tests below withdraw the warning when some float is
  // found, or for a group.
  c.warnProjectFinish = true;
  if (!group && t.earlyFinish[task] < t.freeFinishLimit[task]) {
    c.freeFloat = true;
    c.warnProjectFinish = false;
  }
  // Offered only when it reaches further than the free float: a free limit of 55 and a late finish
  // of 60 qualify, while 60 and 60 would repeat the same day.
  if (!group && t.totalFloat[task] != 0 && t.freeFinishLimit[task] < t.lateFinish[task]) {
    c.totalFloat = true;
    c.warnOtherTasks = true;
  }
  if (t.totalFloat[task] != 0 || group) c.warnProjectFinish = false;
  // Measured to the early finish, although frontDay holds startFromFinish. Durations and days are
  // filled in even for proposals not on offer, so the flags must be read first.
  c.frontDuration = SpreadSpan(plan, task, t.earlyFinish[task]);
  c.freeDuration = SpreadSpan(plan, task, c.freeDay);
  c.totalDuration = SpreadSpan(plan, task, c.totalDay);
  return c;
}

SpreadOutcome ApplySpread(model::ProjectData& plan, int task, int newDuration, int64_t now) {
  if (task < 1 || task > plan.taskCount || model::IsHeader(plan.tasks.flags[task])) return {};
  const int32_t oldDuration = plan.tasks.duration[task];
  // Comes before the refusals, so entering the present duration again never brings up a message.
  if (newDuration == oldDuration) return {};
  bool assigned = false;
  for (int a = 1; a <= plan.assignmentCount; ++a) assigned = assigned || plan.assignments.task[a] == task;
  // Amounts are divided by the new duration below. Without assignments nothing is divided, and
  // zero is accepted.
  if (assigned && newDuration == 0)
    return model::Refused<SpreadOutcome>(
        {"If you set a zero duration you cannot assign enough resources", model::Caption::ZeroDuration});
  // A negative duration would turn every amount negative.
  if (newDuration < 0)
    return model::Refused<SpreadOutcome>({"A duration cannot be negative.", model::Caption::NegativeDuration});
  if (newDuration > model::MaxDuration)
    return model::Refused<SpreadOutcome>({"Task row " + std::to_string(task) + ": a duration is 0 to " +
                                              model::GroupedNumber(model::MaxDuration) + " days.",
                                          model::Caption::InvalidAction});
  // All entries of this change share one stamp. The lower bound keeps them from being read as
  // unused, the upper one makes the value fit its column.
  const int32_t stamp =
      static_cast<int32_t>(std::clamp<int64_t>(now, UndoUsedFrom, std::numeric_limits<int32_t>::max()));
  for (int a = 1; a <= plan.assignmentCount; ++a) {
    if (plan.assignments.task[a] != task) continue;
    int32_t& amount = plan.assignments.amount[a];
    // Must run before the amount is overwritten, since `amount` refers to the plan's own value. A
    // task without assignments records nothing, so its change cannot be taken back.
    InsertEntryAtTop(plan.undoList, {task, plan.assignments.resource[a], amount, stamp, oldDuration, oldDuration});
    // An amount of 7 over 10 days becomes 7 * 10 / 4 = 17 over 4 days. The product is formed in 64
    // bits so that it cannot overflow before the division.
    const int64_t scaled = int64_t{amount} * oldDuration / newDuration;
    amount = static_cast<int32_t>(
        std::clamp<int64_t>(scaled, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  }
  plan.tasks.duration[task] = newDuration;
  plan.recalcNeeded = 1;
  SpreadOutcome outcome;
  outcome.changed = true;
  return outcome;
}

int NewestUndoEntry(const model::UndoList& list, int task) {
  // The newest entries stand first, so the first match is the newest one.
  for (int i = 0; i < Entries - 1; ++i)
    if (Used(list, i) && list.columns[UndoTask][i] == task) return i;
  return -1;
}

bool TakeBackSpread(model::ProjectData& plan, int task) {
  model::UndoList& list = plan.undoList;
  const int first = NewestUndoEntry(list, task);
  if (first < 0 || task < 1 || task > plan.taskCount) return false;
  const int32_t stamp = list.columns[UndoTime][first];
  // Another task changed in the same second is not this change.
  const auto ofChange = [&](int j) { return list.columns[UndoTime][j] == stamp && list.columns[UndoTask][j] == task; };
  // The entries of a change lie next to each other because ApplySpread inserts them in one run.
  // They are deleted only after all are restored, at the same index each time, as the rest of the
  // list moves up.
  for (int j = first; j < Entries && ofChange(j); ++j) {
    plan.tasks.duration[task] = list.columns[UndoDuration][j];
    for (int a = 1; a <= plan.assignmentCount; ++a)
      if (plan.assignments.task[a] == list.columns[UndoTask][j] &&
          plan.assignments.resource[a] == list.columns[UndoResource][j])
        plan.assignments.amount[a] = list.columns[UndoAmount][j];
  }
  while (ofChange(first)) RemoveEntry(list, first);
  // Deleting entries can bring two equal ones together that were apart before.
  RemoveDuplicateUndoEntries(list);
  plan.recalcNeeded = 1;
  return true;
}

void RemoveDuplicateUndoEntries(model::UndoList& list) {
  // After a removal the following entry slides into i + 1 and is compared in turn, so three equal
  // entries shrink to one before i moves on.
  for (int i = 0; i < Entries - 1 && Used(list, i); ++i)
    while (Used(list, i + 1) && SameEntry(list, i, i + 1)) RemoveEntry(list, i + 1);
}

}  // namespace schedule
