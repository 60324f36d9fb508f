#pragma once
#include "model/project_data.h"

namespace editing {

// The groups the fields of a plan fall into, so that a view can tell whether a change
// concerns it. src/editing/plan_fields.h gives every field its group.
enum class PlanGroup : unsigned {
  Rows = 1,          // the tasks as typed: names, durations, flags, codes, notes, fixed dates, progress
  Dates = 2,         // what the calculation works out: dates, float, criticality, levels, costs, totals
  Links = 4,         // the links, and which classes of them are active
  Resources = 8,     // the master list and the assignments
  ViewOptions = 16,  // scales, hidden link classes, PERT placement, emphasis, the options saved with the plan
  Calendar = 32,     // the working days, the project start and the reporting date
  Details = 64,      // the project's names and the web page texts
  File = 128,        // the file name and the read-only name
  Pending = 256,     // a calculation asked for, a bulk update under way
  UndoChain = 512,   // the task spreads' own record of what they changed
};

// A set of groups: what changed between two states of a plan.
class PlanChanges {
 public:
  constexpr PlanChanges() = default;
  // Not explicit: one group is a set of one wherever a set is asked for.
  constexpr PlanChanges(PlanGroup group) : bits_(static_cast<unsigned>(group)) {}
  // Every group: what a plan replaced whole, or written outside any step, may have changed.
  static constexpr PlanChanges All() {
    PlanChanges all;
    all.bits_ = 2 * static_cast<unsigned>(PlanGroup::UndoChain) - 1;
    return all;
  }

  constexpr bool empty() const { return bits_ == 0; }
  // True when any of `groups` is among these.
  constexpr bool any(PlanChanges groups) const { return (bits_ & groups.bits_) != 0; }
  constexpr PlanChanges& operator|=(PlanChanges other) {
    bits_ |= other.bits_;
    return *this;
  }
  friend constexpr PlanChanges operator|(PlanChanges a, PlanChanges b) { return a |= b; }
  bool operator==(const PlanChanges&) const = default;
  constexpr unsigned bits() const { return bits_; }

 private:
  unsigned bits_ = 0;
};

constexpr PlanChanges operator|(PlanGroup a, PlanGroup b) { return PlanChanges(a) | b; }

// The groups in which `after` differs from `before`; empty exactly when the plans are equal.
PlanChanges ChangedGroups(const model::ProjectData& before, const model::ProjectData& after);

}  // namespace editing
