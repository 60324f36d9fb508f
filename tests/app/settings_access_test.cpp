/*
 * Checks where the settings file is placed and that values written through ProfileSettings can be
 * read again. The tests use real files in a temporary folder per test, because the choice of
 * location depends on whether a folder can be used.
 */
#include "app/settings_access.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class LocateSettingsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("quorvel-settings-" + std::to_string(::getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_F(LocateSettingsFileTest, MissingConfigFolderIsCreatedAndTested) {
  const std::string path = app::LocateSettingsFile((dir_ / "config/quorvel").string(), (dir_ / "docs").string());
  EXPECT_EQ(path, (dir_ / "config/quorvel/quorvel.key").string());
  // The access test leaves its value behind, which shows that the chosen file was really written.
  EXPECT_EQ(files::ProfileStore(path).ReadString("Setup", "AccessTest"), "TRUE");
}

TEST_F(LocateSettingsFileTest, UnusableFolderFallsBackToDocuments) {
  // A file where the folder should be: nothing can be written under it, even by root.
  std::ofstream(dir_ / "locked") << "not a folder";
  const std::string path = app::LocateSettingsFile((dir_ / "locked").string(), (dir_ / "docs").string());
  EXPECT_EQ(path, (dir_ / "docs/quorvel.key").string());
}

TEST_F(LocateSettingsFileTest, ProfileSettingsRoundTrip) {
  app::ProfileSettings settings((dir_ / "quorvel.key").string());
  // The file does not exist yet, so the given default comes back.
  EXPECT_EQ(settings.read("History", "File1", "none"), "none");
  EXPECT_TRUE(settings.write("History", "File1", "/home/pat/My Plans/house.QVL"));
  // Section and key are found regardless of letter case, and the space in the path survives.
  EXPECT_EQ(settings.read("history", "file1"), "/home/pat/My Plans/house.QVL");
}

}  // namespace
