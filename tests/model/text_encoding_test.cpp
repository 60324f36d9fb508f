/*
 * Checks the text helpers that cut names to a field size in bytes, decode stored text as UTF-8 or
 * else as Windows-1252, and convert single characters.
 */
#include "model/text_encoding.h"

#include <gtest/gtest.h>

using namespace model;

TEST(TextEncodingTest, FitToFieldCutsOnCharacterBoundaries) {
  // One byte of the field is not available to the text, so size 65 holds 64 bytes. The accented
  // name below has 63 + 2 = 65 bytes and therefore needs size 66.
  EXPECT_EQ(FitToField(std::string(70, 'a'), 65), std::string(64, 'a'));
  EXPECT_EQ(FitToField("short", 65), "short");
  // "é" is two bytes: a cut that would split it drops it whole.
  const std::string accented = std::string(63, 'a') + "\xC3\xA9";
  EXPECT_EQ(FitToField(accented, 65), std::string(63, 'a'));
  EXPECT_EQ(FitToField(accented, 66), accented);
  EXPECT_EQ(FitToField("abc", 0), "");
}

TEST(TextEncodingTest, StoredTextDecoding) {
  EXPECT_EQ(DecodeStoredText("Caf\xC3\xA9"), "Caf\xC3\xA9");  // valid UTF-8 stays
  EXPECT_EQ(DecodeStoredText("Caf\xE9"), "Caf\xC3\xA9");      // Windows-1252 e-acute
  EXPECT_EQ(DecodeStoredText("\x80 5"), "\xE2\x82\xAC 5");    // euro sign
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));                      // overlong
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));                  // surrogate
}

TEST(TextEncodingTest, CodePointsAndCp1252) {
  EXPECT_EQ(Utf8Length("M\xC3\xA4r"), 3u);
  EXPECT_EQ(CodePointToCp1252(U'\u00E9'), 0xE9);
  EXPECT_EQ(CodePointToCp1252(U'\u20AC'), 0x80);
  // A character that Windows-1252 lacks gives -1, which no byte value can equal.
  EXPECT_EQ(CodePointToCp1252(U'\u4E2D'), -1);
  EXPECT_EQ(CodePointToUtf8(U'\u4E2D'), "\xE4\xB8\xAD");
}
