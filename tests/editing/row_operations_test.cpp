/*
 * Exercises the operations that insert, append, delete, move, copy, split and retype rows of a
 * plan, mostly by comparing whole tables before and after. A row number is also a reference held
 * by links, assignments and undo entries, so the tests follow how those numbers shift when rows
 * move. The go-back history lives outside the plan: an operation returns a shift in its outcome,
 * and the caller passes it to Renumber. Moving a row takes PickUpRow and then DropRow, with
 * references to it holding 0 in between. Refused operations must leave the plan exactly as it was.
 */
#include "editing/row_operations.h"

#include <gtest/gtest.h>

#include <functional>

#include "editing/go_back_history.h"
#include "plan_checks.h"

namespace editing {
namespace {

using namespace editing::testing;
using model::ProjectData;

// Gives the links in table order as precedent>dependent, so an expected list also fixes which slot
// each link ends up in. An end that reads 0 belongs to no row in the plan.
std::vector<std::string> Links(const ProjectData& plan) {
  std::vector<std::string> out;
  for (int i = 1; i <= plan.linkCount; ++i) out.push_back(LinkText(plan, i));
  return out;
}

std::vector<int> AssignmentTasks(const ProjectData& plan) {
  std::vector<int> out;
  for (int i = 1; i <= plan.assignmentCount; ++i) out.push_back(plan.assignments.task[i]);
  return out;
}

// Undo entries count from 0, unlike the other tables, and column 0 holds the task row. The caller
// chooses how many to read, so a test can look one slot past the used entries and see that it
// holds 0.
std::vector<int> UndoTasks(const ProjectData& plan, int entries) {
  std::vector<int> out;
  for (int e = 0; e < entries; ++e) out.push_back(plan.undoList.columns[0][e]);
  return out;
}

// Starts at row 1 because slot 0 is no row of the plan; a picked up row is kept there.
std::vector<std::string> Names(const ProjectData& plan) {
  std::vector<std::string> out;
  for (int r = 1; r <= plan.taskCount; ++r) out.push_back(plan.tasks.name[r]);
  return out;
}

// Five rows in a chain 1>2>3>4>5 with references to every row in every table.
std::unique_ptr<ProjectData> ChainPlan() {
  // Link i runs from row i to i + 1. The four amounts differ so that a test can tell which
  // assignment survived: after row 3 is deleted, slot 2 must hold 400, the amount that belonged to
  // row 5.
  auto plan = MakePlan(5);
  for (int r = 1; r < 5; ++r) AddLink(*plan, r, r + 1);
  AddAssignment(*plan, 1, 1, 100);
  AddAssignment(*plan, 3, 1, 200);
  AddAssignment(*plan, 3, 2, 300);
  AddAssignment(*plan, 5, 2, 400);
  SetUndoEntry(*plan, 0, 3);
  SetUndoEntry(*plan, 1, 1);
  SetUndoEntry(*plan, 2, 5);
  return plan;
}

// A go-back history of the given entries, most recent first.
GoBackHistory HistoryOf(std::initializer_list<int> entries) {
  // Observe puts the latest row in front, so the list is fed in backwards. For {3, 1, 5, 2} the
  // calls are 2, 5, 1, 3, and Entry(0) is then 3.
  GoBackHistory history;
  for (auto row = std::rbegin(entries); row != std::rend(entries); ++row) history.Observe(*row);
  return history;
}

std::vector<int> FirstEntries(const GoBackHistory& history, int count) {
  std::vector<int> entries;
  for (int i = 0; i < count; ++i) entries.push_back(history.Entry(i));
  return entries;
}

// Inserting at row 3 adds one to references of 3 or more, so link 2>3 becomes 2>4 and 3>4 becomes
// 4>5. The history moves only entries greater than 3, so 5 becomes 6 while 3 stays.
TEST(InsertTask, RenumbersEveryReferenceAtOrBelowTheRowAndGoBackStrictly) {
  auto plan = ChainPlan();
  GoBackHistory history = HistoryOf({3, 1, 5, 2});
  const auto outcome = InsertTask(*plan, 3);
  ASSERT_TRUE(outcome.done);
  history.Renumber(outcome.shift);
  EXPECT_EQ(outcome.currentRow, 3);
  EXPECT_EQ(plan->taskCount, 6);
  EXPECT_EQ(plan->recalcNeeded, 1);
  // The number in the default name is the new task count, not the row: the sixth task is called #
  // 6 although it sits in row 3.
  EXPECT_EQ(Names(*plan), (std::vector<std::string>{"T1", "T2", "UN-NAMED TASK # 6", "T3", "T4", "T5"}));
  EXPECT_EQ(Links(*plan), (std::vector<std::string>{"1>2", "2>4", "4>5", "5>6"}));
  EXPECT_EQ(AssignmentTasks(*plan), (std::vector<int>{1, 4, 4, 6}));
  EXPECT_EQ(UndoTasks(*plan, 4), (std::vector<int>{4, 1, 6, 0}));
  // The entry equal to the insert row stays and now names the new row.
  EXPECT_EQ(FirstEntries(history, 4), (std::vector<int>{3, 1, 6, 2}));
}

// With the insert at row 1 each reference in the plan goes up by one, yet the go-back entry 1 is
// not greater than 1 and so keeps its value.
TEST(InsertTask, AboveRowOneMovesEveryReferenceButKeepsGoBackOne) {
  auto plan = ChainPlan();
  GoBackHistory history = HistoryOf({3, 1, 5, 2});
  const auto outcome = InsertTask(*plan, 1);
  ASSERT_TRUE(outcome.done);
  history.Renumber(outcome.shift);
  EXPECT_EQ(Links(*plan), (std::vector<std::string>{"2>3", "3>4", "4>5", "5>6"}));
  EXPECT_EQ(AssignmentTasks(*plan), (std::vector<int>{2, 4, 4, 6}));
  EXPECT_EQ(UndoTasks(*plan, 3), (std::vector<int>{4, 2, 6}));
  EXPECT_EQ(history.Entry(1), 1);
}

TEST(InsertTask, NewRowTakesTheDefaults) {
  auto plan = MakePlan(2);
  auto& t = plan->tasks;
  // Row 1 is filled with values unlike the defaults first. The insert shifts this row down, and a
  // field that was moved but not reset in the new row would show up here as a leftover.
  t.costCode[1] = "cc";
  t.uniqueKey[1] = "k";
  t.notes[1] = "note";
  t.flags[1] = model::FlagFixedFinish | model::FlagEmphasized;
  t.fixedDate[1] = 2451600;
  t.percentComplete[1] = 40;
  t.eventCost[1] = 9;
  t.totalFloat[1] = 4;
  t.critical[1] = 1;
  t.pertPosition[1] = 77;
  t.calcOrder[1] = 5;
  ASSERT_TRUE(InsertTask(*plan, 1).done);
  EXPECT_EQ(t.name[1], "UN-NAMED TASK # 3");
  EXPECT_EQ(t.duration[1], 0);
  EXPECT_TRUE(t.costCode[1].empty() && t.uniqueKey[1].empty() && t.notes[1].empty());
  EXPECT_EQ(t.flags[1], 0u);
  EXPECT_EQ(t.fixedDate[1], 0);
  EXPECT_EQ(t.percentComplete[1], 0);
  EXPECT_EQ(t.eventCost[1], 0);
  EXPECT_EQ(t.totalFloat[1], 0);
  EXPECT_EQ(t.critical[1], 0);
  EXPECT_EQ(t.pertPosition[1], 0);
  // With a duration of 0, the four calculated dates all begin at the project start until the next
  // calculation.
  for (auto date : {t.earlyStart[1], t.lateStart[1], t.earlyFinish[1], t.lateFinish[1]}) {
    EXPECT_EQ(date, plan->projectStart);
  }
  // The old row moved down whole, calcOrder included.
  EXPECT_EQ(t.uniqueKey[2], "k");
  EXPECT_EQ(t.calcOrder[2], 5);
  EXPECT_EQ(t.percentComplete[2], 40);
}

// The option is passed to InsertTask alone. The insert makes three rows, so the appended task is
// row 4, and it must have no flags even though row 2 just received FlagAllDays.
TEST(InsertTask, CalendarDayDefaultAppliesToInsertButNotToAppend) {
  auto plan = MakePlan(2);
  ASSERT_TRUE(InsertTask(*plan, 2, {.defaultCalendarDays = true}).done);
  EXPECT_EQ(plan->tasks.flags[2], model::FlagAllDays);
  ASSERT_TRUE(AddTask(*plan).done);
  EXPECT_EQ(plan->tasks.flags[4], 0u);
}

TEST(AddTask, AppendsNamedByItsRowAndLeavesReferencesAlone) {
  auto plan = ChainPlan();
  auto before = std::make_unique<ProjectData>(*plan);
  // The second argument is stored unchanged as the PERT position of the new row. Appending moves
  // no existing row, so the returned shift equals a default RowShift and applying it to a history
  // would change nothing.
  const auto outcome = AddTask(*plan, 3 * 65536 + 2);
  ASSERT_TRUE(outcome.done);
  EXPECT_EQ(outcome.currentRow, 6);
  EXPECT_EQ(plan->tasks.name[6], "UN-NAMED TASK # 6");
  EXPECT_EQ(plan->tasks.pertPosition[6], 3 * 65536 + 2);
  EXPECT_EQ(Links(*plan), Links(*before));
  EXPECT_EQ(AssignmentTasks(*plan), AssignmentTasks(*before));
  EXPECT_EQ(plan->undoList, before->undoList);
  EXPECT_EQ(outcome.shift, RowShift{});
}

// Links 2>3 and 3>4 go with the row, and the 3>4 left in the result is the old 4>5 renumbered. The
// undo list closes its gap in the same way: 3, 1, 5 becomes 1, 4 and a cleared slot.
TEST(DeleteTask, RemovesLinksAssignmentsUndoEntriesAndRenumbers) {
  auto plan = ChainPlan();
  GoBackHistory history = HistoryOf({3, 1, 5, 2});
  const auto outcome = DeleteTask(*plan, 3);
  ASSERT_TRUE(outcome.done);
  history.Renumber(outcome.shift);
  EXPECT_EQ(plan->taskCount, 4);
  EXPECT_EQ(plan->recalcNeeded, 1);
  EXPECT_EQ(Names(*plan), (std::vector<std::string>{"T1", "T2", "T4", "T5"}));
  EXPECT_EQ(Links(*plan), (std::vector<std::string>{"1>2", "3>4"}));
  // Both consecutive assignments of the task go.
  EXPECT_EQ(AssignmentTasks(*plan), (std::vector<int>{1, 4}));
  EXPECT_EQ(plan->assignments.amount[2], 400);
  EXPECT_EQ(UndoTasks(*plan, 3), (std::vector<int>{1, 4, 0}));
  EXPECT_EQ(plan->undoList.columns[3][2], 0);
  // Entry 3 stays 3 and now names the task that moved up.
  EXPECT_EQ(FirstEntries(history, 4), (std::vector<int>{3, 1, 4, 2}));
}

// A plan keeps at least one row. The outcome is neither done nor a refusal, so there is no message
// to show, and the matching question is None, so nothing is asked beforehand either.
TEST(DeleteTask, TheOnlyRowIsKept) {
  auto plan = MakePlan(1);
  auto before = std::make_unique<ProjectData>(*plan);
  const auto outcome = DeleteTask(*plan, 1);
  EXPECT_FALSE(outcome.done);
  EXPECT_FALSE(outcome.refusal);
  ExpectSamePlan(*plan, *before);
  EXPECT_EQ(DeleteTaskQuestion(*plan, 1, "T1", false).kind, DeleteQuestionKind::None);
}

// Row 2 has a link on both sides, so deleting it breaks a chain and gives Caution even with the
// insert panel. Row 1 only leads, row 3 only follows and row 4 has no links; these give Confirm,
// and the insert panel case of row 1 shows that question being dropped.
TEST(DeleteTaskQuestion, ChainAsksCautionOtherwiseConfirmUnlessInsertPanel) {
  auto plan = MakePlan(4);
  AddLink(*plan, 1, 2);
  AddLink(*plan, 2, 3);
  struct Case {
    int row;
    bool insertPanel;
    DeleteQuestionKind kind;
  };
  const Case cases[] = {
      {2, false, DeleteQuestionKind::Caution}, {2, true, DeleteQuestionKind::Caution},
      {1, false, DeleteQuestionKind::Confirm}, {3, false, DeleteQuestionKind::Confirm},
      {4, false, DeleteQuestionKind::Confirm}, {1, true, DeleteQuestionKind::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(DeleteTaskQuestion(*plan, c.row, "Cell", c.insertPanel).kind, c.kind);
  }
  // The name in the text is the string passed in, not the one stored in the plan, where row 2 is
  // called T2.
  const auto caution = DeleteTaskQuestion(*plan, 2, "Dig", false);
  EXPECT_STREQ(model::CaptionText(caution.caption), "Caution");
  EXPECT_EQ(caution.text, "Removing task \"Dig\" will break a chain of dependency links.  Do you wish to proceed?");
  const auto confirm = DeleteTaskQuestion(*plan, 4, "Pour", false);
  EXPECT_STREQ(model::CaptionText(confirm.caption), "Please Confirm");
  EXPECT_EQ(confirm.text, "Sure you want to delete Task: Pour?");
}

// The first two links both touch row 3 and stand side by side. A loop that closes the gap and then
// steps on would skip the second one, 3>4. Row numbers stay as they are, since only links are
// removed.
TEST(RemoveLinks, RemovesConsecutiveAndScatteredLinksOfTheRowOnly) {
  auto plan = MakePlan(5);
  AddLink(*plan, 2, 3);
  AddLink(*plan, 3, 4);
  AddLink(*plan, 1, 2);
  AddLink(*plan, 1, 3);
  AddLink(*plan, 4, 5);
  EXPECT_EQ(RemoveLinks(*plan, 3), 3);
  EXPECT_EQ(Links(*plan), (std::vector<std::string>{"1>2", "4>5"}));
  // Two links remain, so slot 3 is just past the end and must be cleared rather than keep an old
  // pair.
  EXPECT_EQ(plan->links.dependent[3], 0);
  EXPECT_EQ(plan->links.precedent[3], 0);
}

TEST(PickUpAndDrop, MovedTaskKeepsItsLinksAssignmentsAndUndoEntries) {
  auto plan = ChainPlan();
  plan->tasks.uniqueKey[3] = "K3";
  ASSERT_TRUE(PickUpRow(*plan, 3).done);
  // Out of the plan: every reference to it holds 0, nothing was removed.
  EXPECT_EQ(plan->taskCount, 4);
  EXPECT_EQ(Names(*plan), (std::vector<std::string>{"T1", "T2", "T4", "T5"}));
  EXPECT_EQ(Links(*plan), (std::vector<std::string>{"1>2", "2>0", "0>3", "3>4"}));
  EXPECT_EQ(AssignmentTasks(*plan), (std::vector<int>{1, 0, 0, 4}));
  EXPECT_EQ(UndoTasks(*plan, 4), (std::vector<int>{0, 1, 4, 0}));
  EXPECT_EQ(plan->tasks.name[0], "T3");

  // Dropping at row 1 first raises the references of 1 or more, then the zeros take the new row.
  // Link 2>0 becomes 3>1 and 0>3 becomes 1>4, so the moved task has its old neighbours again under
  // new numbers.
  const auto outcome = DropRow(*plan, 1);
  ASSERT_TRUE(outcome.done);
  EXPECT_EQ(outcome.currentRow, 1);
  EXPECT_EQ(outcome.refreshDelay, 0);
  EXPECT_EQ(plan->recalcNeeded, 1);
  EXPECT_EQ(Names(*plan), (std::vector<std::string>{"T3", "T1", "T2", "T4", "T5"}));
  EXPECT_EQ(plan->tasks.uniqueKey[1], "K3");
  EXPECT_EQ(plan->tasks.duration[1], 3);
  EXPECT_EQ(Links(*plan), (std::vector<std::string>{"2>3", "3>1", "1>4", "4>5"}));
  EXPECT_EQ(AssignmentTasks(*plan), (std::vector<int>{2, 1, 1, 5}));
  EXPECT_EQ(plan->assignments.amount[2], 200);
  EXPECT_EQ(UndoTasks(*plan, 3), (std::vector<int>{1, 2, 5}));
  // An empty undo entry is no reference to the moved task.
  EXPECT_EQ(plan->undoList.columns[0][3], 0);
}

// A drop places the row above the target. After the pick up taskCount is 3, so T4 lands above T3
// and link 3>4 reads 4>3: the same two tasks, with their rows swapped.
TEST(PickUpAndDrop, LastRowDroppedOnLastRowEndsAboveItsNeighbour) {
  auto plan = MakePlan(4);
  AddLink(*plan, 3, 4);
  ASSERT_TRUE(PickUpRow(*plan, 4).done);
  ASSERT_TRUE(DropRow(*plan, plan->taskCount).done);
  EXPECT_EQ(Names(*plan), (std::vector<std::string>{"T1", "T2", "T4", "T3"}));
  EXPECT_EQ(Links(*plan), (std::vector<std::string>{"4>3"}));
}

// Picking up row 2 lowers only the entries above 2, so 4 and 5 become 3 and 4. Dropping at row 4
// would raise only entries above 4, and there are none.
TEST(PickUpAndDrop, GoBackEntriesFollowDeleteThenInsertRules) {
  auto plan = MakePlan(5);
  GoBackHistory history = HistoryOf({2, 4, 5});
  const auto pickUp = PickUpRow(*plan, 2);
  ASSERT_TRUE(pickUp.done);
  history.Renumber(pickUp.shift);
  EXPECT_EQ(FirstEntries(history, 3), (std::vector<int>{2, 3, 4}));
  const auto drop = DropRow(*plan, 4);
  ASSERT_TRUE(drop.done);
  history.Renumber(drop.shift);
  EXPECT_EQ(FirstEntries(history, 3), (std::vector<int>{2, 3, 4}));  // strict: equal to the drop row stays
}

// While a row is picked up, 0 marks a reference to it, and the drop turns such zeros into the new
// row. An unfinished link already holds 0 and would be tied to the moved task by mistake, so the
// pick up is refused even for row 1, which has no part in that link.
TEST(PickUp, RefusedWhileALinkIsBeingAdded) {
  auto plan = MakePlan(4);
  AddLink(*plan, 1, 2);
  AddLink(*plan, 0, 3);  // the precedent panel's unfinished link
  auto before = std::make_unique<ProjectData>(*plan);
  const auto outcome = PickUpRow(*plan, 1);
  EXPECT_FALSE(outcome.done);
  ASSERT_TRUE(outcome.refusal);
  EXPECT_EQ(outcome.refusal->ShownCaption(), "INVALID ACTION");
  ExpectSamePlan(*plan, *before);
}

TEST(PickUp, RefusedOnTheOnlyRow) {
  auto plan = MakePlan(1);
  auto before = std::make_unique<ProjectData>(*plan);
  EXPECT_FALSE(PickUpRow(*plan, 1).done);
  ExpectSamePlan(*plan, *before);
}

TEST(CopyAndPaste, CopyHasNoKeyLinksOrAssignments) {
  auto plan = MakePlan(3);
  auto& t = plan->tasks;
  t.uniqueKey[2] = "KEY";
  t.costCode[2] = "CC";
  t.manager[2] = "Ann";
  t.notes[2] = "n";
  t.eventCost[2] = 50;
  t.eventDescription[2] = "at end";
  t.percentComplete[2] = 30;
  t.flags[2] = model::FlagAllDays;
  AddLink(*plan, 1, 2);
  AddAssignment(*plan, 2, 1, 100);
  // A new plan has nothing to paste, so the paste must report that it was not done.
  EXPECT_FALSE(RowClipboardHasName(*plan));
  EXPECT_FALSE(PasteCopy(*plan, 1).done);

  CopyRow(*plan, 2);
  EXPECT_TRUE(RowClipboardHasName(*plan));
  EXPECT_TRUE(t.uniqueKey[0].empty());
  ASSERT_TRUE(PasteCopy(*plan, 1).done);
  // Pasting at row 1 moves T2 to row 3, and its link and assignment follow it there instead of
  // going to the copy. The copy keeps descriptive fields such as cost code, manager and notes, but
  // starts with no key, no progress and no flags.
  EXPECT_EQ(t.name[1], "Copy of T2");
  EXPECT_EQ(t.duration[1], 2);
  EXPECT_EQ(t.costCode[1], "CC");
  EXPECT_EQ(t.manager[1], "Ann");
  EXPECT_EQ(t.notes[1], "n");
  EXPECT_EQ(t.eventCost[1], 50);
  EXPECT_EQ(t.eventDescription[1], "at end");
  EXPECT_TRUE(t.uniqueKey[1].empty());
  EXPECT_EQ(t.percentComplete[1], 0);
  EXPECT_EQ(t.flags[1], 0u);
  EXPECT_EQ(Links(*plan), (std::vector<std::string>{"2>3"}));
  EXPECT_EQ(AssignmentTasks(*plan), (std::vector<int>{3}));
  // The clipboard survives for another paste.
  ASSERT_TRUE(PasteCopy(*plan, 4).done);
  EXPECT_EQ(t.name[4], "Copy of T2");
}

// The first part gets half the duration, rounded toward zero, and the second part gets the rest,
// so the two always add up to the original. For -3 that is -1 and -2; rounding down would give -2
// and -1.
TEST(SplitTask, DurationsHalveTowardZero) {
  struct Case {
    int duration, a, b;
  };
  for (const auto& c : {Case{5, 2, 3}, Case{-3, -1, -2}, Case{0, 0, 0}, Case{1, 0, 1}}) {
    auto plan = MakePlan(1);
    plan->tasks.duration[1] = c.duration;
    ASSERT_TRUE(SplitTask(*plan, 1).done);
    EXPECT_EQ(plan->tasks.duration[1], c.a) << c.duration;
    EXPECT_EQ(plan->tasks.duration[2], c.b) << c.duration;
  }
}

// The split leaves A in row 2 and B in row 3. Link 1>2 still leads into A, the old 2>3 now leaves
// B as 3>4, and a new link 2>3 joining the halves is appended last.
TEST(SplitTask, PrecedentsLeadIntoAAndDependentsFollowB) {
  auto plan = MakePlan(3);
  auto& t = plan->tasks;
  AddLink(*plan, 1, 2);
  AddLink(*plan, 2, 3);
  AddAssignment(*plan, 2, 1, 100);
  AddAssignment(*plan, 2, 2, 250);
  t.eventCost[2] = 80;
  t.eventDescription[2] = "deposit";
  t.costCode[2] = "C";
  t.manager[2] = "M";
  t.notes[2] = "N";
  t.uniqueKey[2] = "U";
  t.flags[2] = model::FlagAllDays | model::FlagFixedFinish | model::FlagEmphasized;
  t.fixedDate[2] = 2451700;
  t.percentComplete[2] = 20;

  const auto outcome = SplitTask(*plan, 2);
  ASSERT_TRUE(outcome.done);
  EXPECT_EQ(outcome.currentRow, 2);
  EXPECT_EQ(Names(*plan), (std::vector<std::string>{"T1", "A: T2", "B: T2", "T3"}));
  EXPECT_EQ(Links(*plan), (std::vector<std::string>{"1>2", "3>4", "2>3"}));
  // The joining link has a finish-to-start lag of 0, and its other two lags are marked unused
  // rather than set to 0, which would be a lag as well.
  EXPECT_EQ(plan->links.lagFS[3], 0);
  EXPECT_EQ(plan->links.lagSS[3], model::LagUnused);
  EXPECT_EQ(plan->links.lagFF[3], model::LagUnused);
  EXPECT_EQ(plan->links.linkClass[3], 1u);
  // The original assignments move along with B, and the copies for A are appended behind them with
  // the same resources and amounts.
  EXPECT_EQ(AssignmentTasks(*plan), (std::vector<int>{3, 3, 2, 2}));
  EXPECT_EQ(plan->assignments.resource[4], 2);
  EXPECT_EQ(plan->assignments.amount[4], 250);
  // The event cost goes to A alone, so the 80 is not counted twice.
  EXPECT_EQ(t.eventCost[2], 80);
  EXPECT_EQ(t.eventDescription[2], "deposit");
  EXPECT_EQ(t.eventCost[3], 0);
  EXPECT_TRUE(t.eventDescription[3].empty());
  EXPECT_EQ(t.costCode[2], "C");
  EXPECT_EQ(t.manager[2], "M");
  EXPECT_EQ(t.notes[2], "N");
  // The key stays with B only, so that it is not held by two rows.
  EXPECT_TRUE(t.uniqueKey[2].empty());
  EXPECT_EQ(t.uniqueKey[3], "U");
  EXPECT_EQ(t.percentComplete[2], 0);
  // A counts calendar days like B; B alone keeps the constraint and emphasis.
  EXPECT_EQ(t.flags[2], model::FlagAllDays);
  EXPECT_EQ(t.flags[3], model::FlagAllDays | model::FlagFixedFinish | model::FlagEmphasized);
  EXPECT_EQ(t.fixedDate[2], 0);
  EXPECT_EQ(t.fixedDate[3], 2451700);
}

// The new row takes number 2 and the current task becomes row 3. Its earlier link 1>2 follows it
// as 1>3, and the plain link 2>3 is added after that.
TEST(InsertPrecedentRowAbove, NewRowLeadsIntoTheCurrentTask) {
  auto plan = MakePlan(2);
  AddLink(*plan, 1, 2);
  const auto outcome = InsertPrecedentRowAbove(*plan, 2);
  ASSERT_TRUE(outcome.done);
  EXPECT_EQ(outcome.refreshDelay, 10);
  EXPECT_EQ(Links(*plan), (std::vector<std::string>{"1>3", "2>3"}));
  EXPECT_EQ(plan->links.lagFS[2], 0);
  EXPECT_EQ(plan->links.lagSS[2], model::LagUnused);
  EXPECT_EQ(plan->links.linkClass[2], 1u);
}

TEST(HeaderRows, SplitAndPrecedentRowAreRefusedUnchanged) {
  auto plan = MakePlan(2);
  plan->tasks.flags[2] = model::FlagHeader2;
  auto before = std::make_unique<ProjectData>(*plan);
  // Both calls run before the loop body, on the same plan, so the comparison at the end covers the
  // two refusals together.
  for (const auto& outcome : {SplitTask(*plan, 2), InsertPrecedentRowAbove(*plan, 2)}) {
    EXPECT_FALSE(outcome.done);
    ASSERT_TRUE(outcome.refusal);
    EXPECT_EQ(outcome.refusal->ShownCaption(), "INVALID ACTION");
  }
  ExpectSamePlan(*plan, *before);
}

// A plan at the task limit, with links and references so a stray write shows.
std::unique_ptr<ProjectData> FullTaskPlan() {
  // The link and the assignment point at the last row and would change if rows shifted. Copying
  // row 5 matters for the paste case: with no copied row the paste would fail for that reason and
  // not because the table is full.
  auto plan = MakePlan(model::MaxTasks);
  AddLink(*plan, 1, model::MaxTasks);
  AddAssignment(*plan, model::MaxTasks, 1, 100);
  SetUndoEntry(*plan, 0, 999);
  CopyRow(*plan, 5);
  return plan;
}

TEST(TableFull, TaskAddingOperationsAreRefusedAndChangeNothing) {
  using Op = std::function<RowOutcome(ProjectData&)>;
  const std::pair<const char*, Op> ops[] = {
      {"insert", [](ProjectData& p) { return InsertTask(p, 3); }},
      {"append", [](ProjectData& p) { return AddTask(p); }},
      {"paste", [](ProjectData& p) { return PasteCopy(p, 3); }},
      {"split", [](ProjectData& p) { return SplitTask(p, 3); }},
      {"precedent row", [](ProjectData& p) { return InsertPrecedentRowAbove(p, 3); }},
  };
  for (const auto& [name, op] : ops) {
    SCOPED_TRACE(name);
    // Each operation gets its own full plan, so a change made by one cannot be blamed on the next.
    auto plan = FullTaskPlan();
    auto before = std::make_unique<ProjectData>(*plan);
    const auto outcome = op(*plan);
    EXPECT_FALSE(outcome.done);
    ASSERT_TRUE(outcome.refusal);
    EXPECT_EQ(outcome.refusal->ShownCaption(), "Sorry");
    EXPECT_NE(outcome.refusal->text.find("1000 tasks"), std::string::npos);
    EXPECT_EQ(outcome.shift, RowShift{}) << "no row moved";
    ExpectSamePlan(*plan, *before);
  }
}

TEST(TableFull, LinkAddingOperationsAreRefusedAndChangeNothing) {
  auto plan = MakePlan(3);
  // The links alternate between 1>3 and 2>3 until the table is full, while the task table still
  // has plenty of room. Both operations add a row and a link, so the room for links must be
  // checked before the row goes in, or a refusal would leave a row behind.
  for (int i = 0; i < model::MaxLinks; ++i) AddLink(*plan, 1 + i % 2, 3);
  auto before = std::make_unique<ProjectData>(*plan);
  for (const auto& outcome : {SplitTask(*plan, 2), InsertPrecedentRowAbove(*plan, 2)}) {
    EXPECT_FALSE(outcome.done);
    ASSERT_TRUE(outcome.refusal);
    EXPECT_NE(outcome.refusal->text.find("2000 precedence links"), std::string::npos);
  }
  const auto refusal = AppendPlainLink(*plan, 3, 2);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->ShownCaption(), "Sorry");
  ExpectSamePlan(*plan, *before);
}

// One slot is free but row 2 has two assignments to copy. A test for a full table alone would let
// the split start and run out of room after the first copy; the number needed has to be compared
// with the number free.
TEST(TableFull, SplitNeedsRoomForTheCopiedAssignments) {
  auto plan = MakePlan(2);
  AddAssignment(*plan, 2, 1, 100);
  AddAssignment(*plan, 2, 2, 100);
  while (plan->assignmentCount < model::MaxAssignments - 1) AddAssignment(*plan, 1, 1, 100);
  auto before = std::make_unique<ProjectData>(*plan);
  const auto outcome = SplitTask(*plan, 2);
  EXPECT_FALSE(outcome.done);
  ASSERT_TRUE(outcome.refusal);
  ExpectSamePlan(*plan, *before);
}

TEST(RowType, LinkedTaskCannotBecomeAHeader) {
  auto plan = MakePlan(3);
  AddLink(*plan, 1, 2);
  // Row 1 only leads and row 2 only follows, so a link on either side is enough to refuse the
  // three header types.
  for (int row : {1, 2}) {
    for (int index : {1, 2, 3}) {
      auto before = std::make_unique<ProjectData>(*plan);
      const auto outcome = SetRowType(*plan, row, index);
      EXPECT_FALSE(outcome.done);
      ASSERT_TRUE(outcome.refusal);
      EXPECT_EQ(outcome.refusal->text, HeaderWithLinksText);
      EXPECT_EQ(outcome.refusal->ShownCaption(), "INVALID ACTION");
      ExpectSamePlan(*plan, *before);
    }
  }
  // Emphasis is no header and is allowed.
  EXPECT_TRUE(SetRowType(*plan, 2, 4).done);
  EXPECT_EQ(plan->tasks.flags[2], model::FlagEmphasized);
}

TEST(RowType, SetsExactlyOneTypeBitAndReadsBack) {
  auto plan = MakePlan(1);
  plan->tasks.flags[1] = model::FlagAllDays | model::FlagEmphasized;
  struct Case {
    int index;
    uint32_t bits;
  };
  // The cases run one after another on the same row, so each one must clear the bit set before it,
  // beginning with the emphasis set above. Index 0 comes last and leaves no type bit, while
  // FlagAllDays has to survive throughout.
  for (const auto& c : {Case{1, model::FlagHeader1}, Case{2, model::FlagHeader2}, Case{3, model::FlagHeader3},
                        Case{4, model::FlagEmphasized}, Case{0, 0}}) {
    ASSERT_TRUE(SetRowType(*plan, 1, c.index).done);
    EXPECT_EQ(plan->tasks.flags[1], c.bits | model::FlagAllDays) << c.index;
    EXPECT_EQ(RowTypeIndex(plan->tasks.flags[1]), c.index);
    EXPECT_EQ(plan->recalcNeeded, 1);
  }
}

// Index 1 sets the calendar day bit and index 0 clears it, whatever it held before, while the
// toggle depends on the current state; two toggles bring back the first value.
TEST(DayType, SetsAndTogglesTheCalendarDayBit) {
  auto plan = MakePlan(1);
  const auto outcome = SetDayType(*plan, 1, 1);
  EXPECT_EQ(outcome.refreshDelay, 10);
  EXPECT_EQ(plan->tasks.flags[1], model::FlagAllDays);
  ToggleWorkingDays(*plan, 1);
  EXPECT_EQ(plan->tasks.flags[1], 0u);
  ToggleWorkingDays(*plan, 1);
  EXPECT_EQ(plan->tasks.flags[1], model::FlagAllDays);
  SetDayType(*plan, 1, 0);
  EXPECT_EQ(plan->tasks.flags[1], 0u);
}

}  // namespace
}  // namespace editing
