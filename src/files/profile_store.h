#pragma once
#include <string>
#include <vector>

namespace files {

// A private-profile (INI) file read and written one key at a time.
// Every call goes to the file, so another process's writes are seen at once
// (the lock files depend on that). Unknown lines are kept as they are.
class ProfileStore {
 public:
  explicit ProfileStore(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }

  // The text after the first "=" of the key's line; `fallback` when the file,
  // the section or the key is missing. Section and key match case-insensitively.
  std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback = "") const;
  // Decimal value; a value that is not a number reads as 0.
  int ReadInt(const std::string& section, const std::string& key, int fallback = 0) const;

  // Replaces the key's line in place or appends it (creating the section). Line
  // breaks inside the value are not kept: a value is always one line.
  // Written to a temporary file and renamed over the original; false on failure, with
  // errno saying why (ENOSPC for a full disk).
  // A path that is not a regular file (a pipe, a folder) reads as missing and is never written.
  bool WriteString(const std::string& section, const std::string& key, const std::string& value);
  bool WriteInt(const std::string& section, const std::string& key, int value);

 private:
  std::string path_;
};

// The parsing shared by reads and writes, exposed for tests.
int ParseProfileInt(const std::string& text);

}  // namespace files
