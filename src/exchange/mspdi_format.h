#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dates/day_number.h"

// Shared vocabulary of the Microsoft Project XML (MSPDI) export and import: the
// namespace, the codes of the format and its texts for times and durations.
namespace exchange::mspdi {

constexpr const char* Namespace = "http://schemas.microsoft.com/project";

// Working hours written for every working day, so that other programs place
// starts and finishes on the same days: 08:00-12:00 and 13:00-17:00.
constexpr int DayStartMinute = 8 * 60;
constexpr int DayEndMinute = 17 * 60;
constexpr int MinutesPerDay = 480;
constexpr int ElapsedMinutesPerDay = 24 * 60;

// DurationFormat and LagFormat codes.
constexpr int FormatMinutes = 3;
constexpr int FormatElapsedMinutes = 4;
constexpr int FormatHours = 5;
constexpr int FormatElapsedHours = 6;
constexpr int FormatDays = 7;
constexpr int FormatElapsedDays = 8;
constexpr int FormatWeeks = 9;
constexpr int FormatElapsedWeeks = 10;
constexpr int FormatMonths = 11;
constexpr int FormatElapsedMonths = 12;
constexpr int FormatPercent = 19;
constexpr int FormatElapsedPercent = 20;
// Elapsed formats count every hour of the day; the estimated forms (35..) follow
// the plain ones 32 codes later.
bool IsElapsedFormat(int format);
bool IsPercentFormat(int format);

// PredecessorLink Type codes.
constexpr int LinkFinishFinish = 0;
constexpr int LinkFinishStart = 1;
constexpr int LinkStartFinish = 2;
constexpr int LinkStartStart = 3;

// ConstraintType codes.
constexpr int AsSoonAsPossible = 0;
constexpr int AsLateAsPossible = 1;
constexpr int MustStartOn = 2;
constexpr int MustFinishOn = 3;
constexpr int StartNoEarlierThan = 4;
constexpr int StartNoLaterThan = 5;
constexpr int FinishNoEarlierThan = 6;
constexpr int FinishNoLaterThan = 7;

// A moment of the format's local time: a day and minutes after midnight.
struct DateTime {
  dates::DayNumber day = 0;
  int minute = 0;
  bool operator==(const DateTime&) const = default;
};

// "2026-01-05T08:00:00".
std::string FormatDateTime(DateTime moment);
// "YYYY-MM-DDTHH:MM:SS" with optional fractions of a second and zone (ignored);
// a date alone is midnight. Nothing for anything else.
std::optional<DateTime> ParseDateTime(std::string_view text);

// "PT40H0M0S" for a number of minutes.
std::string FormatDuration(int64_t minutes);
// ISO 8601 durations as the format writes them ("PT40H0M0S", "P5DT4H", "PT0.5S").
// Days count `minutesPerDay`, weeks five such days; years and months are not
// taken. Nothing for a negative, malformed or absurdly long text.
std::optional<double> ParseDurationMinutes(std::string_view text, int minutesPerDay);

// Whole decimal numbers with an optional sign and surrounding blanks; nothing on
// anything else or on overflow.
std::optional<int64_t> ParseInteger(std::string_view text);
// Decimal numbers ("1.5", "-2", "1e2"); nothing on anything else or non-finite.
std::optional<double> ParseDecimal(std::string_view text);
// "1", "0", "true", "false".
std::optional<bool> ParseFlag(std::string_view text);

// Hundredths as a decimal text: 150 -> "1.5", 100 -> "1", 5 -> "0.05".
std::string DecimalFromHundredths(int64_t hundredths);

}  // namespace exchange::mspdi
