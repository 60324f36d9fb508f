#include "dates/day_number.h"

namespace dates {

// Integer arithmetic truncating toward zero, products formed before divisions,
// exactly as the published formula; 64-bit so that no intermediate overflows.
DayNumber DateToDayNumber(int day, int month, int year) {
  const int64_t d = day, m = month, y = year;
  const int64_t jdn =
      367 * y - 7 * (y + (m + 9) / 12) / 4 - 3 * ((y + (m - 9) / 7) / 100 + 1) / 4 + 275 * m / 9 + d + 1721029;
  return static_cast<DayNumber>(jdn);
}

// Fliegel and Van Flandern.
CivilDate CivilFromDayNumber(DayNumber dn) {
  int64_t l = static_cast<int64_t>(dn) + 68569;
  const int64_t n = 4 * l / 146097;
  l = l - (146097 * n + 3) / 4;
  const int64_t i = 4000 * (l + 1) / 1461001;
  l = l - 1461 * i / 4 + 31;
  const int64_t j = 80 * l / 2447;
  CivilDate c;
  c.day = static_cast<int>(l - 2447 * j / 80);
  const int64_t k = j / 11;
  c.month = static_cast<int>(j + 2 - 12 * k);
  c.year = static_cast<int>(100 * (n - 49) + i + k);
  return c;
}

int DayOfMonth(DayNumber d) { return CivilFromDayNumber(d).day; }
int MonthOfDay(DayNumber d) { return CivilFromDayNumber(d).month; }
int YearOfDay(DayNumber d) { return CivilFromDayNumber(d).year; }

int WeekdayOf(DayNumber d) {
  int w = static_cast<int>((static_cast<int64_t>(d) + 2) % 7);
  if (w < 0) w += 7;  // only days before the Julian epoch are negative
  return w == 0 ? 7 : w;
}

int DaysInMonth(int month, int year) {
  static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month == 2) {
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 29 : 28;
  }
  return lengths[month - 1];
}

}  // namespace dates
