/*
 * Holds a plan's options as one flat array of integers, addressed by the named field numbers
 * through the index operators. Because the array is saved with the plan, a field's number is its
 * position in the saved data: renumbering one would make existing plans read a different option.
 * Clearing sets every option to 0, which also turns off re-applying options on open.
 */
#pragma once
#include <array>
#include <cstdint>

namespace model {

// Per-plan options saved with the plan: 100 int32 fields, booleans as 0/1.
struct SettingsBlock {
  // Valid field numbers are 0 to 99.
  static constexpr int Size = 100;

  // Field numbers.
  static constexpr int SelectedRow = 0;
  static constexpr int GanttScale = 1;
  static constexpr int PertScale = 2;
  static constexpr int GanttCritMargDeps = 3;
  static constexpr int GanttSelectedTaskDeps = 4;
  static constexpr int GanttAutoPosition = 5;
  static constexpr int GanttShowRowNumbers = 6;
  static constexpr int GanttCriticalColour = 7;
  static constexpr int GanttShowFloat = 8;
  static constexpr int PertCriticalDeps = 9;
  static constexpr int PertSelectedTaskDeps = 10;
  static constexpr int PertAutoPosition = 11;
  static constexpr int PertRowNumbers = 12;
  static constexpr int PertCriticalColour = 13;
  static constexpr int FloatIsCalendarDays = 14;
  static constexpr int CritType = 15;
  static constexpr int ExportColumnNames = 16;
  // Export columns "Row Number" .. "Status Number" are fields 17..26 in this order.
  static constexpr int ExportRowNumber = 17;
  static constexpr int ExportDuration = 18;
  static constexpr int ExportEarlyStart = 19;
  static constexpr int ExportLateStart = 20;
  static constexpr int ExportEarlyFinish = 21;
  static constexpr int ExportLateFinish = 22;
  static constexpr int ExportFloat = 23;
  static constexpr int ExportCost = 24;
  static constexpr int ExportPercentComplete = 25;
  static constexpr int ExportStatusNumber = 26;
  static constexpr int ExportGroupDetails = 27;
  static constexpr int AutoUpdateProgress = 28;
  // Keeps its number so that the fields after it stay in place.
  static constexpr int Unused29 = 29;
  static constexpr int ResourcePanelOpen = 30;
  static constexpr int GanttShown = 31;
  static constexpr int TaskResDatePanelVisible = 32;
  static constexpr int LinkSelectMask = 33;
  static constexpr int LinkShowMask = 34;
  static constexpr int HundredthsMarker = 35;
  static constexpr int TaskResType = 36;
  // These export options continue the group above but are not adjacent to it, so a loop over
  // 17..26 does not reach them.
  static constexpr int ExportCostCode = 37;
  static constexpr int ExportManager = 38;
  static constexpr int ExportUniqueKey = 39;
  static constexpr int ExportTaskNotes = 40;
  static constexpr int NewTasksCalendarDays = 41;
  static constexpr int UseWbs = 42;
  static constexpr int ExportResources = 43;
  static constexpr int ExportPrecedents = 44;
  static constexpr int ExportDependents = 45;
  // Fields 46 to 99 have no name; a new option can take 46, with this constant then moved up.
  static constexpr int FirstUnused = 46;

  // Options are re-applied on open only when the saved row is 2 or more.
  static constexpr int MinRowForOptions = 2;

  std::array<int32_t, Size> fields{};

  // Returns a reference, so callers can assign through it. The index is not checked and must be
  // within 0..99.
  int32_t& operator[](int i) { return fields[i]; }
  int32_t operator[](int i) const { return fields[i]; }
  void Clear() { fields.fill(0); }
  // A saved row of 0 or 1 gives false, so a cleared block does not have its options applied.
  bool OptionsApplyOnOpen() const { return fields[SelectedRow] >= MinRowForOptions; }
  bool operator==(const SettingsBlock&) const = default;
};

}  // namespace model
