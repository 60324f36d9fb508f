#pragma once
#include <cstdint>

#include "model/project_data.h"

namespace model {

// Queries over the plan's links. Each fills the named working list of the plan
// (count in slot 0, entries from 1) and also returns nothing else: callers read
// the list. `allLinkClasses` makes a query follow links of every class; the
// dependent, finish-dependent and find-link queries never do.

// precedentLinks: the active links whose dependent is `task`, in link order.
void QueryPrecedentLinks(ProjectData& plan, int task, bool allLinkClasses = false);
// directDependents: the dependent of each active link whose precedent is `task`.
void QueryDependents(ProjectData& plan, int task);
// finishDependents: as directDependents, only links with a finish-to-start or
// finish-to-finish relation in use.
void QueryFinishDependents(ProjectData& plan, int task);
// allPredecessors / allSuccessors: every task from which `task` can be reached
// (or which can be reached from it). A task on a circle appears in its own list.
void QueryAllPredecessors(ProjectData& plan, int task, bool allLinkClasses = false);
void QueryAllSuccessors(ProjectData& plan, int task, bool allLinkClasses = false);

// The first active link with this dependent and precedent, or 0.
int FindLink(const ProjectData& plan, int dependent, int precedent);

bool InAllPredecessors(const ProjectData& plan, int task);
bool InAllSuccessors(const ProjectData& plan, int task);

// Whether a link from `precedent` to `dependent` would close a circle
// (following links of every class). Rebuilds allSuccessors of `dependent`.
bool WouldCloseCircle(ProjectData& plan, int precedent, int dependent);
// The same question asked from the other end: `dependent` among the
// predecessors of `precedent`. Rebuilds allPredecessors of `precedent`.
bool WouldCloseCircleFromPrecedent(ProjectData& plan, int precedent, int dependent);

}  // namespace model
