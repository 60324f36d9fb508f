/*
 * Tells whether two paths lead to one file, and searches two lists of paths for such a pair.
 */
#include "files/file_identity.h"

#include <sys/stat.h>

namespace files {

bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  struct stat first {
  }, second{};
  // With either file missing there is no inode to compare, so different names count as different
  // files.
  if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return false;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::optional<std::pair<size_t, size_t>> FindWriteOverRead(const std::vector<std::string>& written,
                                                           const std::vector<std::string>& read) {
  for (size_t w = 0; w < written.size(); ++w)
    for (size_t r = 0; r < read.size(); ++r)
      if (SameFile(written[w], read[r])) return std::make_pair(w, r);
  return std::nullopt;
}

}  // namespace files
