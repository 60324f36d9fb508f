/*
 * Gives each fuzz process its own scratch folder and ends the process when a check fails. The
 * folder is made on the first call that needs a path and reused by later ones, so writing the same
 * name again replaces the earlier content.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzz {
namespace {

std::string MakeScratchFolder() {
  std::error_code ec;
  std::filesystem::path base = "/dev/shm";
  if (!std::filesystem::is_directory(base, ec) || ::access(base.c_str(), W_OK) != 0)
    base = std::filesystem::temp_directory_path();
  std::string pattern = (base / "quorvel-fuzz-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so the pattern is the folder's path afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) Fail("cannot create a scratch folder");
  return pattern;
}

void RemoveScratchFolder() {
  std::error_code ec;
  std::filesystem::remove_all(ScratchFolder(), ec);
}

}  // namespace

const std::string& ScratchFolder() {
  static const std::string folder = [] {
    std::string made = MakeScratchFolder();
    return made;
  }();
  // Registered once the string exists, so the handler runs before the string is destroyed and can
  // still read the folder's path.
  static const bool removedAtExit = std::atexit(RemoveScratchFolder) == 0;
  (void)removedAtExit;
  return folder;
}

std::string ScratchFile(const std::string& name) { return ScratchFolder() + "/" + name; }

void WriteScratchFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) Fail("cannot write a scratch file");
}

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace fuzz
