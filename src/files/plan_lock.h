#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "model/outcome.h"
#include "model/project_data.h"

namespace files {

// Who this program instance is, as its lock files say.
struct LockIdentity {
  std::string user;  // "LockingUser"
  std::string host;
  long processId = 0;
};

// This instance's part of the locks it takes.
struct LockOwner {
  LockIdentity identity;
  std::string ownLockTime;  // the "LockTime" of the lock last taken, empty until then
  // Whether a process of this host still runs. When set, a lock left on this host by a
  // process that has ended (a crash, a killed program) no longer holds the plan.
  std::function<bool(long processId)> processRunning;
};

// Whether process `processId` of this machine is running.
bool ProcessRunning(long processId);

enum class LockResult {
  Taken,
  ReadOnly,
  LockedByOther,
  // The lock could not be written for a reason that passes (a full disk, a folder moved
  // away): no lock, but the plan stays writable, and a save now would fail the same way.
  Unwritable,
};

// What a lock attempt tells the window: when not taken, the refusal to show ("ACCESS IS
// READ-ONLY", or a caption naming who holds the lock).
struct LockOutcome : model::Outcome {
  LockResult result = LockResult::Taken;
};

constexpr int64_t LockLifetimeSeconds = 86400;

// The lock file beside a plan: the path with its last three characters replaced by "LCK".
std::string LockFileName(const std::string& projectPath);
// The lock a plan opened or saved as `projectPath` takes: named after the file the path
// reaches (RealFilePath), so that a link and the file it names share one lock.
std::string LockFileOf(const std::string& projectPath);

// The C library's asctime text of `seconds` in local time, without its line end.
std::string LockTimeText(int64_t seconds);

// True when the file exists and may not be written (no permission, or no write bit at all,
// which stops even an all-powerful user from saving over a file marked read-only).
bool FileIsReadOnly(const std::string& path);

// Takes or checks the lock of plan.projectFileName at time `now`. A plan that is read-only
// or no regular file, whose lock cannot be written or whose lock is someone else's and
// held ends up in plan.readOnlyFileName, and its lock file is left as it was; a lock that
// cannot be written because the disk is full or the folder has gone leaves the plan
// writable (LockResult::Unwritable). A lock expires a day away from `now` either way;
// one whose time cannot be read holds until its process is known to have ended. A stale
// lock is removed and written anew. The lock is owned only when reading it back after
// writing still shows this instance's time, host and process.
LockOutcome LockPlan(model::ProjectData& plan, LockOwner& owner, int64_t now);

// Releases this instance's lock of the plan at `projectPath` (or plan.projectFileName); a lock
// that is not ours is left alone.
void ClearLock(const model::ProjectData& plan, const LockOwner& owner);
void ClearLock(const std::string& projectPath, const LockOwner& owner);

// The "ACCESS IS READ-ONLY" message for `path`, naming the holder of a lock that is not ours.
std::string ReadOnlyMessage(const std::string& path, const LockOwner& owner, int64_t now);

}  // namespace files
