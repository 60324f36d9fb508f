/*
 * Checks the month grid behind the calendar pages and the steps between months and years. A page
 * is filled from a month and year, and the tests then read it both ways, from cell to day and from
 * day to cell, against positions worked out from the first weekday and the length of the month.
 * Navigation yields plain month and year pairs; the limits of the work calendar are applied to
 * such a pair afterwards, as a separate step.
 */
#include "dates/calendar_page.h"

#include <gtest/gtest.h>

namespace {

using dates::CalendarPage;
using dates::PageMonth;

const dates::DateNames kEnglish = dates::PresetNames(dates::NamePreset::English);

TEST(CalendarPageTest, DaysFallInTheirWeekdayColumns) {
  struct Case {
    PageMonth page;
    int firstWeekday;  // 1 = Sunday
    int length;
    int lastRow;  // row of the last day
  };
  const Case cases[] = {
      {{2, 2000}, 3, 29, 5},  // leap year by the 400 rule, starts on a Tuesday
      {{2, 1900}, 5, 28, 5},  // not a leap year
      {{2, 2015}, 1, 28, 4},  // starts on a Sunday: exactly four rows
      {{6, 2024}, 7, 30, 6},  // starts on a Saturday: six rows
      {{1, 1900}, 2, 31, 5}, {{12, 2099}, 3, 31, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page.year * 100 + c.page.month);
    const CalendarPage page = dates::FillCalendarPage(c.page, kEnglish);
    EXPECT_EQ(page.firstDay, dates::DateToDayNumber(1, c.page.month, c.page.year));
    EXPECT_EQ(page.firstWeekday, c.firstWeekday);
    EXPECT_EQ(page.CellText(1, c.firstWeekday - 1), "1");
    int shown = 0;
    for (int r = 0; r < CalendarPage::Rows; ++r) {
      for (int col = 0; col < CalendarPage::Columns; ++col) {
        // Row 0 holds the day names, so day 1 sits in row 1, column firstWeekday - 1. For February
        // 2000, with first weekday 3, cell (1, 2) gives 7 + 2 - 3 - 6 = 0, the first day itself.
        const int expected = page.firstDay + 7 * r + col - c.firstWeekday - 6;
        const bool inMonth = r >= 1 && expected >= page.firstDay && expected < page.firstDay + c.length;
        // Cells before the first day and after the last must be empty, not filled from the
        // neighbouring months.
        EXPECT_EQ(page.DayAt(r, col), inMonth ? expected : dates::NoDate) << r << "," << col;
        if (!inMonth) continue;
        ++shown;
        EXPECT_EQ(page.CellText(r, col), std::to_string(expected - page.firstDay + 1));
        int findRow = -1, findCol = -1;
        ASSERT_TRUE(page.FindDay(expected, findRow, findCol));
        // Row and column are both single digits, so one number compares the pair.
        EXPECT_EQ(findRow * 10 + findCol, r * 10 + col);
      }
    }
    EXPECT_EQ(shown, c.length);
    // Position of the last day counted from the first cell of row 1. February 2000 gives 29 + 3 -
    // 2 = 30, and 30 / 7 + 1 is row 5. It confirms that the table above agrees with itself.
    const int lastCell = c.length + c.firstWeekday - 2;
    EXPECT_EQ(lastCell / 7 + 1, c.lastRow);
    int row = 0, col = 0;
    // The days just outside the month must not be found, even where the grid has an empty cell in
    // their place.
    EXPECT_FALSE(page.FindDay(page.firstDay - 1, row, col));
    EXPECT_FALSE(page.FindDay(page.firstDay + c.length, row, col));
  }
}

TEST(CalendarPageTest, CaptionAndDayNameRow) {
  const CalendarPage page = dates::FillCalendarPage({6, 1999}, kEnglish);
  EXPECT_EQ(page.caption, dates::MonthYearCaption(6, 1999, kEnglish));
  // The names are numbered from 1 for Sunday, the columns from 0.
  for (int c = 0; c < CalendarPage::Columns; ++c) EXPECT_EQ(page.CellText(0, c), kEnglish.days[c + 1]);
  EXPECT_EQ(page.CellText(6, 6), "");  // June 1999 needs five rows
  EXPECT_EQ(page.CellText(9, 0), "");  // outside the grid
  // A month past the end is brought back to December rather than carried into the next year.
  EXPECT_EQ(dates::FillCalendarPage({13, 2005}, kEnglish).shown.month, 12);
}

TEST(CalendarPageTest, NavigationCarriesMonthsIntoYears) {
  const struct {
    PageMonth (*step)(PageMonth);
    PageMonth from, to;
  } cases[] = {
      {dates::PreviousMonth, {1, 2000}, {12, 1999}}, {dates::PreviousMonth, {5, 2000}, {4, 2000}},
      {dates::NextMonth, {12, 2000}, {1, 2001}},     {dates::NextMonth, {5, 2000}, {6, 2000}},
      {dates::PreviousYear, {2, 2000}, {2, 1999}},   {dates::NextYear, {2, 2000}, {2, 2001}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.step(c.from), c.to);
  EXPECT_EQ(dates::PageOfDay(2451545), (PageMonth{1, 2000}));
}

// The work calendar refuses years outside the store, keeps the month and shows the nearest year.
TEST(CalendarPageTest, WorkCalendarYearIsClampedWithAMessage) {
  struct Case {
    PageMonth from;
    PageMonth (*step)(PageMonth);
    const char* message;
    PageMonth shown;
  };
  const Case cases[] = {
      {{1, 1900}, dates::PreviousMonth, "All days before 1900 are considered working days", {12, 1900}},
      {{12, 2099}, dates::NextMonth, "All days after 2099 are considered working days", {1, 2099}},
      {{6, 1900}, dates::PreviousYear, "All days before 1900 are considered working days", {6, 1900}},
      {{6, 2099}, dates::NextYear, "All days after 2099 are considered working days", {6, 2099}},
      {{12, 1900}, dates::PreviousMonth, "", {11, 1900}},
      {{11, 2099}, dates::NextMonth, "", {12, 2099}},
  };
  for (const Case& c : cases) {
    // The step itself knows no limits: back from January 1900 it gives December 1899. Only the
    // year is then clamped, so the page shown is December 1900, later than where it started.
    PageMonth page = c.step(c.from);
    const dates::YearClamp clamp = dates::ClampWorkCalendarYear(page.year);
    EXPECT_EQ(clamp.message, c.message);
    // An empty message in the table marks a year that is accepted, so the flag and the caption
    // follow from it.
    EXPECT_EQ(clamp.refused, *c.message != '\0');
    EXPECT_EQ(clamp.caption, clamp.refused ? "Sorry" : "");
    page.year = clamp.year;
    EXPECT_EQ(page, c.shown);
  }
}

TEST(CalendarPageTest, TaskDatePageNeedsAFixedDate) {
  // The year of day number 0 is turned down, but a negative year alone is no reason to refuse.
  EXPECT_FALSE(dates::TaskDatePageFillable(dates::PageOfDay(0).year));
  EXPECT_TRUE(dates::TaskDatePageFillable(2024));
  EXPECT_TRUE(dates::TaskDatePageFillable(-3999));
}

}  // namespace
