/*
 * Checks how report lines become RTF: EscapeRtf makes single texts plain ASCII, and WriteRtf wraps
 * the styled pieces in groups and ends each line with a paragraph mark.
 */
#include "exchange/rtf_writer.h"

#include <gtest/gtest.h>

using namespace exchange;

// Characters in code page 1252 become a hex byte and others a signed 16-bit number, so U+FFFD is
// 65533 - 65536 = -3. The control character 0x01 turns into a blank.
TEST(RtfTest, EscapesSpecialAndNonAsciiCharacters) {
  struct Case {
    std::string text;
    std::string rtf;
  } cases[] = {
      {"plain", "plain"},
      {"a\\b{c}d", "a\\\\b\\{c\\}d"},
      {"Café €", "Caf\\'e9 \\'80"},
      {"→", "\\u8594?"},
      {"Ω", "\\u937?"},
      {"\xEF\xBF\xBD", "\\u-3?"},                   // U+FFFD goes as a signed 16-bit value
      {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},  // past the basic plane: a surrogate pair
      {"a\tb\x01", "a\\tab b "},
  };
  for (const auto& c : cases) EXPECT_EQ(EscapeRtf(c.text), c.rtf) << c.text;
}

TEST(RtfTest, OneParagraphPerLineWithStyles) {
  std::vector<ReportLine> lines = {
      {"Company:{Acme}", KindBold, 0, true, false, 0},    {"   plain", KindTaskMain, 1, false, false, 0},
      {"   precedent", KindPrecedent, 1, false, true, 0}, {"0123456789", KindContinuation, 2, false, false, 4},
      {"", KindContinuation, 0, false, false, 0},
  };
  const std::string rtf = WriteRtf(lines);
  EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
  EXPECT_NE(rtf.find("Courier New"), std::string::npos);
  EXPECT_NE(rtf.find("{\\b Company:\\{Acme\\}}\\par\n"), std::string::npos);
  EXPECT_NE(rtf.find("{   plain}\\par\n"), std::string::npos);
  EXPECT_NE(rtf.find("{\\i    precedent}\\par\n"), std::string::npos);
  // A boldPrefix of 4 splits the line into a bold group and a plain one within the same paragraph.
  EXPECT_NE(rtf.find("{\\b 0123}{456789}\\par\n"), std::string::npos);
  EXPECT_NE(rtf.find("\\par\n\\par\n}"), std::string::npos);
  // Braces balance and the output is plain ASCII.
  int depth = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    const unsigned char c = rtf[i];
    EXPECT_LT(c, 0x80);
    if (c == '\\') {
      // Skips the character after a backslash, so that escaped braces in the text do not count as
      // groups.
      ++i;
    } else if (c == '{') {
      ++depth;
    } else if (c == '}') {
      --depth;
      EXPECT_GE(depth, 0);
    }
  }
  EXPECT_EQ(depth, 0);
}
