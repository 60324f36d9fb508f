#pragma once
#include <cstddef>

#include "model/project_data.h"

namespace editing {

// Calls `visit` once for every field of the plan, always in this order, passing
// that field of each of `plans`. A field the plan gains or loses is one line here.
template <typename Visit, typename... Plans>
void VisitPlanFields(Visit&& visit, Plans&... plans) {
  visit(plans.tasks.name...);
  visit(plans.tasks.duration...);
  visit(plans.tasks.earlyStart...);
  visit(plans.tasks.lateStart...);
  visit(plans.tasks.earlyFinish...);
  visit(plans.tasks.lateFinish...);
  visit(plans.tasks.startFromFinish...);
  visit(plans.tasks.freeFinishLimit...);
  visit(plans.tasks.critical...);
  visit(plans.tasks.costCode...);
  visit(plans.tasks.eventCost...);
  visit(plans.tasks.manager...);
  visit(plans.tasks.eventDescription...);
  visit(plans.tasks.uniqueKey...);
  visit(plans.tasks.wbsCode...);
  visit(plans.tasks.notes...);
  visit(plans.tasks.calcOrder...);
  visit(plans.tasks.flags...);
  visit(plans.tasks.pertPosition...);
  visit(plans.tasks.totalFloat...);
  visit(plans.tasks.fixedDate...);
  visit(plans.tasks.governingLink...);
  visit(plans.tasks.percentComplete...);
  visit(plans.tasks.statusNumber...);
  visit(plans.tasks.cost...);

  visit(plans.links.dependent...);
  visit(plans.links.precedent...);
  visit(plans.links.lagFS...);
  visit(plans.links.lagSS...);
  visit(plans.links.lagFF...);
  visit(plans.links.linkClass...);

  visit(plans.resources.name...);
  visit(plans.resources.costPerDay...);
  visit(plans.resources.limit...);

  visit(plans.assignments.task...);
  visit(plans.assignments.resource...);
  visit(plans.assignments.amount...);

  visit(plans.settings.fields...);
  visit(plans.webPageTexts...);
  visit(plans.workingDays...);

  visit(plans.taskCount...);
  visit(plans.linkCount...);
  visit(plans.resourceCount...);
  visit(plans.assignmentCount...);
  visit(plans.projectStart...);
  visit(plans.today...);
  visit(plans.companyName...);
  visit(plans.projectName...);
  visit(plans.projectAuthor...);
  visit(plans.projectAccount...);
  visit(plans.recalcNeeded...);
  visit(plans.bulkUpdate...);
  visit(plans.ganttScale...);
  visit(plans.pertScale...);
  visit(plans.linkSelectMask...);
  visit(plans.linkShowMask...);
  visit(plans.criticalThreshold...);
  visit(plans.smallestFloat...);
  visit(plans.earnedValue...);
  visit(plans.totalCost...);
  visit(plans.specialLinksPresent...);
  visit(plans.latestFinish...);
  visit(plans.lastCalcTime...);
  visit(plans.lastCalcSeconds...);
  visit(plans.resourceEmphasisMode...);
  visit(plans.projectFileName...);
  visit(plans.readOnlyFileName...);

  for (int c = 0; c < model::UndoList::Columns; ++c) visit(plans.undoList.columns[c]...);
}

namespace plan_fields {

// Converts to the type of any member, so T{AnyMember{}, ...} compiles while every
// initializer still has a member to go to. Named only in unevaluated checks.
struct AnyMember {
  template <typename T>
  operator T() const;
};

// The number of data members of the aggregate T.
template <typename T, typename... Members>
constexpr size_t MemberCount() {
  if constexpr (requires { T{Members{}..., AnyMember{}}; }) {
    return MemberCount<T, Members..., AnyMember>();
  } else {
    return sizeof...(Members);
  }
}

}  // namespace plan_fields

// A member the plan or one of its tables gains without its line above escapes undo
// silently: operator== sees it, the difference does not. These counts stop the build
// until the line is there and the count with it. Members are counted rather than
// sizeof compared, since a new bool can fit into padding and leave the size as it was.
static_assert(plan_fields::MemberCount<model::ProjectData>() == 35, "ProjectData changed: visit it above, then count");
static_assert(plan_fields::MemberCount<model::TaskTable>() == 25, "TaskTable changed: visit it above, then count");
static_assert(plan_fields::MemberCount<model::LinkTable>() == 6, "LinkTable changed: visit it above, then count");
static_assert(plan_fields::MemberCount<model::ResourceTable>() == 3,
              "ResourceTable changed: visit it above, then count");
static_assert(plan_fields::MemberCount<model::AssignmentTable>() == 3,
              "AssignmentTable changed: visit it above, then count");
static_assert(plan_fields::MemberCount<model::UndoList>() == 1, "UndoList changed: visit it above, then count");
static_assert(plan_fields::MemberCount<model::SettingsBlock>() == 1,
              "SettingsBlock changed: visit it above, then count");

}  // namespace editing
