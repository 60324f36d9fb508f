#include "schedule/run_index.h"

#include <algorithm>

namespace schedule {

namespace {

// Counting sort of (key, value) pairs into a start table, keeping input order per key.
template <typename T, typename KeyOf, typename ValueOf>
void Bucket(int rows, int count, KeyOf keyOf, ValueOf valueOf, std::vector<int32_t>& start, std::vector<T>& out,
            std::vector<int32_t>& fill) {
  start.assign(rows + 2, 0);
  for (int i = 1; i <= count; ++i) {
    const int key = keyOf(i);
    if (key > 0) ++start[key + 1];
  }
  for (int r = 1; r <= rows + 1; ++r) start[r] += start[r - 1];
  out.resize(start[rows + 1]);
  fill.assign(start.begin(), start.end());
  for (int i = 1; i <= count; ++i) {
    const int key = keyOf(i);
    if (key > 0) out[fill[key]++] = valueOf(i);
  }
}

}  // namespace

// Compares and records in one pass, so a changed plan costs no second one.
bool RunIndex::SameInputsAsLastBuild(const model::ProjectData& plan) {
  const int rows = std::clamp<int32_t>(plan.taskCount, 0, model::MaxTasks);
  const int linkCount = std::clamp<int32_t>(plan.linkCount, 0, model::MaxLinks);
  const int assignmentCount = std::clamp<int32_t>(plan.assignmentCount, 0, model::MaxAssignments);
  const size_t size = 4 + 4 * static_cast<size_t>(linkCount) + rows + 2 * static_cast<size_t>(assignmentCount);
  bool same = inputs_.size() == size;
  inputs_.resize(size);
  int32_t* in = inputs_.data();
  auto put = [&](int32_t v) {
    same &= *in == v;
    *in++ = v;
  };
  put(plan.taskCount);
  put(plan.linkCount);
  put(static_cast<int32_t>(plan.linkSelectMask));
  put(plan.assignmentCount);
  const auto& links = plan.links;
  for (int i = 1; i <= linkCount; ++i) {
    put(links.precedent[i]);
    put(links.dependent[i]);
    put(static_cast<int32_t>(links.linkClass[i]));
    put(model::LagInUse(links.lagFS[i]) || model::LagInUse(links.lagFF[i]));
  }
  for (int r = 1; r <= rows; ++r) put(model::HeaderLevel(plan.tasks.flags[r]));
  for (int a = 1; a <= assignmentCount; ++a) {
    put(plan.assignments.task[a]);
    put(plan.assignments.resource[a]);
  }
  return same;
}

void RunIndex::Build(const model::ProjectData& plan) {
  if (SameInputsAsLastBuild(plan)) return;
  const int rows = plan.taskCount;
  const int linkCount = std::clamp<int32_t>(plan.linkCount, 0, model::MaxLinks);
  const auto& links = plan.links;
  const auto& flags = plan.tasks.flags;

  // Where each group's tasks end: at the next group row of the same or a higher level.
  groupEnd_.assign(rows + 2, 0);
  int32_t nextAtLevel[4] = {0, rows + 1, rows + 1, rows + 1};
  for (int r = rows; r >= 1; --r) {
    const int level = model::HeaderLevel(flags[r]);
    if (level == 0) continue;
    groupEnd_[r] = *std::min_element(nextAtLevel + 1, nextAtLevel + level + 1);
    nextAtLevel[level] = r;
  }
  auto isGroup = [&](int r) { return groupEnd_[r] != 0; };
  auto within = [&](int group, int r) { return isGroup(group) && group <= r && r < groupEnd_[group]; };
  // The tasks a link end stands for, in row order.
  auto forTasks = [&](int r, auto&& f) {
    if (!isGroup(r)) return f(r);
    for (int s = r + 1; s < groupEnd_[r]; ++s)
      if (!isGroup(s)) f(s);
  };

  hasFinishDependents_.assign(rows + 2, 0);
  // Every pair of tasks a link joins, in link order; each group end stands for its tasks.
  expanded_.clear();
  for (int i = 1; i <= linkCount; ++i) {
    if (!LinkCounts(plan, i)) continue;
    const int p = links.precedent[i], d = links.dependent[i];
    if (within(p, d) || within(d, p)) continue;
    const bool finish = model::LagInUse(links.lagFS[i]) || model::LagInUse(links.lagFF[i]);
    if (!isGroup(p) && !isGroup(d)) {  // most links join two tasks
      hasFinishDependents_[p] |= finish;
      expanded_.push_back({p, d, i});
      continue;
    }
    forTasks(p, [&](int from) {
      if (finish) hasFinishDependents_[from] = 1;
      forTasks(d, [&](int to) { expanded_.push_back({from, to, i}); });
    });
  }

  // Counting sort into per-row buckets, keeping link order; `slot` receives each pair's place.
  auto bucket = [&](std::vector<int32_t>& start, auto keyOf, auto put) {
    start.assign(rows + 2, 0);
    for (const Pair& e : expanded_) ++start[keyOf(e) + 1];
    for (int r = 1; r <= rows + 1; ++r) start[r] += start[r - 1];
    scratch_.assign(start.begin(), start.end());
    for (size_t k = 0; k < expanded_.size(); ++k) put(k, scratch_[keyOf(expanded_[k])]++);
  };
  precedentLinks_.resize(expanded_.size());
  slot_.resize(expanded_.size());
  bucket(
      precedentStart_, [](const Pair& e) { return e.to; },
      [&](size_t k, int32_t at) {
        precedentLinks_[at] = PrecedentEntry{expanded_[k].from, expanded_[k].link};
        slot_[k] = at;
      });
  // Between two tasks the first active link joining them governs: the precedent
  // links of the dependent are in link order, so the first seen for a precedent wins.
  governing_.resize(expanded_.size());
  firstSeen_.assign(rows + 2, Seen{0, 0});
  for (int d = 1; d <= rows; ++d) {
    for (int32_t k = precedentStart_[d]; k < precedentStart_[d + 1]; ++k) {
      const int32_t link = precedentLinks_[k].link, p = precedentLinks_[k].precedent;
      governing_[k] = link;
      if (links.precedent[link] != p || links.dependent[link] != d) continue;  // a group link applies itself
      if (firstSeen_[p].dependent == d) governing_[k] = firstSeen_[p].link;
      else firstSeen_[p] = Seen{d, link};
    }
  }
  dependents_.resize(expanded_.size());
  bucket(
      dependentStart_, [](const Pair& e) { return e.from; },
      [&](size_t k, int32_t at) {
        dependents_[at] = DependentEntry{expanded_[k].to, governing_[slot_[k]]};
      });

  // Both queries hold the same entries, so the dependents regrouped by dependent fill the same slots.
  sweepPrecedents_.resize(precedentLinks_.size());
  scratch_.assign(precedentStart_.begin(), precedentStart_.end());
  for (int p = 1; p <= rows; ++p) {
    for (int32_t k = dependentStart_[p]; k < dependentStart_[p + 1]; ++k) {
      sweepPrecedents_[scratch_[dependents_[k].dependent]++] = PrecedentEntry{p, dependents_[k].link};
    }
  }

  // Kahn's order over the links that count.
  std::vector<int32_t>& waiting = scratch_;  // as large as the rows, after the step above
  for (int r = 1; r <= rows; ++r) waiting[r] = precedentStart_[r + 1] - precedentStart_[r];
  topological_.clear();
  topological_.reserve(rows);
  for (int r = 1; r <= rows; ++r)
    if (waiting[r] == 0) topological_.push_back(r);
  for (size_t k = 0; k < topological_.size(); ++k) {
    const int r = topological_[k];
    for (int32_t e = dependentStart_[r]; e < dependentStart_[r + 1]; ++e) {
      if (--waiting[dependents_[e].dependent] == 0) topological_.push_back(dependents_[e].dependent);
    }
  }
  if (static_cast<int>(topological_.size()) != rows) topological_.clear();

  const int assignmentCount = std::clamp<int32_t>(plan.assignmentCount, 0, model::MaxAssignments);
  Bucket(
      rows, assignmentCount,
      [&](int a) {
        const int32_t task = plan.assignments.task[a];
        const int32_t resource = plan.assignments.resource[a];
        return task >= 1 && task <= rows && resource >= 1 && resource <= model::MaxResources ? task : 0;
      },
      [](int a) { return static_cast<int32_t>(a); }, assignmentStart_, assignments_, scratch_);
}

}  // namespace schedule
