/*
 * Checks how the list of recent files is reordered, tidied and stored, with or without a newly
 * opened plan. Stored prepares the numbered File keys, FileHistory works on them, and the tests
 * compare its returned list, the stored keys or the record of writes. Shown leaves out empty
 * slots, so the expected lists name just the paths.
 */
#include "app/recent_files.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/memory_setting_values.h"

using app::FileHistory;
using app::RecentFiles;

namespace {

MemorySettingValues Stored(const std::vector<std::string>& paths) {
  MemorySettingValues settings;
  // Keys count from 1. Assigning to values directly keeps these entries out of writes, which then
  // records what FileHistory stores.
  for (size_t i = 0; i < paths.size(); ++i) settings.values[{"History", "File" + std::to_string(i + 1)}] = paths[i];
  return settings;
}

std::vector<std::string> Shown(const RecentFiles& entries) {
  std::vector<std::string> shown;
  for (const std::string& e : entries)
    if (!e.empty()) shown.push_back(e);
  return shown;
}

struct HistoryCase {
  // Becomes the suffix of the test name, so it must be unique and made of letters and digits.
  const char* name;
  std::vector<std::string> stored;
  // Empty when no plan is opened and the stored list is merely tidied.
  std::string opened;
  std::vector<std::string> expected;
};

class FileHistoryTest : public testing::TestWithParam<HistoryCase> {};

TEST_P(FileHistoryTest, OrdersAndStoresTheList) {
  const HistoryCase& c = GetParam();
  MemorySettingValues settings = Stored(c.stored);
  const RecentFiles entries = FileHistory(settings, c.opened);
  EXPECT_EQ(Shown(entries), c.expected);
  // What is stored reads back as what is shown, in the same places.
  EXPECT_EQ(app::ReadRecentFiles(settings), entries);
}

// A full list: opening /p/new pushes the other paths down one place and /p/9 off the end.
const std::vector<std::string> kNine = {"/p/1", "/p/2", "/p/3", "/p/4", "/p/5", "/p/6", "/p/7", "/p/8", "/p/9"};

INSTANTIATE_TEST_SUITE_P(
    Cases, FileHistoryTest,
    testing::Values(
        HistoryCase{"EmptyListStaysEmpty", {}, "", {}},
        HistoryCase{"FirstPlanEntersEmptyList", {}, "/p/a.QVL", {"/p/a.QVL"}},
        HistoryCase{"FourthMovesToTheTop", {"/a", "/b", "/c", "/d", "/e"}, "/d", {"/d", "/a", "/b", "/c", "/e"}},
        HistoryCase{"NinthDropsOffAFullList",
                    kNine,
                    "/p/new",
                    {"/p/new", "/p/1", "/p/2", "/p/3", "/p/4", "/p/5", "/p/6", "/p/7", "/p/8"}},
        HistoryCase{
            "LetterCaseMakesADifferentEntry", {"/p/House.QVL"}, "/p/house.QVL", {"/p/house.QVL", "/p/House.QVL"}},
        HistoryCase{"StoredDuplicatesAreDroppedAtStartUp", {"/a", "/b", "/a", "/c", "/b"}, "", {"/a", "/b", "/c"}},
        HistoryCase{"GapsCloseUp", {"/a", "", "/b"}, "", {"/a", "/b"}},
        HistoryCase{"LongPathIsKeptWhole", {}, "/" + std::string(400, 'x'), {"/" + std::string(400, 'x')}},
        HistoryCase{"PathWithLineBreakNeverEnters", {"/a"}, "/b\n[History]", {"/a"}}),
    [](const testing::TestParamInfo<HistoryCase>& info) { return info.param.name; });

TEST(FileHistory, PlanAlreadyFirstWritesNothing) {
  MemorySettingValues settings = Stored({"/a", "/b"});
  FileHistory(settings, "/a");
  EXPECT_TRUE(settings.writes.empty());
}

TEST(FileHistory, WritesOnlyTheKeysThatChanged) {
  MemorySettingValues settings = Stored({"/a", "/b", "/c"});
  FileHistory(settings, "/c");
  // Moving /c to the top shifts /a and /b down, so all three keys change and are written in
  // ascending order.
  EXPECT_EQ(settings.writes, (std::vector<std::string>{"History/File1=/c", "History/File2=/a", "History/File3=/b"}));
}

}  // namespace
