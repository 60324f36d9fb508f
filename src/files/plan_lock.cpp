#include "files/plan_lock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <optional>

#include "files/file_identity.h"
#include "files/profile_store.h"
#include "files/project_file.h"
#include "model/text_encoding.h"

namespace files {
namespace {

constexpr const char* Section = "Lock";

// What a lock file says; host and process are our own extra keys, absent in older files.
struct LockRecord {
  std::optional<int64_t> secondsLocked;  // none when the file's time is not a 64-bit number
  std::string lockTime;
  std::string user;
  std::string host;
  long processId = 0;
};

// The whole text as a decimal number, or none: a lock file may come from anywhere.
std::optional<int64_t> ReadNumber(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end) return std::nullopt;
  return value;
}

LockRecord ReadLock(const files::ProfileStore& store) {
  LockRecord record;
  record.secondsLocked = ReadNumber(store.ReadString(Section, "SecondsLocked"));
  record.user = store.ReadString(Section, "LockingUser");
  record.lockTime = store.ReadString(Section, "LockTime");
  record.host = store.ReadString(Section, "LockingHost");
  record.processId = static_cast<long>(ReadNumber(store.ReadString(Section, "LockingProcess")).value_or(0));
  return record;
}

// The same second can give two instances the same time text: host and process tell them apart.
bool IsOurs(const LockRecord& record, const LockOwner& owner) {
  // An owner that has taken no lock has an empty time, which must not match a record whose time is
  // empty too.
  if (owner.ownLockTime.empty() || record.lockTime != owner.ownLockTime) return false;
  // Host and process count only when the record has them, so a lock without them is recognised by
  // its time alone.
  if (!record.host.empty() && record.host != owner.identity.host) return false;
  if (record.processId != 0 && record.processId != owner.identity.processId) return false;
  return true;
}

// A lock of this host whose process has ended was left behind, not held.
bool LeftBehind(const LockRecord& record, const LockOwner& owner) {
  // A process number means something only on its own host, so a record from another host, or one
  // without host or process, is never taken as left behind.
  return owner.processRunning && record.processId > 0 && !record.host.empty() && record.host == owner.identity.host &&
         !owner.processRunning(record.processId);
}

// A lock lives a day, counted either way from now: a clock set back must not keep a lock
// dated ahead of it for ever. A lock without a readable time has no age.
bool Expired(const LockRecord& record, int64_t now) {
  if (!record.secondsLocked) return false;
  const int64_t locked = *record.secondsLocked;
  // The distance in unsigned arithmetic, which cannot overflow for any two 64-bit times.
  const uint64_t distance = locked <= now ? static_cast<uint64_t>(now) - static_cast<uint64_t>(locked)
                                          : static_cast<uint64_t>(locked) - static_cast<uint64_t>(now);
  return distance >= static_cast<uint64_t>(LockLifetimeSeconds);
}

// When a held lock expires; one without a readable time counts its life from now.
int64_t ExpiryTime(const LockRecord& record, int64_t now) {
  return record.secondsLocked.value_or(now) + LockLifetimeSeconds;
}

bool HeldByOther(const LockRecord& record, const LockOwner& owner, int64_t now) {
  return !record.lockTime.empty() && !IsOurs(record, owner) && !Expired(record, now) && !LeftBehind(record, owner);
}

std::string Holder(const LockRecord& record) {
  std::string holder = record.user.empty() ? std::string("another user") : record.user;
  if (!record.host.empty()) holder += " on " + record.host;
  if (record.processId != 0) holder += " (process " + std::to_string(record.processId) + ")";
  return holder;
}

LockOutcome LockedByOther(model::ProjectData& plan, const std::string& lockPath, const LockRecord& record,
                          int64_t now) {
  plan.readOnlyFileName = plan.projectFileName;
  const std::string message =
      plan.projectFileName + " is locked by another user and you may not save back to that name (deleting the file " +
      lockPath +
      " will forcibly break the lock).   Unless that user closes it or re-accesses it the lock will "
      "expire automatically at " +
      LockTimeText(ExpiryTime(record, now));
  // The caption names the holder rather than a caption word.
  const std::string holder = record.user + " acquired file at " + record.lockTime;
  LockOutcome outcome = model::Refused<LockOutcome>({message, model::Caption::Sorry, holder});
  outcome.result = LockResult::LockedByOther;
  return outcome;
}

LockOutcome ReadOnly(const std::string& path, const LockOwner& owner, int64_t now) {
  LockOutcome outcome = model::Refused<LockOutcome>({ReadOnlyMessage(path, owner, now), model::Caption::ReadOnly});
  outcome.result = LockResult::ReadOnly;
  return outcome;
}

// The plan itself may be writable while its lock is not: the message says which file stops it.
LockOutcome LockNotWritable(model::ProjectData& plan, const std::string& lockPath, const LockOwner& owner,
                            int64_t now) {
  plan.readOnlyFileName = plan.projectFileName;
  LockOutcome outcome = ReadOnly(plan.projectFileName, owner, now);
  outcome.refusal->text += " Its lock file " + lockPath + " cannot be written.";
  return outcome;
}

// A full disk or a folder gone is no lack of rights: nothing can be written now, but the
// plan is not read-only, and saving again once it is cleared up works.
std::optional<LockOutcome> PassingFailure(const std::string& path, const std::string& lockPath, int error) {
  std::string why;
  if (error == ENOSPC || error == EDQUOT) why = "disk full";
  if (error == ENOENT || error == ENOTDIR) why = "its folder does not exist (it may have been moved or removed)";
  if (why.empty()) return std::nullopt;
  LockOutcome outcome =
      model::Refused<LockOutcome>({"Unable to write the lock file " + lockPath + " of " + path + ": " + why +
                                       ". Nothing has been written; the plan stays open for editing.",
                                   model::Caption::UnableToSave});
  outcome.result = LockResult::Unwritable;
  return outcome;
}

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool RegularOrMissing(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode);
}

}  // namespace

// For example "plan.prj" gives "plan.LCK"; a path of three characters or fewer gives just "LCK".
std::string LockFileName(const std::string& projectPath) {
  const bool utf8 = model::IsValidUtf8(projectPath);
  size_t keep = projectPath.size();
  for (int dropped = 0; dropped < 3 && keep > 0; ++dropped) {
    // In valid UTF-8 the step back continues over continuation bytes, so no character is cut in
    // half. Other paths lose one byte each time.
    --keep;
    while (utf8 && keep > 0 && (static_cast<unsigned char>(projectPath[keep]) & 0xC0) == 0x80) --keep;
  }
  return projectPath.substr(0, keep) + "LCK";
}

std::string LockFileOf(const std::string& projectPath) {
  const std::string real = RealFilePath(projectPath);
  return LockFileName(real.empty() ? projectPath : real);
}

std::string LockTimeText(int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return {};
  char text[64];
  // asctime's own layout, without its line end.
  static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // IsOurs compares this text exactly, and the fixed names keep it independent of the locale. The
  // day is padded with a blank: second 0 in UTC gives "Thu Jan  1 00:00:00 1970".
  std::snprintf(text, sizeof text, "%.3s %.3s%3d %.2d:%.2d:%.2d %d", days[local.tm_wday % 7], months[local.tm_mon % 12],
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, 1900 + local.tm_year);
  return text;
}

bool FileIsReadOnly(const std::string& path) {
  struct stat info {};
  // A file that cannot be examined, such as a plan not yet saved, does not count as read-only.
  if (::stat(path.c_str(), &info) != 0) return false;
  return ::access(path.c_str(), W_OK) != 0 || (info.st_mode & 0222) == 0;
}

bool ProcessRunning(long processId) {
  // To kill, zero and negative numbers mean groups of processes, not a single one.
  if (processId <= 0) return false;
  // Signal 0 only asks; EPERM means it runs under another account.
  return kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}

LockOutcome LockPlan(model::ProjectData& plan, LockOwner& owner, int64_t now) {
  const std::string& path = plan.projectFileName;
  const std::string lockPath = LockFileOf(path);
  files::ProfileStore store(lockPath);

  // Renaming over a file marked read-only would succeed in a writable folder; the mark wins.
  // A folder or a pipe is no plan to save over. A plan not saved back leaves the lock alone.
  if (FileIsReadOnly(path) || !RegularOrMissing(path)) plan.readOnlyFileName = path;
  if (!plan.readOnlyFileName.empty() && path == plan.readOnlyFileName) return ReadOnly(path, owner, now);
  const LockRecord before = ReadLock(store);
  if (HeldByOther(before, owner, now)) return LockedByOther(plan, lockPath, before, now);

  // A stale lock is replaced whole: the folder's permission decides, not the old file's.
  if (!IsOurs(before, owner) && IsRegularFile(lockPath)) std::remove(lockPath.c_str());
  if (!store.WriteString(Section, "TestWriteAccess", "FolderAccessible")) {
    if (auto passing = PassingFailure(path, lockPath, errno)) return *passing;
    return LockNotWritable(plan, lockPath, owner, now);
  }
  plan.readOnlyFileName.clear();
  const std::string lockTime = LockTimeText(now);
  bool written = store.WriteString(Section, "LockTime", lockTime);
  written = store.WriteString(Section, "LockingUser", owner.identity.user) && written;
  written = store.WriteString(Section, "SecondsLocked", std::to_string(now)) && written;
  written = store.WriteString(Section, "LockingHost", owner.identity.host) && written;
  written = store.WriteString(Section, "LockingProcess", std::to_string(owner.identity.processId)) && written;
  owner.ownLockTime = lockTime;
  // Another instance may have written between our read and our write: the file decides.
  const LockRecord after = ReadLock(store);
  if (written && IsOurs(after, owner)) return {};
  if (!written && after.lockTime.empty()) return LockNotWritable(plan, lockPath, owner, now);
  return LockedByOther(plan, lockPath, after, now);
}

void ClearLock(const model::ProjectData& plan, const LockOwner& owner) { ClearLock(plan.projectFileName, owner); }

void ClearLock(const std::string& projectPath, const LockOwner& owner) {
  if (projectPath.empty()) return;
  const std::string lockPath = LockFileOf(projectPath);
  files::ProfileStore store(lockPath);
  if (!IsOurs(ReadLock(store), owner)) return;
  if (std::remove(lockPath.c_str()) == 0) return;
  store.WriteString(Section, "LockTime", "");
  store.WriteString(Section, "LockingUser", "");
}

std::string ReadOnlyMessage(const std::string& path, const LockOwner& owner, int64_t now) {
  std::string message =
      "You cannot save changes to " + path +
      ", your access to it is READ-ONLY. You may save a changed version under another name or folder.";
  const LockRecord record = ReadLock(files::ProfileStore(LockFileOf(path)));
  if (HeldByOther(record, owner, now))
    message += " It is locked by " + Holder(record) + " since " + record.lockTime + ".";
  return message;
}

}  // namespace files
