/*
 * Formats start-up milestones as one-line values and writes each under its own key, so a later
 * write of the same milestone replaces the earlier one.
 */
#include "app/startup_log.h"

#include <cstdio>

#include "files/profile_store.h"

namespace app {

std::string StartupLogValue(int ticks, std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  char when[64];
  // The asctime layout, spelled out: asctime itself is not reentrant.
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The day is padded with spaces and the time with zeros, as in "Sat Dec  4 06:05:09 2004".
  std::snprintf(when, sizeof when, "%.3s %.3s%3d %.2d:%.2d:%.2d %d", kDays[local.tm_wday], kMonths[local.tm_mon],
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, 1900 + local.tm_year);
  return "Pulse " + std::to_string(ticks) + ", " + when;
}

void StartupLog::Write(const std::string& milestone, int ticks, std::time_t now) const {
  // An empty path turns the log off.
  if (path_.empty()) return;
  files::ProfileStore(path_).WriteString("TestLog", milestone, StartupLogValue(ticks, now));
}

}  // namespace app
