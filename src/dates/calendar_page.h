#pragma once
#include <array>
#include <string>

#include "dates/date_format.h"
#include "dates/day_number.h"

namespace dates {

// The month a calendar page shows.
struct PageMonth {
  int month = 1;  // 1..12
  int year = 2000;
  bool operator==(const PageMonth&) const = default;
};

// A month page: row 0 holds the day names, rows 1..6 the days, column 0 is Sunday.
struct CalendarPage {
  static constexpr int Rows = 7;
  static constexpr int Columns = 7;

  PageMonth shown;
  std::string caption;     // MonthYearCaption of the page
  DayNumber firstDay = 0;  // the 1st of the month
  int firstWeekday = 1;    // of firstDay, 1 = Sunday .. 7 = Saturday
  // Day shown in each cell of rows 1..6, NoDate for an empty cell (row 0 stays NoDate).
  std::array<std::array<DayNumber, Columns>, Rows> cellDay{};
  std::array<std::string, Columns> dayNames;  // row 0, Sunday first

  DayNumber DayAt(int row, int column) const;
  bool IsEmpty(int row, int column) const { return DayAt(row, column) == NoDate; }
  // The cell's text: the day of the month, a day name in row 0, or empty.
  std::string CellText(int row, int column) const;
  // Cell showing `d`, or false when the page does not show it.
  bool FindDay(DayNumber d, int& row, int& column) const;
};

// Fills a page the way every calendar page is filled; the month is kept inside 1..12.
CalendarPage FillCalendarPage(PageMonth page, const DateNames& names);

// The work calendar keeps its year inside 1900..2099 because days outside the store
// always count as working. A year outside is refused with a message ("Sorry") and
// replaced by the nearest allowed year; the month stays.
struct YearClamp {
  bool refused = false;
  std::string message;
  std::string caption;
  int year = 0;
};
constexpr int FirstCalendarYear = 1900;
constexpr int LastCalendarYear = 2099;
YearClamp ClampWorkCalendarYear(int year);

// The task date page stays unfilled for a task without a fixed date.
inline bool TaskDatePageFillable(int year) { return year >= -3999; }

// The page's "<", ">", "<<" and ">>" steps; months carry into the year.
PageMonth PreviousMonth(PageMonth page);
PageMonth NextMonth(PageMonth page);
PageMonth PreviousYear(PageMonth page);
PageMonth NextYear(PageMonth page);
// The page that shows a day.
PageMonth PageOfDay(DayNumber d);

}  // namespace dates
