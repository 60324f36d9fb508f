#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "editing/column_change.h"
#include "editing/plan_changes.h"
#include "model/project_data.h"

namespace editing {

// The difference between two states of a plan, for undo and redo: it restores
// every field exactly while keeping only what changed. Per field it keeps the
// changed range of cells, as a one-place shift (a row inserted, deleted or
// moved), one offset added to some cells (rows renumbered), the changed cells,
// or the whole range, whichever is smallest.
//
// Contract for a plan that has moved on in cells the delta does not cover (the
// calculation rewrites its columns after an undo or redo): undo and redo write
// only the cells the delta covers, and leave every other cell as it is. A
// covered cell gets its stored value, or, inside a shifted or offset range, the
// plan's own cell moved or offset; so covered cells come out exactly as in
// `before` (undo) or `after` (redo) when they were as in `after` or `before`.
class PlanDelta {
 public:
  static PlanDelta Between(const model::ProjectData& before, const model::ProjectData& after);

  bool empty() const;
  // The groups of the fields it changes: what undoing or redoing it can change.
  PlanChanges groups() const { return groups_; }
  void undo(model::ProjectData& plan) const;  // after -> before
  void redo(model::ProjectData& plan) const;  // before -> after

  // Heap and inline bytes held, for the memory figure of the undo stack.
  size_t bytes() const;

  // One delta equal to `first` followed by `second` (keystrokes merged into one
  // step). `current` is the plan after both, as `second` left it.
  static PlanDelta Compose(const PlanDelta& first, const PlanDelta& second, const model::ProjectData& current);

  // The same changes kept the same way.
  bool operator==(const PlanDelta&) const = default;

 private:
  template <typename T>
  using Changes = std::vector<delta::ColumnChange<T>>;

  template <typename T>
  Changes<T>& changesOf() {
    return std::get<Changes<T>>(changes_);
  }
  template <typename T>
  const Changes<T>& changesOf() const {
    return std::get<Changes<T>>(changes_);
  }
  template <typename T>
  const delta::ColumnChange<T>* find(uint16_t field) const;
  template <bool Forward>
  void apply(model::ProjectData& plan) const;
  void shrink();

  // Sorted by field within each type.
  std::tuple<Changes<std::string>, Changes<int64_t>, Changes<int32_t>, Changes<uint32_t>, Changes<int8_t>,
             Changes<uint8_t>>
      changes_;
  PlanChanges groups_;
};

}  // namespace editing
