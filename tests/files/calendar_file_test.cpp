/*
 * Saves a store of working days to a file and loads it back, then checks that failed loads leave
 * the store as it was. The file is one fixed block of 9137 bytes: anything shorter is refused
 * whole, anything longer is read up to the end of the block.
 */
#include "files/calendar_file.h"

#include <gtest/gtest.h>

#include "file_test_support.h"

namespace {

using files::CalendarLoad;

TEST(CalendarFileTest, SavedCalendarLoadsBackMarkForMark) {
  TempFolder folder;
  dates::WorkingDayStore store;
  store.Toggle(Jan6th2025);
  store.Toggle(Jan6th2025 + 5);  // a Saturday becomes working
  store.Toggle(dates::WorkingDayStore::CalendarBaseDay);
  ASSERT_TRUE(files::SaveCalendarFile(folder.File("c.QVC"), store));
  EXPECT_EQ(ReadBytes(folder.File("c.QVC")).size(), 9137u);

  dates::WorkingDayStore loaded;
  ASSERT_EQ(files::LoadCalendarFile(folder.File("c.QVC"), loaded), CalendarLoad::Loaded);
  EXPECT_TRUE(loaded == store);
}

TEST(CalendarFileTest, OnlyAWholeBlockReplacesTheStore) {
  TempFolder folder;
  dates::WorkingDayStore changed;
  changed.Toggle(Jan6th2025);
  ASSERT_TRUE(files::SaveCalendarFile(folder.File("c.QVC"), changed));
  const std::string full = ReadBytes(folder.File("c.QVC"));

  // 9136 is one byte less than the block, the closest a file can come without loading.
  const std::pair<size_t, CalendarLoad> cases[] = {{9136, CalendarLoad::TooShort}, {0, CalendarLoad::TooShort}};
  for (const auto& [length, expected] : cases) {
    WriteBytes(folder.File("short.QVC"), full.substr(0, length));
    dates::WorkingDayStore store;
    const dates::WorkingDayStore before = store;
    EXPECT_EQ(files::LoadCalendarFile(folder.File("short.QVC"), store), expected);
    EXPECT_TRUE(store == before) << length;
  }
  dates::WorkingDayStore store;
  EXPECT_EQ(files::LoadCalendarFile(folder.File("missing.QVC"), store), CalendarLoad::CannotOpen);
  // A folder is reported as unopenable, not as too short. The store has now been through two
  // failed loads and must still equal a new one.
  EXPECT_EQ(files::LoadCalendarFile(folder.Path(), store), CalendarLoad::CannotOpen);
  EXPECT_TRUE(store == dates::WorkingDayStore());

  WriteBytes(folder.File("long.QVC"), full + "extra");  // bytes after the block are ignored
  EXPECT_EQ(files::LoadCalendarFile(folder.File("long.QVC"), store), CalendarLoad::Loaded);
  // Monday is a working day by default and was toggled before saving, so this shows the marks
  // really came from the file.
  EXPECT_FALSE(store.IsWorkingDay(Jan6th2025));
}

TEST(CalendarFileTest, SaveToAnImpossiblePathFails) {
  TempFolder folder;
  EXPECT_FALSE(files::SaveCalendarFile(folder.File("missing/c.QVC"), dates::WorkingDayStore()));
  EXPECT_FALSE(files::SaveCalendarFile(folder.Path(), dates::WorkingDayStore()));
}

}  // namespace
