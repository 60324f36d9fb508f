#pragma once
#include <string>
#include <string_view>

namespace files {

// Writes `bytes` to a temporary file in the target's folder, flushes it to disk and
// renames it over `path` only when everything was written. On failure the previous
// file, if any, is untouched and no temporary file is left behind. A symbolic link
// at `path` is followed so the link itself survives; an existing file keeps its mode.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// Reads at most `maxBytes` bytes of a regular file. False when it cannot be opened or
// is not a regular file (a directory, pipe or device).
bool ReadFilePrefix(const std::string& path, size_t maxBytes, std::string& bytes);

}  // namespace files
