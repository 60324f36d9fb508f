#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace plans {

// The hidden temporaries a save leaves in `folder` (".qv..." files), by name.
inline std::vector<std::string> TemporariesIn(const std::string& folder) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(".qv", 0) == 0) found.push_back(name);
  }
  return found;
}

}  // namespace plans
