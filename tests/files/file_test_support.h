#pragma once
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "dates/day_number.h"
#include "model/project_data.h"
#include "support/plan_builder.h"

// A fresh folder for one test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-files-XXXXXX").string();
    // mkdtemp replaces the six X characters inside the string it is given, so it needs a writable
    // buffer, and it creates the folder as well.
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ec;
    // A test may have taken write permission away, which would make the removal fail. The
    // error_code forms keep the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A file that cannot be opened reads as an empty string, so a missing file and an empty one look
// alike here.
inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  // The stream is a temporary, closed at the end of the statement, so the bytes can be read back
  // on the next line.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Lowest byte first: 1001 is 0x3E9 and is stored as E9 03 00 00. The offset is not checked, so
// four bytes must exist from there on.
inline void PutInt(std::string& bytes, size_t offset, int32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF);
}

inline int32_t GetInt(const std::string& bytes, size_t offset) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes[offset + i]);
  return static_cast<int32_t>(v);
}

// An undo side file as older versions wrote it: the six columns and nothing else.
inline std::string UnstampedUndoFile(const model::UndoList& undo) {
  std::string bytes(12000, '\0');
  size_t at = 0;
  for (const auto& column : undo.columns)
    for (int32_t entry : column) {
      PutInt(bytes, at, entry);
      at += 4;
    }
  return bytes;
}

constexpr dates::DayNumber Jan6th2025 = 2460682;  // a Monday

// The plan as the program holds it before any file is opened.
inline std::unique_ptr<model::ProjectData> StartupPlan() { return plans::StartupPlan(Jan6th2025); }

// Offsets of the sections of a file with these counts.
struct SectionOffsets {
  size_t details, tasks, links, calendar, resourceCount, resources, assignmentCount, assignments, options, webTexts,
      limits, linkClasses, costCodes, managers, uniqueKeys, notes, eventCosts, eventDescriptions, end;
  // Tables are stored with their row 0, hence the + 1 on each count. The start at 8 leaves room
  // for the task and link counts at offsets 0 and 4. For (2, 1, 1, 1), tasks begin at 1032, links
  // at 1032 + 3 * 81 = 1275, the calendar at 1315, and the file ends at 37774.
  SectionOffsets(int tasksN, int linksN, int resourcesN, int assignmentsN) {
    details = 8;
    tasks = details + 1024;
    links = tasks + 81 * (tasksN + 1);
    calendar = links + 20 * (linksN + 1);
    resourceCount = calendar + 9137;
    resources = resourceCount + 4;
    assignmentCount = resources + 55 * (resourcesN + 1);
    assignments = assignmentCount + 4;
    options = assignments + 12 * (assignmentsN + 1);
    webTexts = options + 400;
    limits = webTexts + 25600;
    linkClasses = limits + 4 * (resourcesN + 1);
    costCodes = linkClasses + 4 * (linksN + 1);
    managers = costCodes + 64 * (tasksN + 1);
    uniqueKeys = managers + 64 * (tasksN + 1);
    notes = uniqueKeys + 64 * (tasksN + 1);
    eventCosts = notes + 128 * (tasksN + 1);
    eventDescriptions = eventCosts + 4 * (tasksN + 1);
    end = eventDescriptions + 64 * (tasksN + 1);
  }
};

// Two tasks, one link, one resource and one assignment, with something in every section.
inline std::unique_ptr<model::ProjectData> SmallPlan() {
  auto plan = StartupPlan();
  auto& p = *plan;
  p.projectStart = Jan6th2025;
  p.companyName = "Acme";
  p.projectName = "Shed";
  p.projectAuthor = "Ann";
  p.projectAccount = "42";
  // Drops the startup rows so that the two tasks added below become rows 1 and 2.
  p.taskCount = 0;
  plans::AddTask(p, "Dig", 3, model::FlagAllDays);
  p.tasks.percentComplete[1] = 40;
  p.tasks.pertPosition[1] = 0x00050007;
  plans::AddTask(p, "Pour", 2, model::FlagStartNotBefore, Jan6th2025 + 9);
  plans::AddLink(p, 1, 2, 0, model::LagUnused, -2, 0x04);
  p.links.linkClass[0] = model::LinkClassRegular;  // as every opened plan has it
  plans::AddResource(p, "Crew", 250, 300);
  plans::AddAssignment(p, 1, 1, 150);
  p.settings[model::SettingsBlock::SelectedRow] = 2;
  p.settings[model::SettingsBlock::GanttScale] = 20;
  p.webPageTexts[0] = "Title";
  p.tasks.costCode[2] = "CC";
  p.tasks.manager[1] = "Bob";
  p.tasks.uniqueKey[1] = "K1";
  p.tasks.notes[2] = "pour before rain";
  p.tasks.eventCost[2] = 500;
  p.tasks.eventDescription[2] = "on delivery";
  // Monday is normally a working day, so this mark tells a loaded calendar from the default one.
  p.workingDays.SetWorkingDay(Jan6th2025, false);
  return plan;
}

// Offset of the first differing byte (or the shorter length), -1 when equal; keeps
// failure output readable for binary files.
inline long long FirstDifference(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return static_cast<long long>(i);
  // When one string is the start of the other, the answer is the shorter length: "ab" against
  // "abc" gives 2.
  return a.size() == b.size() ? -1 : static_cast<long long>(n);
}
