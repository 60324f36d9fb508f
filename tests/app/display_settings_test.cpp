/*
 * Checks that date, colour and float settings survive the trip through their stored text, and that
 * absent or damaged text falls back to a usable value. Each test fills an in-memory
 * MemorySettingValues, by hand or through a Store function, and then reads it back. Tables of
 * stored text and expected result pin the fallback rules, while the round trips pin key names and
 * formats. No state passes from one test to the next.
 */
#include "app/display_settings.h"

#include <gtest/gtest.h>

#include "support/memory_setting_values.h"

namespace {

TEST(DateTypeSetting, StoredValueWinsOverTheLocale) {
  struct Case {
    const char* stored;
    const char* pattern;
    int expected;
  };
  const Case cases[] = {
      {"", "M/d/yyyy", 3},    // nothing stored: the locale decides
      {"", "dd.MM.yyyy", 0},  //
      {"6", "M/d/yyyy", 6},   // a stored choice is kept
      {"0", "M/d/yyyy", 0},   // even the first one
      {"x", "M/d/yyyy", 0},   // damaged: not a number reads as 0
  };
  for (const Case& c : cases) {
    MemorySettingValues settings;
    // An empty string in the table means that the key is left out altogether, so the first two
    // rows test an absent key and not an empty value.
    if (*c.stored) settings.values[{"Months", "DateType"}] = c.stored;
    EXPECT_EQ(app::ReadDateType(settings, c.pattern), c.expected) << c.stored << " " << c.pattern;
  }
}

TEST(DateFormatSetting, NamesAndTypeRoundTrip) {
  dates::DateFormat format;
  format.dateType = 5;
  format.names = dates::PresetNames(dates::NamePreset::German);
  // The array counts months from 1 but the keys count from 0, so months[3] is looked for under key
  // 2 below.
  format.names.months[3] = "Mär";
  MemorySettingValues settings;
  app::StoreDateFormat(settings, format);
  EXPECT_EQ(settings.values[std::make_pair(std::string("Months"), std::string("2"))], "Mär");
  EXPECT_EQ(settings.values[std::make_pair(std::string("Days"), std::string("0"))], "Son");

  // English names are handed in as the local ones, so the German names compared below can only
  // have come from the settings.
  const dates::DateNames local = dates::PresetNames(dates::NamePreset::English);
  const dates::DateNames read =
      dates::LoadDateNames([&](const std::string& s, const std::string& k) { return settings.read(s, k); }, local);
  EXPECT_EQ(read.months, format.names.months);
  EXPECT_EQ(read.days, format.names.days);
  EXPECT_EQ(app::ReadDateType(settings, "M/d/yyyy"), 5);
}

TEST(ColourSettings, StoredItemsReplaceDefaultsAndEmptyKeepsThem) {
  MemorySettingValues settings;
  // 65535 is 0x00FFFF, full red and full green in the 0xBBGGRR layout; the stored text is decimal,
  // not hexadecimal.
  settings.values[{"Colours", "Working Days"}] = "65535";
  settings.values[{"Colours", "Float Bar"}] = "";
  style::ColourTable colours;
  app::RestoreSavedColours(settings, colours);
  EXPECT_EQ(colours.Get(style::ColourWorkingDays), 65535u);
  EXPECT_EQ(colours.Get(style::ColourFloatBar), style::DefaultColour(style::ColourFloatBar));
  EXPECT_EQ(colours.Get(style::ColourCritical), 255u);
}

TEST(ColourSettings, TableRoundTripsAsDecimal) {
  style::ColourTable colours;
  colours.Set(style::ColourAssistancePanel, 0x123456);
  MemorySettingValues settings;
  app::StoreColours(settings, colours);
  EXPECT_EQ(settings.read("Colours", "Task Definition Assistance Panel"), std::to_string(0x123456));
  style::ColourTable read;
  app::RestoreSavedColours(settings, read);
  for (int item = 0; item < style::ColourItemCount; ++item) EXPECT_EQ(read.Get(item), colours.Get(item)) << item;
}

TEST(CustomColourSettings, StoredEntriesReadBackAndGreyPlaceholderReadsAsWhite) {
  style::CustomColours custom;
  custom.SetValueText(1, "112233");
  custom.SetValueText(2, "AAAAAA");
  MemorySettingValues settings;
  app::StoreCustomColours(settings, custom);
  EXPECT_EQ(settings.read("Colours", "ColorB"), "112233");

  style::CustomColours read;
  app::ReadCustomColours(settings, read);
  EXPECT_EQ(read.Entry(0), "ColorA=0E63B8");
  EXPECT_EQ(read.Entry(1), "ColorB=112233");
  EXPECT_EQ(read.Entry(2), "ColorC=FFFFFF");

  MemorySettingValues empty;
  // Reading from empty settings puts the built-in value back into entry 1 instead of leaving the
  // 112233 of the previous read.
  app::ReadCustomColours(empty, read);
  EXPECT_EQ(read.Entry(1), "ColorB=685771");
}

}  // namespace

namespace {

TEST(FloatSettings, CalendarFloatIsTickedUnlessStoredExactlyFalse) {
  struct Case {
    const char* stored;  // nullptr: nothing stored
    bool ticked;
  };
  // Only the exact text FALSE clears the tick; lower-case false and an empty value leave it set,
  // just as an absent key does.
  const Case cases[] = {{nullptr, true}, {"TRUE", true}, {"FALSE", false}, {"false", true}, {"", true}};
  for (const Case& c : cases) {
    MemorySettingValues settings;
    if (c.stored) settings.values[{"Setup", "CalendarFloat"}] = c.stored;
    EXPECT_EQ(app::ReadCalendarFloat(settings), c.ticked) << (c.stored ? c.stored : "(none)");
  }
  MemorySettingValues settings;
  for (bool on : {false, true}) {
    app::StoreCalendarFloat(settings, on);
    EXPECT_EQ(app::ReadCalendarFloat(settings), on);
  }
}

TEST(FloatSettings, CritTypeKeepsAnItemOfTheChoice) {
  struct Case {
    const char* stored;
    int item;
  };
  // Items run from 0 to 17. An absent value, 18 and -1 fall back to item 1, and a leading space
  // does not stop 5 from being read.
  const Case cases[] = {{nullptr, 1}, {"0", 0}, {"17", 17}, {"18", 1}, {"-1", 1}, {" 5", 5}};
  for (const Case& c : cases) {
    MemorySettingValues settings;
    if (c.stored) settings.values[{"Setup", "CritType"}] = c.stored;
    EXPECT_EQ(app::ReadCritType(settings), c.item) << (c.stored ? c.stored : "(none)");
  }
  MemorySettingValues settings;
  app::StoreCritType(settings, 12);
  EXPECT_EQ(settings.read("Setup", "CritType"), "12");
  EXPECT_EQ(app::ReadCritType(settings), 12);
}

}  // namespace
