/*
 * Maps help context numbers to pages, steps through the tips of the day and finds data files on
 * disk. The topic table is the single source for page lookup, which falls back to the contents
 * page. The tip position lives in the settings between calls, so each call reads it, picks one
 * line of the tip file and stores the position for the next.
 */
#include "app/help_topics.h"

#include <filesystem>
#include <vector>

#include "files/atomic_file.h"
#include "files/profile_store.h"

namespace app {

const char* const LastTipText =
    "This is the last tip.  You may turn them off now if you wish.  If you wish to display them again, select "
    "\"Tip of the Day\" on the Help... menu.";

std::span<const HelpTopic> HelpTopics() {
  // The returned span only points at this array, so it must be static to outlive the call.
  static const HelpTopic topics[] = {
      {help::Contents, HelpContentsPage},
      {help::Durations, "durations.html"},
      {help::Welcome, "welcome.html"},
      {help::ResourceCalendar, "resources.html"},
      {help::TaskSpread, "task-spread.html"},
      {help::StatusNumber, "status-number.html"},
      {help::Emphasis, "emphasis.html"},
      {help::Assistance, "assistance.html"},
      {help::Links, "links.html"},
      {help::Files, "files.html"},
      {help::Calendar, "calendar.html"},
      {help::Charts, "charts.html"},
      {help::Float, "float.html"},
      {help::MainWindow, "window.html"},
      {help::TaskGrid, "task-grid.html"},
      {help::TaskOptions, "task-options.html"},
      {help::Gantt, "gantt.html"},
      {help::Pert, "pert.html"},
      {help::ResourceSchedule, "resource-schedule.html"},
      {help::Admin, "admin.html"},
      {help::Percent, "percent.html"},
      {help::LinkClasses, "link-classes.html"},
      {help::UndoChain, "undo-chain.html"},
      {help::Report, "report.html"},
      {help::ProjectDetails, "project-details.html"},
      {help::Colours, "colours.html"},
      {help::Languages, "languages.html"},
      {help::Printing, "printing.html"},
      {help::CopyAndPaste, "copy-paste.html"},
      {help::ExportImport, "export-import.html"},
      {help::ProjectXml, "project-xml.html"},
      {help::CommandLine, "command-line.html"},
      {help::Keys, "keys.html"},
      {help::Recovery, "recovery.html"},
      {help::Messages, "messages.html"},
      {help::WhyThisDate, "why-this-date.html"},
      {help::ScheduleCheck, "schedule-check.html"},
      {help::Baseline, "baseline.html"},
  };
  return topics;
}

std::string HelpPageFor(int context) {
  for (const HelpTopic& t : HelpTopics()) {
    if (t.context == context) return t.page;
  }
  return HelpContentsPage;
}

// The stored number is the zero-based line to show now. With three tips, 2 shows the third and
// stores 3; 3 is past the end, so the closing text appears and 0 is stored.
Tip NextTip(const std::string& tipFile, SettingValues& settings) {
  constexpr size_t kLineLimit = 511;
  int n = files::ParseProfileInt(settings.read("Setup", "LastTip", "0"));
  // The tips are a few kilobytes; a damaged or replaced file is read no further than this.
  constexpr size_t kFileLimit = 1u << 20;
  std::string bytes;
  // A failed read leaves no lines, which leads to the closing text below.
  if (!files::ReadFilePrefix(tipFile, kFileLimit, bytes)) bytes.clear();
  std::vector<std::string> lines;
  // Splitting stops once line n is in the list, so n = 2 collects three lines at most. A negative
  // n is taken as 0 here, which keeps the cast to size_t from turning it into a huge count.
  for (size_t start = 0; start < bytes.size() && lines.size() <= static_cast<size_t>(std::max(n, 0));) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line.substr(0, kLineLimit));
    start = end + 1;
  }
  // A final line end does not make one more, empty tip.
  std::string line;
  if (n < 0 || static_cast<size_t>(n) >= lines.size()) {
    // The "000" prefix gives this text the same layout as a line of the file, so the split below
    // serves both and yields topic 0.
    line = std::string("000") + LastTipText;
    // The n + 1 stored below then becomes 0, which starts the tips over.
    n = -1;
  } else {
    line = lines[n];
  }
  settings.write("Setup", "LastTip", std::to_string(n + 1));
  Tip tip;
  tip.topic = files::ParseProfileInt(line.substr(0, 3));
  // A line of three characters or fewer has no text after its topic number, and the test keeps
  // substr from starting past its end.
  tip.text = line.size() > 3 ? line.substr(3) : "";
  return tip;
}

std::string FindDataFile(const std::string& programFolder, const std::string& relativePath) {
  namespace fs = std::filesystem;
  const fs::path folder(programFolder);
  // With an error code, a path that cannot be examined counts as not found instead of throwing.
  std::error_code ec;
  for (const fs::path& candidate : {folder / relativePath, folder / ".." / "share" / "quorvel" / relativePath}) {
    // Normalizing folds the ".." away: from /opt/q/bin the second candidate becomes
    // /opt/q/share/quorvel/ plus the relative path.
    if (fs::exists(candidate, ec)) return candidate.lexically_normal().string();
  }
  return {};
}

}  // namespace app
