#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "dates/day_number.h"
#include "dates/working_day_store.h"

namespace model {

struct ProjectData;

// What a plan holds of each number. Every way in (open, imports, edits) keeps to these, so
// the calculation and the charts never meet a value whose day arithmetic leaves 32 bits.
constexpr int32_t MaxDuration = 36500;  // a hundred years of days
// A lag in use lies from -MaxLag (working days) to MaxLag (calendar days); below is unused.
constexpr int32_t MaxLag = 65534;
// Dates a plan keeps (the project start, fixed dates) lie within the working-day calendar.
constexpr dates::DayNumber FirstPlanDay = dates::WorkingDayStore::CalendarBaseDay;
constexpr dates::DayNumber LastPlanDay = dates::WorkingDayStore::LastConsultedDay;
constexpr const char* PlanDaysText = "24 December 1899 to 7 January 2100";
// A fixed date may also be one the calculation gave (ticking "Fixed Finish" takes the early
// finish), which can lie past the calendar by every duration and lag of a full plan; the day
// arithmetic has room for twice that.
constexpr dates::DayNumber LastReachableDay = LastPlanDay + 1000 * MaxDuration + 2000 * MaxLag;
// Pixels per day of the Gantt chart and the PERT chart's scale.
constexpr int32_t MaxGanttScale = 1000;
constexpr int32_t MaxPertScale = 500;

inline bool DurationInBounds(int64_t days) { return days >= 0 && days <= MaxDuration; }
inline bool PlanDayInBounds(int64_t day) { return day >= FirstPlanDay && day <= LastPlanDay; }

// "36,500": numbers in messages about bounds are grouped as people write them.
std::string GroupedNumber(int64_t value);

// A duration read from outside: a negative one counts its size in working days, as the
// calculation has always taken it, so it becomes that size with the all-days flag
// cleared; above MaxDuration it is held there. `note` tells what changed, empty when
// nothing did; `what` opens it ("Task row 4: the duration") and `shown`, when given, is
// the value as the source wrote it.
int32_t BoundDuration(int64_t days, uint32_t& flags, const std::string& what, std::string& note,
                      const std::string& shown = {});

// A lag in use beyond MaxLag either way is held at its bound; an unused one stays.
int32_t BoundLag(int32_t lag, const std::string& what, std::string& note);

// Brings every value of the plan that lies outside its bounds back within them (durations,
// lags, the project start, fixed dates of constrained tasks, the saved chart scales) and
// returns one line per value changed, naming the field and the row.
std::vector<std::string> BringIntoBounds(ProjectData& plan);

// `opening` and the lines below it; a source wrong throughout names the first dozen.
std::string BoundsMessage(const std::string& opening, const std::vector<std::string>& notes);

}  // namespace model
