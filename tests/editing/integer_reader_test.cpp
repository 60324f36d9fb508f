/*
 * Runs short texts through ReadInteger and pins down leading blanks, a single sign, missing digits
 * and numbers too large for 32 bits, which stop at the nearest limit.
 */
#include "editing/integer_reader.h"

#include <gtest/gtest.h>

namespace editing {
namespace {

TEST(ReadInteger, ReadsSignAndDigitsUpToTheFirstOtherCharacter) {
  struct Case {
    const char* text;
    int32_t value;
  };
  // The lowest value is written as -2147483647 - 1 because 2147483648 does not fit an int.
  const Case cases[] = {
      {"12", 12},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {" -4", -4},
      {"\t +7", 7},
      {"-", 0},
      {"+-3", 0},
      {"- 3", 0},
      {"3 4", 3},
      {"007", 7},
      {"1.5", 1},
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"99999999999999999999", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"-2147483649", -2147483647 - 1},
      {"-99999999999999999999", -2147483647 - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadInteger(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace editing
