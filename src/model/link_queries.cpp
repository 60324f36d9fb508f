#include "model/link_queries.h"

#include <algorithm>

namespace model {
namespace {

// With a select mask of 0x01, a link of class 0x04 is skipped unless allLinkClasses is set; class
// 0 passes under any mask.
bool Active(const ProjectData& plan, int link, bool allLinkClasses) {
  return allLinkClasses || LinkIsActive(plan.links.linkClass[link], plan.linkSelectMask);
}

// The clamp keeps every row index inside the link columns even if the count is out of range; a
// negative count means no links.
int LinkRows(const ProjectData& plan) { return std::clamp<int32_t>(plan.linkCount, 0, MaxLinks); }

// A full list keeps its first entries; the tables cannot hold more distinct rows.
void Append(std::vector<int>& list, int value, size_t capacity) {
  if (list.size() < capacity) list.push_back(value);
}

// Breadth-first rounds over the links; `from` is the column followed back to
// the task already listed, `to` the column appended. Each listed row is expanded
// through its own links, in link order, found by one bucketing of the links.
std::vector<int> Reach(const ProjectData& plan, int task, bool allLinkClasses, const LinkTable::Column<int32_t>& from,
                       const LinkTable::Column<int32_t>& to) {
  std::vector<int> list;
  const int count = LinkRows(plan);
  const auto inTable = [](int32_t row) { return row >= 0 && row <= MaxTasks; };
  // The active links leaving each row: links[first[row]] up to links[first[row + 1]].
  std::vector<int> first(MaxTasks + 2, 0);
  for (int i = 1; i <= count; ++i)
    if (inTable(from[i]) && Active(plan, i, allLinkClasses)) ++first[from[i] + 1];
  for (int row = 0; row <= MaxTasks; ++row) first[row + 1] += first[row];
  std::vector<int> links(static_cast<size_t>(first[MaxTasks + 1]));
  {
    std::vector<int> next(first.begin(), first.end() - 1);
    for (int i = 1; i <= count; ++i)
      if (inTable(from[i]) && Active(plan, i, allLinkClasses)) links[next[from[i]]++] = i;
  }
  std::vector<uint8_t> listed(MaxTasks + 2, 0);
  const auto mark = [&](int32_t row) {
    if (inTable(row)) listed[row] = 1;
  };
  const auto isListed = [&](int32_t row) { return inTable(row) && listed[row] != 0; };
  // Appends the rows the links leaving `row` reach, in link order; the task's own are
  // taken whether listed or not. A row outside the table is looked for link by link.
  const auto expand = [&](int32_t row, bool skipListed) {
    const auto take = [&](int link) {
      if (skipListed && isListed(to[link])) return;
      Append(list, to[link], MaxTasks);
      mark(to[link]);
    };
    if (inTable(row)) {
      for (int j = first[row]; j < first[row + 1]; ++j) take(links[j]);
      return;
    }
    for (int i = 1; i <= count; ++i)
      if (from[i] == row && Active(plan, i, allLinkClasses)) take(i);
  };
  expand(task, false);
  size_t roundStart = 0;
  size_t roundEnd = list.size();
  while (roundStart < roundEnd) {
    for (size_t e = roundStart; e < roundEnd; ++e)
      if (list[e] != task) expand(list[e], true);  // the list is never expanded from the task itself
    roundStart = roundEnd;
    roundEnd = list.size();
  }
  return list;
}

}  // namespace

// Returns link row numbers, not task numbers, so the caller can read the lags and class of each
// link.
std::vector<int> PrecedentLinks(const ProjectData& plan, int task, bool allLinkClasses) {
  std::vector<int> list;
  const int count = LinkRows(plan);
  for (int i = 1; i <= count; ++i) {
    if (plan.links.dependent[i] == task && Active(plan, i, allLinkClasses)) Append(list, i, MaxLinks);
  }
  return list;
}

// Parallel links to the same dependent repeat it in the result.
std::vector<int> DirectDependents(const ProjectData& plan, int task) {
  std::vector<int> list;
  const int count = LinkRows(plan);
  for (int i = 1; i <= count; ++i) {
    if (plan.links.precedent[i] == task && Active(plan, i, false)) Append(list, plan.links.dependent[i], MaxTasks);
  }
  return list;
}

std::vector<int> FinishDependents(const ProjectData& plan, int task) {
  std::vector<int> list;
  const int count = LinkRows(plan);
  for (int i = 1; i <= count; ++i) {
    // A lag of 0 is a relation in use; only values at or below -65535 are not. A link with just a
    // start-to-start relation is left out.
    if (plan.links.precedent[i] == task && Active(plan, i, false) &&
        (LagInUse(plan.links.lagFS[i]) || LagInUse(plan.links.lagFF[i]))) {
      Append(list, plan.links.dependent[i], MaxTasks);
    }
  }
  return list;
}

// Starting at the dependent column and collecting precedents walks the links backwards;
// AllSuccessors swaps the two columns.
std::vector<int> AllPredecessors(const ProjectData& plan, int task, bool allLinkClasses) {
  return Reach(plan, task, allLinkClasses, plan.links.dependent, plan.links.precedent);
}

std::vector<int> AllSuccessors(const ProjectData& plan, int task, bool allLinkClasses) {
  return Reach(plan, task, allLinkClasses, plan.links.precedent, plan.links.dependent);
}

int FindLink(const ProjectData& plan, int dependent, int precedent) {
  const int count = LinkRows(plan);
  for (int i = 1; i <= count; ++i) {
    if (plan.links.dependent[i] == dependent && plan.links.precedent[i] == precedent && Active(plan, i, false)) {
      return i;
    }
  }
  // Link rows start at 1, so 0 cannot be mistaken for a match.
  return 0;
}

bool ListContains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool WouldCloseCircle(const ProjectData& plan, int precedent, int dependent) {
  // A self-link needs its own test, because the search lists the starting task only if existing
  // links lead back to it.
  if (precedent == dependent) return true;
  // With links 1-2 and 2-3, a new link from 3 to 1 closes a circle: the successors of 1 are 2 and
  // 3, and 3 is the proposed precedent.
  return ListContains(AllSuccessors(plan, dependent, true), precedent);
}

bool WouldCloseCircleFromPrecedent(const ProjectData& plan, int precedent, int dependent) {
  if (precedent == dependent) return true;
  return ListContains(AllPredecessors(plan, precedent, true), dependent);
}

Circle FindCircle(const ProjectData& plan) {
  const int rows = std::clamp<int32_t>(plan.taskCount, 0, MaxTasks);
  const int count = LinkRows(plan);
  // The links leaving each row, in link order.
  std::vector<std::vector<int>> out(rows + 1);
  for (int i = 1; i <= count; ++i) {
    const int p = plan.links.precedent[i];
    const int d = plan.links.dependent[i];
    // Both ends index the per-row vectors below, so a link with an end outside 1..rows must be
    // dropped here.
    if (p >= 1 && p <= rows && d >= 1 && d <= rows && Active(plan, i, false)) out[p].push_back(i);
  }
  // Depth-first, without recursion: a link back to a row still on the path closes a circle.
  enum : uint8_t { Unseen, OnPath, Done };
  std::vector<uint8_t> state(rows + 1, Unseen);
  std::vector<int> pathRows;
  std::vector<int> pathLinks;  // pathLinks[k] leads from pathRows[k] to pathRows[k + 1]
  std::vector<size_t> next;    // the next link to follow from each row on the path
  // Each unseen row starts a walk of its own, so circles in unconnected parts of the plan are
  // found too.
  for (int start = 1; start <= rows; ++start) {
    if (state[start] != Unseen) continue;
    pathRows.assign(1, start);
    next.assign(1, 0);
    pathLinks.clear();
    state[start] = OnPath;
    while (!pathRows.empty()) {
      const int row = pathRows.back();
      // Every link of this row has been followed without closing a circle, so it is Done and need
      // not be walked again.
      if (next.back() == out[row].size()) {
        state[row] = Done;
        pathRows.pop_back();
        next.pop_back();
        // The starting row was not reached through a link, so pathLinks is one shorter than
        // pathRows and is already empty when that row is popped.
        if (!pathLinks.empty()) pathLinks.pop_back();
        continue;
      }
      // The position advances before descending, so the row resumes with its following link when
      // the walk returns to it.
      const int link = out[row][next.back()++];
      const int d = plan.links.dependent[link];
      if (state[d] == Unseen) {
        state[d] = OnPath;
        pathRows.push_back(d);
        pathLinks.push_back(link);
        next.push_back(0);
        continue;
      }
      // A Done row only joins two branches; no circle passes through it.
      if (state[d] != OnPath) continue;
      Circle circle;
      // Rows before d merely led to the circle and are not part of it.
      const auto from = std::find(pathRows.begin(), pathRows.end(), d) - pathRows.begin();
      circle.rows.assign(pathRows.begin() + from, pathRows.end());
      circle.links.assign(pathLinks.begin() + from, pathLinks.end());
      circle.links.push_back(link);
      // Turn it so that its highest-numbered link comes last.
      const auto highest = std::max_element(circle.links.begin(), circle.links.end()) - circle.links.begin();
      // Rows 2,3,4 with links 5,9,7 become rows 4,2,3 with links 7,5,9. Both lists turn by the
      // same amount to stay paired; the remainder gives no turn when the highest link is already
      // last.
      std::rotate(circle.rows.begin(), circle.rows.begin() + (highest + 1) % circle.rows.size(), circle.rows.end());
      std::rotate(circle.links.begin(), circle.links.begin() + (highest + 1) % circle.links.size(), circle.links.end());
      return circle;
    }
  }
  return {};
}

}  // namespace model
