#pragma once
#include "dates/day_number.h"

namespace dates {

// Today's date from the system clock, in local time.
DayNumber TodayFromSystemClock();

}  // namespace dates
