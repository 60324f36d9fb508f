/*
 * Turns the plan's store of working days into one calendar element, and reads a calendar, with
 * those it builds on, back into a store. Writing first derives a standard week by majority, then
 * records the days that differ from it as runs. Reading layers the base calendar, the calendar's
 * own week and its exceptions into the same store, each overwriting the one before, so the order
 * decides the result. ReadWeekHours gets the hours separately and starts from the nearest calendar
 * instead. Malformed week days and exceptions met by ReadCalendar end the reading through Refuse,
 * which throws.
 */
#include "exchange/mspdi_calendar.h"

#include <algorithm>
#include <optional>

#include "exchange/mspdi_elements.h"
#include "exchange/mspdi_format.h"

namespace exchange::mspdi {
namespace {

using dates::DayNumber;
using dates::WorkingDayStore;

constexpr int MinWeeksSampled = 8;
// Shared by ReadOne and ReadWeekHours: the calendar asked for plus four levels of bases, five
// calendars at most. It also ends a chain of bases that leads back to itself.
constexpr int MaxBaseDepth = 4;
// Far more than any plan needs; every entry may span the whole store.
constexpr size_t MaxCalendarEntries = 5000;

int WeekIndex(DayNumber day) { return dates::WeekdayOf(day) - 1; }

void AddText(pugi::xml_node parent, const char* name, const std::string& text) {
  parent.append_child(name).text().set(text.c_str());
}

void AddWorkingTimes(pugi::xml_node weekDay) {
  pugi::xml_node times = weekDay.append_child("WorkingTimes");
  for (const auto& [from, to] : {std::pair{"08:00:00", "12:00:00"}, std::pair{"13:00:00", "17:00:00"}}) {
    pugi::xml_node time = times.append_child("WorkingTime");
    AddText(time, "FromTime", from);
    AddText(time, "ToTime", to);
  }
}

void AddPeriod(pugi::xml_node parent, DayNumber first, DayNumber last) {
  pugi::xml_node period = parent.append_child("TimePeriod");
  AddText(period, "FromDate", FormatDateTime({first, 0}));
  // The end is the last minute of the last day, because PeriodDays takes an end at 00:00 of a
  // later day as leaving that day out.
  AddText(period, "ToDate", FormatDateTime({last, 23 * 60 + 59}));
}

// Readers of the 2003 form take exceptions as week days of type 0.
void AddWeekDayException(pugi::xml_node weekDays, DayNumber first, DayNumber last, bool working) {
  pugi::xml_node day = weekDays.append_child("WeekDay");
  AddText(day, "DayType", "0");
  AddText(day, "DayWorking", working ? "1" : "0");
  AddPeriod(day, first, last);
  if (working) AddWorkingTimes(day);
}

// Readers of the 2007 form and later take them from Exceptions: one occurrence each,
// daily.
void AddException(pugi::xml_node exceptions, DayNumber first, DayNumber last, bool working) {
  pugi::xml_node exception = exceptions.append_child("Exception");
  AddText(exception, "EnteredByOccurrences", "0");
  AddPeriod(exception, first, last);
  AddText(exception, "Occurrences", "1");
  AddText(exception, "Name", working ? "Working time" : "Holiday");
  AddText(exception, "Type", "1");
  AddText(exception, "DayWorking", working ? "1" : "0");
  if (working) AddWorkingTimes(exception);
}

// Sets every day of the store from `from` to `to` (inclusive) that lies in it.
void SetRange(WorkingDayStore& days, DayNumber from, DayNumber to, bool working) {
  // Clamping bounds the loop by the store whatever dates a document gives; a range wholly outside
  // leaves `from` above `to`, and nothing is set.
  from = std::max(from, WorkingDayStore::CalendarBaseDay);
  to = std::min(to, WorkingDayStore::LastConsultedDay);
  for (DayNumber d = from; d <= to; ++d) days.SetWorkingDay(d, working);
}

// A TimePeriod's days: an end at midnight of a later day leaves that day out.
bool PeriodDays(pugi::xml_node period, DayNumber& first, DayNumber& last) {
  const auto from = ParseDateTime(period.child_value("FromDate"));
  const auto to = ParseDateTime(period.child_value("ToDate"));
  if (!from || !to || to->day < from->day) return false;
  first = from->day;
  // From the 3rd to the 5th at 00:00 gives days 3 and 4; to the 5th at 17:00 gives 3 to 5. An end
  // on the start's own day keeps that day even at midnight, so `last` never falls below `first`.
  last = to->day > from->day && to->minute == 0 ? to->day - 1 : to->day;
  return true;
}

bool ReadWorking(pugi::xml_node node, bool& working) {
  const auto flag = ParseFlag(node.child_value("DayWorking"));
  if (!flag) return false;
  working = *flag;
  return true;
}

pugi::xml_node CalendarOf(pugi::xml_node calendars, long long uid) {
  for (pugi::xml_node c : calendars.children("Calendar")) {
    if (ParseInteger(c.child_value("UID")) == uid) return c;
  }
  return {};
}

// The first start and the last end of a day's working times, if it has any.
std::optional<DayHours> HoursOf(pugi::xml_node day) {
  std::optional<DayHours> hours;
  for (pugi::xml_node time : day.child("WorkingTimes").children("WorkingTime")) {
    const auto from = ParseTimeOfDay(time.child_value("FromTime"));
    auto to = ParseTimeOfDay(time.child_value("ToTime"));
    if (!from || !to) continue;
    if (*to == 0) to = ElapsedMinutesPerDay;  // a period to midnight ends the day
    if (!hours) hours = DayHours{*from, *to};
    // Widening to the outer bounds drops the gaps: 08:00-12:00 and 13:00-17:00 give 480 to 1020,
    // in whatever order they come.
    hours->start = std::min(hours->start, *from);
    hours->end = std::max(hours->end, *to);
  }
  return hours;
}

bool ReadOne(pugi::xml_node calendars, long long uid, WorkingDayStore& days, std::vector<std::string>& notes,
             int depth) {
  const pugi::xml_node calendar = CalendarOf(calendars, uid);
  if (!calendar) return false;
  const std::string name = calendar.child_value("Name");
  const auto base = ParseInteger(calendar.child_value("BaseCalendarUID"));
  const auto isBase = ParseFlag(calendar.child_value("IsBaseCalendar"));
  // The base is read first so that this calendar's days overwrite it. A calendar flagged as a base
  // itself, a negative UID or a reference to itself ends the chain.
  if (base && *base != uid && *base >= 0 && !(isBase && *isBase)) {
    if (depth >= MaxBaseDepth) {
      notes.push_back("Calendar " + Quoted(name) + " builds on too many other calendars; only the nearest were read.");
    } else {
      // The result is ignored: a base that does not exist leaves the store as it was, and this
      // calendar is still read.
      ReadOne(calendars, *base, days, notes, depth + 1);
    }
  }

  // The week first, over the whole store; the exceptions then override it.
  std::array<std::optional<bool>, 7> week;
  struct Range {
    DayNumber first, last;
    bool working;
  };
  std::vector<Range> exceptions;
  size_t entries = 0;
  const auto countEntry = [&] {
    if (++entries <= MaxCalendarEntries) return;
    Refuse("Calendar " + Quoted(name) + " has more than " + std::to_string(MaxCalendarEntries) +
           " week days and exceptions, the most a plan's calendar is read with.");
  };
  for (pugi::xml_node day : calendar.child("WeekDays").children("WeekDay")) {
    countEntry();
    const auto type = ParseInteger(day.child_value("DayType"));
    bool working = false;
    if (!type || *type < 0 || *type > 7 || !ReadWorking(day, working)) {
      Refuse("Calendar " + Quoted(name) + " has a week day that is not of the form the format defines.");
    }
    // Types 1 to 7 are Sunday to Saturday, and a repeated type overwrites the earlier one. Type 0
    // is a dated exception and needs a period.
    if (*type >= 1) {
      week[*type - 1] = working;
      continue;
    }
    DayNumber first = 0, last = 0;
    if (!PeriodDays(day.child("TimePeriod"), first, last)) {
      Refuse("Calendar " + Quoted(name) + " has an exception without a valid period.");
    }
    exceptions.push_back({first, last, working});
  }
  // Writers give the same exceptions in both forms, so each form has the limit.
  entries = 0;
  for (pugi::xml_node exception : calendar.child("Exceptions").children("Exception")) {
    countEntry();
    const std::string what = exception.child_value("Name");
    const auto occurrences = ParseInteger(exception.child_value("Occurrences"));
    const auto type = ParseInteger(exception.child_value("Type"));
    DayNumber first = 0, last = 0;
    bool working = false;
    if (!PeriodDays(exception.child("TimePeriod"), first, last) || !ReadWorking(exception, working)) {
      Refuse("Calendar " + Quoted(name) + " has an exception " + Quoted(what) + " without a valid period.");
    }
    // A repeating exception names a pattern (every second Monday ...) that is not read.
    if (occurrences && *occurrences > 1 && type && *type != 1) {
      notes.push_back("Calendar " + Quoted(name) + ": the repeating exception " + Quoted(what) +
                      " was not carried over.");
      continue;
    }
    exceptions.push_back({first, last, working});
  }

  for (DayNumber d = WorkingDayStore::CalendarBaseDay; d <= WorkingDayStore::LastConsultedDay; ++d) {
    const auto& working = week[WeekIndex(d)];
    // A weekday without an entry is empty in `week`, so its days keep what the base calendar, or
    // the caller, put there.
    if (working) days.SetWorkingDay(d, *working);
  }
  // Applied in reading order, so where ranges overlap the later one wins; those from Exceptions
  // come after the week days of type 0.
  for (const Range& range : exceptions) SetRange(days, range.first, range.last, range.working);
  return true;
}

}  // namespace

Week StandardWeekOf(const WorkingDayStore& days, DayNumber from, DayNumber to) {
  // Moving the end out to at least 56 days counts each weekday eight times or more, so one holiday
  // in a short plan cannot pass for the standard week.
  to = std::max(to, from + 7 * MinWeeksSampled);
  std::array<int, 7> working{}, total{};
  for (DayNumber d = from; d < to; ++d) {
    const int w = WeekIndex(d);
    ++total[w];
    if (days.IsWorkingDay(d)) ++working[w];
  }
  Week week{};
  // A tie counts as not working: 4 of 8 Mondays give 8 > 8, which fails, while 5 give 10 > 8.
  for (int w = 0; w < 7; ++w) week[w] = working[w] * 2 > total[w];
  return week;
}

void WriteCalendar(pugi::xml_node calendars, const WorkingDayStore& days, DayNumber from, DayNumber to) {
  const Week week = StandardWeekOf(days, from, to);
  pugi::xml_node calendar = calendars.append_child("Calendar");
  AddText(calendar, "UID", std::to_string(CalendarUid));
  AddText(calendar, "Name", "Standard");
  AddText(calendar, "IsBaseCalendar", "1");
  AddText(calendar, "BaseCalendarUID", "-1");
  pugi::xml_node weekDays = calendar.append_child("WeekDays");
  for (int w = 0; w < 7; ++w) {
    pugi::xml_node day = weekDays.append_child("WeekDay");
    AddText(day, "DayType", std::to_string(w + 1));
    AddText(day, "DayWorking", week[w] ? "1" : "0");
    if (week[w]) AddWorkingTimes(day);
  }
  // Runs of consecutive differing days of one kind make one exception each.
  struct Run {
    DayNumber first, last;
    bool working;
  };
  std::vector<Run> runs;
  DayNumber runStart = 0;
  bool runWorking = false;
  // The pass one day beyond `to` never differs, so it only closes a run still open at the end.
  for (DayNumber d = from; d <= to + 1; ++d) {
    const bool working = days.IsWorkingDay(d);
    const bool differs = d <= to && working != week[WeekIndex(d)];
    // A change of kind closes the run here and lets the next block open another on the same day.
    // With a Monday to Friday week, two weeks off make two runs, since the weekend between does
    // not differ.
    if (runStart != 0 && (!differs || working != runWorking)) {
      runs.push_back({runStart, d - 1, runWorking});
      runStart = 0;
    }
    if (differs && runStart == 0) {
      runStart = d;
      runWorking = working;
    }
  }
  for (const Run& run : runs) AddWeekDayException(weekDays, run.first, run.last, run.working);
  if (runs.empty()) return;
  pugi::xml_node exceptions = calendar.append_child("Exceptions");
  for (const Run& run : runs) AddException(exceptions, run.first, run.last, run.working);
}

std::optional<int> ParseTimeOfDay(std::string_view text) {
  // Putting a fixed date in front lets the date parser do the work; the date plays no part in the
  // result. "13:30:00" gives 810.
  const auto moment = ParseDateTime("2000-01-01T" + std::string(text));
  if (!moment) return std::nullopt;
  return moment->minute;
}

WeekHours ReadWeekHours(pugi::xml_node calendars, long long uid, DayHours fallback) {
  WeekHours week;
  week.fill(fallback);
  std::array<bool, 7> known{};
  // The calendar itself first, then the calendars it builds on for the days it leaves open.
  for (int depth = 0; depth <= MaxBaseDepth; ++depth) {
    const pugi::xml_node calendar = CalendarOf(calendars, uid);
    if (!calendar) break;
    for (pugi::xml_node day : calendar.child("WeekDays").children("WeekDay")) {
      const auto type = ParseInteger(day.child_value("DayType"));
      // Days already filled are left alone, so the nearest calendar with times wins. Entries
      // without a usable type are passed over here, not refused.
      if (!type || *type < 1 || *type > 7 || known[*type - 1]) continue;
      // A day without working times stays open, so a base calendar may still supply its hours.
      if (const auto hours = HoursOf(day)) {
        week[*type - 1] = *hours;
        known[*type - 1] = true;
      }
    }
    const auto base = ParseInteger(calendar.child_value("BaseCalendarUID"));
    if (!base || *base == uid || *base < 0) break;
    uid = *base;
  }
  return week;
}

bool ReadCalendar(pugi::xml_node calendars, long long uid, WorkingDayStore& days, std::vector<std::string>& notes) {
  return ReadOne(calendars, uid, days, notes, 0);
}

}  // namespace exchange::mspdi
