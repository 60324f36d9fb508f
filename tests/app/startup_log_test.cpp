/*
 * Checks the text of a startup milestone and its storage in a profile file under TestLog. The log
 * is written to a real temporary file and read back through ProfileStore.
 */
#include "app/startup_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "files/profile_store.h"

namespace {

TEST(StartupLog, EachMilestoneIsOneKeyWithTicksAndTime) {
  // The expected texts are in UTC; tzset makes the C library take up the changed zone.
  setenv("TZ", "UTC", 1);
  tzset();
  // 25 December 2004 16:00:00 UTC.
  const std::time_t christmas = 1103990400;
  EXPECT_EQ(app::StartupLogValue(3, christmas), "Pulse 3, Sat Dec 25 16:00:00 2004");
  // Single-digit days are space-padded as asctime pads them.
  EXPECT_EQ(app::StartupLogValue(0, christmas - 24 * 86400), "Pulse 0, Wed Dec  1 16:00:00 2004");

  const auto path = std::filesystem::temp_directory_path() / ("quorvel-log-" + std::to_string(::getpid()) + ".key");
  std::filesystem::remove(path);
  const app::StartupLog log(path.string());
  log.Write("ResolvedFileNames", 1, christmas);
  log.Write("InitialisedGrids", 2, christmas);
  // A milestone written twice keeps the later value, since its name is the key.
  log.Write("InitialisedGrids", 5, christmas);
  const files::ProfileStore store(path.string());
  EXPECT_EQ(store.ReadString("TestLog", "ResolvedFileNames"), "Pulse 1, Sat Dec 25 16:00:00 2004");
  EXPECT_EQ(store.ReadString("TestLog", "InitialisedGrids"), "Pulse 5, Sat Dec 25 16:00:00 2004");
  std::filesystem::remove(path);
}

TEST(StartupLog, AnUnwritableLogIsIgnored) {
  // There is nothing to compare: the test passes if both calls return normally.
  app::StartupLog("/nonexistent-folder/sharedquorvel.key").Write("ClearedSplash", 1);
  app::StartupLog("").Write("ClearedSplash", 1);
}

}  // namespace
