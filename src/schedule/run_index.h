#pragma once
#include <cstdint>
#include <vector>

#include "model/project_data.h"

namespace schedule {

// Per-run lookups built once from the links and assignments, so the sweeps
// never scan the whole link table. Only active links whose two ends are rows
// of the plan take part; a link pointing outside the rows (a link still being
// added, or a damaged file) has no effect on any date.
//
// A link on a group row applies to the group's tasks (the ordinary rows below
// it, down to the next group row of the same or a higher level): a link into a
// group holds back each of its tasks, a link out of a group waits for every one
// of them. The entries name those tasks and the group link itself, so the link
// table stays as the plan has it. A link between a group and a row inside it
// has no effect, as it could only hold a task back by itself.
class RunIndex {
 public:
  struct DependentEntry {
    int32_t dependent;
    // The link whose relations apply: for two tasks, the first active link
    // between them, which governs the pair; otherwise the group link itself.
    int32_t link;
  };
  struct PrecedentEntry {
    int32_t precedent;
    int32_t link;
  };

  // Builds the lookups, unless the links, groups and assignments are those of the
  // last build (an edit of durations or dates changes none of them).
  void Build(const model::ProjectData& plan);

  // Entries of the dependent query of a task, in link order.
  const DependentEntry* DependentsBegin(int task) const { return dependents_.data() + dependentStart_[task]; }
  const DependentEntry* DependentsEnd(int task) const { return dependents_.data() + dependentStart_[task + 1]; }
  // The precedent-link query of a task, in link order.
  const PrecedentEntry* PrecedentLinksBegin(int task) const { return precedentLinks_.data() + precedentStart_[task]; }
  const PrecedentEntry* PrecedentLinksEnd(int task) const { return precedentLinks_.data() + precedentStart_[task + 1]; }
  // The same links in the order the forward sweeps meet them: by precedent row,
  // then in each precedent's dependent-query order; between two tasks, the link
  // that governs the pair.
  const PrecedentEntry* SweepPrecedentsBegin(int task) const { return sweepPrecedents_.data() + precedentStart_[task]; }
  const PrecedentEntry* SweepPrecedentsEnd(int task) const {
    return sweepPrecedents_.data() + precedentStart_[task + 1];
  }
  bool HasPrecedents(int task) const { return precedentStart_[task + 1] > precedentStart_[task]; }
  bool HasFinishDependents(int task) const { return hasFinishDependents_[task] != 0; }
  // Assignment numbers of a task, in assignment order.
  const int32_t* AssignmentsBegin(int task) const { return assignments_.data() + assignmentStart_[task]; }
  const int32_t* AssignmentsEnd(int task) const { return assignments_.data() + assignmentStart_[task + 1]; }
  // Every row, each after all its precedents; empty when the links form a circle.
  const std::vector<int32_t>& TopologicalOrder() const { return topological_; }

 private:
  std::vector<DependentEntry> dependents_;
  std::vector<int32_t> dependentStart_;
  std::vector<PrecedentEntry> precedentLinks_;
  std::vector<PrecedentEntry> sweepPrecedents_;
  std::vector<int32_t> precedentStart_;
  std::vector<uint8_t> hasFinishDependents_;
  std::vector<int32_t> assignments_;
  std::vector<int32_t> assignmentStart_;
  std::vector<int32_t> topological_;
  std::vector<int32_t> groupEnd_;  // per group row, the first row after its tasks
  struct Pair {
    int32_t from, to, link;
  };
  std::vector<Pair> expanded_;
  std::vector<int32_t> slot_, governing_;
  struct Seen {
    int32_t dependent, link;  // per precedent row: the first link to that dependent
  };
  std::vector<Seen> firstSeen_;
  std::vector<int32_t> scratch_;  // counting space, reused by each step of Build
  std::vector<int32_t> inputs_;   // what the last build read
  bool SameInputsAsLastBuild(const model::ProjectData& plan);
};

// Whether link i is active with both ends rows of the plan.
inline bool LinkCounts(const model::ProjectData& plan, int link) {
  const int32_t p = plan.links.precedent[link];
  const int32_t d = plan.links.dependent[link];
  return p >= 1 && p <= plan.taskCount && d >= 1 && d <= plan.taskCount &&
         model::LinkIsActive(plan.links.linkClass[link], plan.linkSelectMask);
}

}  // namespace schedule
