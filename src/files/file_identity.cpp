/*
 * Decides which file a path really stands for, so that different names of one file can be
 * recognised. SameFile compares what the system reports for two existing files, while RealFilePath
 * walks the links itself and so also resolves a name whose file does not exist yet.
 */
#include "files/file_identity.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace files {

bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  struct stat first {
  }, second{};
  if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return false;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::string RealFilePath(const std::string& path) {
  namespace fs = std::filesystem;
  if (path.empty()) return {};
  std::error_code ec;
  fs::path name = fs::absolute(path, ec);
  // Chains of up to 40 links resolve; at the 41st the loop runs out and the result is empty.
  if (ec) return {};
  // As many links as the kernel follows in one name before it gives up.
  for (int hop = 0; hop <= 40; ++hop) {
    struct stat info {};
    // A name that lstat cannot find ends the walk too, which is how a dangling link yields its
    // target.
    if (::lstat(name.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      const fs::path real = fs::weakly_canonical(name, ec);
      return ec ? name.lexically_normal().string() : real.string();
    }
    // The reported size may be zero or out of date, hence the spare 256 bytes. A completely filled
    // buffer may hold a cut-off target and is refused below.
    std::string target(static_cast<size_t>(info.st_size > 0 ? info.st_size : 0) + 256, '\0');
    const ssize_t length = ::readlink(name.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<size_t>(length) >= target.size()) return {};
    target.resize(static_cast<size_t>(length));
    name = name.parent_path() / target;  // an absolute target replaces the folder
  }
  return {};
}

std::optional<std::pair<size_t, size_t>> FindWriteOverRead(const std::vector<std::string>& written,
                                                           const std::vector<std::string>& read) {
  // Lowest written index first: writing x and y while reading y gives (1, 0).
  for (size_t w = 0; w < written.size(); ++w)
    for (size_t r = 0; r < read.size(); ++r)
      if (SameFile(written[w], read[r])) return std::make_pair(w, r);
  return std::nullopt;
}

}  // namespace files
