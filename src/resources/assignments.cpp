/*
 * Keeps the table that ties resources to tasks: finds, adds, changes and removes its rows, and
 * words them for display. Rows run from 1 to assignmentCount without gaps, so 0 can stand for no
 * assignment. Amounts are held in hundredths. The calls that change the table check the numbers
 * they are given first, then raise recalcNeeded and leave the calculation to others.
 */
#include "resources/assignments.h"

#include <cstdio>

#include "model/task_flags.h"
#include "model/text_encoding.h"
#include "resources/money.h"

namespace resources {
namespace {

constexpr const char* GroupCannotAssign = "Can't assign resources to group/headers";

bool ValidTask(const model::ProjectData& plan, int task) { return task >= 1 && task <= plan.taskCount; }

std::string TwoPlaces(int64_t hundredths) {
  // The sign is written apart because integer division loses it for small amounts: -50 / 100 is 0,
  // yet the text must read -0.50. The remainder is padded, so 5 gives 0.05.
  char text[40];
  std::snprintf(text, sizeof text, "%s%lld.%02lld", hundredths < 0 ? "-" : "",
                static_cast<long long>((hundredths < 0 ? -hundredths : hundredths) / 100),
                static_cast<long long>((hundredths < 0 ? -hundredths : hundredths) % 100));
  return text;
}

}  // namespace

std::vector<int> AssignmentsOf(const model::ProjectData& plan, int task) {
  std::vector<int> rows;
  for (int a = 1; a <= plan.assignmentCount; ++a)
    if (plan.assignments.task[a] == task) rows.push_back(a);
  return rows;
}

int AssignmentOf(const model::ProjectData& plan, int task, int resource) {
  for (int a = 1; a <= plan.assignmentCount; ++a)
    if (plan.assignments.task[a] == task && plan.assignments.resource[a] == resource) return a;
  return 0;
}

AssignOutcome AssignResource(model::ProjectData& plan, int task, int resource) {
  if (!ValidTask(plan, task) || resource < 1 || resource > plan.resourceCount) return {};
  if (model::IsHeader(plan.tasks.flags[task]))
    return model::Refused<AssignOutcome>({GroupCannotAssign, model::Caption::InvalidAction});
  // A resource already on the task has its amount raised instead of getting a second row: the
  // first call leaves 100, the next 200.
  int a = AssignmentOf(plan, task, resource);
  if (a == 0) {
    if (plan.AssignmentTableFull())
      return model::Refused<AssignOutcome>({"The plan already holds " + std::to_string(model::MaxAssignments) +
                                                " resource assignments, the most it can hold. Remove an assignment "
                                                "before adding another.",
                                            model::Caption::Sorry});
    a = ++plan.assignmentCount;
    plan.assignments.task[a] = task;
    plan.assignments.resource[a] = resource;
    plan.assignments.amount[a] = 0;
  }
  // Saturates rather than wrapping into a negative amount.
  plan.assignments.amount[a] = ClampToInt32(int64_t{plan.assignments.amount[a]} + 100);
  plan.recalcNeeded = 1;
  AssignOutcome outcome;
  outcome.assignment = a;
  return outcome;
}

bool SetAssignmentAmount(model::ProjectData& plan, int assignment, std::string_view amount) {
  if (assignment < 1 || assignment > plan.assignmentCount) return false;
  plan.assignments.amount[assignment] = ParseHundredths(amount);
  plan.recalcNeeded = 1;
  return true;
}

bool RemoveAssignment(model::ProjectData& plan, int assignment) {
  if (assignment < 1 || assignment > plan.assignmentCount) return false;
  // Later rows move down in ascending order, so none is overwritten before it is copied. Removing
  // 2 of 4 copies 3 to 2 and 4 to 3, then clears 4; an assignment number above the removed one now
  // names a different row.
  for (int a = assignment; a < plan.assignmentCount; ++a) plan.assignments.CopyRow(a + 1, a);
  plan.assignments.ClearRow(plan.assignmentCount);
  --plan.assignmentCount;
  plan.recalcNeeded = 1;
  return true;
}

int64_t AssignmentCostHundredths(const model::ProjectData& plan, int assignment) {
  const int task = plan.assignments.task[assignment];
  const int resource = plan.assignments.resource[assignment];
  if (!ValidTask(plan, task) || resource < 0 || resource > model::MaxResources) return 0;
  // The amount's hundredths carry into the result: 200 a day, amount 150 and 3 days give 90000,
  // which is 900.00.
  return int64_t{plan.resources.costPerDay[resource]} * plan.assignments.amount[assignment] * plan.tasks.duration[task];
}

std::vector<AssignedLine> AssignedLines(const model::ProjectData& plan, int task) {
  std::vector<AssignedLine> lines;
  for (int a : AssignmentsOf(plan, task)) {
    const int r = plan.assignments.resource[a];
    const std::string name = r >= 0 && r <= model::MaxResources ? plan.resources.name[r] : std::string();
    lines.push_back(
        {a, name, FormatHundredths(AssignmentCostHundredths(plan, a)), TwoPlaces(plan.assignments.amount[a])});
  }
  // An empty list still yields one line; its assignment 0 is turned down by SetAssignmentAmount
  // and RemoveAssignment.
  if (lines.empty()) {
    const bool group = ValidTask(plan, task) && model::IsHeader(plan.tasks.flags[task]);
    lines.push_back({0, group ? GroupLine : NoResourcesLine, "0", "0"});
  }
  return lines;
}

AssignCaption AssignCaptionFor(const model::ProjectData& plan, int resource, int task) {
  if (plan.resourceCount < 1) return {"NO RESOURCES AVAILABLE", "NO RESOURCES AVAILABLE"};
  if (ValidTask(plan, task) && model::IsHeader(plan.tasks.flags[task])) return {GroupCannotAssign, GroupCannotAssign};
  const std::string resourceName =
      resource >= 1 && resource <= plan.resourceCount ? plan.resources.name[resource] : std::string();
  const std::string taskName = ValidTask(plan, task) ? plan.tasks.name[task] : std::string();
  const std::string text = "Add " + resourceName + " to " + taskName;
  // The fixed words take 8 characters, leaving 32 for both names together. Beyond that the first
  // text falls back to the task number, while the second keeps the full wording.
  if (model::Utf8Length(text) > 40)
    return {"Add selected resource to selected task [" + std::to_string(task) + "]", text};
  return {text, text};
}

int UsersListTask(const model::ProjectData& plan, const std::vector<int>& users, int line) {
  if (line < 0 || static_cast<size_t>(line) >= users.size()) return 0;
  // The list may be older than the plan, so a task number past the current count gives 0 as well.
  const int task = users[static_cast<size_t>(line)];
  return ValidTask(plan, task) ? task : 0;
}

}  // namespace resources
