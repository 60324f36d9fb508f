/*
 * Lays a month out on a grid of weeks and converts between days, cells and neighbouring months.
 * FillCalendarPage builds the whole page at once, and the lookups then read its stored first day,
 * weekday and cells. FindDay repeats the fill's arithmetic instead of searching, so the two
 * formulas must change together.
 */
#include "dates/calendar_page.h"

#include <algorithm>

namespace dates {

// Positions outside the grid answer NoDate, so they also count as empty.
DayNumber CalendarPage::DayAt(int row, int column) const {
  if (row < 0 || row >= Rows || column < 0 || column >= Columns) return NoDate;
  return cellDay[row][column];
}

std::string CalendarPage::CellText(int row, int column) const {
  if (row == 0) return column >= 0 && column < Columns ? dayNames[column] : std::string();
  const DayNumber d = DayAt(row, column);
  return d == NoDate ? std::string() : std::to_string(d - firstDay + 1);
}

bool CalendarPage::FindDay(DayNumber d, int& row, int& column) const {
  // For 25 December 2004, in a month starting on Wednesday (4), the offset is 24 + 4 - 1 = 27,
  // giving row 4, column 6. The outputs stay untouched when the day is in another month.
  const int offset = d - firstDay + firstWeekday - 1;  // cells from the top-left day cell
  if (d < firstDay || d - firstDay >= DaysInMonth(shown.month, shown.year)) return false;
  row = offset / Columns + 1;
  column = offset % Columns;
  return true;
}

CalendarPage FillCalendarPage(PageMonth page, const DateNames& names) {
  // Clamped first, because the caption, the day number and the month length all use this value.
  page.month = std::clamp(page.month, 1, 12);
  CalendarPage result;
  result.shown = page;
  result.caption = MonthYearCaption(page.month, page.year, names);
  result.firstDay = DateToDayNumber(1, page.month, page.year);
  result.firstWeekday = WeekdayOf(result.firstDay);
  for (int c = 0; c < CalendarPage::Columns; ++c) result.dayNames[c] = names.days[c + 1];
  const int w = result.firstWeekday;
  const int length = DaysInMonth(page.month, page.year);
  for (int i = 1; i <= length; ++i) {
    // The largest cell is 31 + 7 - 2 = 36, which lands in row 6, column 1, so six rows of days are
    // enough.
    const int cell = i + w - 2;
    result.cellDay[cell / 7 + 1][cell % 7] = result.firstDay + i - 1;
  }
  return result;
}

YearClamp ClampWorkCalendarYear(int year) {
  // Both limits are allowed years: 1899 becomes 1900 with a message, while 1900 passes unchanged.
  if (year < FirstCalendarYear)
    return {true, "All days before 1900 are considered working days", "Sorry", FirstCalendarYear};
  if (year > LastCalendarYear)
    return {true, "All days after 2099 are considered working days", "Sorry", LastCalendarYear};
  return {false, {}, {}, year};
}

PageMonth PreviousMonth(PageMonth page) {
  // January 2005 steps back to December 2004.
  return page.month <= 1 ? PageMonth{12, page.year - 1} : PageMonth{page.month - 1, page.year};
}

PageMonth NextMonth(PageMonth page) {
  return page.month >= 12 ? PageMonth{1, page.year + 1} : PageMonth{page.month + 1, page.year};
}

PageMonth PreviousYear(PageMonth page) { return {page.month, page.year - 1}; }
PageMonth NextYear(PageMonth page) { return {page.month, page.year + 1}; }

PageMonth PageOfDay(DayNumber d) {
  const CivilDate date = CivilFromDayNumber(d);
  return {date.month, date.year};
}

}  // namespace dates
