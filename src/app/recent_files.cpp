/*
 * Keeps the list of recently used plans in the settings, rereading it on each call instead of
 * caching it. An update shifts the entries down, puts the new name first, closes gaps and writes
 * back only the entries that changed.
 */
#include "app/recent_files.h"

namespace app {
namespace {

std::string KeyOf(int index) { return "File" + std::to_string(index + 1); }

void RemoveDuplicates(RecentFiles& entries) {
  RecentFiles kept{};
  int count = 0;
  for (const std::string& entry : entries) {
    bool seen = false;
    for (int i = 0; i < count && !seen; ++i) seen = kept[i] == entry;
    // Free entries move to the end with the duplicates.
    if (!seen && !entry.empty()) kept[count++] = entry;
  }
  entries = kept;
}

}  // namespace

RecentFiles ReadRecentFiles(const SettingValues& settings) {
  RecentFiles entries;
  for (int i = 0; i < RecentFileCount; ++i) entries[i] = settings.read("History", KeyOf(i));
  return entries;
}

RecentFiles FileHistory(SettingValues& settings, const std::string& projectFileName) {
  const RecentFiles stored = ReadRecentFiles(settings);
  RecentFiles entries = stored;
  const bool storable = projectFileName.find_first_of("\r\n") == std::string::npos;
  if (!projectFileName.empty() && storable) {
    if (projectFileName == entries[0]) return entries;
    for (int i = RecentFileCount - 1; i > 0; --i) entries[i] = entries[i - 1];
    entries[0] = projectFileName;
  }
  // The shift leaves the name's old place behind: opening C with A, B, C stored gives C, A, B, C,
  // and this pass leaves C, A, B.
  RemoveDuplicates(entries);
  for (int i = 0; i < RecentFileCount; ++i) {
    if (entries[i] != stored[i]) settings.write("History", KeyOf(i), entries[i]);
  }
  return entries;
}

}  // namespace app
