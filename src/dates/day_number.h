#pragma once
#include <cstdint>

namespace dates {

// Julian Day Number of a Gregorian date; 1 January 2000 is 2451545.
using DayNumber = int32_t;

constexpr DayNumber NoDate = 0;
constexpr DayNumber OpenDate = 2147483647;

inline bool IsReservedDay(DayNumber d) { return d == NoDate || d == OpenDate; }

struct CivilDate {
  int day = 0;
  int month = 0;
  int year = 0;
};

// Inputs are not validated: callers pass real dates.
DayNumber DateToDayNumber(int day, int month, int year);
CivilDate CivilFromDayNumber(DayNumber d);
int DayOfMonth(DayNumber d);
int MonthOfDay(DayNumber d);
int YearOfDay(DayNumber d);
// 1 = Sunday .. 7 = Saturday.
int WeekdayOf(DayNumber d);
int DaysInMonth(int month, int year);

}  // namespace dates
