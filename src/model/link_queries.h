#pragma once
#include <cstdint>
#include <vector>

#include "model/project_data.h"

namespace model {

// Queries over the plan's links; each returns its result and leaves the plan as
// it is. `allLinkClasses` makes a query follow links of every class; the
// dependent, finish-dependent and find-link queries never do.

// The active links whose dependent is `task`, in link order.
std::vector<int> PrecedentLinks(const ProjectData& plan, int task, bool allLinkClasses = false);
// The dependent of each active link whose precedent is `task`.
std::vector<int> DirectDependents(const ProjectData& plan, int task);
// As DirectDependents, only links with a finish-to-start or finish-to-finish
// relation in use.
std::vector<int> FinishDependents(const ProjectData& plan, int task);
// Every task from which `task` can be reached (or which can be reached from it).
// A task on a circle appears in its own list.
std::vector<int> AllPredecessors(const ProjectData& plan, int task, bool allLinkClasses = false);
std::vector<int> AllSuccessors(const ProjectData& plan, int task, bool allLinkClasses = false);

// The first active link with this dependent and precedent, or 0.
int FindLink(const ProjectData& plan, int dependent, int precedent);

bool ListContains(const std::vector<int>& list, int value);

// Whether a link from `precedent` to `dependent` would close a circle
// (following links of every class).
bool WouldCloseCircle(const ProjectData& plan, int precedent, int dependent);
// The same question asked from the other end: `dependent` among the
// predecessors of `precedent`.
bool WouldCloseCircleFromPrecedent(const ProjectData& plan, int precedent, int dependent);

// One circle of the links the calculation follows (active, both ends real
// rows): rows[k] is the precedent of links[k], whose dependent is rows[k + 1]
// (the last link leads back to rows[0]). The last link is the circle's
// highest-numbered link, most likely the one added last, so rows[0] is the task
// whose precedents to edit to break it. Empty when the links form no circle.
struct Circle {
  std::vector<int> rows;
  std::vector<int> links;
  bool empty() const { return rows.empty(); }
};
Circle FindCircle(const ProjectData& plan);

}  // namespace model
