#pragma once
#include <cstdint>
#include <vector>

#include "model/project_data.h"

namespace schedule {

// Per-run lookups built once from the links and assignments, so the sweeps
// never scan the whole link table. Only active links whose two ends are task
// rows of the plan take part; a link pointing outside the rows (a link still
// being added, or a damaged file) has no effect on any date.
class RunIndex {
 public:
  struct DependentEntry {
    int32_t dependent;
    int32_t link;  // the first active link for this pair, which governs it
  };

  void Build(const model::ProjectData& plan);

  // Entries of the dependent query of a task, in link order.
  const DependentEntry* DependentsBegin(int task) const { return dependents_.data() + dependentStart_[task]; }
  const DependentEntry* DependentsEnd(int task) const { return dependents_.data() + dependentStart_[task + 1]; }
  // The precedent-link query of a task, in link order.
  const int32_t* PrecedentLinksBegin(int task) const { return precedentLinks_.data() + precedentStart_[task]; }
  const int32_t* PrecedentLinksEnd(int task) const { return precedentLinks_.data() + precedentStart_[task + 1]; }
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
  std::vector<int32_t> precedentLinks_;
  std::vector<int32_t> precedentStart_;
  std::vector<uint8_t> hasFinishDependents_;
  std::vector<int32_t> assignments_;
  std::vector<int32_t> assignmentStart_;
  std::vector<int32_t> topological_;
};

// Whether link i takes part in the calculation: active, with both ends task rows.
bool LinkCounts(const model::ProjectData& plan, int link);

}  // namespace schedule
