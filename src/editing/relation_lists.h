#pragma once
#include <vector>

#include "model/project_data.h"

namespace editing {

// How the other rows relate to the current task, for the colours of the task
// grid's column 0 (active link classes only).
struct RelationLists {
  std::vector<int> precedentLinks;  // links whose dependent is the task
  std::vector<int> allPredecessors;
  std::vector<int> directDependents;
  std::vector<int> allSuccessors;
};

// The relation lists of `task`; the window builds them after each precedence
// refresh, once the plan is calculated.
RelationLists BuildRelationLists(const model::ProjectData& plan, int task);

}  // namespace editing
