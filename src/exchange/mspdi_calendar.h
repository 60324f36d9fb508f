#pragma once
#include <array>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "dates/working_day_store.h"

// The plan's working days as one MSPDI base calendar, and back.
namespace exchange::mspdi {

constexpr int CalendarUid = 1;

// Index 0 is Sunday.
using Week = std::array<bool, 7>;

// The week that holds on most days from `from` to `to` (at least eight weeks).
Week StandardWeekOf(const dates::WorkingDayStore& days, dates::DayNumber from, dates::DayNumber to);

// Appends the calendar to `calendars`: the week, working 08:00-12:00 and
// 13:00-17:00, and as exceptions the runs of days from `from` to `to` that differ
// from it, both as week days of type 0 and as Exceptions.
void WriteCalendar(pugi::xml_node calendars, const dates::WorkingDayStore& days, dates::DayNumber from,
                   dates::DayNumber to);

// The working hours of each day of the week (index 0 Sunday), in minutes after
// midnight: where a day's work starts and where it ends.
struct DayHours {
  int start = 8 * 60;
  int end = 17 * 60;
};
using WeekHours = std::array<DayHours, 7>;

// The hours of calendar `uid` (or its base calendar's), day by day; a day without
// working times takes `fallback`.
WeekHours ReadWeekHours(pugi::xml_node calendars, long long uid, DayHours fallback);

// "08:00:00" or "08:00" as minutes after midnight.
std::optional<int> ParseTimeOfDay(std::string_view text);

// Reads calendar `uid` of `calendars` (after its base calendar, when it has one)
// into `days`: its week over the whole store, then its exceptions. A calendar not
// of the format's form refuses the document (see mspdi_elements.h); what is passed
// over goes to `notes`. Returns false when the calendar does not exist.
bool ReadCalendar(pugi::xml_node calendars, long long uid, dates::WorkingDayStore& days,
                  std::vector<std::string>& notes);

}  // namespace exchange::mspdi
