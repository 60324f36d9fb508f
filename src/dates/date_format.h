#pragma once
#include <array>
#include <functional>
#include <string>

#include "dates/day_number.h"

namespace dates {

// Month names 1..12 and day names 1..7 (Sunday first); slot 0 unused. UTF-8.
struct DateNames {
  std::array<std::string, 13> months;
  std::array<std::string, 8> days;
};

enum class NamePreset { Roman, English, French, German, Spanish };
constexpr int PresetCount = 5;
DateNames PresetNames(NamePreset preset);
const char* PresetTitle(NamePreset preset);  // "Roman", "English", ...

// The display format in force: DateType 0..8 and the current names.
struct DateFormat {
  int dateType = 0;
  DateNames names = PresetNames(NamePreset::English);

  std::string Format(DayNumber d) const;
};

constexpr int DateTypeCount = 9;
constexpr int DateTypeJulian = 7;
constexpr int DateTypeUnixSeconds = 8;
constexpr DayNumber FormatSampleDay = 2453365;  // 25 December 2004

// Below 0, and 9 or more (only a damaged setting gives one), format like 0.
std::string FormatDayNumber(DayNumber d, int dateType, const DateNames& names);
// Month clamped into 1..12, then one space and the year.
std::string MonthYearCaption(int month, int year, const DateNames& names);

// The DateType used when none is stored, from the locale's short date pattern.
int DefaultDateTypeFromPattern(const std::string& shortDatePattern);

// Looks up a stored value; empty when the store has none.
using SettingReader = std::function<std::string(const std::string& section, const std::string& key)>;
// Month i is the stored "Months" key i-1 when non-empty, else the local name; days likewise.
DateNames LoadDateNames(const SettingReader& read, const DateNames& localNames);

}  // namespace dates
