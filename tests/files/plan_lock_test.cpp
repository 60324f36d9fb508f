#include "files/plan_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "file_test_support.h"
#include "files/profile_store.h"
#include "files/project_file.h"
#include "support/small_disk.h"

using files::ClearLock;
using files::LockFileName;
using files::LockOwner;
using files::LockPlan;
using files::LockResult;

namespace {

constexpr int64_t Noon = 1767960000;  // a Friday in January 2026

// Leaves processRunning and the own lock time at their defaults; a test that needs either one sets
// it itself.
LockOwner Instance(const std::string& user, const std::string& host, long pid) {
  LockOwner owner;
  owner.identity = {user, host, pid};
  return owner;
}

// The folder is declared before the path built from it, because members are initialised in that
// order. The constructor puts a real plan file on disk and names it in the plan, since locking
// works from that path.
struct LockFixture {
  TempFolder folder;
  std::string plan = folder.File("house.QVL");
  std::unique_ptr<model::ProjectData> data = StartupPlan();
  LockFixture() {
    WriteBytes(plan, "plan");
    data->projectFileName = plan;
  }
  // Built anew for each look, so a test does not depend on what an earlier store read.
  files::ProfileStore lock() const { return files::ProfileStore(LockFileName(plan)); }
  bool lockExists() const { return std::filesystem::exists(LockFileName(plan)); }
};

}  // namespace

TEST(PlanLockTest, LockFileSitsBesideThePlan) {
  EXPECT_EQ(LockFileName("/plans/house.QVL"), "/plans/house.LCK");
  EXPECT_EQ(LockFileName("/plans/café.QVL"), "/plans/café.LCK");
}

TEST(PlanLockTest, TakenLockRecordsTheFourKeysAndWhoTookIt) {
  LockFixture f;
  LockOwner me = Instance("Pat Planner", "desk1", 42);
  EXPECT_EQ(LockPlan(*f.data, me, Noon).result, LockResult::Taken);
  const files::ProfileStore lock = f.lock();
  EXPECT_EQ(lock.ReadString("Lock", "SecondsLocked"), std::to_string(Noon));
  EXPECT_EQ(lock.ReadString("Lock", "LockTime"), files::LockTimeText(Noon));
  EXPECT_EQ(lock.ReadString("Lock", "LockingUser"), "Pat Planner");
  EXPECT_EQ(lock.ReadString("Lock", "TestWriteAccess"), "FolderAccessible");
  EXPECT_EQ(lock.ReadString("Lock", "LockingHost"), "desk1");
  EXPECT_EQ(lock.ReadString("Lock", "LockingProcess"), "42");
  EXPECT_EQ(me.ownLockTime, files::LockTimeText(Noon));
  EXPECT_TRUE(f.data->readOnlyFileName.empty());

  // Saving again renews it without a message.
  EXPECT_EQ(LockPlan(*f.data, me, Noon + 60).result, LockResult::Taken);
  EXPECT_EQ(f.lock().ReadString("Lock", "SecondsLocked"), std::to_string(Noon + 60));
}

// Noon gives a text like "Fri Jan  9 12:00:00 2026": 24 characters, without the line end that
// asctime adds. The hour may differ with the time zone, so only the separators and the year's last
// digit are compared.
TEST(PlanLockTest, LockTimeTextHasTheAsctimeLayout) {
  const std::string text = files::LockTimeText(Noon);
  ASSERT_EQ(text.size(), 24u) << text;
  EXPECT_EQ(text.back(), '6');
  EXPECT_EQ(text[3], ' ');
  EXPECT_EQ(text[13], ':');
}

// Another instance's lock holds for 24 hours; the same second on the same computer is
// told apart by the process.
TEST(PlanLockTest, AnotherInstancesLockMakesThePlanReadOnlyUntilItExpires) {
  struct Case {
    const char* what;
    int64_t age;
    LockOwner other;
    LockResult result;
  };
  const Case cases[] = {
      {"23:59 old", 86340, Instance("Sam", "desk2", 7), LockResult::LockedByOther},
      {"24 hours old", 86400, Instance("Sam", "desk2", 7), LockResult::Taken},
      {"same second, same user and host, other process", 0, Instance("Pat Planner", "desk1", 43),
       LockResult::LockedByOther},
      // A clock set back must not keep a lock for ever: the life counts from now either way.
      {"an hour ahead", -3600, Instance("Sam", "desk2", 7), LockResult::LockedByOther},
      {"a day ahead", -86400, Instance("Sam", "desk2", 7), LockResult::Taken},
      {"years ahead", -86400LL * 3650, Instance("Sam", "desk2", 7), LockResult::Taken},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LockFixture f;
    LockOwner other = c.other;
    ASSERT_EQ(LockPlan(*f.data, other, Noon - c.age).result, LockResult::Taken);
    auto mine = StartupPlan();
    mine->projectFileName = f.plan;
    LockOwner me = Instance("Pat Planner", "desk1", 42);
    // Same second: our time text equals theirs, as if we had taken a lock ourselves.
    if (c.age == 0) me.ownLockTime = files::LockTimeText(Noon);
    const files::LockOutcome outcome = LockPlan(*mine, me, Noon);
    EXPECT_EQ(outcome.result, c.result);
    if (c.result == LockResult::Taken) continue;
    EXPECT_EQ(mine->readOnlyFileName, f.plan);
    EXPECT_EQ(outcome.RefusalCaption(), other.identity.user + " acquired file at " + files::LockTimeText(Noon - c.age));
    EXPECT_NE(outcome.RefusalText().find(f.plan + " is locked by another user"), std::string::npos);
    // Their lock is not ours to release, and Save's check names its holder.
    ClearLock(*mine, me);
    EXPECT_TRUE(f.lockExists());
    const files::LockOutcome again = LockPlan(*mine, me, Noon + 1);
    EXPECT_EQ(again.result, LockResult::ReadOnly);
    EXPECT_EQ(again.RefusalCaption(), model::CaptionText(model::Caption::ReadOnly));
    EXPECT_NE(again.RefusalText().find("locked by " + other.identity.user + " on " + other.identity.host),
              std::string::npos)
        << again.RefusalText();
  }
}

// A program that was killed or crashed leaves its lock behind; on the same machine the
// lock is known to be stale at once, elsewhere it holds until it expires.
TEST(PlanLockTest, ALockLeftByAProcessThatHasEndedIsTakenOver) {
  struct Case {
    const char* what;
    const char* host;
    bool running;
    LockResult result;
  };
  const Case cases[] = {
      {"same host, process ended", "desk1", false, LockResult::Taken},
      {"same host, process running", "desk1", true, LockResult::LockedByOther},
      {"other host, process unknown here", "desk2", false, LockResult::LockedByOther},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LockFixture f;
    LockOwner other = Instance("Pat Planner", c.host, 77);
    ASSERT_EQ(LockPlan(*f.data, other, Noon - 60).result, LockResult::Taken);
    auto mine = StartupPlan();
    mine->projectFileName = f.plan;
    LockOwner me = Instance("Pat Planner", "desk1", 42);
    // Process 77 gets the case's answer. The third row says it is not running and still expects a
    // refusal, because a process number means nothing on another host.
    me.processRunning = [&c](long pid) { return pid == 77 ? c.running : true; };
    EXPECT_EQ(LockPlan(*mine, me, Noon).result, c.result);
    EXPECT_EQ(mine->readOnlyFileName.empty(), c.result == LockResult::Taken);
  }
}

// A time that is not a 64-bit number has no age: such a lock holds unless its process is
// known to have ended. A number far from now is judged by its distance, without overflow.
TEST(PlanLockTest, ALockTimeIsReadWithoutOverflow) {
  struct Case {
    const char* secondsLocked;
    bool running;
    LockResult result;
  };
  const Case cases[] = {
      {"99999999999999999999", true, LockResult::LockedByOther},
      {"-99999999999999999999", true, LockResult::LockedByOther},
      {"1767960000x", true, LockResult::LockedByOther},
      {"", true, LockResult::LockedByOther},
      {"99999999999999999999", false, LockResult::Taken},
      {"9223372036854775807", true, LockResult::Taken},
      {"-9223372036854775808", true, LockResult::Taken},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.secondsLocked) + (c.running ? ", running" : ", ended"));
    LockFixture f;
    LockOwner other = Instance("Pat Planner", "desk1", 77);
    ASSERT_EQ(LockPlan(*f.data, other, Noon).result, LockResult::Taken);
    ASSERT_TRUE(f.lock().WriteString("Lock", "SecondsLocked", c.secondsLocked));
    auto mine = StartupPlan();
    mine->projectFileName = f.plan;
    LockOwner me = Instance("Pat Planner", "desk1", 42);
    me.processRunning = [&c](long) { return c.running; };
    const files::LockOutcome outcome = LockPlan(*mine, me, Noon);
    EXPECT_EQ(outcome.result, c.result);
    if (c.result == LockResult::LockedByOther) {
      EXPECT_NE(outcome.RefusalText().find("expire automatically at " + files::LockTimeText(Noon + 86400)),
                std::string::npos)
          << outcome.RefusalText();
    }
  }
}

// Number 0 needs its own answer, as POSIX kill takes it for the caller's whole process group;
// 0x7FFFFFF0 lies above the highest process number Linux hands out.
TEST(PlanLockTest, TheRunningCheckKnowsThisProcessAndNoImpossibleOne) {
  EXPECT_TRUE(files::ProcessRunning(static_cast<long>(getpid())));
  EXPECT_FALSE(files::ProcessRunning(0));
  EXPECT_FALSE(files::ProcessRunning(0x7FFFFFF0));
}

TEST(PlanLockTest, AFileMarkedReadOnlyOrAFolderNotWritableIsReadOnly) {
  {
    LockFixture f;
    ::chmod(f.plan.c_str(), 0444);
    LockOwner me = Instance("Pat", "desk1", 42);
    const files::LockOutcome outcome = LockPlan(*f.data, me, Noon);
    EXPECT_EQ(outcome.result, LockResult::ReadOnly);
    EXPECT_EQ(outcome.RefusalText(),
              "You cannot save changes to " + f.plan +
                  ", your access to it is READ-ONLY. You may save a changed version under another "
                  "name or folder.");
    EXPECT_EQ(f.data->readOnlyFileName, f.plan);
  }
  {
    LockFixture f;
    // A folder without write permission does not stop an all-powerful user, so a path
    // under a regular file stands in for a folder that cannot be written.
    f.data->projectFileName = f.plan + "/house.QVL";
    LockOwner me = Instance("Pat", "desk1", 42);
    EXPECT_EQ(LockPlan(*f.data, me, Noon).result, LockResult::ReadOnly);
    EXPECT_EQ(f.data->readOnlyFileName, f.data->projectFileName);
  }
}

// Another user's lock file is commonly not writable for us (umask 022): a lock nobody
// holds is still taken over, since the folder decides; a held one stays as it was.
TEST(PlanLockTest, AStaleLockIsReplacedWhenItsFileIsNotWritable) {
  struct Case {
    const char* what;
    int64_t age;
    LockResult result;
  };
  const Case cases[] = {
      {"expired", 2 * 86400, LockResult::Taken},
      {"held", 3600, LockResult::LockedByOther},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LockFixture f;
    LockOwner sam = Instance("Sam", "desk2", 7);
    ASSERT_EQ(LockPlan(*f.data, sam, Noon - c.age).result, LockResult::Taken);
    // No write bit at all binds even an all-powerful user.
    ASSERT_EQ(::chmod(LockFileName(f.plan).c_str(), 0444), 0);
    auto mine = StartupPlan();
    mine->projectFileName = f.plan;
    LockOwner me = Instance("Pat", "desk1", 42);
    EXPECT_EQ(LockPlan(*mine, me, Noon).result, c.result);
    const bool taken = c.result == LockResult::Taken;
    EXPECT_EQ(f.lock().ReadString("Lock", "LockingUser"), taken ? "Pat" : "Sam");
    EXPECT_EQ(f.lock().ReadString("Lock", "SecondsLocked"), std::to_string(taken ? Noon : Noon - c.age));
    EXPECT_EQ(mine->readOnlyFileName.empty(), taken);
  }
}

// When the lock cannot be written the plan is read-only, and the message says why.
TEST(PlanLockTest, ALockThatCannotBeWrittenIsNamed) {
  LockFixture f;
  std::filesystem::create_directory(LockFileName(f.plan));
  LockOwner me = Instance("Pat", "desk1", 42);
  const files::LockOutcome outcome = LockPlan(*f.data, me, Noon);
  EXPECT_EQ(outcome.result, LockResult::ReadOnly);
  EXPECT_EQ(outcome.RefusalText(), "You cannot save changes to " + f.plan +
                                       ", your access to it is READ-ONLY. You may save a changed version under "
                                       "another name or folder. Its lock file " +
                                       LockFileName(f.plan) + " cannot be written.");
  EXPECT_EQ(f.data->readOnlyFileName, f.plan);
  EXPECT_TRUE(std::filesystem::is_directory(LockFileName(f.plan)));
}

// A full disk or a folder gone is said as it is and does not make the plan read-only.
TEST(PlanLockTest, ALockThatCannotBeWrittenForWantOfRoomOrFolderLeavesThePlanWritable) {
  {
    SmallDisk disk(64);
    if (disk.mounted()) {
      SCOPED_TRACE("a full disk");
      WriteBytes(disk.File("house.QVL"), "plan");
      ASSERT_TRUE(disk.leaveFree(0));
      auto plan = StartupPlan();
      plan->projectFileName = disk.File("house.QVL");
      LockOwner me = Instance("Pat", "desk1", 42);
      const files::LockOutcome outcome = LockPlan(*plan, me, Noon);
      EXPECT_EQ(outcome.result, LockResult::Unwritable);
      EXPECT_EQ(outcome.RefusalCaption(), "UNABLE TO SAVE");
      EXPECT_EQ(outcome.RefusalText(), "Unable to write the lock file " + disk.File("house.LCK") + " of " +
                                           disk.File("house.QVL") +
                                           ": disk full. Nothing has been written; the plan stays open for editing.");
      EXPECT_TRUE(plan->readOnlyFileName.empty());
    }
  }
  LockFixture f;
  std::filesystem::remove(f.plan);
  std::filesystem::remove(f.folder.Path());
  LockOwner me = Instance("Pat", "desk1", 42);
  const files::LockOutcome outcome = LockPlan(*f.data, me, Noon);
  EXPECT_EQ(outcome.result, LockResult::Unwritable);
  EXPECT_NE(outcome.RefusalText().find(": its folder does not exist"), std::string::npos) << outcome.RefusalText();
  EXPECT_TRUE(f.data->readOnlyFileName.empty());
}

// Only a plan that may be saved back takes a lock: nothing else writes a lock file.
TEST(PlanLockTest, APlanThatIsNotSavedBackWritesNoLock) {
  struct Case {
    const char* what;
    std::function<void(model::ProjectData&)> make;
  };
  const Case cases[] = {
      {"file marked read-only", [](model::ProjectData& p) { ::chmod(p.projectFileName.c_str(), 0444); }},
      {"read-only box ticked", [](model::ProjectData& p) { p.readOnlyFileName = p.projectFileName; }},
      {"a folder",
       [](model::ProjectData& p) {
         std::filesystem::remove(p.projectFileName);
         std::filesystem::create_directory(p.projectFileName);
       }},
      {"a pipe",
       [](model::ProjectData& p) {
         std::filesystem::remove(p.projectFileName);
         ::mkfifo(p.projectFileName.c_str(), 0644);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LockFixture f;
    c.make(*f.data);
    LockOwner me = Instance("Pat", "desk1", 42);
    const files::LockOutcome outcome = LockPlan(*f.data, me, Noon);
    EXPECT_EQ(outcome.result, LockResult::ReadOnly);
    EXPECT_EQ(outcome.RefusalCaption(), model::CaptionText(model::Caption::ReadOnly));
    EXPECT_EQ(f.data->readOnlyFileName, f.plan);
    EXPECT_FALSE(f.lockExists());
  }
}

TEST(PlanLockTest, ClearLockDeletesOnlyOurOwnLock) {
  LockFixture f;
  LockOwner me = Instance("Pat", "desk1", 42);
  ClearLock(*f.data, me);  // nothing taken yet: nothing happens
  EXPECT_FALSE(f.lockExists());
  ASSERT_EQ(LockPlan(*f.data, me, Noon).result, LockResult::Taken);
  EXPECT_TRUE(f.lockExists());
  ClearLock(*f.data, me);
  EXPECT_FALSE(f.lockExists());
}
