#pragma once
#include "model/project_data.h"
#include "schedule/run_index.h"

namespace schedule {

struct SweepOutcome {
  bool settled = true;
  int sweeps = 0;
  int unsettledRow = 0;  // a row still changing when the cap was reached
};

// The forward sweeps: raise early dates and status numbers along the active
// links until nothing moves. Only rows whose early dates or status number
// changed since they were last processed are visited, in row order, which
// gives exactly the results of visiting every row in every sweep.
SweepOutcome ForwardSweeps(model::ProjectData& plan, const RunIndex& index);

// The backward sweeps: lower late dates along the precedent links.
SweepOutcome BackwardSweeps(model::ProjectData& plan, const RunIndex& index);

// A settled network needs at most one sweep more than its longest chain.
inline int SweepCap(const model::ProjectData& plan) { return plan.taskCount + 2; }

}  // namespace schedule
