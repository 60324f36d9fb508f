/*
 * Tests the tips, the search for data files and the table that leads from help context numbers to
 * pages. The tests on HelpFilesTest write their own small files and keep settings in memory. The
 * HelpPages tests read the help folder of the source tree instead, so they also fail when a page,
 * link or tip there does not fit the table. For the link checks, HelpPages lists the pages,
 * ReadAll loads one and Targets picks out the files it names.
 */
#include "app/help_topics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "support/memory_setting_values.h"

namespace fs = std::filesystem;

namespace {

// Gives a test its own folder, named by process id and test name, so that tests running side by
// side do not meet in the same files.
class HelpFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("quorvel-help-" + std::to_string(::getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that ended before TearDown may have left a folder of the same name, and its files
    // would change what the test finds.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Makes the folders in `name` first and returns the full path. Binary mode keeps line ends as
  // given, which the tip tests rely on.
  std::string Write(const std::string& name, const std::string& text) {
    fs::create_directories((dir_ / name).parent_path());
    std::ofstream((dir_ / name).string(), std::ios::binary) << text;
    return (dir_ / name).string();
  }
  fs::path dir_;
};

// Three tips, the last without a line end: the 4th request shows the last-tip
// text and the 5th the first tip again.
TEST_F(HelpFilesTest, TipsGoRoundThroughTheLastTipText) {
  // The end of the last line must not matter: the third tip reads the same with no line end, with
  // \n and with \r\n.
  for (const std::string ending : {"", "\n", "\r\n"}) {
    const std::string file = Write("quorvel.tip", "045First tip\n000Second\r\nabcThird" + ending);
    MemorySettingValues settings;
    // The first three characters become the topic: 045 gives 45, while 000 and the letters abc
    // both give 0.
    const std::vector<std::pair<int, std::string>> expected = {
        {45, "First tip"}, {0, "Second"}, {0, "Third"}, {0, app::LastTipText}, {45, "First tip"}};
    for (const auto& [topic, text] : expected) {
      const app::Tip tip = app::NextTip(file, settings);
      EXPECT_EQ(tip.topic, topic) << text;
      EXPECT_EQ(tip.text, text);
    }
    // Five requests went once round and showed the first tip again, so one tip counts as shown and
    // the second comes next.
    EXPECT_EQ(settings.read("Setup", "LastTip"), "1");
  }
}

TEST_F(HelpFilesTest, MissingTipFileShowsTheLastTipTextAndStartsAgain) {
  MemorySettingValues settings;
  // A position left over from an earlier tip file must go back to 0 when no file can be read.
  settings.write("Setup", "LastTip", "7");
  EXPECT_EQ(app::NextTip((dir_ / "none.tip").string(), settings).text, app::LastTipText);
  EXPECT_EQ(settings.read("Setup", "LastTip"), "0");
}

TEST_F(HelpFilesTest, ALongTipIsCutAtItsLineLimit) {
  const std::string file = Write("quorvel.tip", "000" + std::string(600, 'x') + "\n");
  MemorySettingValues settings;
  // The 508 characters left, with the three of the topic, make 511 characters taken from the line.
  EXPECT_EQ(app::NextTip(file, settings).text.size(), 508u);
}

TEST_F(HelpFilesTest, DataFilesAreFoundBesideTheProgramThenInTheSharedFolder) {
  const std::string bin = (dir_ / "prefix/bin").string();
  fs::create_directories(bin);
  EXPECT_EQ(app::FindDataFile(bin, "help/index.html"), "");
  // The shared copy is written before the one beside the program, so the test sees the fallback
  // work first and then lose to the nearer file.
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
  // The range takes in numbers without a topic as well; these give the contents page, which
  // therefore has to exist too.
  for (int context = 0; context < 200; ++context) {
    const fs::path page = fs::path(QUORVEL_SOURCE_DIR) / "help" / app::HelpPageFor(context);
    EXPECT_TRUE(fs::exists(page)) << context << " " << page;
  }
}

const fs::path HelpFolder = fs::path(QUORVEL_SOURCE_DIR) / "help";

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Looks at the top level of the help folder alone, as directory_iterator does not enter
// subfolders.
std::vector<fs::path> HelpPages() {
  std::vector<fs::path> pages;
  for (const fs::directory_entry& entry : fs::directory_iterator(HelpFolder))
    if (entry.path().extension() == ".html") pages.push_back(entry.path());
  return pages;
}

// The pages and pictures a page names (href="..." and src="...", any case), without their
// #parts; the web and mail excepted. A scan rather than std::regex, whose inlined code draws
// a false uninitialised-use warning from the compiler in the sanitizer build.
std::vector<std::string> Targets(const std::string& html) {
  // The search runs on a lower-case copy and the target is cut from `html` at the same offsets,
  // which works because lowering changes no lengths. File names so keep their case.
  std::string lower(html);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  std::vector<std::string> targets;
  for (const std::string attribute : {"href", "src"}) {
    for (size_t at = lower.find(attribute); at != std::string::npos; at = lower.find(attribute, at + 1)) {
      // A letter or digit just before the match means that it is the tail of a longer word.
      if (at > 0 && std::isalnum(static_cast<unsigned char>(lower[at - 1]))) continue;
      size_t i = at + attribute.size();
      while (i < lower.size() && std::isspace(static_cast<unsigned char>(lower[i]))) ++i;
      if (i >= lower.size() || lower[i] != '=') continue;
      ++i;
      while (i < lower.size() && std::isspace(static_cast<unsigned char>(lower[i]))) ++i;
      if (i >= lower.size() || lower[i] != '"') continue;
      const size_t end = html.find('"', i + 1);
      // With no closing quote left in the page, no later match of this attribute can be complete
      // either.
      if (end == std::string::npos) break;
      std::string target = html.substr(i + 1, end - i - 1);
      if (target.rfind("http:", 0) == 0 || target.rfind("https:", 0) == 0 || target.rfind("mailto:", 0) == 0) continue;
      // "a.html#top" becomes "a.html", and "#top" becomes empty and is dropped. Without a # the
      // find gives npos and substr keeps the whole target.
      target = target.substr(0, target.find('#'));
      if (!target.empty()) targets.push_back(target);
    }
  }
  return targets;
}

TEST(HelpPages, EachTopicHasOneNumberAndItsPage) {
  std::set<int> numbers;
  std::set<std::string> pages;
  for (const app::HelpTopic& topic : app::HelpTopics()) {
    // insert reports false for a value already in the set, so a number or page used twice fails
    // here.
    EXPECT_TRUE(numbers.insert(topic.context).second) << topic.context;
    EXPECT_TRUE(pages.insert(topic.page).second) << topic.page;
    EXPECT_TRUE(fs::exists(HelpFolder / topic.page)) << topic.page;
    EXPECT_EQ(app::HelpPageFor(topic.context), topic.page);
  }
}

TEST(HelpPages, NoPageLinksToAMissingPageOrPicture) {
  for (const fs::path& page : HelpPages()) {
    for (const std::string& target : Targets(ReadAll(page)))
      EXPECT_TRUE(fs::exists(HelpFolder / target)) << page.filename() << " names " << target;
  }
}

TEST(HelpPages, TheContentsLinkEveryPage) {
  const std::vector<std::string> linked = Targets(ReadAll(HelpFolder / app::HelpContentsPage));
  for (const fs::path& page : HelpPages()) {
    if (page.filename() == app::HelpContentsPage) continue;
    // Names are compared whole, so a page counts as linked only if the contents give its bare file
    // name.
    EXPECT_NE(std::find(linked.begin(), linked.end(), page.filename().string()), linked.end()) << page.filename();
  }
}

// A tip's "Show Details" opens the topic its first three characters name.
TEST(HelpPages, EveryTipNamesATopicWithAPage) {
  std::istringstream tips(ReadAll(HelpFolder / "quorvel.tip"));
  for (std::string line; std::getline(tips, line);) {
    // A line "045First tip" gives 45. The result 0 marks a tip without a topic, which has no page
    // to check.
    const int topic = std::atoi(line.substr(0, 3).c_str());
    if (topic == 0) continue;
    // Unknown numbers lead to the contents page, so getting it here means that the table lacks the
    // tip's topic.
    EXPECT_NE(app::HelpPageFor(topic), app::HelpContentsPage) << line;
  }
}

}  // namespace
