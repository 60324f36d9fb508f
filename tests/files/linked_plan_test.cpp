// A plan reached through symbolic links: every name of one file meets the same lock and
// side file, and a save writes the file and leaves the link a link.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "file_test_support.h"
#include "files/file_identity.h"
#include "files/plan_lock.h"
#include "files/project_file.h"
#include "files/undo_side_file.h"

namespace {

namespace fs = std::filesystem;
constexpr int64_t Noon = 1767960000;

files::LockOwner Instance(const std::string& user, long pid) {
  files::LockOwner owner;
  owner.identity = {user, "desk1", pid};
  return owner;
}

// real/plan.QVL, and links to it from elsewhere.
struct LinkedFolder {
  TempFolder folder;
  std::string real = folder.File("real/plan.QVL");
  LinkedFolder() {
    fs::create_directory(folder.File("real"));
    fs::create_directory(folder.File("links"));
    fs::create_symlink("../real/plan.QVL", folder.File("links/relative.QVL"));
    fs::create_symlink(real, folder.File("links/absolute.QVL"));
    fs::create_symlink("relative.QVL", folder.File("links/chain.QVL"));
    fs::create_directory_symlink("real", folder.File("folder-link"));
    fs::create_symlink("../real/new.QVL", folder.File("links/dangling.QVL"));
    fs::create_symlink("loop-b.QVL", folder.File("links/loop-a.QVL"));
    fs::create_symlink("loop-a.QVL", folder.File("links/loop-b.QVL"));
  }
};

TEST(LinkedPlanTest, TheRealPathFollowsEveryLink) {
  LinkedFolder f;
  WriteBytes(f.real, "plan");
  const std::pair<std::string, std::string> cases[] = {
      {f.real, f.real},
      {f.folder.File("links/relative.QVL"), f.real},
      {f.folder.File("links/absolute.QVL"), f.real},
      {f.folder.File("links/chain.QVL"), f.real},
      {f.folder.File("folder-link/plan.QVL"), f.real},
      {f.folder.File("links/../real/./plan.QVL"), f.real},
      // Not there yet: the name a write would make.
      {f.folder.File("links/dangling.QVL"), f.folder.File("real/new.QVL")},
      {f.folder.File("folder-link/none.QVL"), f.folder.File("real/none.QVL")},
      {f.folder.File("links/loop-a.QVL"), ""},
      {"", ""},
  };
  for (const auto& [path, real] : cases) EXPECT_EQ(files::RealFilePath(path), real) << path;
}

// The lock of one file is one lock, whichever name each instance opened it by.
TEST(LinkedPlanTest, OpenersThroughALinkAndTheFileMeetOneLock) {
  LinkedFolder f;
  WriteBytes(f.real, "plan");
  for (const char* link : {"links/relative.QVL", "links/chain.QVL", "folder-link/plan.QVL"}) {
    SCOPED_TRACE(link);
    const std::string linkPath = f.folder.File(link);
    for (const bool linkFirst : {true, false}) {
      auto first = StartupPlan(), second = StartupPlan();
      first->projectFileName = linkFirst ? linkPath : f.real;
      second->projectFileName = linkFirst ? f.real : linkPath;
      files::LockOwner ann = Instance("Ann", 11), sam = Instance("Sam", 12);
      ann.processRunning = sam.processRunning = [](long) { return true; };
      ASSERT_EQ(files::LockPlan(*first, ann, Noon).result, files::LockResult::Taken);
      EXPECT_TRUE(fs::exists(f.folder.File("real/plan.LCK")));
      EXPECT_FALSE(fs::exists(f.folder.File("links/relative.LCK")));
      const files::LockOutcome refused = files::LockPlan(*second, sam, Noon + 60);
      EXPECT_EQ(refused.result, files::LockResult::LockedByOther);
      EXPECT_EQ(second->readOnlyFileName, second->projectFileName);
      EXPECT_NE(refused.RefusalText().find(f.folder.File("real/plan.LCK")), std::string::npos);
      files::ClearLock(*first, ann);
      EXPECT_FALSE(fs::exists(f.folder.File("real/plan.LCK")));
    }
  }
}

// A save through a link writes the file it names, with its side file beside that file;
// the link stays as it was, dangling or not.
TEST(LinkedPlanTest, ASaveThroughALinkWritesItsTargetAndKeepsTheLink) {
  const std::pair<const char*, const char*> cases[] = {
      {"links/relative.QVL", "real/plan"},
      {"links/chain.QVL", "real/plan"},
      {"links/dangling.QVL", "real/new"},
  };
  for (const auto& [link, target] : cases) {
    SCOPED_TRACE(link);
    LinkedFolder f;
    auto plan = SmallPlan();
    ASSERT_TRUE(files::SaveProject(f.real, *plan).ok);
    const std::string linkPath = f.folder.File(link);
    const fs::path linkText = fs::read_symlink(linkPath);
    plan->tasks.name[1] = "Through the link";
    plan->undoList.columns[3][0] = 1700000000;
    ASSERT_TRUE(files::SaveProject(linkPath, *plan).ok);
    EXPECT_TRUE(fs::is_symlink(linkPath));
    EXPECT_EQ(fs::read_symlink(linkPath), linkText);
    std::string image;
    ASSERT_TRUE(files::ProjectFileImage(*plan, image));
    EXPECT_EQ(FirstDifference(ReadBytes(f.folder.File(std::string(target) + ".QVL")), image), -1);
    EXPECT_TRUE(fs::exists(f.folder.File(std::string(target) + ".undo")));
    EXPECT_FALSE(fs::exists(f.folder.File("links/relative.undo")));
    EXPECT_FALSE(fs::exists(f.folder.File("links/dangling.undo")));
    // Opened again by the link, it finds its undo list.
    auto again = StartupPlan();
    const files::FileOutcome opened = files::OpenProject(linkPath, *again);
    ASSERT_TRUE(opened.ok);
    EXPECT_FALSE(opened.notice);
    EXPECT_EQ(again->undoList.columns[3][0], 1700000000);
  }
}

TEST(LinkedPlanTest, LinksThatGoRoundAreRefused) {
  LinkedFolder f;
  const files::FileOutcome outcome = files::SaveProject(f.folder.File("links/loop-a.QVL"), *SmallPlan());
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.RefusalCaption(), "UNABLE TO SAVE");
  EXPECT_NE(outcome.RefusalText().find("symbolic links lead round in a circle"), std::string::npos);
  EXPECT_TRUE(fs::is_symlink(f.folder.File("links/loop-a.QVL")));
}

}  // namespace
