#pragma once
#include <cstdint>
#include <optional>

#include "dates/day_number.h"
#include "model/outcome.h"
#include "model/project_data.h"

namespace schedule {

// The undo list's columns: task row, resource row, amount before the change, time
// stamp (seconds), duration before the change, and that duration again.
enum UndoColumn { UndoTask = 0, UndoResource, UndoAmount, UndoTime, UndoDuration, UndoOldDuration };
// Entries whose time stamp is below this are unused.
constexpr int32_t UndoUsedFrom = 1000000;

// What the task spread panel shows for a task, from the last calculation.
struct SpreadChoices {
  bool canChange = false;  // not a group row
  // The three proposals, each with the day it reaches and the duration it gives.
  bool frontFloat = false, freeFloat = false, totalFloat = false;
  dates::DayNumber frontDay = 0, freeDay = 0, totalDay = 0;
  int frontDuration = 0, freeDuration = 0, totalDuration = 0;
  bool warnProjectFinish = false;  // "Any delay to the finish will affect the projectfinish"
  bool warnOtherTasks = false;     // "Any delay to the finish will affect other tasks"
};
SpreadChoices PrepareSpread(const model::ProjectData& plan, int task);

// Working days (calendar days for an all-days task) from the early start to `end`;
// an end before the early start gives 0.
int SpreadSpan(const model::ProjectData& plan, int task, dates::DayNumber end);

struct SpreadOutcome : model::Outcome {
  bool changed = false;
};

// Sets the task's duration to `newDuration`, scaling every amount of the task by
// old ÷ new (truncated) so its resource-days stay, and records one undo entry per
// assignment stamped `now`. The same duration changes nothing; zero (with
// assignments) or a negative duration is refused.
SpreadOutcome ApplySpread(model::ProjectData& plan, int task, int newDuration, int64_t now);

// Takes back the newest change of `task`: its duration and amounts return and its
// entries leave the list. False when the list holds no change of the task.
bool TakeBackSpread(model::ProjectData& plan, int task);

// Removes each entry equal in all columns to the used entry before it.
void RemoveDuplicateUndoEntries(model::UndoList& list);

// The newest used entry naming `task`, or -1.
int NewestUndoEntry(const model::UndoList& list, int task);

}  // namespace schedule
