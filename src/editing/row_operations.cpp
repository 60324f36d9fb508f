/*
 * Changes the task table row by row while keeping the links, assignments and undo entries that
 * name rows by number in step. Public operations first test the row and the room in the tables, so
 * a refusal returns before anything is written. After that, InsertRow opens a gap or
 * DeleteRowKeepingLinks closes one, and each renumbers the stored references. Slot 0 of the task
 * arrays is the row clipboard shared by CopyRow, PasteCopy, PickUpRow and DropRow. Between a
 * pick-up and its drop, a reference of 0 stands for the row in hand. The outcome returned tells
 * the caller which row to make current and how the rows moved.
 */
#include "editing/row_operations.h"

#include "model/text_encoding.h"

namespace editing {

using model::Caption;
using model::ProjectData;
using model::Refusal;

namespace {

constexpr int UndoTaskColumn = 0;
// An entry whose time is not 0 is in use; DropRow relies on this to tell a picked-up row's entry
// from an empty one.
constexpr int UndoTimeColumn = 3;

bool ValidRow(const ProjectData& plan, int row) { return row >= 1 && row <= plan.taskCount; }

RowOutcome Done(int currentRow) {
  RowOutcome outcome;
  outcome.done = true;
  outcome.currentRow = currentRow;
  return outcome;
}

// The shift lets holders of row numbers outside the plan renumber them just as RenumberForInsert
// does inside it.
RowOutcome Inserted(int row) {
  RowOutcome outcome = Done(row);
  outcome.shift = {RowShift::Inserted, row};
  return outcome;
}

RowOutcome Removed(int removedRow, int currentRow) {
  RowOutcome outcome = Done(currentRow);
  outcome.shift = {RowShift::Removed, removedRow};
  return outcome;
}

RowOutcome Refused(Refusal refusal) { return model::Refused<RowOutcome>(std::move(refusal)); }

std::string FitName(const std::string& name) { return model::FitToField(name, model::TaskNameWidth); }

// `number` only feeds the name. An inserted row gets the new task count, not its position:
// inserting at row 3 of 5 names it with 6.
void SetNewRowDefaults(ProjectData& plan, int row, int number) {
  auto& t = plan.tasks;
  t.name[row] = NewRowNamePrefix + std::to_string(number);
  t.duration[row] = 0;
  t.costCode[row].clear();
  t.manager[row].clear();
  t.eventDescription[row].clear();
  t.uniqueKey[row].clear();
  t.notes[row].clear();
  t.eventCost[row] = 0;
  t.pertPosition[row] = 0;
  t.percentComplete[row] = 0;
  // All four dates start at the project start, so the row holds usable dates until the next
  // calculation.
  t.earlyStart[row] = t.lateStart[row] = t.earlyFinish[row] = t.lateFinish[row] = plan.projectStart;
  t.totalFloat[row] = 0;
  t.critical[row] = 0;
  t.flags[row] = 0;
  t.fixedDate[row] = 0;
  // startFromFinish and calcOrder stay: the calculation rewrites them.
}

// Every stored reference at or after `row` moves one down.
void RenumberForInsert(ProjectData& plan, int row) {
  // The test includes `row` itself because the task that stood there has moved down too. With an
  // insert at 3, a reference to 3 becomes 4 and one to 2 stays. A reference of 0 is below any
  // valid row and so survives, which DropRow depends on.
  for (int i = 1; i <= plan.linkCount; ++i) {
    if (plan.links.dependent[i] >= row) ++plan.links.dependent[i];
    if (plan.links.precedent[i] >= row) ++plan.links.precedent[i];
  }
  for (int i = 1; i <= plan.assignmentCount; ++i) {
    if (plan.assignments.task[i] >= row) ++plan.assignments.task[i];
  }
  for (auto& task : plan.undoList.columns[UndoTaskColumn]) {
    if (task >= row) ++task;
  }
}

// Only references beyond `row` change. Those equal to `row` must already be removed or set to 0,
// or they would silently name the task that moves up into its place.
void RenumberForDelete(ProjectData& plan, int row) {
  for (int i = 1; i <= plan.linkCount; ++i) {
    if (plan.links.dependent[i] > row) --plan.links.dependent[i];
    if (plan.links.precedent[i] > row) --plan.links.precedent[i];
  }
  for (int i = 1; i <= plan.assignmentCount; ++i) {
    if (plan.assignments.task[i] > row) --plan.assignments.task[i];
  }
  for (auto& task : plan.undoList.columns[UndoTaskColumn]) {
    if (task > row) --task;
  }
}

// Closes the gap by copying each later assignment one place up, so the order is kept. The last
// place is then cleared, as it would otherwise hold a duplicate.
void RemoveAssignment(ProjectData& plan, int index) {
  for (int i = index; i < plan.assignmentCount; ++i) plan.assignments.CopyRow(i + 1, i);
  plan.assignments.ClearRow(plan.assignmentCount);
  --plan.assignmentCount;
}

void RemoveUndoEntry(ProjectData& plan, int index) {
  // The columns are shifted together, because one undo entry is spread across them at the same
  // index. The freed last place becomes 0, which reads as an unused entry.
  for (auto& column : plan.undoList.columns) {
    for (int e = index; e + 1 < model::UndoList::Entries; ++e) column[e] = column[e + 1];
    column[model::UndoList::Entries - 1] = 0;
  }
}

// The common tail of a delete and a pick-up: the row's own assignments and undo
// entries go, the rows below move up, references are renumbered.
void DeleteRowKeepingLinks(ProjectData& plan, int row) {
  // After a removal the next assignment sits at the same index, so `i` advances only when nothing
  // was removed. In a pick-up these references are already 0, so this loop and the undo loop below
  // find nothing to drop.
  for (int i = 1; i <= plan.assignmentCount;) {
    if (plan.assignments.task[i] == row) {
      RemoveAssignment(plan, i);  // the same place is examined again
    } else {
      ++i;
    }
  }
  auto& undoTasks = plan.undoList.columns[UndoTaskColumn];
  // The number of entries is fixed, so the loop ends only because each removal brings a 0 in at
  // the end, and `row` is at least 1 and cannot match it.
  for (int e = 0; e < model::UndoList::Entries;) {
    if (undoTasks[e] == row) {
      RemoveUndoEntry(plan, e);
    } else {
      ++e;
    }
  }
  // Copies upwards from the top, so each row is read before it is overwritten. The count drops
  // last because both the copy and the clearing of the old last row need the old value.
  for (int r = row; r < plan.taskCount; ++r) plan.tasks.CopyMovedColumns(r + 1, r);
  plan.tasks.ClearRow(plan.taskCount);
  RenumberForDelete(plan, row);
  --plan.taskCount;
}

// Insert without the capacity test; callers test first.
void InsertRow(ProjectData& plan, int row, const NewRowOptions& options) {
  plan.recalcNeeded = 1;
  const int oldCount = plan.taskCount;
  ++plan.taskCount;
  // Runs from the bottom up so no row is overwritten before it is copied: inserting at 3 of 5
  // copies 5 to 6, 4 to 5, then 3 to 4. With `row` one past the old count nothing is copied, and
  // the new row simply goes at the end.
  for (int r = oldCount; r >= row; --r) plan.tasks.CopyMovedColumns(r, r + 1);
  RenumberForInsert(plan, row);
  SetNewRowDefaults(plan, row, plan.taskCount);
  if (options.defaultCalendarDays) plan.tasks.flags[row] |= model::FlagAllDays;
}

// Callers must have tested LinkTableFull, and both ends must be numbers valid after any row shift.
// Only the finish-to-start lag is in force, at 0; the other two are marked unused.
void AppendLinkUnchecked(ProjectData& plan, int dependent, int precedent) {
  const int i = ++plan.linkCount;
  plan.links.dependent[i] = dependent;
  plan.links.precedent[i] = precedent;
  plan.links.lagFS[i] = 0;
  plan.links.lagSS[i] = model::LagUnused;
  plan.links.lagFF[i] = model::LagUnused;
  plan.links.linkClass[i] = model::LinkClassRegular;
  plan.recalcNeeded = 1;
}

Refusal HeaderRefusal(const char* what) {
  return {std::string("A Group/Header row cannot be ") + what + ".", Caption::InvalidAction};
}

}  // namespace

Refusal TaskTableFullRefusal() {
  return {"The plan already holds " + std::to_string(model::MaxTasks) +
              " tasks, the most it can hold. Delete a row before adding another.",
          Caption::Sorry};
}

Refusal LinkTableFullRefusal() {
  return {"The plan already holds " + std::to_string(model::MaxLinks) +
              " precedence links, the most it can hold. Remove a link before adding another.",
          Caption::Sorry};
}

Refusal UnfinishedLinkRefusal() {
  return {"Finish or cancel the precedent being added before moving a row.", Caption::InvalidAction};
}

Refusal PickedUpRowNeedsRoomRefusal() {
  return {"The plan has room for only the row you picked up. Place it on a row before adding another.",
          Caption::Sorry};
}

Refusal AssignmentTableFullRefusal() {
  return {"The plan already holds " + std::to_string(model::MaxAssignments) +
              " resource assignments, the most it can hold.",
          Caption::Sorry};
}

RowOutcome InsertTask(ProjectData& plan, int row, const NewRowOptions& options) {
  // An invalid row gives an outcome with `done` false and no refusal, so there is nothing to tell
  // the user. A full table gives a refusal with text.
  if (!ValidRow(plan, row)) return {};
  if (plan.TaskTableFull()) return Refused(TaskTableFullRefusal());
  InsertRow(plan, row, options);
  return Inserted(row);
}

RowOutcome AddTask(ProjectData& plan, std::optional<int32_t> pertPosition) {
  if (plan.TaskTableFull()) return Refused(TaskTableFullRefusal());
  plan.recalcNeeded = 1;
  // Appending moves no existing row, so no references are renumbered and the shift stays None.
  const int row = ++plan.taskCount;
  SetNewRowDefaults(plan, row, row);
  if (pertPosition) plan.tasks.pertPosition[row] = *pertPosition;
  return Done(row);
}

bool CanDeleteTask(const ProjectData& plan, int row) { return plan.taskCount >= 2 && ValidRow(plan, row); }

bool TaskHasLinks(const ProjectData& plan, int row) {
  for (int i = 1; i <= plan.linkCount; ++i) {
    if (plan.links.dependent[i] == row || plan.links.precedent[i] == row) return true;
  }
  return false;
}

DeleteQuestion DeleteTaskQuestion(const ProjectData& plan, int row, const std::string& nameCellText,
                                  bool insertPanelShowing) {
  DeleteQuestion question;
  if (!CanDeleteTask(plan, row)) return question;
  bool isDependent = false;
  bool isPrecedent = false;
  // The two ends may be found in different links. A row with a precedent and a dependent sits in
  // the middle of a chain, and only that case earns the caution.
  for (int i = 1; i <= plan.linkCount; ++i) {
    isDependent = isDependent || plan.links.dependent[i] == row;
    isPrecedent = isPrecedent || plan.links.precedent[i] == row;
  }
  if (isDependent && isPrecedent) {
    question.kind = DeleteQuestionKind::Caution;
    question.caption = Caption::Caution;
    // The caution is given even while the insert panel shows. With the panel showing and no chain
    // to break, the kind stays None.
    question.text =
        "Removing task \"" + nameCellText + "\" will break a chain of dependency links.  Do you wish to proceed?";
  } else if (!insertPanelShowing) {
    question.kind = DeleteQuestionKind::Confirm;
    question.caption = Caption::PleaseConfirm;
    question.text = "Sure you want to delete Task: " + nameCellText + "?";
  }
  return question;
}

RowOutcome DeleteTask(ProjectData& plan, int row) {
  if (!CanDeleteTask(plan, row)) return {};
  plan.recalcNeeded = 1;
  // Links must go before the rows are renumbered, since DeleteRowKeepingLinks does not look for
  // links that still name `row`.
  RemoveLinks(plan, row);
  DeleteRowKeepingLinks(plan, row);
  // The count has already dropped here. Deleting row 3 of 5 keeps 3 current, now the former row 4;
  // deleting row 5 of 5 makes 4 current.
  return Removed(row, row <= plan.taskCount ? row : plan.taskCount);
}

int RemoveLinks(ProjectData& plan, int row) {
  int removed = 0;
  for (int i = 1; i <= plan.linkCount; ++i) {
    // Removing a link pulls the next one into place `i`, so the same place is tested until it
    // holds a link to keep. The bound is read again each time because the link count shrinks.
    while (i <= plan.linkCount && (plan.links.dependent[i] == row || plan.links.precedent[i] == row)) {
      RemoveLinkAt(plan, i);
      ++removed;
    }
  }
  if (removed > 0) plan.recalcNeeded = 1;
  return removed;
}

void CopyRow(ProjectData& plan, int row) {
  if (!ValidRow(plan, row)) return;
  auto& t = plan.tasks;
  // Overwrites whatever slot 0 held, including a row picked up by PickUpRow and not yet dropped.
  t.name[0] = t.name[row];
  t.duration[0] = t.duration[row];
  t.costCode[0] = t.costCode[row];
  t.manager[0] = t.manager[row];
  t.eventDescription[0] = t.eventDescription[row];
  t.notes[0] = t.notes[row];
  t.eventCost[0] = t.eventCost[row];
  t.percentComplete[0] = t.percentComplete[row];
  t.earlyStart[0] = t.earlyStart[row];
  t.lateStart[0] = t.lateStart[row];
  t.earlyFinish[0] = t.earlyFinish[row];
  t.lateFinish[0] = t.lateFinish[row];
  t.totalFloat[0] = t.totalFloat[row];
  t.critical[0] = t.critical[row];
  t.flags[0] = t.flags[row];
  t.fixedDate[0] = t.fixedDate[row];
  t.pertPosition[0] = 0;
}

// The name alone decides: a copied row with an empty name counts as nothing to paste.
bool RowClipboardHasName(const ProjectData& plan) { return !plan.tasks.name[0].empty(); }

RowOutcome PasteCopy(ProjectData& plan, int row, const NewRowOptions& options) {
  if (!RowClipboardHasName(plan)) return {};
  // InsertTask shifts only rows from `row` down, so slot 0 is intact when it is read below, and
  // the same copy can be pasted again.
  RowOutcome outcome = InsertTask(plan, row, options);
  if (!outcome.done) return outcome;
  auto& t = plan.tasks;
  // The prefix lengthens the name, so it is fitted to the field again. Progress, dates, flags and
  // fixed date are not taken from the clipboard; they keep the values of a new row.
  t.name[row] = FitName(CopyNamePrefix + t.name[0]);
  t.duration[row] = t.duration[0];
  t.costCode[row] = t.costCode[0];
  t.manager[row] = t.manager[0];
  t.eventDescription[row] = t.eventDescription[0];
  t.notes[row] = t.notes[0];
  t.eventCost[row] = t.eventCost[0];
  return outcome;
}

RowOutcome PickUpRow(ProjectData& plan, int row) {
  if (!CanDeleteTask(plan, row)) return {};
  // The drop finds the moved task's references by their 0; a link already
  // holding a 0 (one still being added) would be taken for one of them.
  for (int i = 1; i <= plan.linkCount; ++i) {
    if (plan.links.dependent[i] == 0 || plan.links.precedent[i] == 0) return Refused(UnfinishedLinkRefusal());
  }
  // The row must be saved, and its references set to 0, before the deletion. DeleteRowKeepingLinks
  // would otherwise discard its assignments and undo entries and overwrite its data.
  plan.tasks.CopyMovedColumns(row, 0);
  for (int i = 1; i <= plan.linkCount; ++i) {
    if (plan.links.dependent[i] == row) plan.links.dependent[i] = 0;
    if (plan.links.precedent[i] == row) plan.links.precedent[i] = 0;
  }
  for (int i = 1; i <= plan.assignmentCount; ++i) {
    if (plan.assignments.task[i] == row) plan.assignments.task[i] = 0;
  }
  for (auto& task : plan.undoList.columns[UndoTaskColumn]) {
    if (task == row) task = 0;
  }
  plan.recalcNeeded = 1;
  DeleteRowKeepingLinks(plan, row);
  return Removed(row, row <= plan.taskCount ? row : plan.taskCount);
}

RowOutcome DropRow(ProjectData& plan, int row) {
  // One past the end is accepted, because the pick-up shortened the table and the row may be
  // dropped below the last one.
  if (row < 1 || row > plan.taskCount + 1) return {};
  if (plan.TaskTableFull()) return Refused(TaskTableFullRefusal());
  // Makes the gap and renumbers the others first, so that the 0 references can then take `row`
  // without being shifted. Example: a link from precedent 5 to dependent 2, with row 2 picked up,
  // reads 4 and 0. Dropped at 4, the precedent goes back to 5 and the dependent becomes 4.
  InsertRow(plan, row, {});
  plan.tasks.CopyMovedColumns(0, row);
  for (int i = 1; i <= plan.linkCount; ++i) {
    auto& dependent = plan.links.dependent[i];
    auto& precedent = plan.links.precedent[i];
    // A link counts as the moved row's only if exactly one end is 0; a link with both ends 0 is
    // left as it is.
    if (dependent == 0 && precedent != 0) {
      dependent = row;
    } else if (precedent == 0 && dependent != 0) {
      precedent = row;
    }
  }
  for (int i = 1; i <= plan.assignmentCount; ++i) {
    if (plan.assignments.task[i] == 0) plan.assignments.task[i] = row;
  }
  // Only entries in use: an empty entry's task 0 is no reference to the row.
  auto& undoTasks = plan.undoList.columns[UndoTaskColumn];
  const auto& undoTimes = plan.undoList.columns[UndoTimeColumn];
  for (int e = 0; e < model::UndoList::Entries; ++e) {
    if (undoTasks[e] == 0 && undoTimes[e] != 0) undoTasks[e] = row;
  }
  plan.recalcNeeded = 1;
  RowOutcome outcome = Inserted(row);
  outcome.refreshDelay = 0;
  return outcome;
}

RowOutcome SplitTask(ProjectData& plan, int row, const NewRowOptions& options) {
  if (!ValidRow(plan, row)) return {};
  if (model::IsHeader(plan.tasks.flags[row])) return Refused(HeaderRefusal("split"));
  if (plan.TaskTableFull()) return Refused(TaskTableFullRefusal());
  if (plan.LinkTableFull()) return Refused(LinkTableFullRefusal());
  int assignmentsOfTask = 0;
  // Part A receives a copy of each assignment of the task, so room for that many more is checked
  // before anything changes.
  for (int i = 1; i <= plan.assignmentCount; ++i) assignmentsOfTask += plan.assignments.task[i] == row;
  if (plan.assignmentCount + assignmentsOfTask > model::MaxAssignments) {
    return Refused(AssignmentTableFullRefusal());
  }

  auto& t = plan.tasks;
  const std::string oldName = t.name[row];
  const int32_t oldDuration = t.duration[row];
  // The old task moves down and becomes part B, and its links, assignments and undo entries
  // already name row + 1 after this call. Name and duration were read beforehand, while it was
  // still at `row`.
  InsertRow(plan, row, options);
  const int a = row;
  const int b = row + 1;
  t.name[a] = FitName("A: " + oldName);
  t.name[b] = FitName("B: " + oldName);
  // The split task's precedents now lead into part A; its dependents follow B.
  for (int i = 1; i <= plan.linkCount; ++i) {
    if (plan.links.dependent[i] == b) plan.links.dependent[i] = a;
  }
  // Must follow the loop above, which would otherwise turn this link's dependent from B into A and
  // link A to itself.
  AppendLinkUnchecked(plan, b, a);
  // Halving rounds down and B takes the rest, so the total is kept: 7 splits into 3 and 4.
  t.duration[a] = oldDuration / 2;
  t.duration[b] = oldDuration - t.duration[a];
  t.costCode[a] = t.costCode[b];
  t.manager[a] = t.manager[b];
  t.notes[a] = t.notes[b];
  t.eventCost[a] = t.eventCost[b];
  t.eventDescription[a] = t.eventDescription[b];
  // The event cost moves to A rather than being shared, so the plan's total does not count it
  // twice.
  t.eventCost[b] = 0;
  t.eventDescription[b].clear();
  // Part A counts days as B does; B alone keeps its date constraint and emphasis,
  // since A has no date of its own to honour them with.
  t.flags[a] = (t.flags[a] & ~model::FlagAllDays) | (t.flags[b] & model::FlagAllDays);
  // The count is fixed before the loop, so the assignments appended for A are not walked over.
  const int existing = plan.assignmentCount;
  for (int i = 1; i <= existing; ++i) {
    if (plan.assignments.task[i] != b) continue;
    const int n = ++plan.assignmentCount;
    plan.assignments.task[n] = a;
    plan.assignments.resource[n] = plan.assignments.resource[i];
    plan.assignments.amount[n] = plan.assignments.amount[i];
  }
  RowOutcome outcome = Inserted(row);
  outcome.currentRow = a;
  return outcome;
}

RowOutcome InsertPrecedentRowAbove(ProjectData& plan, int row, const NewRowOptions& options) {
  if (!ValidRow(plan, row)) return {};
  if (model::IsHeader(plan.tasks.flags[row])) return Refused(HeaderRefusal("given a precedent"));
  if (plan.TaskTableFull()) return Refused(TaskTableFullRefusal());
  if (plan.LinkTableFull()) return Refused(LinkTableFullRefusal());
  InsertRow(plan, row, options);
  // The insert moved the task to row + 1, so that is the dependent and the new row at `row` is its
  // precedent. Links the task already had stay with it.
  AppendLinkUnchecked(plan, row + 1, row);
  RowOutcome outcome = Inserted(row);
  outcome.refreshDelay = 10;
  return outcome;
}

void RemoveLinkAt(ProjectData& plan, int index) {
  if (index < 1 || index > plan.linkCount) return;
  for (int i = index; i < plan.linkCount; ++i) plan.links.CopyRow(i + 1, i);
  // After the shift the last link is held twice, so the spare copy is cleared before the count
  // drops.
  plan.links.ClearRow(plan.linkCount);
  --plan.linkCount;
}

std::optional<Refusal> AppendPlainLink(ProjectData& plan, int dependent, int precedent) {
  if (plan.LinkTableFull()) return LinkTableFullRefusal();
  AppendLinkUnchecked(plan, dependent, precedent);
  return std::nullopt;
}

int RowTypeIndex(uint32_t flags) {
  // The header level is tested first, so a header row that is also emphasised reports its level
  // and not 4.
  const int level = model::HeaderLevel(flags);
  if (level > 0) return level;
  return (flags & model::FlagEmphasized) ? 4 : 0;
}

RowOutcome SetRowType(ProjectData& plan, int row, int index) {
  if (!ValidRow(plan, row) || index < 0 || index > 4) return {};
  // Only the header types 1 to 3 are barred by links; a linked row can still become a plain or
  // emphasised task.
  if (index >= 1 && index <= 3 && TaskHasLinks(plan, row)) {
    return Refused({HeaderWithLinksText, Caption::InvalidAction});
  }
  auto& flags = plan.tasks.flags[row];
  // Header and emphasis bits are cleared together, which makes the types exclude one another.
  // Index 0 sets nothing afterwards and leaves a plain task; other flags are kept.
  flags &= ~(model::FlagHeaderMask | model::FlagEmphasized);
  if (index == 1) flags |= model::FlagHeader1;
  if (index == 2) flags |= model::FlagHeader2;
  if (index == 3) flags |= model::FlagHeader3;
  if (index == 4) flags |= model::FlagEmphasized;
  plan.recalcNeeded = 1;
  return Done(row);
}

RowOutcome SetDayType(ProjectData& plan, int row, int index) {
  if (!ValidRow(plan, row) || index < 0 || index > 1) return {};
  if (index == 1) {
    plan.tasks.flags[row] |= model::FlagAllDays;
  } else {
    plan.tasks.flags[row] &= ~model::FlagAllDays;
  }
  plan.recalcNeeded = 1;
  RowOutcome outcome = Done(row);
  outcome.refreshDelay = 10;
  return outcome;
}

void ToggleWorkingDays(ProjectData& plan, int row) {
  if (!ValidRow(plan, row)) return;
  // Flips only this bit, so two calls restore the row's flags.
  plan.tasks.flags[row] ^= model::FlagAllDays;
  plan.recalcNeeded = 1;
}

}  // namespace editing
