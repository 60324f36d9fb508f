/*
 * Checks the conversion between civil dates and day numbers in both directions, first against
 * fixed dates and then by walking through four centuries. Weekdays, month lengths and leap years
 * are held to the same numbering.
 */
#include "dates/day_number.h"

#include <gtest/gtest.h>

using namespace dates;

// Weekdays run from 1 for Sunday to 7 for Saturday, so 1 January 1970, a Thursday, is 5.
TEST(DayNumberTest, KnownDates) {
  struct Case {
    int d, m, y;
    DayNumber expected;
    int weekday;
  };
  const Case cases[] = {
      {1, 1, 2000, 2451545, 7},   {1, 1, 1970, 2440588, 5},   {25, 12, 2004, 2453365, 7}, {1, 1, 1900, 2415021, 2},
      {31, 12, 2099, 2488069, 5}, {24, 12, 1899, 2415013, 1}, {29, 2, 2000, 2451604, 3},  {7, 1, 2100, 2488076, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.d << "/" << c.m << "/" << c.y);
    EXPECT_EQ(DateToDayNumber(c.d, c.m, c.y), c.expected);
    EXPECT_EQ(WeekdayOf(c.expected), c.weekday);
    EXPECT_EQ(DayOfMonth(c.expected), c.d);
    EXPECT_EQ(MonthOfDay(c.expected), c.m);
    EXPECT_EQ(YearOfDay(c.expected), c.y);
  }
}

TEST(DayNumberTest, RoundTripEveryDayFrom1800To2199) {
  const DayNumber first = DateToDayNumber(1, 1, 1800);
  const DayNumber last = DateToDayNumber(31, 12, 2199);
  // Starting from 31 December 1799 gives the first pass a real predecessor to compare with.
  CivilDate previous = CivilFromDayNumber(first - 1);
  for (DayNumber d = first; d <= last; ++d) {
    const CivilDate c = CivilFromDayNumber(d);
    // ASSERT ends the walk at the first wrong day; EXPECT would go on through all 146097 days.
    ASSERT_EQ(DateToDayNumber(c.day, c.month, c.year), d);
    ASSERT_GE(c.day, 1);
    ASSERT_LE(c.day, DaysInMonth(c.month, c.year));
    // Consecutive day numbers are consecutive civil days.
    if (c.day != 1) {
      ASSERT_EQ(c.day, previous.day + 1);
    } else {
      // A day of 1 may only follow the last day of a month, so no month can end early.
      ASSERT_EQ(previous.day, DaysInMonth(previous.month, previous.year));
    }
    previous = c;
  }
}

TEST(DayNumberTest, LeapDays) {
  EXPECT_EQ(MonthOfDay(DateToDayNumber(29, 2, 2000)), 2);
  // 29 February 1900 and 2100 do not exist: the day after 28 February is 1 March.
  for (int year : {1900, 2100}) {
    const CivilDate next = CivilFromDayNumber(DateToDayNumber(28, 2, year) + 1);
    EXPECT_EQ(next.day, 1);
    EXPECT_EQ(next.month, 3);
  }
  EXPECT_EQ(DaysInMonth(2, 1900), 28);
  EXPECT_EQ(DaysInMonth(2, 2000), 29);
  EXPECT_EQ(DaysInMonth(2, 2004), 29);
}

TEST(DayNumberTest, WeekdayCyclesSundayToSaturday) {
  const DayNumber sunday = DateToDayNumber(24, 12, 1899);
  // Two weeks show the wrap: i = 6 gives 7 and i = 7 gives 1 again.
  for (int i = 0; i < 14; ++i) EXPECT_EQ(WeekdayOf(sunday + i), i % 7 + 1);
}
