/*
 * Walks the fields of one or more plans in step, so that code working on whole plans need not list
 * the fields itself. For each field the visitor gets one argument per plan, in the order the plans
 * were given, and it must accept every field type, from whole columns to single numbers and texts.
 * Because the order is fixed, a caller that numbers the fields by counting calls gets the same
 * number for the same field in each walk.
 */
#pragma once
#include "model/project_data.h"

namespace editing {

// Calls `visit` once for every field of the plan, always in this order, passing
// that field of each of `plans`. A field the plan gains or loses is one line here.
template <typename Visit, typename... Plans>
void VisitPlanFields(Visit&& visit, Plans&... plans) {
  // The pack expands inside the call: with plans a and b this is visit(a.tasks.name,
  // b.tasks.name). The arguments are the fields themselves, so a visitor can write to a plan that
  // was passed as non-const.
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

  // Each undo list column is a field of its own, so the number of calls made here follows
  // UndoList::Columns.
  for (int c = 0; c < model::UndoList::Columns; ++c) visit(plans.undoList.columns[c]...);
}

}  // namespace editing
