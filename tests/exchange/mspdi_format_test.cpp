/*
 * Pins the conversions between document text and plain values: durations in minutes, date-times as
 * a day number with a minute of that day, whole numbers, decimals and flags. The parsers return an
 * empty optional for text they refuse, so the tables pair each input with a value or with nothing.
 * The formatters are held to their exact text, and one duration is taken through both directions.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "dates/day_number.h"
#include "exchange/mspdi_format.h"

using namespace exchange::mspdi;

TEST(MspdiFormat, Durations) {
  // Days count as the 480 minutes passed in, not as 1440, and weeks as five such days: P2DT4H is 2
  // * 480 + 240 = 1200.
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"PT40H0M0S", 2400}, {"PT8H30M0S", 510}, {"PT0.5H", 30},  {"PT90S", 1.5}, {"P2DT4H", 2 * 480 + 240},
      {"P1W", 5 * 480},    {" PT1H ", 60},     {"PT0H0M0S", 0}, {"-PT8H", {}},  {"P", {}},
      {"PT", {}},          {"PTH", {}},        {"PT8", {}},     {"PT8X", {}},   {"P1M", {}},
      {"P1Y", {}},         {"PT1HT2M", {}},    {"PT1..5H", {}}, {"8H", {}},     {"PT99999999999H", {}},
  };
  for (const auto& [text, minutes] : cases) EXPECT_EQ(ParseDurationMinutes(text, 480), minutes) << text;
  EXPECT_EQ(FormatDuration(2 * 480 + 30), "PT16H30M0S");
  // 123456 minutes are 2057 hours and 36 minutes, so hours far above 24 must survive the round
  // trip.
  EXPECT_EQ(ParseDurationMinutes(FormatDuration(123456), 480), 123456);
}

TEST(MspdiFormat, DateTimes) {
  const dates::DayNumber day = dates::DateToDayNumber(5, 1, 2026);
  // Seconds and zone offsets are dropped, not applied: 17:30:59.997 is minute 1050, and 08:00 at
  // +01:00 stays 480. 24:00 remains minute 1440 of its own day.
  const std::pair<const char*, std::optional<DateTime>> cases[] = {
      {"2026-01-05T08:00:00", DateTime{day, 480}},
      {"2026-01-05T17:30:59.997", DateTime{day, 17 * 60 + 30}},
      {"2026-01-05T08:00:00Z", DateTime{day, 480}},
      {"2026-01-05T08:00:00+01:00", DateTime{day, 480}},
      {"2026-01-05T08:00", DateTime{day, 480}},
      {"2026-01-05", DateTime{day, 0}},
      {"2026-01-05T24:00:00", DateTime{day, 24 * 60}},
      {"2026-02-29T08:00:00", std::nullopt},
      {"2024-02-29T08:00:00", DateTime{dates::DateToDayNumber(29, 2, 2024), 480}},
      {"2026-13-01T08:00:00", std::nullopt},
      {"2026-01-05T25:00:00", std::nullopt},
      {"2026-01-05 08:00:00", std::nullopt},
      {"2026-1-5", std::nullopt},
      {"26-01-05", std::nullopt},
      {"2026-01-05T08:00:00junk", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, moment] : cases) EXPECT_EQ(ParseDateTime(text), moment) << text;
  EXPECT_EQ(FormatDateTime({day, 17 * 60}), "2026-01-05T17:00:00");
}

TEST(MspdiFormat, NumbersAndFlags) {
  EXPECT_EQ(ParseInteger(" -42 "), -42);
  EXPECT_EQ(ParseInteger("+7"), 7);
  EXPECT_FALSE(ParseInteger("4.0"));
  EXPECT_FALSE(ParseInteger("99999999999999999999"));
  EXPECT_FALSE(ParseInteger(""));
  EXPECT_EQ(ParseDecimal("1.5"), 1.5);
  EXPECT_EQ(ParseDecimal("1e2"), 100);
  EXPECT_FALSE(ParseDecimal("nan"));
  EXPECT_FALSE(ParseDecimal("inf"));
  EXPECT_FALSE(ParseDecimal("1,5"));
  EXPECT_EQ(ParseFlag("true"), true);
  EXPECT_EQ(ParseFlag("0"), false);
  EXPECT_FALSE(ParseFlag("yes"));
  EXPECT_EQ(DecimalFromHundredths(150), "1.5");
  EXPECT_EQ(DecimalFromHundredths(5), "0.05");
  EXPECT_EQ(DecimalFromHundredths(100), "1");
  EXPECT_EQ(DecimalFromHundredths(-250), "-2.5");
  EXPECT_TRUE(IsElapsedFormat(FormatElapsedDays));
  EXPECT_TRUE(IsElapsedFormat(FormatElapsedDays + 32));  // estimated
  EXPECT_FALSE(IsElapsedFormat(FormatDays));
  EXPECT_TRUE(IsPercentFormat(FormatElapsedPercent));
}
