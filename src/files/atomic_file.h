#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace files {

// Writes `bytes` to a temporary file in the target's folder, flushes it to disk and
// renames it over `path` only when everything was written. On failure the previous
// file, if any, is untouched and no temporary file is left behind. A symbolic link
// at `path` is followed so the link itself survives; an existing file keeps its mode.
// Refused, with nothing changed: a target that is not a regular file (a folder, pipe,
// device or socket) and one that is read-only (no write permission, or no write bit
// at all, which binds the superuser too).
// The temporary has no name until it is complete where the file system allows it, so
// a process killed part way leaves nothing; elsewhere it is named ".qv<pid>_<n>.tmp",
// and such files of processes that no longer run are removed by the next save into
// the same folder.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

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

// `hook` runs at every stage, and in Writing once `pauseAt` bytes are written.
void SetSaveHook(SaveHook hook, size_t pauseAt);
// Off: always use a named temporary, as on file systems without unnamed ones.
void AllowUnnamedTemporary(bool allow);

}  // namespace save_seams

}  // namespace files
