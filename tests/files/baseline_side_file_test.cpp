// The baseline lives in a side file beside the plan and goes where the plan is saved.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "file_test_support.h"
#include "files/atomic_file.h"
#include "files/baseline_side_file.h"
#include "files/project_file.h"

namespace {

namespace fs = std::filesystem;

// Row and column can be told from most values, so mixed-up columns would show: row 2 gets a start
// 2 days and a finish 20 days after the base date, a duration of 2 and a cost of 200. Rows start
// at 1.
std::unique_ptr<model::ProjectData> WithBaseline() {
  auto plan = SmallPlan();
  for (int i = 1; i <= plan->taskCount; ++i) {
    plan->tasks.baselineStart[i] = Jan6th2025 + i;
    plan->tasks.baselineFinish[i] = Jan6th2025 + 10 * i;
    plan->tasks.baselineDuration[i] = i;
    plan->tasks.baselineCost[i] = 100 * i;
  }
  return plan;
}

bool SameBaseline(const model::ProjectData& a, const model::ProjectData& b) {
  // Goes through the whole table and not just the tasks in use, so values left over from an
  // earlier plan beyond the last task count as a difference.
  for (int i = 0; i < model::TaskTable::Rows; ++i) {
    if (a.tasks.baselineStart[i] != b.tasks.baselineStart[i] ||
        a.tasks.baselineFinish[i] != b.tasks.baselineFinish[i] ||
        a.tasks.baselineDuration[i] != b.tasks.baselineDuration[i] ||
        a.tasks.baselineCost[i] != b.tasks.baselineCost[i])
      return false;
  }
  return true;
}

TEST(BaselineSideFile, TravelsBesideThePlanWhichKeepsItsBytes) {
  TempFolder folder;
  const auto plain = SmallPlan();
  const auto plan = WithBaseline();
  ASSERT_TRUE(files::SaveProject(folder.File("plain.QVL"), *plain).ok);
  ASSERT_TRUE(files::SaveProject(folder.File("shed.QVL"), *plan).ok);
  // The plan file is the same byte for byte with and without a baseline, so the baseline lives in
  // the side file alone.
  EXPECT_EQ(ReadBytes(folder.File("shed.QVL")), ReadBytes(folder.File("plain.QVL")));
  EXPECT_FALSE(fs::exists(folder.File("plain.baseline")));
  ASSERT_TRUE(fs::exists(folder.File("shed.baseline")));
  EXPECT_EQ(files::BaselineSideFileOf(folder.File("shed.QVL")), folder.File("shed.baseline"));

  auto opened = StartupPlan();
  const auto outcome = files::OpenProject(folder.File("shed.QVL"), *opened);
  ASSERT_TRUE(outcome.ok);
  // The message is put together only when the check fails, that is, when there is a notice to read
  // from.
  EXPECT_FALSE(outcome.notice) << outcome.notice->text;
  EXPECT_TRUE(SameBaseline(*opened, *plan));

  // Saved under another name, as Save As does: the baseline goes along.
  ASSERT_TRUE(files::SaveProject(folder.File("copy.QVL"), *opened).ok);
  auto copy = StartupPlan();
  ASSERT_TRUE(files::OpenProject(folder.File("copy.QVL"), *copy).ok);
  EXPECT_TRUE(SameBaseline(*copy, *plan));

  // Opening a plan without one leaves none of the previous plan's behind.
  ASSERT_TRUE(files::OpenProject(folder.File("plain.QVL"), *copy).ok);
  EXPECT_FALSE(files::PlanHasBaseline(*copy));
}

TEST(BaselineSideFile, AnotherPlanSavedUnderTheNameDropsTheOldBaseline) {
  TempFolder folder;
  ASSERT_TRUE(files::SaveProject(folder.File("shed.QVL"), *WithBaseline()).ok);
  // The second plan has no baseline. Leaving the old side file there would attach its dates to a
  // plan they do not belong to.
  ASSERT_TRUE(files::SaveProject(folder.File("shed.QVL"), *SmallPlan()).ok);
  EXPECT_FALSE(fs::exists(folder.File("shed.baseline")));
}

TEST(BaselineSideFile, ABaselineThatCannotBeWrittenLeavesThePairAsItWas) {
  TempFolder folder;
  auto plan = WithBaseline();
  // Gives the undo file contents that the second save would change from 7 to 8, so an early write
  // of it would be visible.
  plan->undoList.columns[3][0] = 7;
  ASSERT_TRUE(files::SaveProject(folder.File("shed.QVL"), *plan).ok);
  const std::string planBytes = ReadBytes(folder.File("shed.QVL"));
  const std::string undoBytes = ReadBytes(folder.File("shed.undo"));
  fs::remove(folder.File("shed.baseline"));
  // A folder under the side file's name makes writing the baseline fail while the plan and the
  // undo file could still be written. The save must then hold back all of them.
  fs::create_directory(folder.File("shed.baseline"));  // in the way
  plan->projectName = "Changed";
  plan->undoList.columns[3][0] = 8;
  EXPECT_FALSE(files::SaveProject(folder.File("shed.QVL"), *plan).ok);
  EXPECT_EQ(ReadBytes(folder.File("shed.QVL")), planBytes);
  EXPECT_EQ(ReadBytes(folder.File("shed.undo")), undoBytes);
}

TEST(BaselineSideFile, APlanChangedElsewhereKeepsItsBaselineAndSaysSo) {
  TempFolder folder;
  const auto plan = WithBaseline();
  ASSERT_TRUE(files::SaveProject(folder.File("shed.QVL"), *plan).ok);
  auto other = SmallPlan();
  other->projectName = "Shed, changed by another program";
  std::string image;
  ASSERT_TRUE(files::ProjectFileImage(*other, image));
  // Writes the plan's bytes directly and not through SaveProject, so the side file still belongs
  // to the earlier plan.
  WriteBytes(folder.File("shed.QVL"), image);
  auto opened = StartupPlan();
  const auto outcome = files::OpenProject(folder.File("shed.QVL"), *opened);
  ASSERT_TRUE(outcome.ok);
  ASSERT_TRUE(outcome.notice);
  // The mismatch is reported but not treated as damage: the baseline is kept, as the next check
  // shows.
  EXPECT_NE(outcome.notice->text.find("was saved with another version"), std::string::npos) << outcome.notice->text;
  EXPECT_TRUE(SameBaseline(*opened, *plan));
}

TEST(BaselineSideFile, ADamagedOneIsLeftOutWithAWord) {
  TempFolder folder;
  ASSERT_TRUE(files::SaveProject(folder.File("shed.QVL"), *SmallPlan()).ok);
  // The first text fails at its heading. The second has a proper heading and fails only at
  // "three", where a number is needed, so errors within a row are covered too.
  for (const char* bytes : {"not a baseline\n",
                            "Quorvel baseline 1\nplan\t1\t2\nrow\tstart\tfinish\tduration\tcost\n"
                            "1\t2\tthree\t4\t5\n"}) {
    WriteBytes(folder.File("shed.baseline"), bytes);
    auto opened = StartupPlan();
    const auto outcome = files::OpenProject(folder.File("shed.QVL"), *opened);
    // A bad side file must not keep the plan itself from opening; it only leads to a notice.
    ASSERT_TRUE(outcome.ok);
    ASSERT_TRUE(outcome.notice) << bytes;
    EXPECT_NE(outcome.notice->text.find("cannot be read"), std::string::npos);
    // Nothing of the damaged row may stay in the plan, not even the values before the bad one.
    EXPECT_FALSE(files::PlanHasBaseline(*opened));
  }
}

// Version `n` of a plan, its name and its baseline both saying which it is.
std::unique_ptr<model::ProjectData> Version(int n) {
  auto plan = WithBaseline();
  // The name is stored in the plan file and the cost in the side file, so a pair from two
  // different saves shows as two different numbers.
  plan->projectName = "Version " + std::to_string(n);
  plan->tasks.baselineCost[1] = n;
  return plan;
}

// Counts down to the stop at which the child ends itself. SIGKILL cannot be caught, so no cleanup
// runs and the files stay just as that stage left them.
int stopsLeft = 0;
void KillAtStop(files::save_seams::SaveStage, size_t) {
  if (--stopsLeft == 0) ::kill(::getpid(), SIGKILL);
}
// Counts the calls of the hook during one full save, which tells the test how many stops there are
// to try.
int stopsSeen = 0;
void CountStop(files::save_seams::SaveStage, size_t) { ++stopsSeen; }

TEST(BaselineSideFile, AKillAtEveryStageOfASaveLeavesThePlanWithItsOwnBaseline) {
  TempFolder folder;
  const std::string path = folder.File("p.QVL");
  stopsSeen = 0;
  files::save_seams::SetSaveHook(CountStop, 0);
  ASSERT_TRUE(files::SaveProject(path, *Version(1)).ok);
  files::save_seams::SetSaveHook(nullptr, 0);
  const int stops = stopsSeen;
  // Without this check a hook that is never called would let the loop run zero times and the test
  // pass without testing anything.
  ASSERT_GT(stops, 0);
  int kills = 0;
  for (int stop = 1; stop <= stops; ++stop) {
    SCOPED_TRACE("stop " + std::to_string(stop));
    // Puts version 1 back before each round, whatever the previous kill left behind.
    ASSERT_TRUE(files::SaveProject(path, *Version(1)).ok);
    const pid_t child = ::fork();
    if (child == 0) {
      stopsLeft = stop;
      files::save_seams::SetSaveHook(KillAtStop, 0);
      // Reached with the hook set in the child only. If the save returns before the chosen stop,
      // the child exits with 3 and is not counted as killed.
      files::SaveProject(path, *Version(2));
      ::_exit(3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    kills += WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    auto plan = StartupPlan();
    const auto opened = files::OpenProject(path, *plan);
    ASSERT_TRUE(opened.ok);
    // A notice here would mean that the plan was found with a missing, foreign or unreadable
    // baseline.
    EXPECT_FALSE(opened.notice) << opened.notice->text;
    // Skips the eight characters of "Version " and reads the number. Either version may have
    // survived the kill, but the plan and its baseline must agree on which.
    const int n = std::atoi(plan->projectName.c_str() + std::string("Version ").size());
    EXPECT_EQ(plan->tasks.baselineCost[1], n);
  }
  // Each round must really have ended in a kill; otherwise some stop was never reached and its
  // state not tested.
  EXPECT_EQ(kills, stops);
}

}  // namespace
