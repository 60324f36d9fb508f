#pragma once
#include <cstddef>

#include "editing/plan_changes.h"
#include "model/project_data.h"

namespace editing {

// Calls `visit` once for every field of the plan, always in this order, passing the
// group the field belongs to and that field of each of `plans`. A field the plan gains
// or loses is one line here, with its group.
template <typename Visit, typename... Plans>
void VisitPlanFields(Visit&& visit, Plans&... plans) {
  using enum PlanGroup;
  visit(Rows, plans.tasks.name...);
  visit(Rows, plans.tasks.duration...);
  visit(Dates, plans.tasks.earlyStart...);
  visit(Dates, plans.tasks.lateStart...);
  visit(Dates, plans.tasks.earlyFinish...);
  visit(Dates, plans.tasks.lateFinish...);
  visit(Dates, plans.tasks.startFromFinish...);
  visit(Dates, plans.tasks.freeFinishLimit...);
  visit(Dates, plans.tasks.critical...);
  visit(Rows, plans.tasks.costCode...);
  visit(Rows, plans.tasks.eventCost...);
  visit(Rows, plans.tasks.manager...);
  visit(Rows, plans.tasks.eventDescription...);
  visit(Rows, plans.tasks.uniqueKey...);
  visit(Rows, plans.tasks.wbsCode...);
  visit(Rows, plans.tasks.notes...);
  visit(Dates, plans.tasks.calcOrder...);
  visit(Rows, plans.tasks.flags...);
  visit(ViewOptions, plans.tasks.pertPosition...);
  visit(Dates, plans.tasks.totalFloat...);
  visit(Rows, plans.tasks.fixedDate...);
  visit(Dates, plans.tasks.governingLink...);
  visit(Rows, plans.tasks.percentComplete...);
  visit(Dates, plans.tasks.statusNumber...);
  visit(Dates, plans.tasks.cost...);
  visit(Rows, plans.tasks.baselineStart...);
  visit(Rows, plans.tasks.baselineFinish...);
  visit(Rows, plans.tasks.baselineDuration...);
  visit(Rows, plans.tasks.baselineCost...);

  visit(Links, plans.links.dependent...);
  visit(Links, plans.links.precedent...);
  visit(Links, plans.links.lagFS...);
  visit(Links, plans.links.lagSS...);
  visit(Links, plans.links.lagFF...);
  visit(Links, plans.links.linkClass...);

  visit(Resources, plans.resources.name...);
  visit(Resources, plans.resources.costPerDay...);
  visit(Resources, plans.resources.limit...);

  visit(Resources, plans.assignments.task...);
  visit(Resources, plans.assignments.resource...);
  visit(Resources, plans.assignments.amount...);

  visit(ViewOptions, plans.settings.fields...);
  visit(Details, plans.webPageTexts...);
  visit(Calendar, plans.workingDays...);

  visit(Rows, plans.taskCount...);
  visit(Links, plans.linkCount...);
  visit(Resources, plans.resourceCount...);
  visit(Resources, plans.assignmentCount...);
  visit(Calendar, plans.projectStart...);
  visit(Calendar, plans.today...);
  visit(Details, plans.companyName...);
  visit(Details, plans.projectName...);
  visit(Details, plans.projectAuthor...);
  visit(Details, plans.projectAccount...);
  visit(Pending, plans.recalcNeeded...);
  visit(Pending, plans.bulkUpdate...);
  visit(ViewOptions, plans.ganttScale...);
  visit(ViewOptions, plans.pertScale...);
  visit(Links, plans.linkSelectMask...);
  visit(ViewOptions, plans.linkShowMask...);
  visit(Dates, plans.criticalThreshold...);
  visit(Dates, plans.smallestFloat...);
  visit(Dates, plans.earnedValue...);
  visit(Dates, plans.totalCost...);
  visit(Links, plans.specialLinksPresent...);
  visit(Dates, plans.latestFinish...);
  visit(Dates, plans.lastCalcTime...);
  visit(Dates, plans.lastCalcSeconds...);
  visit(ViewOptions, plans.resourceEmphasisMode...);
  visit(File, plans.projectFileName...);
  visit(File, plans.readOnlyFileName...);

  for (int c = 0; c < model::UndoList::Columns; ++c) visit(UndoChain, plans.undoList.columns[c]...);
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
static_assert(plan_fields::MemberCount<model::TaskTable>() == 29, "TaskTable changed: visit it above, then count");
static_assert(plan_fields::MemberCount<model::LinkTable>() == 6, "LinkTable changed: visit it above, then count");
static_assert(plan_fields::MemberCount<model::ResourceTable>() == 3,
              "ResourceTable changed: visit it above, then count");
static_assert(plan_fields::MemberCount<model::AssignmentTable>() == 3,
              "AssignmentTable changed: visit it above, then count");
static_assert(plan_fields::MemberCount<model::UndoList>() == 1, "UndoList changed: visit it above, then count");
static_assert(plan_fields::MemberCount<model::SettingsBlock>() == 1,
              "SettingsBlock changed: visit it above, then count");

}  // namespace editing
