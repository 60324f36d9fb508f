#pragma once
#include <string>

namespace app {

// Where the settings file lives: "quorvel.key" in `folder` (created when missing) when a
// test write of Setup/AccessTest succeeds there, else in `fallbackFolder`.
std::string LocateSettingsFile(const std::string& folder, const std::string& fallbackFolder);

}  // namespace app
