#pragma once
#include <array>
#include <pugixml.hpp>
#include <string>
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
// from it.
void WriteCalendar(pugi::xml_node calendars, const dates::WorkingDayStore& days, dates::DayNumber from,
                   dates::DayNumber to);

// Reads calendar `uid` of `calendars` (after its base calendar, when it has one)
// into `days`: its week over the whole store, then its exceptions. A calendar not
// of the format's form refuses the document (see mspdi_elements.h); what is passed
// over goes to `notes`. Returns false when the calendar does not exist.
bool ReadCalendar(pugi::xml_node calendars, long long uid, dates::WorkingDayStore& days,
                  std::vector<std::string>& notes);

}  // namespace exchange::mspdi
