/*
 * Records the difference between two plan states as changes per field and plays them back in
 * either direction. A field is known only by its place in the order of VisitPlanFields, so
 * comparing, applying and composing must all count fields alike. Each change goes into the list
 * for its cell type, and its group joins the set at the same moment.
 */
#include "editing/plan_delta.h"

#include "editing/plan_fields.h"

namespace editing {

using delta::ColumnChange;
using delta::ColumnOf;

template <typename T>
const ColumnChange<T>* PlanDelta::find(uint16_t field) const {
  // Field numbers run across all cell types, so a number missing from this list means that the
  // field did not change.
  for (const auto& change : changesOf<T>()) {
    if (change.field == field) return &change;
  }
  return nullptr;
}

PlanDelta PlanDelta::Between(const model::ProjectData& before, const model::ProjectData& after) {
  PlanDelta delta;
  uint16_t field = 0;
  VisitPlanFields(
      [&](PlanGroup group, const auto& old, const auto& now) {
        const auto oldColumn = ColumnOf(old);
        const auto newColumn = ColumnOf(now);
        using T = typename decltype(oldColumn)::value_type;
        if (auto change = ColumnChange<T>::Between(oldColumn, newColumn, field)) {
          delta.changesOf<T>().push_back(std::move(*change));
          delta.groups_ |= group;
        }
        // Unchanged fields count too: skipping one would shift the later numbers and apply changes
        // to the wrong field.
        ++field;
      },
      before, after);
  delta.shrink();
  return delta;
}

bool PlanDelta::empty() const {
  return std::apply([](const auto&... changes) { return (changes.empty() && ...); }, changes_);
}

template <bool Forward>
void PlanDelta::apply(model::ProjectData& plan) const {
  uint16_t field = 0;
  VisitPlanFields(
      [&](PlanGroup, auto& cells) {
        auto column = ColumnOf(cells);
        using T = typename decltype(column)::value_type;
        if (const auto* change = find<T>(field)) {
          if constexpr (Forward) {
            change->Redo(column);
          } else {
            change->Undo(column);
          }
        }
        ++field;
      },
      plan);
}

void PlanDelta::undo(model::ProjectData& plan) const { apply<false>(plan); }

void PlanDelta::redo(model::ProjectData& plan) const { apply<true>(plan); }

size_t PlanDelta::bytes() const {
  size_t total = sizeof(PlanDelta);
  std::apply(
      [&](const auto&... changes) {
        auto add = [&](const auto& list) {
          // Capacity rather than size, since spare slots take memory as well.
          total += list.capacity() * sizeof(typename std::decay_t<decltype(list)>::value_type);
          for (const auto& change : list) total += change.HeapBytes();
        };
        (add(changes), ...);
      },
      changes_);
  return total;
}

void PlanDelta::shrink() {
  std::apply([](auto&... changes) { (changes.shrink_to_fit(), ...); }, changes_);
}

PlanDelta PlanDelta::Compose(const PlanDelta& first, const PlanDelta& second, const model::ProjectData& current) {
  // Only the fields either delta touches are taken back to their first state
  // and compared again; a cell changed and changed back drops out.
  PlanDelta whole;
  uint16_t field = 0;
  VisitPlanFields(
      [&](PlanGroup group, const auto& cells) {
        const auto now = ColumnOf(cells);
        using T = typename decltype(now)::value_type;
        const auto* early = first.find<T>(field);
        const auto* late = second.find<T>(field);
        if (early || late) {
          std::vector<T> start;
          // Undo writes into the column it is given, so it works on a copy and `current` stays as
          // it is.
          start.reserve(now.size());
          for (int i = 0; i < now.size(); ++i) start.push_back(now.get(i));
          delta::CellColumn<T> startColumn{start.data(), now.size()};
          // The newer change comes off first: for a cell that went 1, 2, 3, undoing `late` gives
          // 2, undoing `early` gives 1, and 1 to 3 is stored.
          if (late) late->Undo(startColumn);
          if (early) early->Undo(startColumn);
          if (auto change = ColumnChange<T>::Between(startColumn, now, field)) {
            whole.changesOf<T>().push_back(std::move(*change));
            // Taken from what remains, so a group whose changes cancel out is absent.
            whole.groups_ |= group;
          }
        }
        ++field;
      },
      current);
  whole.shrink();
  return whole;
}

}  // namespace editing
