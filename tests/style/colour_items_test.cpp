#include "style/colour_items.h"

#include <gtest/gtest.h>

using namespace style;

TEST(ColourItemsTest, DefaultsAndLookup) {
  ColourTable table;
  EXPECT_EQ(table.Get("Critical Tasks & Precedence Links"), 255u);
  EXPECT_EQ(table.Get("Negative Float Bar"), 255u);
  EXPECT_EQ(table.Get(ColourWorkingDays), 6201958u);
  EXPECT_EQ(table.Get(ColourAssistancePanel), 11568768u);
  EXPECT_EQ(ColourItemByName("Special F Precedence Links"), 10);
  EXPECT_EQ(ColourItemByName("no such item"), -1);
  EXPECT_STREQ(ColourItemName(ColourItemCount), "");
  EXPECT_EQ(table.Get("no such item"), 0u);
}

TEST(ColourItemsTest, RgbTextIsRedGreenBlue) {
  ColourTable table;
  EXPECT_EQ(table.RgbText(ColourWebBackground), "336666");  // 0x666633 stored as BBGGRR
  EXPECT_EQ(RgbText(0x0000FF), "FF0000");
  table.Set(ColourWebData, 0x123456);
  EXPECT_EQ(table.RgbText(ColourWebData), "563412");
  table.RestoreDefaults();
  EXPECT_EQ(table.Get(ColourWebData), 6710835u);
}

TEST(ColourItemsTest, ListTextColourRule) {
  struct Case {
    Colour colour;
    bool black;
  };
  const Case cases[] = {
      {0x00FFFF, true},   // yellow: red and green above 200
      {0xFFFFFF, true},   // white: light
      {0x000000, false},  // dark colours show in their own colour
      {0x0000FF, false},  // pure red: lightness 120
      {0x80FF80, true},   // light green: lightness 180
      {0xC9C9C9, true},   // lightness 189
      {0x7F7F7F, false},  // lightness 120
      {0x8080FF, true},   // lightness 180
  };
  for (const Case& c : cases) EXPECT_EQ(ListTextIsBlack(c.colour), c.black) << std::hex << c.colour;
  EXPECT_EQ(Lightness(0x0000FF), 120);
}

TEST(ColourItemsTest, CustomColoursBuiltInAndStored) {
  CustomColours custom;
  EXPECT_EQ(custom.Entry(0), "ColorA=0E63B8");
  EXPECT_EQ(custom.Entry(15), "ColorP=0E63B8");
  EXPECT_EQ(custom.ColourOf(0), 0x0E63B8u);
  custom.LoadStored(2, "AAAAAA");
  EXPECT_EQ(custom.Entry(2), "ColorC=FFFFFF");
  custom.LoadStored(3, "");
  EXPECT_EQ(custom.Entry(3), "ColorD=969132");
}

TEST(ColourItemsTest, TidyBlanksDuplicatesAndGivesAWhiteSlotEntryA) {
  CustomColours custom;
  // Built-in: only A and P share a value, and A is not among B..P: nothing to blank.
  custom.SetValueText(4, "685771");  // E duplicates B
  custom.SetValueText(6, "FFFFFF");  // G was white before the tidy
  custom.Tidy();
  EXPECT_EQ(custom.ValueText(1), "FFFFFF");
  EXPECT_EQ(custom.ValueText(4), "FFFFFF");
  EXPECT_EQ(custom.ValueText(6), "0E63B8");  // first slot white before the tidy takes A's colour
  EXPECT_EQ(custom.ValueText(0), "0E63B8");
}

TEST(ColourItemsTest, TidyLeavesSlotsWhenEntryAIsWhite) {
  CustomColours custom;
  custom.SetValueText(0, "FFFFFF");
  custom.SetValueText(5, "AAAAAA");
  custom.Tidy();
  EXPECT_EQ(custom.ValueText(5), "AAAAAA");
  EXPECT_EQ(custom.ValueText(0), "FFFFFF");
}
