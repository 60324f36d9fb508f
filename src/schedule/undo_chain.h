#pragma once
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "model/project_data.h"

namespace schedule {

// One line of the undo chain view: what a task spread changed, newest first.
struct UndoChainLine {
  std::string time;      // "Tue Nov 14 22:13:20 2023", local time
  std::string task;      // "[row] name", the task's name now
  std::string duration;  // the duration before the change
  std::string resource;  // the name of that master list row now
  std::string amount;    // the amount before the change, "%.2f"
};

// The used entries of the undo list, in order. `toLocal` turns a time stamp into
// local calendar time (the tests pass UTC).
std::vector<UndoChainLine> UndoChainLines(const model::ProjectData& plan,
                                          const std::function<std::tm(std::time_t)>& toLocal);

// The first entry of `task` among those the view shows (the used ones up to the
// first unused), or -1.
int FirstShownEntryOf(const model::UndoList& list, int task);

// The system's local time.
std::tm LocalTime(std::time_t time);

}  // namespace schedule
