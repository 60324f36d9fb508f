/*
 * Turns the system clock's local date into a day number by way of DateToDayNumber.
 */
#include "dates/system_today.h"

#include <ctime>

namespace dates {

DayNumber TodayFromSystemClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DateToDayNumber(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

}  // namespace dates
