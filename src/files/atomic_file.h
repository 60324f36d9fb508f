#pragma once
#include <cstddef>
#include <string>
#include <string_view>

struct stat;

namespace files {

// What to do when the name to write is a symbolic link.
enum class AtLink {
  Follow,   // write the file it reaches (RealFilePath), even a dangling link's target; the link stays
  Replace,  // put a file in the link's place (our own side files, never shared through a link)
};

// A file written in full beside its target and flushed to disk, not yet in place.
// Commit puts it there with one rename, so several files can be written first and put
// in place one after the other. One never committed leaves nothing behind.
// Refused, with nothing changed: a target that is not a regular file (a folder, pipe,
// device or socket) and one that is read-only (no write permission, or no write bit at
// all, which binds the superuser too). An existing file keeps its mode.
// The temporary has no name until it is committed where the file system allows it, so a
// process killed part way leaves nothing; elsewhere, and for the instant between naming
// and renaming, it is ".qv<pid>_<n>_<host>.tmp" (see RemoveDeadTemporaries).
class StagedFile {
 public:
  StagedFile() = default;
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // Writes `bytes` for `path`; false when refused or failed (error() says why).
  bool Write(const std::string& path, std::string_view bytes, AtLink atLink = AtLink::Follow);
  // Renames the written file over its target and makes the rename durable; false when
  // that fails, and the target is then as it was.
  bool Commit();
  // Drops the written file, if any; the target stays as it was.
  void Discard();

  // The errno of the step that failed (ENOSPC for a full disk, ENOENT for a missing
  // folder, ELOOP for links that go round), 0 when none did.
  int error() const { return error_; }
  // The file a commit replaces.
  const std::string& target() const { return target_; }

 private:
  bool Fail(int error);
  bool WriteNamed(std::string_view bytes, const struct stat* mode);

  int folderFd_ = -1;
  int fd_ = -1;               // the unnamed temporary, open until it is committed
  std::string unnamedBytes_;  // its contents, should it turn out it cannot be named
  std::string tempName_;      // the named temporary in the folder
  std::string target_;
  size_t size_ = 0;
  int error_ = 0;
};

// Writes and commits one file; on failure errno holds StagedFile::error().
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// Removes the temporaries that saves into `folder` left when they were killed: of a
// process of this machine that no longer runs at once; of one elsewhere (a shared folder,
// whose process numbers we cannot see) or of an older version once nothing has written to
// them for a minute; and any left untouched for a day. Files of other names stay.
void RemoveDeadTemporaries(const std::string& folder);

// Reads at most `maxBytes` bytes of a regular file. False when it cannot be opened or
// is not a regular file (a directory, pipe or device). The size the file system
// reports is never trusted: files under /proc report 0 and a file may grow meanwhile.
bool ReadFilePrefix(const std::string& path, size_t maxBytes, std::string& bytes);

// Seams for tests that kill a save part way; never set in the program.
namespace save_seams {

enum class SaveStage {
  Writing,  // `written` bytes of the temporary are on disk, the rest not yet
  Written,  // the temporary is complete and flushed, not yet in place
  Linked,   // an unnamed temporary was given its name, not yet renamed over the target
  Renamed,  // the target holds the new contents
};
using SaveHook = void (*)(SaveStage stage, size_t written);

// `hook` runs at every stage of every file, and in Writing once `pauseAt` bytes are written.
void SetSaveHook(SaveHook hook, size_t pauseAt);
// Off: always use a named temporary, as on file systems without unnamed ones.
void AllowUnnamedTemporary(bool allow);

}  // namespace save_seams

}  // namespace files
