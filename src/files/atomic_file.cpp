#include "files/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "files/file_identity.h"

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

// Written in full and on disk, or false with errno saying why.
bool WriteAndSync(int fd, std::string_view bytes) { return WriteAll(fd, bytes) && ::fsync(fd) == 0; }

constexpr const char* TemporaryPrefix = ".qv";
constexpr const char* TemporarySuffix = ".tmp";
// A temporary of another machine sharing the folder, whose process numbers we cannot
// see, may belong to a save still running there while it is written to.
constexpr time_t ForeignStaleAfterSeconds = 60;
// No save takes a day: whatever is that old was left behind, whoever wrote it.
constexpr time_t AnyStaleAfterSeconds = 86400;

// Eight hex digits of this machine's name, so that a temporary tells where it was written.
const std::string& HostKey() {
  static const std::string key = [] {
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    uint32_t hash = 2166136261u;
    for (const char* c = name; *c != '\0'; ++c) hash = (hash ^ static_cast<unsigned char>(*c)) * 16777619u;
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(hash));
    return std::string(text);
  }();
  return key;
}

std::string TemporaryName() {
  static std::atomic<unsigned> counter{0};
  return TemporaryPrefix + std::to_string(::getpid()) + "_" + std::to_string(counter++) + "_" + HostKey() +
         TemporarySuffix;
}

bool AllOf(std::string_view text, size_t maxSize, bool hex) {
  return !text.empty() && text.size() <= maxSize && std::all_of(text.begin(), text.end(), [hex](char c) {
    return (c >= '0' && c <= '9') || (hex && c >= 'a' && c <= 'f');
  });
}

// Who wrote a temporary, from its name ".qv<pid>_<n>_<host>.tmp", or ".qv<pid>_<n>.tmp"
// as older versions named it.
struct TemporaryWriter {
  long processId = 0;  // 0: not one of ours
  bool thisHost = false;
};

TemporaryWriter WriterOf(std::string_view name) {
  const std::string_view prefix = TemporaryPrefix, suffix = TemporarySuffix;
  if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix ||
      name.substr(name.size() - suffix.size()) != suffix)
    return {};
  name = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  const size_t first = name.find('_');
  if (first == std::string_view::npos || !AllOf(name.substr(0, first), 18, false)) return {};
  const std::string_view rest = name.substr(first + 1);
  const size_t second = rest.find('_');
  const std::string_view counter = rest.substr(0, second);
  if (!AllOf(counter, 18, false)) return {};
  TemporaryWriter writer;
  if (second != std::string_view::npos) {
    const std::string_view host = rest.substr(second + 1);
    if (!AllOf(host, 8, true) || host.size() != 8) return {};
    writer.thisHost = host == HostKey();
  }
  writer.processId = std::stol(std::string(name.substr(0, first)));
  return writer;
}

bool LeftBehind(const TemporaryWriter& writer, time_t age) {
  if (age >= AnyStaleAfterSeconds) return true;
  // Signal 0 only asks; EPERM means it runs under another account.
  const bool running = ::kill(static_cast<pid_t>(writer.processId), 0) == 0 || errno != ESRCH;
  if (running) return false;
  return writer.thisHost || age >= ForeignStaleAfterSeconds;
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
    const TemporaryWriter writer = WriterOf(entry->d_name);
    if (writer.processId <= 0 || (writer.processId == ::getpid() && writer.thisHost)) continue;
    struct stat info {};
    if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
    if (LeftBehind(writer, now - info.st_mtim.tv_sec)) ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

void KeepMode(int fd, const struct stat* existing) {
  if (existing != nullptr) ::fchmod(fd, existing->st_mode & 07777);
}

// An open flag that the file system does not know, rather than a failure to write.
bool Unsupported(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

}  // namespace

namespace save_seams {
void SetSaveHook(SaveHook hook, size_t pauseAt) {
  saveHook = hook;
  hookPauseAt = pauseAt;
}
void AllowUnnamedTemporary(bool allow) { unnamedTemporaryAllowed = allow; }
}  // namespace save_seams

StagedFile::~StagedFile() { Discard(); }

bool StagedFile::Fail(int error) {
  Discard();
  error_ = error;
  errno = error;
  return false;
}

void StagedFile::Discard() {
  const int saved = errno;
  if (fd_ >= 0) ::close(fd_);
  if (!tempName_.empty()) ::unlinkat(folderFd_, tempName_.c_str(), 0);
  if (folderFd_ >= 0) ::close(folderFd_);
  fd_ = folderFd_ = -1;
  tempName_.clear();
  errno = saved;
}

bool StagedFile::Write(const std::string& path, std::string_view bytes, AtLink atLink) {
  Discard();
  error_ = 0;
  if (path.empty()) return Fail(ENOENT);
  std::error_code ec;
  const fs::path target = atLink == AtLink::Follow ? fs::path(RealFilePath(path)) : fs::absolute(path, ec);
  if (target.empty() || ec) return Fail(ELOOP);
  struct stat existing {};
  bool exists =
      (atLink == AtLink::Follow ? ::stat(target.c_str(), &existing) : ::lstat(target.c_str(), &existing)) == 0;
  if (exists && S_ISLNK(existing.st_mode)) exists = false;  // replaced, never followed
  // Renaming over a pipe, device or folder would replace it with a plain file; renaming
  // over a read-only file would succeed in a writable folder: neither is ours to replace.
  if (exists && !S_ISREG(existing.st_mode)) return Fail(S_ISDIR(existing.st_mode) ? EISDIR : EINVAL);
  if (exists && (::access(target.c_str(), W_OK) != 0 || (existing.st_mode & 0222) == 0)) return Fail(EACCES);
  target_ = target.string();
  size_ = bytes.size();

  // The temporary is made relative to the folder as it was opened, so that it can always
  // be removed, but renamed to the target by its path: a folder moved away meanwhile
  // makes the save fail instead of writing into wherever the folder went.
  folderFd_ = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd_ < 0) return Fail(errno);
  RemoveStaleTemporaries(folderFd_);
  const struct stat* mode = exists ? &existing : nullptr;

  if (unnamedTemporaryAllowed) {
    fd_ = ::openat(folderFd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ < 0 && !Unsupported(errno)) return Fail(errno);
    if (fd_ >= 0) {
      KeepMode(fd_, mode);
      if (!WriteAndSync(fd_, bytes)) return Fail(errno);
      Notify(save_seams::SaveStage::Written, bytes.size());
      // Kept for a file system that makes unnamed files but cannot name them.
      unnamedBytes_.assign(bytes);
      return true;
    }
  }
  return WriteNamed(bytes, mode);
}

bool StagedFile::WriteNamed(std::string_view bytes, const struct stat* mode) {
  const std::string temp = TemporaryName();
  const int fd = ::openat(folderFd_, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return Fail(errno);
  tempName_ = temp;
  KeepMode(fd, mode);
  const bool written = WriteAndSync(fd, bytes);
  const int error = errno;
  if (::close(fd) != 0 && written) return Fail(errno);
  if (!written) return Fail(error);
  Notify(save_seams::SaveStage::Written, bytes.size());
  return true;
}

bool StagedFile::Commit() {
  if (folderFd_ < 0) return Fail(error_ != 0 ? error_ : EINVAL);
  if (fd_ >= 0) {
    // The temporary needs a name for the instant between linking and renaming: a link
    // never replaces a file.
    const std::string temp = TemporaryName();
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    const bool linked = ::linkat(fd_, "", folderFd_, temp.c_str(), AT_EMPTY_PATH) == 0 ||
                        ::linkat(AT_FDCWD, self.c_str(), folderFd_, temp.c_str(), AT_SYMLINK_FOLLOW) == 0;
    ::close(fd_);
    fd_ = -1;
    if (linked) {
      tempName_ = temp;
      Notify(save_seams::SaveStage::Linked, size_);
    } else {
      struct stat existing {};
      const bool exists = ::stat(target_.c_str(), &existing) == 0;
      if (!WriteNamed(unnamedBytes_, exists ? &existing : nullptr)) return false;
    }
    unnamedBytes_.clear();
  }
  if (::renameat(folderFd_, tempName_.c_str(), AT_FDCWD, target_.c_str()) != 0) return Fail(errno);
  tempName_.clear();
  Notify(save_seams::SaveStage::Renamed, size_);
  // Makes the rename itself durable; failing here does not undo a complete write.
  ::fsync(folderFd_);
  Discard();
  return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  StagedFile file;
  return file.Write(path, bytes) && file.Commit();
}

void RemoveDeadTemporaries(const std::string& folder) {
  const int folderFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return;
  RemoveStaleTemporaries(folderFd);
  ::close(folderFd);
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
  // Read through a buffer of its own into a string of the file's size: growing the string
  // by whole chunks would clear memory the file never fills, which costs a small plan's
  // reading more than the reading itself.
  constexpr size_t Chunk = 16 * 1024;
  char chunk[Chunk];
  bytes.clear();
  bytes.reserve(std::min(maxBytes, static_cast<size_t>(std::max<off_t>(info.st_size, 0))));
  bool ok = true;
  while (bytes.size() < maxBytes) {
    const ssize_t n = ::read(fd, chunk, std::min(Chunk, maxBytes - bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    bytes.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  return ok;
}

}  // namespace files
