/*
 * Turns the texts of the format into numbers, days and flags and back, without touching XML or the
 * plan. The parsers strip blanks from a view of the text, check it piece by piece and give an
 * empty optional when it does not fit, so a caller can tell a bad value from a zero. ParseDateTime
 * builds on Digits for its fixed-width fields, ParseDurationMinutes on ParseDecimal for its
 * amounts. Nothing is shared between calls, so they may come in any order.
 */
#include "exchange/mspdi_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace exchange::mspdi {
namespace {

constexpr int EstimatedOffset = 32;
constexpr int MinYear = 1;
constexpr int MaxYear = 9999;
// Far beyond any plan: a hundred years of elapsed time.
constexpr double MaxDurationMinutes = 100.0 * 366 * ElapsedMinutesPerDay;

// Codes above 20 are taken as estimated: 39 becomes 7 (days) and 40 becomes 8 (elapsed days).
// Codes up to 20 pass unchanged.
int PlainFormat(int format) { return format > FormatElapsedPercent ? format - EstimatedOffset : format; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// Reads exactly `count` digits starting at `at`; a sign or a blank fails. The length is tested
// first so that the loop stays inside the text. After a failure `value` may hold part of a number,
// so use it only when the result is true.
bool Digits(std::string_view text, size_t at, size_t count, int& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

// The zone after the time: "Z" or "+hh:mm"/"-hh:mm", or nothing.
bool ZoneOnly(std::string_view rest) {
  if (rest.empty() || rest == "Z") return true;
  int h = 0, m = 0;
  return rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') && Digits(rest, 1, 2, h) && rest[3] == ':' &&
         Digits(rest, 4, 2, m);
}

}  // namespace

bool IsElapsedFormat(int format) {
  const int plain = PlainFormat(format);
  return plain == FormatElapsedMinutes || plain == FormatElapsedHours || plain == FormatElapsedDays ||
         plain == FormatElapsedWeeks || plain == FormatElapsedMonths || plain == FormatElapsedPercent;
}

bool IsPercentFormat(int format) {
  const int plain = PlainFormat(format);
  return plain == FormatPercent || plain == FormatElapsedPercent;
}

std::string FormatDateTime(DateTime moment) {
  const dates::CivilDate date = dates::CivilFromDayNumber(moment.day);
  char text[32];
  // A DateTime holds whole minutes, so the seconds are always 00: minute 510 gives 08:30:00.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:00", date.year, date.month, date.day, moment.minute / 60,
                moment.minute % 60);
  return text;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  text = Trim(text);
  int year = 0, month = 0, day = 0;
  // The size test must stay ahead of text[4] and text[7], which would otherwise read past the end
  // of a short text.
  if (!Digits(text, 0, 4, year) || text.size() < 10 || text[4] != '-' || !Digits(text, 5, 2, month) || text[7] != '-' ||
      !Digits(text, 8, 2, day)) {
    return std::nullopt;
  }
  // The month is checked before DaysInMonth is asked about it. A date such as 2026-02-29 ends
  // here.
  if (year < MinYear || year > MaxYear || month < 1 || month > 12 || day < 1 || day > dates::DaysInMonth(month, year)) {
    return std::nullopt;
  }
  DateTime moment{dates::DateToDayNumber(day, month, year), 0};
  std::string_view rest = text.substr(10);
  if (rest.empty()) return moment;
  int hour = 0, minute = 0, second = 0;
  if (rest[0] != 'T' || !Digits(rest, 1, 2, hour) || rest.size() < 6 || rest[3] != ':' || !Digits(rest, 4, 2, minute)) {
    return std::nullopt;
  }
  // Drops "Thh:mm"; the seconds are optional, so "T08:00" is complete.
  rest.remove_prefix(6);
  if (!rest.empty() && rest[0] == ':') {
    if (!Digits(rest, 1, 2, second)) return std::nullopt;
    rest.remove_prefix(3);
    if (!rest.empty() && rest[0] == '.') {
      size_t i = 1;
      while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') ++i;
      // A point needs a digit after it. Seconds and fraction are checked but not kept: 08:00:59.9
      // is minute 480.
      if (i == 1) return std::nullopt;
      rest.remove_prefix(i);
    }
  }
  // Hour 24 passes only as 24:00:00 and stays minute 1440 of the same day, so it does not compare
  // equal to the next day's midnight.
  if (!ZoneOnly(rest) || hour > 24 || minute > 59 || second > 59 || (hour == 24 && (minute || second))) {
    return std::nullopt;
  }
  moment.minute = hour * 60 + minute;
  return moment;
}

std::string FormatDuration(int64_t minutes) {
  return "PT" + std::to_string(minutes / 60) + "H" + std::to_string(minutes % 60) + "M0S";
}

// Adds up number and unit pairs from left to right. With 480 minutes a day "P5DT4H" gives 5 * 480
// + 4 * 60 = 2640.
std::optional<double> ParseDurationMinutes(std::string_view text, int minutesPerDay) {
  text = Trim(text);
  if (text.size() < 2 || text[0] != 'P') return std::nullopt;
  text.remove_prefix(1);
  bool inTime = false;
  bool any = false;
  double total = 0;
  while (!text.empty()) {
    if (text[0] == 'T') {
      if (inTime) return std::nullopt;
      inTime = true;
      text.remove_prefix(1);
      continue;
    }
    size_t i = 0;
    while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.')) ++i;
    // A number must come first and a unit letter must follow it. The scan accepts several points,
    // so "1.2.3" is left for ParseDecimal to refuse.
    if (i == 0 || i == text.size()) return std::nullopt;
    const std::optional<double> value = ParseDecimal(text.substr(0, i));
    if (!value || *value < 0) return std::nullopt;
    const char unit = text[i];
    text.remove_prefix(i + 1);
    double minutes = 0;
    // The T decides what M means: after it minutes, before it months, which fall through to the
    // refusal.
    if (!inTime && unit == 'W') minutes = *value * 5 * minutesPerDay;
    else if (!inTime && unit == 'D') minutes = *value * minutesPerDay;
    else if (inTime && unit == 'H') minutes = *value * 60;
    else if (inTime && unit == 'M') minutes = *value;
    else if (inTime && unit == 'S') minutes = *value / 60;
    else return std::nullopt;
    total += minutes;
    any = true;
    if (total > MaxDurationMinutes) return std::nullopt;
  }
  // "P" and "PT" carry no amount and are refused rather than read as zero.
  if (!any) return std::nullopt;
  return total;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  int64_t value = 0;
  // from_chars accepts no leading plus, hence the step above, and stops at the first character it
  // can't use, so `end` must be compared to refuse "12abc".
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseDecimal(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads "inf" and "nan", which isfinite keeps out of later arithmetic.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<bool> ParseFlag(std::string_view text) {
  text = Trim(text);
  if (text == "1" || text == "true") return true;
  if (text == "0" || text == "false") return false;
  return std::nullopt;
}

std::string DecimalFromHundredths(int64_t hundredths) {
  const bool negative = hundredths < 0;
  // Negating as unsigned keeps the lowest int64_t from overflowing. The sign is written apart
  // because -5 / 100 is 0 and would lose it: -5 gives "-0.05".
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(hundredths) : static_cast<uint64_t>(hundredths);
  std::string text = (negative ? "-" : "") + std::to_string(magnitude / 100);
  const unsigned cents = static_cast<unsigned>(magnitude % 100);
  if (cents != 0) {
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
  }
  return text;
}

}  // namespace exchange::mspdi
