#pragma once
#include <cstdint>
#include <string>

namespace files {

// Size and modification time of a file, to notice another program writing it.
struct FileStamp {
  bool exists = false;
  int64_t size = 0;
  int64_t modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::string& path);

}  // namespace files
