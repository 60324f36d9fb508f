/*
 * Table-driven checks of the money helpers: reading text into whole hundredths, adding the cost of
 * some days' use to a base, writing hundredths back as text, and narrowing to 32 bits. Amounts are
 * integer counts of hundredths, so 150 stands for 1.5. The tests share no state and need no order.
 */
#include "resources/money.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A third decimal rounds half up: 2.345 gives 235 and 2.999 carries to 300. Reading stops at the
// first character that fits no number, and negative or unreadable text gives 0.
TEST(ParseHundredths, Cases) {
  const struct {
    const char* text;
    int32_t hundredths;
  } cases[] = {
      {"2.345", 235}, {"2.344", 234},   {"1.5", 150}, {"1", 100},
      {" 3", 300},    {"+0.29", 29},    {"0.005", 1}, {"0.004", 0},
      {"-1", 0},      {"-0.001", 0},    {"", 0},      {"abc", 0},
      {".75", 75},    {"12.5kg", 1250}, {"7.", 700},  {"99999999999", INT32_MAX},
      {"2.999", 300},
  };
  for (const auto& c : cases) EXPECT_EQ(resources::ParseHundredths(c.text), c.hundredths) << c.text;
}

// The base joins before the single truncation: 10 - 4.5 = 5.5 gives 5, where truncating the
// product first would give 10 - 4 = 6.
TEST(UseCost, ExactTruncationTowardZero) {
  const struct {
    int64_t base, days, amount, costPerDay, result;
  } cases[] = {
      {0, 1, 29, 100, 29},                              // 0.29 x 100: binary floating point gives 28
      {0, 2, 150, 100, 300},                            //
      {7, 2, 150, 100, 307},                            //
      {0, 1, 150, 3, 4},                                // 4.5 truncated
      {0, 1, 150, -3, -4},                              // toward zero, not down
      {10, 1, 150, -3, 5},                              // 10 - 4.5 = 5.5
      {0, 1000000, 2000000000, 2000000000, INT64_MAX},  // saturates
      {-10, 1, 150, 3, -5},                             // -10 + 4.5 = -5.5
      {-10, 1, 150, -3, -14},                           // -10 - 4.5 = -14.5
      {INT64_MAX - 1, 1, 100, 5, INT64_MAX},            // a huge base saturates too
      {INT64_MIN + 1, 1, 100, -5, INT64_MIN},           //
  };
  for (const auto& c : cases) {
    EXPECT_EQ(resources::AddUseCost(c.base, c.days, c.amount, c.costPerDay), c.result)
        << c.base << " " << c.days << " " << c.amount << " " << c.costPerDay;
  }
}

TEST(FormatHundredths, Cases) {
  EXPECT_EQ(resources::FormatHundredths(150), "1.5");
  EXPECT_EQ(resources::FormatHundredths(235), "2.35");
  EXPECT_EQ(resources::FormatHundredths(300), "3");
  EXPECT_EQ(resources::FormatHundredths(5), "0.05");
  EXPECT_EQ(resources::FormatHundredths(-150), "-1.5");
  // A limit of 0 shows as a blank cell, not as "0".
  EXPECT_EQ(resources::LimitCellText(0), "");
  EXPECT_EQ(resources::LimitCellText(250), "2.5");
}

// The low 32 bits of 2^40 are zero, so a plain cast would turn it into 0.
TEST(Int32Clamp, Saturates) {
  EXPECT_EQ(resources::ClampToInt32(int64_t{1} << 40), INT32_MAX);
  EXPECT_EQ(resources::ClampToInt32(-(int64_t{1} << 40)), INT32_MIN);
  EXPECT_EQ(resources::ClampToInt32(-5), -5);
}

}  // namespace
