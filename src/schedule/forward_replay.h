#pragma once
#include "model/project_data.h"
#include "schedule/day_ranks.h"
#include "schedule/run_index.h"

namespace schedule {

// The forward sweeps' results without running the sweeps.
//
// Early dates and status numbers only ever rise, by rules that never give a
// lower date for a higher input, so they end where one pass in link order
// ends. The governing link is the link of the last raise, which depends on the
// order the sweeps raise things in: it is the raise at which the row first
// holds its final dates. When that happens is worked out from when each
// precedent first reaches the value needed ("first time at least"), following
// the sweeps' row order, instead of replaying every intermediate raise.
//
// Returns false, with the dates part-way, when that reasoning does not hold:
// the links form a circle, a row starts with no early start, a working-day
// count reaches into 2100, where the day operations switch to calendar days,
// or the rows need so many distinct goals that the sweeps would cost less.
// The sweeps must then run instead.
bool ForwardInOneOrder(model::ProjectData& plan, const RunIndex& index, const DayRanks& days);

}  // namespace schedule
