#include "files/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <filesystem>

namespace files {
namespace fs = std::filesystem;

namespace {

save_seams::SaveHook saveHook = nullptr;
size_t hookPauseAt = 0;
bool unnamedTemporaryAllowed = true;

void Notify(save_seams::SaveStage stage, size_t written) {
  if (saveHook != nullptr) saveHook(stage, written);
}

bool WriteRange(int fd, const char* data, size_t count) {
  size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(fd, data + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool WriteAll(int fd, std::string_view bytes) {
  if (saveHook != nullptr && hookPauseAt <= bytes.size()) {
    if (!WriteRange(fd, bytes.data(), hookPauseAt)) return false;
    Notify(save_seams::SaveStage::Writing, hookPauseAt);
    bytes.remove_prefix(hookPauseAt);
  }
  return WriteRange(fd, bytes.data(), bytes.size());
}

constexpr const char* TemporaryPrefix = ".qv";
constexpr const char* TemporarySuffix = ".tmp";
// A temporary written to within this time may belong to a save still running on
// another machine sharing the folder, whose process numbers we cannot see.
constexpr time_t StaleAfterSeconds = 60;

std::string TemporaryName() {
  static std::atomic<unsigned> counter{0};
  return TemporaryPrefix + std::to_string(::getpid()) + "_" + std::to_string(counter++) + TemporarySuffix;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.size() <= 18 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process number in ".qv<pid>_<n>.tmp", or 0 when the name is not one of ours.
long TemporaryOwner(std::string_view name) {
  const std::string_view prefix = TemporaryPrefix, suffix = TemporarySuffix;
  if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix ||
      name.substr(name.size() - suffix.size()) != suffix)
    return 0;
  name = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  const size_t underscore = name.find('_');
  if (underscore == std::string_view::npos || !AllDigits(name.substr(0, underscore)) ||
      !AllDigits(name.substr(underscore + 1)))
    return 0;
  return std::stol(std::string(name.substr(0, underscore)));
}

// Temporaries left by saves that were killed before they could clean up.
void RemoveStaleTemporaries(int folderFd) {
  const int listFd = ::dup(folderFd);
  if (listFd < 0) return;
  DIR* dir = ::fdopendir(listFd);
  if (dir == nullptr) {
    ::close(listFd);
    return;
  }
  const time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    const long owner = TemporaryOwner(entry->d_name);
    if (owner <= 0 || owner == ::getpid()) continue;
    if (::kill(static_cast<pid_t>(owner), 0) == 0 || errno != ESRCH) continue;
    struct stat info {};
    if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
    if (now - info.st_mtim.tv_sec < StaleAfterSeconds) continue;
    ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

void KeepMode(int fd, const struct stat* existing) {
  if (existing != nullptr) ::fchmod(fd, existing->st_mode & 07777);
}

enum class Placed { Done, Failed, Unsupported };

// The temporary is made relative to the folder as it was opened, so that it can always
// be removed, but renamed to the target by its path: a folder moved away meanwhile
// makes the save fail instead of writing into wherever the folder went.
Placed WriteThroughUnnamed(int folderFd, const fs::path& target, const struct stat* existing, std::string_view bytes) {
  // The temporary has no name while it is written, so a kill leaves nothing behind. It
  // needs one for the instant between linking and renaming: a link never replaces a file.
  const int fd = ::openat(folderFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return Placed::Unsupported;
  KeepMode(fd, existing);
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    ::close(fd);
    return Placed::Failed;
  }
  Notify(save_seams::SaveStage::Written, bytes.size());
  const std::string temp = TemporaryName();
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const bool linked = ::linkat(fd, "", folderFd, temp.c_str(), AT_EMPTY_PATH) == 0 ||
                      ::linkat(AT_FDCWD, self.c_str(), folderFd, temp.c_str(), AT_SYMLINK_FOLLOW) == 0;
  ::close(fd);
  if (!linked) return Placed::Unsupported;
  Notify(save_seams::SaveStage::Linked, bytes.size());
  if (::renameat(folderFd, temp.c_str(), AT_FDCWD, target.c_str()) != 0) {
    ::unlinkat(folderFd, temp.c_str(), 0);
    return Placed::Failed;
  }
  return Placed::Done;
}

bool WriteThroughNamed(int folderFd, const fs::path& target, const struct stat* existing, std::string_view bytes) {
  const std::string temp = TemporaryName();
  const int fd = ::openat(folderFd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  KeepMode(fd, existing);
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) Notify(save_seams::SaveStage::Written, bytes.size());
  if (ok) ok = ::renameat(folderFd, temp.c_str(), AT_FDCWD, target.c_str()) == 0;
  if (!ok) ::unlinkat(folderFd, temp.c_str(), 0);
  return ok;
}

}  // namespace

namespace save_seams {
void SetSaveHook(SaveHook hook, size_t pauseAt) {
  saveHook = hook;
  hookPauseAt = pauseAt;
}
void AllowUnnamedTemporary(bool allow) { unnamedTemporaryAllowed = allow; }
}  // namespace save_seams

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty()) return false;
  std::error_code ec;
  fs::path target(path);
  if (fs::is_symlink(target, ec)) {
    const fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) target = resolved;
  }
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  // Renaming over a pipe, device or folder would replace it with a plain file; renaming
  // over a read-only file would succeed in a writable folder: neither is ours to replace.
  if (exists && !S_ISREG(existing.st_mode)) return false;
  if (exists && (::access(target.c_str(), W_OK) != 0 || (existing.st_mode & 0222) == 0)) return false;
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";

  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return false;
  RemoveStaleTemporaries(folderFd);
  const struct stat* mode = exists ? &existing : nullptr;
  const Placed placed =
      unnamedTemporaryAllowed ? WriteThroughUnnamed(folderFd, target, mode, bytes) : Placed::Unsupported;
  const bool ok =
      placed == Placed::Unsupported ? WriteThroughNamed(folderFd, target, mode, bytes) : placed == Placed::Done;
  if (ok) {
    Notify(save_seams::SaveStage::Renamed, bytes.size());
    // Makes the rename itself durable; failing here does not undo a complete write.
    ::fsync(folderFd);
  }
  ::close(folderFd);
  return ok;
}

bool ReadFilePrefix(const std::string& path, size_t maxBytes, std::string& bytes) {
  if (path.empty()) return false;
  // Non-blocking, so that opening a pipe returns at once and is then refused by its type.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  // Only regular files: a directory cannot be read and a pipe or device could block or never end.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  constexpr size_t Chunk = 64 * 1024;
  bytes.clear();
  bytes.reserve(std::min(maxBytes, static_cast<size_t>(std::max<off_t>(info.st_size, 0))));
  bool ok = true;
  while (bytes.size() < maxBytes) {
    const size_t used = bytes.size();
    const size_t want = std::min(Chunk, maxBytes - used);
    bytes.resize(used + want);
    const ssize_t n = ::read(fd, bytes.data() + used, want);
    bytes.resize(used + static_cast<size_t>(std::max<ssize_t>(n, 0)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
  }
  ::close(fd);
  return ok;
}

}  // namespace files
