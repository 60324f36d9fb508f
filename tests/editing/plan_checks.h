/*
 * Builds small plans for the editing tests and reads them back, as text for one link or as a
 * comparison of two plans. A test makes a plan, adds links, assignments or undo entries, runs an
 * edit and then checks the tables. SetUndoEntry and LinkText index the columns directly without a
 * range check, so the caller keeps entry and link numbers within the tables.
 */
#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "model/project_data.h"
#include "support/plan_builder.h"

namespace editing::testing {

using plans::AddAssignment;
using plans::AddLink;

// A small plan: rows named "T1".."Tn", each with duration = row number so
// moved rows can be recognised.
inline std::unique_ptr<model::ProjectData> MakePlan(int rows) { return plans::NumberedPlan(rows, 2451545); }

// A used undo entry (its time marks it used).
inline void SetUndoEntry(model::ProjectData& plan, int entry, int task, int time = 1700000000) {
  // Column 2 is not written, so an entry that is used again keeps its old value there.
  plan.undoList.columns[0][entry] = task;
  plan.undoList.columns[1][entry] = 1;
  plan.undoList.columns[3][entry] = time;
  plan.undoList.columns[4][entry] = 7;
}

// Link i as "precedent>dependent".
inline std::string LinkText(const model::ProjectData& plan, int i) {
  // The link count is not consulted, so slot 0 and emptied slots can be read too; an emptied one
  // gives 0>0.
  return std::to_string(plan.links.precedent[i]) + ">" + std::to_string(plan.links.dependent[i]);
}

// Everything a row operation could touch, compared as a whole.
inline void ExpectSamePlan(const model::ProjectData& a, const model::ProjectData& b) {
  EXPECT_EQ(a.taskCount, b.taskCount);
  EXPECT_EQ(a.linkCount, b.linkCount);
  EXPECT_EQ(a.assignmentCount, b.assignmentCount);
  EXPECT_EQ(a.recalcNeeded, b.recalcNeeded);
  const auto& x = a.tasks;
  const auto& y = b.tasks;
  // Whole columns are compared, past the counts as well, so values left behind in unused slots
  // make two plans differ. EXPECT_TRUE with a short message keeps the tables out of the failure
  // output.
  EXPECT_TRUE(x.name == y.name && x.duration == y.duration && x.earlyStart == y.earlyStart &&
              x.lateStart == y.lateStart && x.earlyFinish == y.earlyFinish && x.lateFinish == y.lateFinish &&
              x.startFromFinish == y.startFromFinish && x.critical == y.critical && x.costCode == y.costCode &&
              x.eventCost == y.eventCost && x.manager == y.manager && x.eventDescription == y.eventDescription &&
              x.uniqueKey == y.uniqueKey && x.notes == y.notes && x.calcOrder == y.calcOrder && x.flags == y.flags &&
              x.pertPosition == y.pertPosition && x.totalFloat == y.totalFloat && x.fixedDate == y.fixedDate &&
              x.percentComplete == y.percentComplete)
      << "task table differs";
  const auto& l = a.links;
  const auto& m = b.links;
  EXPECT_TRUE(l.dependent == m.dependent && l.precedent == m.precedent && l.lagFS == m.lagFS && l.lagSS == m.lagSS &&
              l.lagFF == m.lagFF && l.linkClass == m.linkClass)
      << "link table differs";
  EXPECT_TRUE(a.assignments.task == b.assignments.task && a.assignments.resource == b.assignments.resource &&
              a.assignments.amount == b.assignments.amount)
      << "assignment table differs";
  EXPECT_TRUE(a.undoList == b.undoList) << "undo list differs";
}

}  // namespace editing::testing
