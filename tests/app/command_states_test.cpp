/*
 * Checks which commands and captions follow from a plan and the state of its view. Each test
 * builds a small plan in memory, computes the states and compares them, with no window involved. A
 * test names just the view fields it needs and leaves the others at their defaults, so a changed
 * default can change a result here. Plan rows count from 1, and slot 0 of the task arrays holds a
 * copied row.
 */
#include "app/command_states.h"

#include <gtest/gtest.h>

#include "model/task_flags.h"
#include "support/plan_builder.h"

namespace {

// A plan of `tasks` rows (a new plan already has its first, empty row).
model::ProjectData PlanOf(int tasks) {
  model::ProjectData plan;
  // Without this reset the empty first row would still count, and PlanOf(0) could not give a plan
  // with no rows.
  plan.taskCount = 0;
  for (int i = 1; i <= tasks; ++i) plans::AddTask(plan, "T" + std::to_string(i), 1);
  return plan;
}

// Where each state turns on, around its threshold.
TEST(CommandStatesTest, PlanSizeThresholds) {
  struct Case {
    int tasks;
    bool planCommands, cutRow, toggle;
  };
  // Each threshold is tried from both sides: plan commands change between 1 and 2 tasks, cutting a
  // row between 2 and 3, and the grid toggle between 6 and 7.
  for (const Case c : {Case{0, false, false, false}, Case{1, false, false, false}, Case{2, true, false, false},
                       Case{3, true, true, false}, Case{6, true, true, false}, Case{7, true, true, true}}) {
    const app::CommandStates s = app::ComputeCommandStates(PlanOf(c.tasks), {.currentRow = 1});
    EXPECT_EQ(s.planCommands, c.planCommands) << c.tasks << " tasks";
    EXPECT_EQ(s.cutRow, c.cutRow) << c.tasks << " tasks";
    EXPECT_EQ(s.taskGridToggle, c.toggle) << c.tasks << " tasks";
  }
  // A tall grid can always be made short again, however few rows are left.
  EXPECT_TRUE(app::ComputeCommandStates(PlanOf(1), {.taskGridTall = true}).taskGridToggle);
}

TEST(CommandStatesTest, CurrentRowDecidesTaskCommands) {
  model::ProjectData plan = PlanOf(3);
  // Row 1 stays plain, so the three rows differ by flag alone. The header in row 2 is in the plan
  // but is no task, row 3 is a task that works all days, and rows 0 and 4 lie just outside the
  // plan.
  plan.tasks.flags[2] = model::FlagHeader1;
  plan.tasks.flags[3] = model::FlagAllDays;
  struct Case {
    int row;
    bool inPlan, task, workingDays;
  };
  for (const Case c : {Case{0, false, false, false}, Case{1, true, true, true}, Case{2, true, false, true},
                       Case{3, true, true, false}, Case{4, false, false, false}}) {
    const app::CommandStates s = app::ComputeCommandStates(plan, {.currentRow = c.row});
    EXPECT_EQ(s.rowInPlan, c.inPlan) << "row " << c.row;
    EXPECT_EQ(s.taskRow, c.task) << "row " << c.row;
    EXPECT_EQ(s.workingDaysOnly, c.workingDays) << "row " << c.row;
  }
}

TEST(CommandStatesTest, CaptionsNameTheRowsAndTheFile) {
  model::ProjectData plan = PlanOf(4);
  plan.projectFileName = "move.QVL";
  app::CommandStates s = app::ComputeCommandStates(plan, {.currentRow = 0});
  EXPECT_EQ(s.deleteTaskText, "Delete Task 1");  // no current row counts as the first
  EXPECT_EQ(s.insertTaskText, "Insert Task above 1");
  EXPECT_EQ(s.addTaskText, "Add Task below 4");
  EXPECT_EQ(s.listCaption, "Quorvel Pro - List: move.QVL");

  // The mark depends on this name being equal to the project's file name, so both are set to the
  // same text here.
  plan.readOnlyFileName = "move.QVL";
  s = app::ComputeCommandStates(plan, {.currentRow = 3});
  EXPECT_EQ(s.deleteTaskText, "Delete Task 3");
  EXPECT_EQ(s.ganttCaption, "Quorvel Pro - Gantt Chart: move.QVL [READ ONLY]");
  EXPECT_EQ(s.pertCaption, "Quorvel Pro - Pert Chart: move.QVL [READ ONLY]");
  // Read-only belongs to the file it was recorded for, not to a plan saved elsewhere since.
  plan.projectFileName = "copy.QVL";
  EXPECT_EQ(app::ComputeCommandStates(plan, {}).listCaption, "Quorvel Pro - List: copy.QVL");
}

TEST(CommandStatesTest, StatesFromThePlanContents) {
  model::ProjectData plan = PlanOf(8);
  const app::CommandStates plain = app::ComputeCommandStates(plan, {.currentRow = 8, .taskGridRows = 9});
  EXPECT_FALSE(plain.anyEmphasised);
  EXPECT_FALSE(plain.pasteCopy);
  EXPECT_TRUE(plain.loadResourceList);
  EXPECT_TRUE(plain.lastRowNote);
  EXPECT_FALSE(app::ComputeCommandStates(plan, {.currentRow = 7, .taskGridRows = 9}).lastRowNote);
  EXPECT_FALSE(plain.recalc);
  EXPECT_TRUE(app::ComputeCommandStates(plan, {.autoRecalc = false}).recalc);

  // These changes are independent: the flag on row 8 sets anyEmphasised though row 1 is current,
  // the name in slot 0 allows a paste, and one assignment is enough to turn off loadResourceList.
  plan.tasks.flags[8] |= model::FlagEmphasized;
  plan.tasks.name[0] = "copied";
  plan.assignmentCount = 1;
  const app::CommandStates s = app::ComputeCommandStates(plan, {.currentRow = 1});
  EXPECT_TRUE(s.anyEmphasised);
  EXPECT_TRUE(s.pasteCopy);
  EXPECT_FALSE(s.loadResourceList);
}

}  // namespace
