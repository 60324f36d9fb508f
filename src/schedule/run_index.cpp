/*
 * Groups links by dependent, links by precedent and assignments by task into flat arrays, each
 * with a table of where a row's entries start. Build makes the precedent table first, because the
 * dependent entries look up their governing link in it, and the row order then needs both. Links
 * that do not count are left out throughout. The index is a snapshot: after a change to links or
 * assignments it must be built again.
 */
#include "schedule/run_index.h"

#include <algorithm>

namespace schedule {

bool LinkCounts(const model::ProjectData& plan, int link) {
  const int32_t p = plan.links.precedent[link];
  const int32_t d = plan.links.dependent[link];
  // The range tests also make p and d usable as row subscripts in Build.
  return p >= 1 && p <= plan.taskCount && d >= 1 && d <= plan.taskCount &&
         model::LinkIsActive(plan.links.linkClass[link], plan.linkSelectMask);
}

namespace {

// Counting sort of (key, value) pairs into a start table, keeping input order per key.
template <typename T, typename KeyOf, typename ValueOf>
void Bucket(int rows, int count, KeyOf keyOf, ValueOf valueOf, std::vector<int32_t>& start, std::vector<T>& out) {
  start.assign(rows + 2, 0);
  for (int i = 1; i <= count; ++i) {
    const int key = keyOf(i);
    // Counting one slot up makes start[r] the beginning and start[r + 1] the end of row r after
    // the summing. Keys 2, 1, 2 over two rows give start 0, 0, 1, 3. Key 0 drops the item.
    if (key > 0) ++start[key + 1];
  }
  for (int r = 1; r <= rows + 1; ++r) start[r] += start[r - 1];
  out.resize(start[rows + 1]);
  // A separate write position per key, so that start itself stays intact for the lookups.
  std::vector<int32_t> fill(start.begin(), start.end());
  for (int i = 1; i <= count; ++i) {
    const int key = keyOf(i);
    if (key > 0) out[fill[key]++] = valueOf(i);
  }
}

}  // namespace

void RunIndex::Build(const model::ProjectData& plan) {
  const int rows = plan.taskCount;
  const int linkCount = std::clamp<int32_t>(plan.linkCount, 0, model::MaxLinks);
  const auto& links = plan.links;

  std::vector<uint8_t> counts(linkCount + 1, 0);
  for (int i = 1; i <= linkCount; ++i) counts[i] = LinkCounts(plan, i) ? 1 : 0;

  Bucket(
      rows, linkCount, [&](int i) { return counts[i] ? links.dependent[i] : 0; },
      [](int i) { return static_cast<int32_t>(i); }, precedentStart_, precedentLinks_);

  // The governing link of a pair is the first active link joining it: the
  // precedent links of the dependent are in link order, so the first match wins.
  auto firstLinkOfPair = [&](int dependent, int precedent) {
    for (int32_t k = precedentStart_[dependent]; k < precedentStart_[dependent + 1]; ++k) {
      if (links.precedent[precedentLinks_[k]] == precedent) return precedentLinks_[k];
    }
    return int32_t{0};
  };
  Bucket(
      rows, linkCount, [&](int i) { return counts[i] ? links.precedent[i] : 0; },
      [&](int i) {
        // Two links joining the same pair give two entries, both naming the first link.
        return DependentEntry{links.dependent[i], firstLinkOfPair(links.dependent[i], links.precedent[i])};
      },
      dependentStart_, dependents_);

  hasFinishDependents_.assign(rows + 2, 0);
  for (int i = 1; i <= linkCount; ++i) {
    if (counts[i] && (model::LagInUse(links.lagFS[i]) || model::LagInUse(links.lagFF[i]))) {
      hasFinishDependents_[links.precedent[i]] = 1;
    }
  }

  // Kahn's order over the links that count.
  std::vector<int32_t> waiting(rows + 2, 0);
  // Counts links, not distinct precedents. Repeated pairs still come out even, because each has
  // its own dependent entry to count it down.
  for (int r = 1; r <= rows; ++r) waiting[r] = precedentStart_[r + 1] - precedentStart_[r];
  topological_.clear();
  topological_.reserve(rows);
  for (int r = 1; r <= rows; ++r)
    if (waiting[r] == 0) topological_.push_back(r);
  // The list is queue and result at once: k reads it while freed rows are appended behind.
  for (size_t k = 0; k < topological_.size(); ++k) {
    const int r = topological_[k];
    for (int32_t e = dependentStart_[r]; e < dependentStart_[r + 1]; ++e) {
      if (--waiting[dependents_[e].dependent] == 0) topological_.push_back(dependents_[e].dependent);
    }
  }
  // Rows on a circle, or after one, never reach zero, so a short list means no valid order.
  if (static_cast<int>(topological_.size()) != rows) topological_.clear();

  const int assignmentCount = std::clamp<int32_t>(plan.assignmentCount, 0, model::MaxAssignments);
  Bucket(
      rows, assignmentCount,
      [&](int a) {
        const int32_t task = plan.assignments.task[a];
        const int32_t resource = plan.assignments.resource[a];
        // An assignment with either end out of range gets key 0 and is left out.
        return task >= 1 && task <= rows && resource >= 1 && resource <= model::MaxResources ? task : 0;
      },
      [](int a) { return static_cast<int32_t>(a); }, assignmentStart_, assignments_);
}

}  // namespace schedule
