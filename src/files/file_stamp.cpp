/*
 * Takes a file's size and modification time from one stat call; when that fails, exists stays
 * false.
 */
#include "files/file_stamp.h"

#include <sys/stat.h>

namespace files {

FileStamp StampOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  return {true, static_cast<int64_t>(info.st_size),
          static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

}  // namespace files
