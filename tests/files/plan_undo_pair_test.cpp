// The plan and its undo list are saved as one: a kill at any moment leaves the old pair
// or the new one, and a list that belongs to another version of the plan never comes back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <random>
#include <thread>
#include <vector>

#include "file_test_support.h"
#include "files/atomic_file.h"
#include "files/project_file.h"
#include "files/undo_side_file.h"
#include "support/save_temporaries.h"

namespace {

namespace fs = std::filesystem;
using plans::TemporariesIn;
using files::save_seams::SaveStage;

// Version `n` of a plan, its name and its undo list both saying which it is.
std::unique_ptr<model::ProjectData> Version(int n) {
  auto plan = SmallPlan();
  plan->projectName = "Version " + std::to_string(n);
  plan->undoList.columns[0][0] = n;
  plan->undoList.columns[3][0] = 1700000000 + n;
  if (n % 3 == 0) plan->undoList.Clear();  // some versions have no list, and no side file
  return plan;
}

// Opens the plan at `path` and returns the version it is, after checking that its undo
// list is the one saved with it and that the open had nothing to say.
int OpenedVersion(const std::string& path) {
  auto plan = StartupPlan();
  const files::FileOutcome opened = files::OpenProject(path, *plan);
  EXPECT_TRUE(opened.ok) << opened.RefusalText();
  EXPECT_FALSE(opened.notice) << opened.notice->text;
  const int n = std::atoi(plan->projectName.c_str() + std::string("Version ").size());
  EXPECT_TRUE(plan->undoList == Version(n)->undoList) << "plan " << n << ", list " << plan->undoList.columns[0][0];
  return n;
}

TEST(PlanUndoPairTest, AListSavedWithAnotherVersionOfThePlanIsLeftOutWithAWord) {
  TempFolder folder;
  const std::string path = folder.File("p.QVL");
  const auto saved = Version(1);
  ASSERT_TRUE(files::SaveProject(path, *saved).ok);
  const std::string sideFile = ReadBytes(folder.File("p.undo"));

  struct Case {
    const char* what;
    std::function<void()> change;
    bool listKept;
  };
  const Case cases[] = {
      {"as saved", [] {}, true},
      // An older version of the program, or another one, saved the plan alone.
      {"plan saved again without its list",
       [&] {
         std::string image;
         ASSERT_TRUE(files::ProjectFileImage(*Version(2), image));
         WriteBytes(path, image);
       },
       false},
      // Written by an older version: no stamp to go by, taken as it is.
      {"unstamped side file", [&] { WriteBytes(folder.File("p.undo"), UnstampedUndoFile(saved->undoList)); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(files::SaveProject(path, *saved).ok);
    c.change();
    auto plan = StartupPlan();
    const files::FileOutcome opened = files::OpenProject(path, *plan);
    ASSERT_TRUE(opened.ok);
    EXPECT_EQ(plan->undoList == saved->undoList, c.listKept);
    EXPECT_EQ(files::UndoListHasEntries(plan->undoList), c.listKept);
    ASSERT_EQ(opened.notice.has_value(), !c.listKept);
    if (!c.listKept) {
      EXPECT_EQ(opened.notice->ShownCaption(), "Caution");
      EXPECT_EQ(opened.notice->text, "The undo list in " + folder.File("p.undo") +
                                         " was saved with another version of " + path +
                                         " and does not belong to it, so it has been left out. The plan itself "
                                         "is complete.");
    }
  }
  EXPECT_EQ(ReadBytes(folder.File("p.undo")).substr(0, 12000), sideFile.substr(0, 12000));
}

// The list cannot be written: nothing is, and the old pair stays.
TEST(PlanUndoPairTest, ASaveThatCannotWriteTheListFailsWhole) {
  TempFolder folder;
  const std::string path = folder.File("p.QVL");
  ASSERT_TRUE(files::SaveProject(path, *Version(3)).ok);  // no list, no side file
  const std::string before = ReadBytes(path);
  fs::create_directory(folder.File("p.undo"));
  const files::FileOutcome outcome = files::SaveProject(path, *Version(4));
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.RefusalCaption(), "UNABLE TO SAVE");
  EXPECT_EQ(FirstDifference(ReadBytes(path), before), -1);
  EXPECT_TRUE(fs::is_directory(folder.File("p.undo")));
  EXPECT_TRUE(TemporariesIn(folder.Path()).empty());
}

// The hook kills the child at its `killAt`th stop.
int stopsLeft = 0;
void KillAtStop(SaveStage, size_t) {
  if (--stopsLeft == 0) ::kill(::getpid(), SIGKILL);
}
int stopsSeen = 0;
void CountStop(SaveStage, size_t) { ++stopsSeen; }

// Saves version `n` over `path` in a child killed at its `stop`th stage of either file.
bool SaveAndKillAt(const std::string& path, int n, int stop, bool unnamed, size_t pauseAt) {
  const auto plan = Version(n);
  const pid_t child = ::fork();
  if (child == 0) {
    stopsLeft = stop;
    files::save_seams::AllowUnnamedTemporary(unnamed);
    files::save_seams::SetSaveHook(KillAtStop, pauseAt);
    files::SaveProject(path, *plan);
    ::_exit(3);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Every stage of both files in turn: the old pair before the plan is renamed, the new one after.
TEST(PlanUndoPairTest, AKillAtEveryStageLeavesTheOldPairOrTheNew) {
  TempFolder folder;
  const std::string path = folder.File("p.QVL");
  int kills = 0;
  for (const bool unnamed : {true, false}) {
    for (const size_t pauseAt : {size_t{0}, size_t{5000}, size_t{20000}}) {
      // From a plan with a list to one with another list, to one with none, and back.
      for (const auto& [from, to] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 4}}) {
        // How many stops the save makes, counted on a copy.
        TempFolder scratch;
        ASSERT_TRUE(files::SaveProject(scratch.File("p.QVL"), *Version(from)).ok);
        stopsSeen = 0;
        files::save_seams::AllowUnnamedTemporary(unnamed);
        files::save_seams::SetSaveHook(CountStop, pauseAt);
        ASSERT_TRUE(files::SaveProject(scratch.File("p.QVL"), *Version(to)).ok);
        files::save_seams::SetSaveHook(nullptr, 0);
        files::save_seams::AllowUnnamedTemporary(true);
        const int stops = stopsSeen;
        for (int stop = 1; stop <= stops; ++stop) {
          SCOPED_TRACE(testing::Message() << (unnamed ? "unnamed" : "named") << " " << from << "->" << to << " stop "
                                          << stop << " of " << stops << " pause " << pauseAt);
          ASSERT_TRUE(files::SaveProject(path, *Version(from)).ok);
          ASSERT_TRUE(SaveAndKillAt(path, to, stop, unnamed, pauseAt));
          ++kills;
          const int opened = OpenedVersion(path);
          EXPECT_TRUE(opened == from || opened == to) << opened;
          // The open took away what the dead save left.
          EXPECT_TRUE(TemporariesIn(folder.Path()).empty());
        }
      }
    }
  }
  EXPECT_GT(kills, 0);
}

// SIGKILL at random moments of saves that follow one another without pause.
TEST(PlanUndoPairTest, KillsAtRandomMomentsAlwaysLeaveAPairThatBelongsTogether) {
  const char* asked = std::getenv("QUORVEL_PAIR_KILLS");
  const int kills = asked != nullptr ? std::max(1, std::atoi(asked)) : 200;
  TempFolder folder;
  const std::string path = folder.File("p.QVL");
  ASSERT_TRUE(files::SaveProject(path, *Version(1)).ok);
  std::mt19937 random(20270101);
  int last = OpenedVersion(path);
  for (int k = 0; k < kills; ++k) {
    const int first = last + 1;
    const pid_t child = ::fork();
    if (child == 0) {
      for (int n = first;; ++n) files::SaveProject(path, *Version(n));
    }
    // A save here takes a few milliseconds, most of it waiting for the disk.
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 6000)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    SCOPED_TRACE(testing::Message() << "kill " << k);
    const int opened = OpenedVersion(path);
    ASSERT_TRUE(opened == last || opened >= first) << opened;
    last = opened;
    ASSERT_TRUE(TemporariesIn(folder.Path()).empty());
  }
}

// The name a temporary of this process on this machine gets, for a writer numbered `pid`.
std::string TemporaryOf(long pid, const std::string& folder) {
  files::save_seams::AllowUnnamedTemporary(false);
  files::StagedFile staged;
  EXPECT_TRUE(staged.Write(folder + "/probe.bin", "probe"));
  std::string name = TemporariesIn(folder).at(0);
  staged.Discard();
  files::save_seams::AllowUnnamedTemporary(true);
  const std::string own = std::to_string(::getpid());
  return ".qv" + std::to_string(pid) + name.substr(3 + own.size());
}

// What a killed save left is taken away when the plan of its folder is opened; what may
// still be written to, or is not ours, stays.
TEST(PlanUndoPairTest, OpeningAPlanRemovesTheTemporariesOfDeadSaves) {
  TempFolder folder;
  ASSERT_TRUE(files::SaveProject(folder.File("p.QVL"), *Version(1)).ok);
  // 4194999 is above the largest process number the kernel hands out.
  const std::string dead = TemporaryOf(4194999, folder.Path());
  const std::string living = TemporaryOf(::getppid(), folder.Path());
  const std::string elsewhere = ".qv4194999_0_0badc0de.tmp";
  ASSERT_NE(dead.substr(dead.size() - 12), "0badc0de.tmp");
  struct Case {
    std::string name;
    time_t age;
    bool kept;
  };
  const Case cases[] = {
      {dead, 0, false},
      {living, 0, true},
      {living, 2 * 86400, false},
      {elsewhere, 0, true},
      {elsewhere, 120, false},
      {".qv4194999_0.tmp", 0, true},
      {".qv4194999_0.tmp", 120, false},
      {".qv4194999_x_1.tmp", 2 * 86400, true},
      {"qv4194999_0.tmp", 2 * 86400, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(folder.File(c.name), "left");
    const timespec when[2] = {{std::time(nullptr) - c.age, 0}, {std::time(nullptr) - c.age, 0}};
    ::utimensat(AT_FDCWD, folder.File(c.name).c_str(), when, 0);
    auto plan = StartupPlan();
    ASSERT_TRUE(files::OpenProject(folder.File("p.QVL"), *plan).ok);
    EXPECT_EQ(fs::exists(folder.File(c.name)), c.kept);
    fs::remove(folder.File(c.name));
  }
}

}  // namespace
