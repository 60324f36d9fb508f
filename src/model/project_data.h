#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "dates/day_number.h"
#include "dates/working_day_store.h"
#include "model/link_rules.h"
#include "model/settings_block.h"
#include "model/task_flags.h"

namespace model {

using dates::DayNumber;

// Byte widths of the text fields in the files; texts hold at most width - 1 bytes.
constexpr size_t TaskNameWidth = 65;
constexpr size_t AdminTextWidth = 64;  // costCode, manager, eventDescription, uniqueKey, wbsCode
constexpr size_t NotesWidth = 128;
constexpr size_t ResourceNameWidth = 51;
constexpr size_t ProjectDetailWidth = 256;
constexpr size_t WebTextWidth = 256;

constexpr int MaxTasks = 1000;
constexpr int MaxLinks = 2000;
constexpr int MaxResources = 499;
constexpr int MaxAssignments = 1999;

constexpr const char* StartupTaskName = "Open existing project or select \"File New\"";

// Tasks 1..taskCount as parallel columns; slot 0 is the grid's title row and the
// row clipboard. Columns marked "moved" travel with their row in row operations.
struct TaskTable {
  static constexpr int Rows = MaxTasks + 1;
  template <typename T>
  using Column = std::array<T, Rows>;

  Column<std::string> name;             // moved
  Column<int32_t> duration{};           // moved
  Column<DayNumber> earlyStart{};       // moved
  Column<DayNumber> lateStart{};        // moved
  Column<DayNumber> earlyFinish{};      // moved
  Column<DayNumber> lateFinish{};       // moved
  Column<DayNumber> startFromFinish{};  // moved
  Column<DayNumber> freeFinishLimit{};
  Column<uint8_t> critical{};            // moved
  Column<std::string> costCode;          // moved
  Column<int32_t> eventCost{};           // moved
  Column<std::string> manager;           // moved
  Column<std::string> eventDescription;  // moved
  Column<std::string> uniqueKey;         // moved
  Column<std::string> wbsCode;
  Column<std::string> notes;       // moved
  Column<int32_t> calcOrder{};     // moved (a list, shifted like a column)
  Column<uint32_t> flags{};        // moved
  Column<int32_t> pertPosition{};  // moved
  Column<int32_t> totalFloat{};    // moved
  Column<DayNumber> fixedDate{};   // moved; slot 0 carries projectStart in the file
  Column<int32_t> governingLink{};
  Column<int8_t> percentComplete{};  // moved
  Column<int32_t> statusNumber{};
  Column<int32_t> cost{};
  // The saved baseline: the early dates, duration and cost when it was taken; all 0 for
  // a row that has none. Kept in a side file beside the plan.
  Column<DayNumber> baselineStart{};   // moved
  Column<DayNumber> baselineFinish{};  // moved
  Column<int32_t> baselineDuration{};  // moved
  Column<int32_t> baselineCost{};      // moved
  bool HasBaseline(int row) const { return baselineStart[row] != 0 || baselineFinish[row] != 0; }

  // Copies every moved column of row `from` to row `to`.
  void CopyMovedColumns(int from, int to);
  // Clears every column of one row.
  void ClearRow(int row);
  bool operator==(const TaskTable&) const = default;
};

struct LinkTable {
  static constexpr int Rows = MaxLinks + 1;
  template <typename T>
  using Column = std::array<T, Rows>;

  Column<int32_t> dependent{};
  Column<int32_t> precedent{};
  Column<int32_t> lagFS{};
  Column<int32_t> lagSS{};
  Column<int32_t> lagFF{};
  Column<uint32_t> linkClass{};

  void CopyRow(int from, int to);
  void ClearRow(int row);
  bool operator==(const LinkTable&) const = default;
};

struct ResourceTable {
  static constexpr int Rows = MaxResources + 1;
  template <typename T>
  using Column = std::array<T, Rows>;

  Column<std::string> name;
  Column<int32_t> costPerDay{};
  Column<int32_t> limit{};  // hundredths of a unit per day

  void ClearRow(int row);
  bool operator==(const ResourceTable&) const = default;
};

struct AssignmentTable {
  static constexpr int Rows = MaxAssignments + 1;
  template <typename T>
  using Column = std::array<T, Rows>;

  Column<int32_t> task{};
  Column<int32_t> resource{};
  Column<int32_t> amount{};  // hundredths of a unit per day

  void CopyRow(int from, int to);
  void ClearRow(int row);
  bool operator==(const AssignmentTable&) const = default;
};

struct UndoList {
  static constexpr int Columns = 6;
  static constexpr int Entries = 500;
  std::array<std::array<int32_t, Entries>, Columns> columns{};

  void Clear();
  bool operator==(const UndoList&) const = default;
};

// The one plan. Core functions take it by reference; the application owns one.
struct ProjectData {
  TaskTable tasks;
  LinkTable links;
  ResourceTable resources;
  AssignmentTable assignments;
  SettingsBlock settings;
  std::array<std::string, 100> webPageTexts;
  dates::WorkingDayStore workingDays;

  int32_t taskCount = 1;
  int32_t linkCount = 0;
  int32_t resourceCount = 0;
  int32_t assignmentCount = 0;

  DayNumber projectStart = 0;
  DayNumber today = 0;

  std::string companyName;
  std::string projectName;
  std::string projectAuthor;
  std::string projectAccount;

  int32_t recalcNeeded = 1;
  bool bulkUpdate = false;
  int32_t ganttScale = 13;
  int32_t pertScale = 8;
  uint32_t linkSelectMask = LinkClassAll;
  uint32_t linkShowMask = LinkClassAll;
  int32_t criticalThreshold = 0;
  int32_t smallestFloat = 32000;
  int32_t earnedValue = 0;
  int32_t totalCost = 0;
  bool specialLinksPresent = false;
  // Written by the calculation: largest late finish, and when and how long the last run took.
  DayNumber latestFinish = 0;
  int64_t lastCalcTime = 0;  // wall-clock seconds
  int32_t lastCalcSeconds = 0;
  // 0 none, 1 tasks using the selected resource, 2 tasks using any resource; cleared by each run.
  int32_t resourceEmphasisMode = 0;

  std::string projectFileName;
  std::string readOnlyFileName;

  UndoList undoList;

  // The plan before any file is opened: one placeholder row dated `todayDate`.
  void SetStartupDefaults(DayNumber todayDate);
  // Reset for a new plan and clear before an open: counts, link columns, options,
  // web texts, resource rows up to the old count and every percent.
  void Reset();

  // The flags of task `row` as the file holds them: the percent in bits 24..31, an
  // out-of-range percent as 0.
  uint32_t PackedFlags(int row) const;
  // After reading: the top byte of flags, as a signed byte, becomes percentComplete.
  void UnpackPercentFromFlags();

  bool TaskTableFull() const { return taskCount >= MaxTasks; }
  bool LinkTableFull() const { return linkCount >= MaxLinks; }
  bool ResourceTableFull() const { return resourceCount >= MaxResources; }
  bool AssignmentTableFull() const { return assignmentCount >= MaxAssignments; }

  // Every field, so a whole plan can be compared with another.
  bool operator==(const ProjectData&) const = default;
};

}  // namespace model
