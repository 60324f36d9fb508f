#pragma once
#include "dates/working_day_store.h"
#include "model/project_data.h"

namespace schedule {

// A task's own duration counts working days unless the task counts all days.
inline dates::DayNumber AddDuration(const model::ProjectData& plan, dates::DayNumber d, int task) {
  return plan.workingDays.AddWorkingDays(d, plan.tasks.duration[task],
                                         (plan.tasks.flags[task] & model::FlagAllDays) != 0);
}
inline dates::DayNumber SubDuration(const model::ProjectData& plan, dates::DayNumber d, int task) {
  return plan.workingDays.SubtractWorkingDays(d, plan.tasks.duration[task],
                                              (plan.tasks.flags[task] & model::FlagAllDays) != 0);
}

// A lag of 0 or more counts calendar days; a negative one counts |lag| working days.
inline dates::DayNumber AddLag(const dates::WorkingDayStore& days, dates::DayNumber d, int32_t lag) {
  return lag >= 0 ? days.AddWorkingDays(d, lag, true) : days.AddWorkingDays(d, -lag, false);
}
inline dates::DayNumber SubLag(const dates::WorkingDayStore& days, dates::DayNumber d, int32_t lag) {
  return lag >= 0 ? days.SubtractWorkingDays(d, lag, true) : days.SubtractWorkingDays(d, -lag, false);
}

// The first working day on or after d (days outside the store count as working).
inline dates::DayNumber FirstWorkingDayFrom(const dates::WorkingDayStore& days, dates::DayNumber d) {
  while (!days.IsWorkingDay(d)) ++d;
  return d;
}

}  // namespace schedule
