/*
 * Checks the choice of the settings file: the config folder is preferred and created if missing,
 * and the documents folder takes over when that fails. Each test works below its own temporary
 * folder, which SetUp empties first and TearDown removes.
 */
#include "app/settings_location.h"

#include "files/profile_store.h"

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
    // A process id can come round again, so a folder left by an interrupted run is cleared first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(LocateSettingsFileTest, MissingConfigFolderIsCreatedAndTested) {
  // Two levels are missing here, config and quorvel, so the parent must be created as well.
  const std::string path = app::LocateSettingsFile((dir_ / "config/quorvel").string(), (dir_ / "docs").string());
  EXPECT_EQ(path, (dir_ / "config/quorvel/quorvel.key").string());
  EXPECT_EQ(files::ProfileStore(path).ReadString("Setup", "AccessTest"), "TRUE");
}

TEST_F(LocateSettingsFileTest, UnusableFolderFallsBackToDocuments) {
  // A file where the folder should be: nothing can be written under it, even by root.
  std::ofstream(dir_ / "locked") << "not a folder";
  const std::string path = app::LocateSettingsFile((dir_ / "locked").string(), (dir_ / "docs").string());
  EXPECT_EQ(path, (dir_ / "docs/quorvel.key").string());
}

}  // namespace
