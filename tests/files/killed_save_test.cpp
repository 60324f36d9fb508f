// A save killed at any moment leaves the old plan or the new one, and no temporary file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <vector>

#include "file_test_support.h"
#include "files/atomic_file.h"
#include "files/project_file.h"
#include "support/save_temporaries.h"

namespace {

namespace fs = std::filesystem;
using plans::TemporariesIn;
using files::save_seams::SaveStage;

// Every table at its capacity, so the write is as long as a plan file gets.
std::unique_ptr<model::ProjectData> FullSizePlan(const std::string& taskPrefix) {
  auto plan = StartupPlan();
  auto& p = *plan;
  p.taskCount = 0;
  for (int i = 1; i <= model::MaxTasks; ++i) plans::AddTask(p, taskPrefix + std::to_string(i), i % 9);
  for (int i = 1; i <= model::MaxLinks; ++i) plans::AddLink(p, 1 + i % (model::MaxTasks - 1), model::MaxTasks);
  for (int i = 1; i <= model::MaxResources; ++i) plans::AddResource(p, "R" + std::to_string(i), i);
  for (int i = 1; i <= model::MaxAssignments; ++i) plans::AddAssignment(p, 1 + i % model::MaxTasks, 1 + i % 7, 100);
  return plan;
}

// What the child is told to die at.
SaveStage killStage = SaveStage::Writing;
void KillAtStage(SaveStage stage, size_t) {
  if (stage == killStage) ::kill(::getpid(), SIGKILL);
}

// Saves in a child that kills itself at `stage` (at byte `offset` while writing);
// true when it died of the kill and not by finishing or failing the save.
bool SaveAndKill(const std::string& path, const model::ProjectData& plan, SaveStage stage, size_t offset,
                 bool unnamedTemporary) {
  const pid_t child = ::fork();
  if (child == 0) {
    killStage = stage;
    files::save_seams::AllowUnnamedTemporary(unnamedTemporary);
    files::save_seams::SetSaveHook(KillAtStage, offset);
    files::SaveProject(path, plan);
    ::_exit(3);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Makes what a dead save left look older than any save still under way.
void AgeTemporaries(const std::string& folder) {
  const timespec old[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
  for (const auto& entry : fs::directory_iterator(folder))
    ::utimensat(AT_FDCWD, entry.path().c_str(), old, AT_SYMLINK_NOFOLLOW);
}

TEST(KilledSaveTest, AKillAtAnyPointLeavesTheOldOrTheNewFile) {
  TempFolder folder;
  const auto oldPlan = FullSizePlan("Old ");
  const auto newPlan = FullSizePlan("New task ");
  const std::string path = folder.File("plan.QVL");
  ASSERT_TRUE(files::SaveProject(folder.File("reference.QVL"), *newPlan).ok);
  const std::string newBytes = ReadBytes(folder.File("reference.QVL"));
  fs::remove(folder.File("reference.QVL"));
  ASSERT_EQ(static_cast<long long>(newBytes.size()),
            files::ProjectFileSize(model::MaxTasks, model::MaxLinks, model::MaxResources, model::MaxAssignments));

  struct Point {
    SaveStage stage;
    size_t offset;
  };
  std::vector<Point> points;
  for (size_t offset = 0; offset <= newBytes.size(); offset += newBytes.size() / 120)
    points.push_back({SaveStage::Writing, offset});
  points.push_back({SaveStage::Writing, newBytes.size() - 1});
  points.push_back({SaveStage::Written, 0});
  points.push_back({SaveStage::Linked, 0});
  points.push_back({SaveStage::Renamed, 0});

  for (const bool unnamed : {true, false}) {
    ASSERT_TRUE(files::SaveProject(path, *oldPlan).ok);
    const std::string oldBytes = ReadBytes(path);
    for (const Point& point : points) {
      if (point.stage == SaveStage::Linked && !unnamed) continue;  // a named temporary is never linked
      SCOPED_TRACE(testing::Message() << (unnamed ? "unnamed" : "named") << " stage " << static_cast<int>(point.stage)
                                      << " at " << point.offset);
      ASSERT_TRUE(SaveAndKill(path, *newPlan, point.stage, point.offset, unnamed));
      const bool renamed = point.stage == SaveStage::Renamed;
      EXPECT_EQ(FirstDifference(ReadBytes(path), renamed ? newBytes : oldBytes), -1);

      // Only a named temporary can outlive its process: one written without the unnamed
      // kind, or one killed in the instant between linking and renaming.
      const auto left = TemporariesIn(folder.Path());
      const bool mayLeaveOne = !renamed && (!unnamed || point.stage == SaveStage::Linked);
      if (!mayLeaveOne) {
        EXPECT_TRUE(left.empty()) << left.front();
      }
      if (left.empty() && !renamed) continue;
      // The next save into the folder removes what the dead one left.
      AgeTemporaries(folder.Path());
      ASSERT_TRUE(files::SaveProject(path, *oldPlan).ok);
      EXPECT_TRUE(TemporariesIn(folder.Path()).empty());
    }
  }
}

// Only temporaries of processes that no longer run, and not written to lately, are taken.
TEST(KilledSaveTest, TheNextSaveRemovesOnlyStaleTemporaries) {
  TempFolder folder;
  // 4194999 is above the largest process number the kernel hands out.
  const std::string parent = std::to_string(::getppid());
  struct Case {
    std::string name;
    bool aged;
    bool kept;
  };
  const Case cases[] = {
      {".qv4194999_0.tmp", true, false},       {".qv4194999_1.tmp", false, true},  // written to within the last minute
      {".qv" + parent + "_0.tmp", true, true}, {".qv4194999_x.tmp", true, true},
      {"qv4194999_0.tmp", true, true},         {".qv4194999_0.tmp.QVL", true, true},
  };
  for (const Case& c : cases) WriteBytes(folder.File(c.name), "left");
  AgeTemporaries(folder.Path());
  for (const Case& c : cases)
    if (!c.aged) ::utimensat(AT_FDCWD, folder.File(c.name).c_str(), nullptr, 0);
  ASSERT_TRUE(files::WriteFileAtomically(folder.File("a.bin"), "a"));
  for (const Case& c : cases) EXPECT_EQ(fs::exists(folder.File(c.name)), c.kept) << c.name;
}

}  // namespace
