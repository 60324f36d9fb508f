/*
 * Clears, copies and resets the plan's in-memory tables, and moves percent complete between its
 * own column and the top byte of the task flags. The tables are parallel arrays indexed by row, so
 * a row operation must treat its columns together. The counts in ProjectData decide which rows are
 * live: Reset zeroes them and leaves most old task and assignment cells in place, while
 * SetStartupDefaults wipes every row before calling it. PackedFlags and UnpackPercentFromFlags are
 * the two directions of the file form of the flags.
 */
#include "model/project_data.h"

namespace model {

// The source row keeps its contents, so a shift of several rows must begin at the end being moved
// into, or rows are overwritten before they are copied. freeFinishLimit, wbsCode, governingLink,
// statusNumber and cost stay with the target row. A new column that is to travel with its task
// must be added here.
void TaskTable::CopyMovedColumns(int from, int to) {
  name[to] = name[from];
  duration[to] = duration[from];
  earlyStart[to] = earlyStart[from];
  lateStart[to] = lateStart[from];
  earlyFinish[to] = earlyFinish[from];
  lateFinish[to] = lateFinish[from];
  startFromFinish[to] = startFromFinish[from];
  critical[to] = critical[from];
  costCode[to] = costCode[from];
  eventCost[to] = eventCost[from];
  manager[to] = manager[from];
  eventDescription[to] = eventDescription[from];
  uniqueKey[to] = uniqueKey[from];
  notes[to] = notes[from];
  calcOrder[to] = calcOrder[from];
  flags[to] = flags[from];
  pertPosition[to] = pertPosition[from];
  totalFloat[to] = totalFloat[from];
  fixedDate[to] = fixedDate[from];
  percentComplete[to] = percentComplete[from];
  baselineStart[to] = baselineStart[from];
  baselineFinish[to] = baselineFinish[from];
  baselineDuration[to] = baselineDuration[from];
  baselineCost[to] = baselineCost[from];
}

// Also wipes the columns that CopyMovedColumns leaves alone. With both baseline dates at 0,
// HasBaseline is false for the row.
void TaskTable::ClearRow(int row) {
  name[row].clear();
  duration[row] = earlyStart[row] = lateStart[row] = earlyFinish[row] = lateFinish[row] = 0;
  startFromFinish[row] = freeFinishLimit[row] = 0;
  critical[row] = 0;
  costCode[row].clear();
  eventCost[row] = 0;
  manager[row].clear();
  eventDescription[row].clear();
  uniqueKey[row].clear();
  wbsCode[row].clear();
  notes[row].clear();
  calcOrder[row] = 0;
  flags[row] = 0;
  pertPosition[row] = totalFloat[row] = fixedDate[row] = governingLink[row] = 0;
  percentComplete[row] = 0;
  statusNumber[row] = cost[row] = 0;
  baselineStart[row] = baselineFinish[row] = baselineDuration[row] = baselineCost[row] = 0;
}

void LinkTable::CopyRow(int from, int to) {
  dependent[to] = dependent[from];
  precedent[to] = precedent[from];
  lagFS[to] = lagFS[from];
  lagSS[to] = lagSS[from];
  lagFF[to] = lagFF[from];
  linkClass[to] = linkClass[from];
}

void LinkTable::ClearRow(int row) {
  dependent[row] = precedent[row] = lagFS[row] = lagSS[row] = lagFF[row] = 0;
  linkClass[row] = 0;
}

void ResourceTable::ClearRow(int row) {
  name[row].clear();
  costPerDay[row] = 0;
  limit[row] = 0;
}

void AssignmentTable::CopyRow(int from, int to) {
  task[to] = task[from];
  resource[to] = resource[from];
  amount[to] = amount[from];
}

void AssignmentTable::ClearRow(int row) { task[row] = resource[row] = amount[row] = 0; }

void UndoList::Clear() {
  for (auto& column : columns) column.fill(0);
}

void ProjectData::Reset() {
  // Reads the old resourceCount, so it must run before the count is zeroed below; the test against
  // Rows keeps an oversized count inside the table.
  for (int r = 0; r <= resourceCount && r < ResourceTable::Rows; ++r) resources.ClearRow(r);
  taskCount = 0;
  linkCount = 0;
  resourceCount = 0;
  assignmentCount = 0;
  for (int l = 0; l < LinkTable::Rows; ++l) links.ClearRow(l);
  settings.Clear();
  for (auto& text : webPageTexts) text.clear();
  tasks.percentComplete.fill(0);
}

void ProjectData::SetStartupDefaults(DayNumber todayDate) {
  // Field by field: a whole ProjectData is too large for a stack temporary.
  for (int r = 0; r < TaskTable::Rows; ++r) tasks.ClearRow(r);
  for (int l = 0; l < LinkTable::Rows; ++l) links.ClearRow(l);
  for (int r = 0; r < ResourceTable::Rows; ++r) resources.ClearRow(r);
  for (int a = 0; a < AssignmentTable::Rows; ++a) assignments.ClearRow(a);
  resourceCount = 0;
  // Zeroes taskCount, so the placeholder row can only be set up after this call.
  Reset();
  workingDays.SetDefault();
  undoList.Clear();
  companyName.clear();
  projectName.clear();
  projectAuthor.clear();
  projectAccount.clear();
  recalcNeeded = 1;
  bulkUpdate = false;
  ganttScale = 13;
  pertScale = 8;
  linkSelectMask = LinkClassAll;
  linkShowMask = LinkClassAll;
  criticalThreshold = 0;
  smallestFloat = 32000;
  earnedValue = 0;
  totalCost = 0;
  specialLinksPresent = false;
  projectFileName.clear();
  readOnlyFileName.clear();

  taskCount = 1;
  tasks.name[1] = StartupTaskName;
  today = todayDate;
  projectStart = todayDate;
  tasks.earlyStart[1] = tasks.lateStart[1] = tasks.earlyFinish[1] = tasks.lateFinish[1] = todayDate;
}

// Percent 50 with flags 0x10 gives 0x32000010. The mask drops whatever the top byte of flags held,
// so the percent column alone decides it.
uint32_t ProjectData::PackedFlags(int row) const {
  const int8_t stored = tasks.percentComplete[row];
  const auto percent = static_cast<uint32_t>(stored > 100 || stored < 0 ? 0 : stored);
  return (percent << 24) | (tasks.flags[row] & ~FlagPercentMask);
}

// Needs taskCount to be set first. 0x32000010 becomes percent 50 and flags 0x10; a top byte of
// 0xFF reads as -1 and becomes 0. A second run would zero the percents, since the first clears the
// byte they come from.
void ProjectData::UnpackPercentFromFlags() {
  for (int r = 1; r <= taskCount && r < TaskTable::Rows; ++r) {
    auto percent = static_cast<int8_t>(static_cast<uint8_t>(tasks.flags[r] >> 24));
    if (percent > 100 || percent < 0) percent = 0;
    tasks.percentComplete[r] = percent;
    tasks.flags[r] &= ~FlagPercentMask;
  }
}

}  // namespace model
