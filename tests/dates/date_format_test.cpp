/*
 * Checks how day numbers become text and where the month and weekday names in it come from. A
 * DateNames table is taken from a preset or loaded over a fallback, then passed with a day number
 * and a date type to the formatter, whose text is compared exactly. The name tables are read from
 * index 1, so month 12 is December and day 7 is Saturday.
 */
#include "dates/date_format.h"

#include <gtest/gtest.h>

using namespace dates;

TEST(DateFormatTest, EveryDateType) {
  const DateNames english = PresetNames(NamePreset::English);
  struct Case {
    int dateType;
    DayNumber day;
    const char* expected;
  };
  // The types -1, 9 and 1234 fall back to type 0. Type 8 counts seconds from 1 January 1970 plus
  // 57600: (2453365 - 2440588) * 86400 + 57600 = 1103990400. For 2100 the sum is 4102502400, which
  // less 2^32 is -192464896, and the minus sign comes on top of the ten digits.
  const Case cases[] = {
      {0, 2453365, "25-Dec-2004"},
      {1, 2453365, "25-12-2004"},
      {2, 2453365, "25/12/2004"},
      {3, 2453365, "Dec 25,2004"},
      {4, 2453365, "12-25-2004"},
      {5, 2453365, "12/25/2004"},
      {6, 2453365, "2004-12-25"},
      {7, 2453365, "0002453365"},
      {8, 2453365, "1103990400"},
      {8, 2440588, "0000057600"},
      {-1, 2453365, "25-Dec-2004"},
      {9, 2453365, "25-Dec-2004"},
      {1234, 2453365, "25-Dec-2004"},
      {0, 2451545, "01-Jan-2000"},
      {3, 2451545, "Jan 01,2000"},
      // 1 January 2100 leaves the signed 32-bit range and wraps.
      {8, DateToDayNumber(1, 1, 2100), "-0192464896"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dateType);
    EXPECT_EQ(FormatDayNumber(c.day, c.dateType, english), c.expected);
  }
}

TEST(DateFormatTest, ReservedDaysPrintAsOneSpaceInEveryType) {
  const DateNames english = PresetNames(NamePreset::English);
  for (int type = -1; type <= 9; ++type) {
    EXPECT_EQ(FormatDayNumber(NoDate, type, english), " ");
    EXPECT_EQ(FormatDayNumber(OpenDate, type, english), " ");
  }
}

// Separators stay when a name is empty, and a long name is not cut.
TEST(DateFormatTest, MissingAndLongMonthNames) {
  DateNames names = PresetNames(NamePreset::English);
  names.months[12].clear();
  EXPECT_EQ(FormatDayNumber(2453365, 0, names), "25--2004");
  EXPECT_EQ(FormatDayNumber(2453365, 3, names), " 25,2004");
  names.months[12] = std::string(100, 'x');
  EXPECT_EQ(FormatDayNumber(2453365, 3, names), std::string(100, 'x') + " 25,2004");
}

TEST(DateFormatTest, PresetsAreUtf8) {
  EXPECT_EQ(PresetNames(NamePreset::French).months[2], "F\xC3\xA9v");
  // The literal is split because a hex escape takes in every hex digit that follows, so the b
  // would become part of it.
  EXPECT_EQ(PresetNames(NamePreset::Spanish).days[7],
            "S\xC3\xA1"
            "b");
  EXPECT_EQ(PresetNames(NamePreset::German).days[1], "Son");
  EXPECT_EQ(PresetNames(NamePreset::Roman).months[12], "XII");
  EXPECT_EQ(FormatDayNumber(DateToDayNumber(3, 8, 2004), 0, PresetNames(NamePreset::French)), "03-Ao\xC3\xBB-2004");
}

TEST(DateFormatTest, MonthYearCaptionClampsTheMonth) {
  const DateNames english = PresetNames(NamePreset::English);
  EXPECT_EQ(MonthYearCaption(6, 1999, english), "Jun 1999");
  EXPECT_EQ(MonthYearCaption(13, 2005, english), "Dec 2005");
  EXPECT_EQ(MonthYearCaption(0, 2005, english), "Jan 2005");
}

// Month before day gives type 3 and day before month type 0; a day without a month gives 3, and
// neither gives 0.
TEST(DateFormatTest, DefaultDateTypeFromPattern) {
  const std::pair<const char*, int> cases[] = {
      {"M/d/yyyy", 3}, {"dd.MM.yyyy", 0}, {"yyyy-MM-dd", 3}, {"d/M/yy", 0},
      {"yyyy", 0},     {"dd yyyy", 3},    {"", 0},           {"MMM d, yyyy", 3},
  };
  for (const auto& [pattern, expected] : cases) {
    SCOPED_TRACE(pattern);
    EXPECT_EQ(DefaultDateTypeFromPattern(pattern), expected);
  }
}

TEST(DateFormatTest, LoadedNamesPreferStoredValues) {
  DateNames local = PresetNames(NamePreset::German);
  // Stored keys count from 0 but the tables from 1, so key 0 fills months[1] and key 6 fills
  // days[7]. An empty answer keeps the fallback name.
  auto reader = [](const std::string& section, const std::string& key) -> std::string {
    if (section == "Months" && key == "0") return "Janvier";
    if (section == "Days" && key == "6") return "Samedi";
    return "";
  };
  const DateNames names = LoadDateNames(reader, local);
  EXPECT_EQ(names.months[1], "Janvier");
  EXPECT_EQ(names.months[3], "M\xC3\xA4r");
  EXPECT_EQ(names.days[7], "Samedi");
  EXPECT_EQ(names.days[1], "Son");
}
