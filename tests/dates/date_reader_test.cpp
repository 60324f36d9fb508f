/*
 * Checks the date reader from two sides: it must undo what the formatter writes, and it must
 * accept or refuse typed text by fixed rules. The first test sends a day number through
 * FormatDayNumber and back through ReadDayNumber for the whole typed range. The second is a table
 * of typed forms with their expected days, and the third changes the month names to see how
 * doubtful matches are settled. The reader and formatter share a date type and a set of names, and
 * both sides must be given the same ones.
 */
#include "dates/date_reader.h"

#include <gtest/gtest.h>

using namespace dates;

namespace {

constexpr NamePreset kPresets[] = {NamePreset::Roman, NamePreset::English, NamePreset::French, NamePreset::German,
                                   NamePreset::Spanish};

}  // namespace

// Every text the formatter writes reads back as its day, in every form and language.
TEST(DateReaderTest, EveryWrittenDateReadsBack) {
  const DayNumber first = DateToDayNumber(1, 1, FirstTypedYear);
  const DayNumber last = DateToDayNumber(31, 12, LastTypedYear);
  // The Unix form's 32-bit count reaches from 1970 to 6 February 2106.
  const DayNumber firstUnix = DateToDayNumber(1, 1, 1970);
  // The unsigned 32-bit count of seconds runs out at 06:28:15 on 7 February 2106, so the 6th is
  // the last day it covers whole.
  const DayNumber lastUnix = DateToDayNumber(6, 2, 2106);
  for (NamePreset preset : kPresets) {
    const DateNames names = PresetNames(preset);
    SCOPED_TRACE(PresetTitle(preset));
    for (int type = 0; type < DateTypeCount; ++type) {
      SCOPED_TRACE(type);
      const bool unix = type == DateTypeUnixSeconds;
      int failures = 0;
      // Stops after five failures in one form and language, so that a broken form does not bury
      // the output under thousands of lines.
      for (DayNumber d = unix ? firstUnix : first; d <= (unix ? lastUnix : last) && failures < 5; ++d) {
        const std::string text = FormatDayNumber(d, type, names);
        const auto read = ReadDayNumber(text, type, names);
        // An empty result never equals a day, so text that was not read counts as a failure too
        // and is reported as -1.
        if (read == d) continue;
        ++failures;
        ADD_FAILURE() << text << " read as " << (read ? *read : -1) << " instead of " << d;
      }
    }
  }
}

TEST(DateReaderTest, TypedForms) {
  const DateNames english = PresetNames(NamePreset::English);
  const DateNames french = PresetNames(NamePreset::French);
  const DateNames german = PresetNames(NamePreset::German);
  const DateNames roman = PresetNames(NamePreset::Roman);
  const DayNumber christmas = 2453365;  // 25 December 2004
  struct Case {
    const char* text;
    int dateType;
    const DateNames* names;
    DayNumber expected;  // 0: not read
  };
  // Types -1 and 9 lie outside the known forms and are read like type 0. The type settles the
  // order of day and month: 12/25/2004 is a date in type 5 and none in type 2. Type 8 takes a
  // signed 32-bit number, where a negative one stands for a count above 2147483647: -192464896 +
  // 4294967296 = 4102502400, which falls on 1 January 2100.
  const Case cases[] = {
      {"25/12/2004", 2, &english, christmas},
      {"  25/12/2004\t", 2, &english, christmas},
      {"25-12-2004", 2, &english, christmas},
      {"25.12.2004", 1, &english, christmas},
      {"5/1/2027", 2, &english, DateToDayNumber(5, 1, 2027)},
      {"29/02/2028", 2, &english, DateToDayNumber(29, 2, 2028)},
      {"25-dec-2004", 0, &english, christmas},
      {"25 DEC 2004", 0, &english, christmas},
      {"25-Dec-2004", -1, &english, christmas},
      {"25-Dec-2004", 9, &english, christmas},
      {"Dec 25,2004", 3, &english, christmas},
      {"dec 25, 2004", 3, &english, christmas},
      {"Dec25,2004", 3, &english, christmas},
      {"12/25/2004", 5, &english, christmas},
      {"12-25-2004", 4, &english, christmas},
      {"2004-12-25", 6, &english, christmas},
      {"2004/12/25", 6, &english, christmas},
      {"25-Dez-2004", 0, &german, christmas},
      {"03-ao\xC3\xBB-2004", 0, &french, DateToDayNumber(3, 8, 2004)},
      {"25-xii-2004", 0, &roman, christmas},
      {"02-II-2004", 0, &roman, DateToDayNumber(2, 2, 2004)},
      {"2453365", 7, &english, christmas},
      {"0002453365", 7, &english, christmas},
      {"1103990400", 8, &english, christmas},
      // Any second of the day is the day.
      {"1103932800", 8, &english, christmas},
      {"+1104019199", 8, &english, christmas},
      {"-0192464896", 8, &english, DateToDayNumber(1, 1, 2100)},
      {"01/01/1800", 2, &english, DateToDayNumber(1, 1, 1800)},
      {"31/12/2199", 2, &english, DateToDayNumber(31, 12, 2199)},
      // Not dates.
      {"31/02/2027", 2, &english, 0},
      {"29/02/2027", 2, &english, 0},
      {"12/25/2004", 2, &english, 0},
      {"25/12/04", 2, &english, 0},
      {"25/12/20045", 2, &english, 0},
      {"25/12/2004x", 2, &english, 0},
      {"25/12", 2, &english, 0},
      {"/25/12/2004", 2, &english, 0},
      {"251/2/2004", 2, &english, 0},
      {"00/12/2004", 2, &english, 0},
      {"", 2, &english, 0},
      {"   ", 0, &english, 0},
      {"abc", 0, &english, 0},
      {"3 weeks", 2, &english, 0},
      {"25-Decx-2004", 0, &english, 0},
      {"25-Dez-2004", 0, &english, 0},
      {"25-IIII-2004", 0, &roman, 0},
      {"25/12/2004", 0, &english, 0},
      {"31/12/1799", 2, &english, 0},
      {"01/01/2200", 2, &english, 0},
      {"12", 7, &english, 0},
      {"2453365.5", 7, &english, 0},
      {"-2453365", 7, &english, 0},
      {"2147483648", 8, &english, 0},
      {"-2147483649", 8, &english, 0},
      {"11039904OO", 8, &english, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SCOPED_TRACE(c.dateType);
    const auto read = ReadDayNumber(c.text, c.dateType, *c.names);
    // The streamed value is evaluated just when the check fails, and then the optional does hold a
    // day.
    if (c.expected == 0) EXPECT_FALSE(read.has_value()) << *read;
    else EXPECT_EQ(read, c.expected);
  }
}

TEST(DateReaderTest, EditedNames) {
  DateNames names = PresetNames(NamePreset::English);
  names.months[5] = "Maybe";
  // The longest name that fits wins over a shorter one it begins with.
  names.months[6] = "May";
  // "May" fits the start of this text as well, but would leave "be" over before the separator.
  EXPECT_EQ(ReadDayNumber("01-Maybe-2026", 0, names), DateToDayNumber(1, 5, 2026));
  EXPECT_EQ(ReadDayNumber("01-May-2026", 0, names), DateToDayNumber(1, 6, 2026));
  // Two months under one name are no answer; an empty name is never typed.
  names.months[2] = "Jan";
  EXPECT_FALSE(ReadDayNumber("10-Jan-2026", 0, names).has_value());
  // If an empty name could match, the nothing between the two hyphens would be read as December.
  names.months[12].clear();
  EXPECT_FALSE(ReadDayNumber("25--2026", 0, names).has_value());
}
