/*
 * Picks the folder for the settings file by trying a real write.
 */
#include "app/settings_location.h"

#include <filesystem>

#include "files/profile_store.h"

namespace app {

std::string LocateSettingsFile(const std::string& folder, const std::string& fallbackFolder) {
  std::error_code ec;
  if (!folder.empty()) {
    // The error code is ignored because the write below decides whether the folder is usable; that
    // write leaves AccessTest in the file.
    std::filesystem::create_directories(folder, ec);
    const std::string path = folder + "/quorvel.key";
    if (files::ProfileStore(path).WriteString("Setup", "AccessTest", "TRUE")) return path;
  }
  if (!fallbackFolder.empty()) std::filesystem::create_directories(fallbackFolder, ec);
  return fallbackFolder + "/quorvel.key";
}

}  // namespace app
