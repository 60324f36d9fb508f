/*
 * Exercises the tip reader, the search for data files and the lookup of help pages by context
 * number. The fixture gives each of its tests a separate folder, where Write lays down the files
 * that the code under test is to find. Successive NextTip calls are linked through LastTip in the
 * settings, so the order of requests decides which tip appears.
 */
#include "app/help_topics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/memory_setting_values.h"

namespace fs = std::filesystem;

namespace {

class HelpFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep parallel runs out of each other's folders.
    dir_ = fs::temp_directory_path() / ("quorvel-help-" + std::to_string(::getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& text) {
    fs::create_directories((dir_ / name).parent_path());
    // The stream is a temporary, so the file is flushed and closed before the path is returned.
    std::ofstream((dir_ / name).string(), std::ios::binary) << text;
    return (dir_ / name).string();
  }
  fs::path dir_;
};

// Three tips, the last without a line end: the 4th request shows the last-tip
// text and the 5th the first tip again.
TEST_F(HelpFilesTest, TipsGoRoundThroughTheLastTipText) {
  for (const std::string ending : {"", "\n", "\r\n"}) {
    // The first three characters are the topic number: 045 gives 45, and abc, which is no number,
    // gives 0.
    const std::string file = Write("quorvel.tip", "045First tip\n000Second\r\nabcThird" + ending);
    MemorySettingValues settings;
    const std::vector<std::pair<int, std::string>> expected = {
        {45, "First tip"}, {0, "Second"}, {0, "Third"}, {0, app::LastTipText}, {45, "First tip"}};
    for (const auto& [topic, text] : expected) {
      const app::Tip tip = app::NextTip(file, settings);
      EXPECT_EQ(tip.topic, topic) << text;
      EXPECT_EQ(tip.text, text);
    }
    // The fifth request showed the first tip again, so one tip counts as shown.
    EXPECT_EQ(settings.read("Setup", "LastTip"), "1");
  }
}

TEST_F(HelpFilesTest, MissingTipFileShowsTheLastTipTextAndStartsAgain) {
  MemorySettingValues settings;
  settings.write("Setup", "LastTip", "7");
  EXPECT_EQ(app::NextTip((dir_ / "none.tip").string(), settings).text, app::LastTipText);
  EXPECT_EQ(settings.read("Setup", "LastTip"), "0");
}

TEST_F(HelpFilesTest, ALongTipIsCutAtItsLineLimit) {
  // Of the 600 letters 508 come back, which with the three topic digits makes 511 characters read
  // from the line.
  const std::string file = Write("quorvel.tip", "000" + std::string(600, 'x') + "\n");
  MemorySettingValues settings;
  EXPECT_EQ(app::NextTip(file, settings).text.size(), 508u);
}

TEST_F(HelpFilesTest, DataFilesAreFoundBesideTheProgramThenInTheSharedFolder) {
  const std::string bin = (dir_ / "prefix/bin").string();
  fs::create_directories(bin);
  // Nothing is there yet, and the search reports that as an empty path. The shared file is added
  // before the one beside the program, so the latter has to win over a file already found.
  EXPECT_EQ(app::FindDataFile(bin, "help/index.html"), "");
  const std::string shared = Write("prefix/share/quorvel/help/index.html", "<html/>");
  EXPECT_EQ(app::FindDataFile(bin, "help/index.html"), shared);
  const std::string beside = Write("prefix/bin/help/index.html", "<html/>");
  EXPECT_EQ(app::FindDataFile(bin, "help/index.html"), beside);
}

TEST(HelpPages, ContextNumbersOpenTheirPagesAndUnknownOnesTheContents) {
  EXPECT_EQ(app::HelpPageFor(24), "durations.html");
  EXPECT_EQ(app::HelpPageFor(app::WelcomeHelpContext), "welcome.html");
  EXPECT_EQ(app::HelpPageFor(0), app::HelpContentsPage);
  EXPECT_EQ(app::HelpPageFor(999), app::HelpContentsPage);
}

// Every page the table names exists in the help folder.
TEST(HelpPages, EveryTopicHasItsPage) {
  for (int context = 0; context < 200; ++context) {
    const fs::path page = fs::path(QUORVEL_SOURCE_DIR) / "help" / app::HelpPageFor(context);
    EXPECT_TRUE(fs::exists(page)) << context << " " << page;
  }
}

}  // namespace
