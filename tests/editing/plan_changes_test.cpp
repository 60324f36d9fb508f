/*
 * Checks how differences between two ProjectData values are sorted into PlanGroup bits. Each entry
 * of Cases edits a copy of the fixture plan, and the copy is compared with the untouched original
 * through both ChangedGroups and PlanDelta::Between, which must give the same answer. The other
 * tests cover equal plans, edits in two groups at once, and the full set returned by
 * PlanChanges::All. A group added to that full set needs an entry in Cases too, or the last test
 * fails.
 */
#include "editing/plan_changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "editing/plan_checks.h"
#include "editing/plan_delta.h"

using editing::PlanChanges;
using editing::PlanGroup;
using model::ProjectData;

namespace {

// Four rows with two links, a resource and an assignment.
std::unique_ptr<ProjectData> FixturePlan() {
  // Rows, links, resources and assignments are numbered from 1, so the cases edit index 1 and up
  // in those tables. The starting values matter, because a case has to write something different:
  // amount 50 replaces the 100 set here, and task count 3 replaces 4.
  auto plan = editing::testing::MakePlan(4);
  editing::testing::AddLink(*plan, 1, 2);
  editing::testing::AddLink(*plan, 2, 4);
  plan->resourceCount = 1;
  plan->resources.name[1] = "Crane";
  editing::testing::AddAssignment(*plan, 3, 1, 100);
  return plan;
}

// The change has to alter the stored value, since writing an equal one would leave nothing to
// report. Flipping recalcNeeded with 1 - x meets this from either state: 0 becomes 1 and 1 becomes
// 0.
struct ChangeCase {
  const char* name;
  std::function<void(ProjectData&)> change;
  PlanGroup group;
};

// One field changed at a time; together the cases cover every group.
const ChangeCase Cases[] = {
    {"task name", [](ProjectData& p) { p.tasks.name[2] = "Renamed"; }, PlanGroup::Rows},
    {"duration", [](ProjectData& p) { p.tasks.duration[3] = 9; }, PlanGroup::Rows},
    {"flags", [](ProjectData& p) { p.tasks.flags[1] |= model::FlagAllDays; }, PlanGroup::Rows},
    {"notes", [](ProjectData& p) { p.tasks.notes[4] = "Ask the council first"; }, PlanGroup::Rows},
    {"cost code", [](ProjectData& p) { p.tasks.costCode[2] = "C-12"; }, PlanGroup::Rows},
    {"task count", [](ProjectData& p) { p.taskCount = 3; }, PlanGroup::Rows},
    {"early start", [](ProjectData& p) { p.tasks.earlyStart[2] += 1; }, PlanGroup::Dates},
    {"late finish", [](ProjectData& p) { p.tasks.lateFinish[3] += 2; }, PlanGroup::Dates},
    {"total float", [](ProjectData& p) { p.tasks.totalFloat[1] = 4; }, PlanGroup::Dates},
    {"critical", [](ProjectData& p) { p.tasks.critical[4] = 1; }, PlanGroup::Dates},
    {"free finish limit", [](ProjectData& p) { p.tasks.freeFinishLimit[2] = 2451600; }, PlanGroup::Dates},
    {"governing link", [](ProjectData& p) { p.tasks.governingLink[2] = 1; }, PlanGroup::Dates},
    {"calculation order", [](ProjectData& p) { p.tasks.calcOrder[1] = 3; }, PlanGroup::Dates},
    {"task cost", [](ProjectData& p) { p.tasks.cost[3] = 500; }, PlanGroup::Dates},
    {"latest finish", [](ProjectData& p) { p.latestFinish = 2451700; }, PlanGroup::Dates},
    {"link lag", [](ProjectData& p) { p.links.lagFS[1] = 3; }, PlanGroup::Links},
    {"active link classes", [](ProjectData& p) { p.linkSelectMask = 1; }, PlanGroup::Links},
    {"resource name", [](ProjectData& p) { p.resources.name[1] = "Tower crane"; }, PlanGroup::Resources},
    {"assigned amount", [](ProjectData& p) { p.assignments.amount[1] = 50; }, PlanGroup::Resources},
    {"Gantt scale", [](ProjectData& p) { p.ganttScale += 1; }, PlanGroup::ViewOptions},
    {"PERT placement", [](ProjectData& p) { p.tasks.pertPosition[2] = 0x10002; }, PlanGroup::ViewOptions},
    {"export column", [](ProjectData& p) { p.settings[model::SettingsBlock::ExportCost] = 1; }, PlanGroup::ViewOptions},
    {"working day", [](ProjectData& p) { p.workingDays.Toggle(p.projectStart); }, PlanGroup::Calendar},
    {"project start", [](ProjectData& p) { p.projectStart += 7; }, PlanGroup::Calendar},
    {"project name", [](ProjectData& p) { p.projectName = "Extension"; }, PlanGroup::Details},
    {"web page text", [](ProjectData& p) { p.webPageTexts[3] = "Progress this week"; }, PlanGroup::Details},
    {"file name", [](ProjectData& p) { p.projectFileName = "/plans/extension.QVL"; }, PlanGroup::File},
    {"calculation asked for", [](ProjectData& p) { p.recalcNeeded = 1 - p.recalcNeeded; }, PlanGroup::Pending},
    {"spread record", [](ProjectData& p) { editing::testing::SetUndoEntry(p, 0, 2); }, PlanGroup::UndoChain},
};

TEST(PlanChangesTest, OneChangedFieldGivesExactlyItsGroup) {
  const auto before = FixturePlan();
  for (const ChangeCase& c : Cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh copy. With one shared copy the link lag case would still carry
    // the Rows and Dates edits made before it and report three groups.
    auto after = std::make_unique<ProjectData>(*before);
    c.change(*after);
    // Comparing the whole bit set fails on an extra group as well as on a missing one.
    EXPECT_EQ(editing::ChangedGroups(*before, *after).bits(), PlanChanges(c.group).bits());
    // Undo and redo tell the same groups as the comparison.
    EXPECT_EQ(editing::PlanDelta::Between(*before, *after).groups().bits(), PlanChanges(c.group).bits());
  }
}

TEST(PlanChangesTest, EqualPlansChangeNothing) {
  const auto before = FixturePlan();
  // A separate object with the same contents, so the empty result has to come from comparing
  // values and not from seeing one address twice.
  const auto after = std::make_unique<ProjectData>(*before);
  EXPECT_TRUE(editing::ChangedGroups(*before, *after).empty());
  EXPECT_TRUE(editing::PlanDelta::Between(*before, *after).groups().empty());
}

TEST(PlanChangesTest, FieldsOfTwoGroupsGiveBoth) {
  const auto before = FixturePlan();
  auto after = std::make_unique<ProjectData>(*before);
  after->tasks.name[1] = "Renamed";
  after->links.lagFS[2] = 5;
  // The two edits must add up: neither group may hide the other, and no third one may appear.
  EXPECT_EQ(editing::ChangedGroups(*before, *after), PlanGroup::Rows | PlanGroup::Links);
}

TEST(PlanChangesTest, AllHoldsEveryGroupAndNoMore) {
  // The cases name every group once at least, so their union is every group there is.
  PlanChanges named;
  // A group in All without a case leaves its bit out of this union, and a case naming a group
  // outside All adds a stray bit; either way the equality below fails.
  for (const ChangeCase& c : Cases) named |= c.group;
  EXPECT_EQ(named.bits(), PlanChanges::All().bits());
}

}  // namespace
