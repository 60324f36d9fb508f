#include "model/link_queries.h"

#include <vector>

namespace model {
namespace {

bool Active(const ProjectData& plan, int link, bool allLinkClasses) {
  return allLinkClasses || LinkIsActive(plan.links.linkClass[link], plan.linkSelectMask);
}

template <size_t N>
void Append(std::array<int32_t, N>& list, int32_t value) {
  // A full list keeps its first entries; the tables cannot hold more distinct rows.
  if (list[0] + 1 < static_cast<int32_t>(N)) list[++list[0]] = value;
}

// Breadth-first rounds over the links; `from` is the column followed back to
// the task already listed, `to` the column appended.
void Reach(const ProjectData& plan, int task, bool allLinkClasses, const LinkTable::Column<int32_t>& from,
           const LinkTable::Column<int32_t>& to, CountedList<MaxTasks>& list) {
  list.fill(0);
  const int count = std::min<int32_t>(plan.linkCount, MaxLinks);
  std::vector<uint8_t> listed(MaxTasks + 2, 0);
  auto mark = [&](int32_t row) {
    if (row >= 0 && row <= MaxTasks) listed[row] = 1;
  };
  auto isListed = [&](int32_t row) { return row >= 0 && row <= MaxTasks ? listed[row] != 0 : false; };
  for (int i = 1; i <= count; ++i) {
    if (from[i] == task && Active(plan, i, allLinkClasses)) {
      Append(list, to[i]);
      mark(to[i]);
    }
  }
  int roundStart = 1;
  int roundEnd = list[0];
  while (roundStart <= roundEnd) {
    for (int e = roundStart; e <= roundEnd; ++e) {
      const int32_t entry = list[e];
      if (entry == task) continue;  // the list is never expanded from the task itself
      for (int k = 1; k <= count; ++k) {
        if (from[k] == entry && Active(plan, k, allLinkClasses) && !isListed(to[k])) {
          Append(list, to[k]);
          mark(to[k]);
        }
      }
    }
    roundStart = roundEnd + 1;
    roundEnd = list[0];
  }
}

}  // namespace

void QueryPrecedentLinks(ProjectData& plan, int task, bool allLinkClasses) {
  auto& list = plan.precedentLinks;
  list.fill(0);
  const int count = std::min<int32_t>(plan.linkCount, MaxLinks);
  for (int i = 1; i <= count; ++i) {
    if (plan.links.dependent[i] == task && Active(plan, i, allLinkClasses)) Append(list, i);
  }
}

void QueryDependents(ProjectData& plan, int task) {
  auto& list = plan.directDependents;
  list.fill(0);
  const int count = std::min<int32_t>(plan.linkCount, MaxLinks);
  for (int i = 1; i <= count; ++i) {
    if (plan.links.precedent[i] == task && Active(plan, i, false)) Append(list, plan.links.dependent[i]);
  }
}

void QueryFinishDependents(ProjectData& plan, int task) {
  auto& list = plan.finishDependents;
  list.fill(0);
  const int count = std::min<int32_t>(plan.linkCount, MaxLinks);
  for (int i = 1; i <= count; ++i) {
    if (plan.links.precedent[i] == task && Active(plan, i, false) &&
        (LagInUse(plan.links.lagFS[i]) || LagInUse(plan.links.lagFF[i]))) {
      Append(list, plan.links.dependent[i]);
    }
  }
}

void QueryAllPredecessors(ProjectData& plan, int task, bool allLinkClasses) {
  Reach(plan, task, allLinkClasses, plan.links.dependent, plan.links.precedent, plan.allPredecessors);
}

void QueryAllSuccessors(ProjectData& plan, int task, bool allLinkClasses) {
  Reach(plan, task, allLinkClasses, plan.links.precedent, plan.links.dependent, plan.allSuccessors);
}

int FindLink(const ProjectData& plan, int dependent, int precedent) {
  const int count = std::min<int32_t>(plan.linkCount, MaxLinks);
  for (int i = 1; i <= count; ++i) {
    if (plan.links.dependent[i] == dependent && plan.links.precedent[i] == precedent && Active(plan, i, false)) {
      return i;
    }
  }
  return 0;
}

bool InAllPredecessors(const ProjectData& plan, int task) {
  for (int i = 1; i <= plan.allPredecessors[0]; ++i) {
    if (plan.allPredecessors[i] == task) return true;
  }
  return false;
}

bool InAllSuccessors(const ProjectData& plan, int task) {
  for (int i = 1; i <= plan.allSuccessors[0]; ++i) {
    if (plan.allSuccessors[i] == task) return true;
  }
  return false;
}

bool WouldCloseCircle(ProjectData& plan, int precedent, int dependent) {
  if (precedent == dependent) return true;
  QueryAllSuccessors(plan, dependent, true);
  return InAllSuccessors(plan, precedent);
}

bool WouldCloseCircleFromPrecedent(ProjectData& plan, int precedent, int dependent) {
  if (precedent == dependent) return true;
  QueryAllPredecessors(plan, precedent, true);
  return InAllPredecessors(plan, dependent);
}

}  // namespace model
