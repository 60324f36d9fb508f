/*
 * Turns day numbers into display text and supplies the month and day names used for it. Names come
 * from a built-in preset or from stored settings with local names as fallback, and reach the
 * formatter as a DateNames value. FormatDayNumber does the work for DateFormat::Format and keeps
 * no state of its own. Name tables count from 0 while DateNames counts from 1, so the loaders
 * shift each index by one.
 */
#include "dates/date_format.h"

#include <cctype>
#include <cstdio>

namespace dates {
namespace {

struct PresetTable {
  const char* title;
  const char* months[12];
  const char* days[7];
};

// The rows must stay in the order of the NamePreset enum, whose value is used directly as the
// index.
constexpr PresetTable kPresets[PresetCount] = {
    {"Roman",
     {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"},
     {"I", "II", "III", "IV", "V", "VI", "VII"}},
    {"English",
     {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
     {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}},
    {"French",
     {"Jan", "F\u00e9v", "Mar", "Avr", "Mai", "Jun", "Jul", "Ao\u00fb", "Sep", "Oct", "Nov", "D\u00e9c"},
     {"Dim", "Lun", "Mar", "Mer", "Jeu", "Ven", "Sam"}},
    {"German",
     {"Jan", "Feb", "M\u00e4r", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"},
     {"Son", "Mon", "Die", "Mit", "Don", "Fre", "Sam"}},
    {"Spanish",
     {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"},
     {"Dom", "Lun", "Mar", "Mi\u00e9", "Jue", "Vie", "S\u00e1b"}},
};

const std::string& MonthName(const DateNames& names, int month) {
  // Static so that the returned reference remains valid after the function ends.
  static const std::string empty;
  return (month >= 1 && month <= 12) ? names.months[month] : empty;
}

}  // namespace

DateNames PresetNames(NamePreset preset) {
  const PresetTable& table = kPresets[static_cast<int>(preset)];
  DateNames names;
  for (int m = 1; m <= 12; ++m) names.months[m] = table.months[m - 1];
  for (int d = 1; d <= 7; ++d) names.days[d] = table.days[d - 1];
  return names;
}

const char* PresetTitle(NamePreset preset) { return kPresets[static_cast<int>(preset)].title; }

std::string FormatDayNumber(DayNumber d, int dateType, const DateNames& names) {
  // Reserved days have no calendar date to show and give one space, not an empty string.
  if (IsReservedDay(d)) return " ";
  const CivilDate c = CivilFromDayNumber(d);
  const std::string& month = MonthName(names, c.month);
  char buf[64];
  switch (dateType) {
    // In these formats the precision pads with zeros: day 5 prints as "05" and year 987 as "0987".
    case 1: std::snprintf(buf, sizeof buf, "%2.2d-%2.2d-%4.4d", c.day, c.month, c.year); break;
    case 2: std::snprintf(buf, sizeof buf, "%2.2d/%2.2d/%4.4d", c.day, c.month, c.year); break;
    case 3:
      // Names may be of any length, so only the numbers go through the buffer.
      std::snprintf(buf, sizeof buf, " %2.2d,%4.4d", c.day, c.year);
      return month + buf;
    case 4: std::snprintf(buf, sizeof buf, "%2.2d-%2.2d-%4.4d", c.month, c.day, c.year); break;
    case 5: std::snprintf(buf, sizeof buf, "%2.2d/%2.2d/%4.4d", c.month, c.day, c.year); break;
    case 6: std::snprintf(buf, sizeof buf, "%4.4d-%2.2d-%2.2d", c.year, c.month, c.day); break;
    // Pads to ten digits, so 2453365 prints as "0002453365".
    case DateTypeJulian: std::snprintf(buf, sizeof buf, "%10.10ld", static_cast<long>(d)); break;
    // For day 2453365 the wrapped result is 1103990400, which is 16:00 UTC on 25 December 2004.
    // The product needs 64 bits, since it is far beyond the 32-bit range.
    case DateTypeUnixSeconds: {
      // Seconds to 16:00 UTC of the day, wrapped to a signed 32-bit value.
      const uint32_t wrapped = static_cast<uint32_t>(static_cast<int64_t>(d) * 86400 - 413348096);
      // Reading the wrapped value as signed makes days from 19 January 2038 print as negative
      // numbers, as 16:00 on that day is past the 32-bit maximum.
      std::snprintf(buf, sizeof buf, "%10.10ld", static_cast<long>(static_cast<int32_t>(wrapped)));
      break;
    }
    // Type 0 and unknown types give "25-Dec-2004". The month name is joined as a string between
    // two small buffers, so a long name cannot be truncated.
    default: {
      char tail[32];
      std::snprintf(buf, sizeof buf, "%2.2d-", c.day);
      std::snprintf(tail, sizeof tail, "-%4.4d", c.year);
      return std::string(buf) + month + tail;
    }
  }
  return buf;
}

std::string DateFormat::Format(DayNumber d) const { return FormatDayNumber(d, dateType, names); }

std::string MonthYearCaption(int month, int year, const DateNames& names) {
  // An out-of-range month takes the nearest name here, whereas FormatDayNumber would leave the
  // name empty.
  if (month > 12) month = 12;
  if (month < 1) month = 1;
  return names.months[month] + " " + std::to_string(year);
}

// Only the order of the first D and first M matters. "dd/MM/yyyy" has the day first and gives 0;
// "M/d/yyyy" and "yyyy-MM-dd" have the month first and give 3. A pattern without D gives 0, and
// one with D but no M gives 3.
int DefaultDateTypeFromPattern(const std::string& shortDatePattern) {
  std::string upper;
  for (char ch : shortDatePattern) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  const size_t firstD = upper.find('D');
  const size_t firstM = upper.find('M');
  if (firstD == std::string::npos) return 0;
  if (firstM == std::string::npos || firstD > firstM) return 3;
  return 0;
}

// Each name falls back separately, so stored and local names can mix in one result. An empty
// stored value counts as missing, which means a name cannot be set to blank.
DateNames LoadDateNames(const SettingReader& read, const DateNames& localNames) {
  DateNames names;
  for (int m = 1; m <= 12; ++m) {
    // Stored keys count from 0: January is read from key "0" and December from "11".
    const std::string stored = read("Months", std::to_string(m - 1));
    names.months[m] = stored.empty() ? localNames.months[m] : stored;
  }
  for (int d = 1; d <= 7; ++d) {
    const std::string stored = read("Days", std::to_string(d - 1));
    names.days[d] = stored.empty() ? localNames.days[d] : stored;
  }
  return names;
}

}  // namespace dates
