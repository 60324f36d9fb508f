#pragma once
#include "model/project_data.h"
#include "schedule/day_ranks.h"

namespace schedule {

// A task's own duration counts working days unless the task counts all days.
inline dates::DayNumber AddDuration(const DayRanks& days, const model::ProjectData& plan, dates::DayNumber d,
                                    int task) {
  return days.AddWorkingDays(d, plan.tasks.duration[task], (plan.tasks.flags[task] & model::FlagAllDays) != 0);
}
inline dates::DayNumber SubDuration(const DayRanks& days, const model::ProjectData& plan, dates::DayNumber d,
                                    int task) {
  return days.SubtractWorkingDays(d, plan.tasks.duration[task], (plan.tasks.flags[task] & model::FlagAllDays) != 0);
}

// The first working day on or after d (days outside the store count as working).
inline dates::DayNumber FirstWorkingDayFrom(const DayRanks& days, dates::DayNumber d) {
  while (!days.IsWorkingDay(d)) ++d;
  return d;
}

}  // namespace schedule
