#pragma once
#include <array>
#include <cstdint>

#include "model/project_data.h"
#include "resources/resource_usage.h"

namespace resources {

// What the resource panels have selected; the users list follows it.
struct UsersListChoice {
  int selectedResource = 0;     // master list's current row
  int mode = 0;                 // 0 on the selected day, 1 (or -1, none chosen) on any day
  int selectedScheduleRow = 0;  // schedule grid's current row: day index + 1
};

// The working days of the store's days, one bit a day: bit d % 64 of word d / 64
// is set when day projectStart + d is a working day.
struct WorkingDayBits {
  std::array<uint64_t, ResourceUsage::Days / 64 + 2> words{};
  // Days d .. d + 63, day d in the lowest bit.
  uint64_t From(int d) const {
    const int w = d / 64, s = d % 64;
    return s == 0 ? words[w] : (words[w] >> s) | (words[w + 1] << (64 - s));
  }
};

// Adds one task's daily use and day costs for each of its assignments, given in
// assignment order, and collects it for the users list. Days before the project
// start or 3000 days or more after it are not counted.
void AccumulateTask(const model::ProjectData& plan, int task, const int32_t* assignmentsBegin,
                    const int32_t* assignmentsEnd, const WorkingDayBits& working, const UsersListChoice& choice,
                    ResourceUsage& usage);

// Records into `usage` all that the figures of AccumulateTask depend on: the project
// start, the working days, the choice, and the days, kinds and costs of every task,
// the assignments and the resources. Called before the first task is accumulated.
void RecordUseInputs(const model::ProjectData& plan, const WorkingDayBits& working, const UsersListChoice& choice,
                     ResourceUsage& usage);

// The users list, as the task rows in list order, into the plan's calcOrder
// list (as many as it holds), and its lines "[row] name".
void StoreUsersList(model::ProjectData& plan, const ResourceUsage& usage);
std::vector<std::string> UsersListLines(const model::ProjectData& plan, const ResourceUsage& usage);

}  // namespace resources
