#pragma once
#include "model/project_data.h"
#include "schedule/day_ranks.h"
#include "schedule/run_index.h"

namespace schedule {

// Each row's early dates before any link moved them.
struct EarlyStartValues {
  const dates::DayNumber* earlyStart;  // by row
  const dates::DayNumber* earlyFinish;
};

// The forward sweeps' early dates and status numbers in one pass, each row after
// all its precedents. Early dates only ever rise, by rules that never give a lower
// date for a higher input, so one pass in link order ends where the sweeps end;
// that holds while no working-day walk reaches 2100, where the day operations
// switch to calendar days. Sets the governing links as GoverningLinksFromFinalDates
// does. Returns false, with the dates part-way, when the links form a circle or a
// walk reached that far: the sweeps must then run instead.
bool ForwardInOneOrder(model::ProjectData& plan, const RunIndex& index, const DayRanks& days,
                       const EarlyStartValues& start);

// The governing link of every row, read from the final early dates: the row's
// links are taken in the order the sweeps meet them (precedent rows in row order,
// each one's links in link order), applied to the row's start values with each
// precedent's final dates, and the last link that raises its early start or
// finish governs. So the governing link is always one whose relation gives the
// row its final dates, and no sweep order of the rows changes which.
void GoverningLinksFromFinalDates(model::ProjectData& plan, const RunIndex& index, const DayRanks& days,
                                  const EarlyStartValues& start);

}  // namespace schedule
