#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace files {

// The same file under either name: equal names, or one device and inode (links
// followed, hard links included). A file that does not exist is only itself by name.
bool SameFile(const std::string& a, const std::string& b);

// The file a write through `path` reaches, as an absolute name: symbolic links followed
// one by one (a relative target from the link's folder, a dangling link to the name it
// holds), the folders resolved. Empty for an empty path and for links that go round.
// Locks and side files are named after it, so every name of one file meets the same ones.
std::string RealFilePath(const std::string& path);

// The first file in `written` that is also in `read`, as their indices, so no
// command writes over a file it reads.
std::optional<std::pair<size_t, size_t>> FindWriteOverRead(const std::vector<std::string>& written,
                                                           const std::vector<std::string>& read);

}  // namespace files
