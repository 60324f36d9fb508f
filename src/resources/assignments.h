#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/outcome.h"
#include "model/project_data.h"
#include "resources/master_list.h"

namespace resources {

// The assignment rows of `task`, in assignment order.
std::vector<int> AssignmentsOf(const model::ProjectData& plan, int task);
// The assignment of `task` that uses `resource`, or 0.
int AssignmentOf(const model::ProjectData& plan, int task, int resource);

struct AssignOutcome : model::Outcome {
  int assignment = 0;  // the assignment that grew (0 when refused)
};

// Adds one unit per day of `resource` to `task`, first making the assignment when
// the task has none with it. Group rows take no resources, and a new assignment
// is refused once the table holds 1999.
AssignOutcome AssignResource(model::ProjectData& plan, int task, int resource);

// The amount typed into the assigned grid: hundredths, rounded half up, negative as 0.
bool SetAssignmentAmount(model::ProjectData& plan, int assignment, std::string_view amount);

// Removes an assignment; later ones move up. False when the row does not exist.
bool RemoveAssignment(model::ProjectData& plan, int assignment);

// What an assignment costs over its task: costPerDay x amount x duration, in
// hundredths of a currency unit.
int64_t AssignmentCostHundredths(const model::ProjectData& plan, int assignment);

// The line of the assigned grid for a task without assignments, and for a group row.
inline constexpr const char* NoResourcesLine = "NO RESOURCES ARE ASSIGNED TO THIS TASK";
inline constexpr const char* GroupLine = "GROUP/HEADER MAY NOT HAVE RESOURCES";

// One line of the assigned grid.
struct AssignedLine {
  int assignment = 0;  // 0 on the placeholder line of a task without assignments
  std::string name;
  std::string cost;    // a decimal number
  std::string amount;  // "%.2f"
};
// The lines of the assigned grid for `task`: one per assignment, or the line that
// says why there are none.
std::vector<AssignedLine> AssignedLines(const model::ProjectData& plan, int task);

// The assign button's caption and hint for the selected resource and task.
struct AssignCaption {
  std::string caption;
  std::string hint;
};
AssignCaption AssignCaptionFor(const model::ProjectData& plan, int resource, int task);

// The task of line `line` (0-based) of the resource users list `users`, or 0 when
// the line is not on the list or its row no longer exists.
int UsersListTask(const model::ProjectData& plan, const std::vector<int>& users, int line);

}  // namespace resources
