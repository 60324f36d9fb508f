#pragma once
#include <array>
#include <string>

#include "app/setting_values.h"

namespace app {

// The File menu's list of recently used plans, most recent first; "" is a free entry.
// Entry k is stored as History/File<k>.
constexpr int RecentFileCount = 9;
using RecentFiles = std::array<std::string, RecentFileCount>;

RecentFiles ReadRecentFiles(const SettingValues& settings);

// Brings the list up to date with the plan now open or saved (`projectFileName`, ""
// for none) and stores it. A plan already first changes nothing and writes nothing.
// Duplicates are dropped with exact, case-sensitive comparison. A path with a line
// break cannot be stored as one profile value and never enters the list.
RecentFiles FileHistory(SettingValues& settings, const std::string& projectFileName);

}  // namespace app
