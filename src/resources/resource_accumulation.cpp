#include "resources/resource_accumulation.h"

#include <algorithm>
#include <string>

#include "resources/money.h"

namespace resources {

void AccumulateTask(const model::ProjectData& plan, int task, const int32_t* assignmentsBegin,
                    const int32_t* assignmentsEnd, const UsersListChoice& choice, ResourceUsage& usage) {
  const auto& tasks = plan.tasks;
  const bool allDays = (tasks.flags[task] & model::FlagAllDays) != 0;
  const int zero = tasks.duration[task] == 0 ? 1 : 0;
  const int64_t first = tasks.startFromFinish[task];
  const int64_t last = static_cast<int64_t>(tasks.earlyFinish[task]) - 1 + zero;
  // Only days with an index inside the store count, so walk just those.
  const int64_t from = std::max<int64_t>(first, plan.projectStart);
  const int64_t to = std::min<int64_t>(last, static_cast<int64_t>(plan.projectStart) + ResourceUsage::Days - 1);
  for (const int32_t* a = assignmentsBegin; a != assignmentsEnd; ++a) {
    const int r = plan.assignments.resource[*a];
    const int32_t amount = plan.assignments.amount[*a];
    const int32_t limit = plan.resources.limit[r];
    const int64_t costHundredths = static_cast<int64_t>(amount) * plan.resources.costPerDay[r];
    const bool selected = r == choice.selectedResource;
    if (choice.mode != 0 && selected) usage.AddUser(task);
    if (from > to) continue;
    const int firstDay = static_cast<int>(from - plan.projectStart), lastDay = static_cast<int>(to - plan.projectStart);
    if (zero == 0) usage.NoteWritten(r, firstDay, lastDay);
    // The event cost comes first on its day, before this assignment's own.
    if (from == first) usage.SetDailyCost(firstDay, usage.DailyCost(firstDay) + tasks.eventCost[task]);
    for (int d = firstDay; d <= lastDay; ++d) {
      const bool counts = allDays || plan.workingDays.IsWorkingDay(static_cast<dates::DayNumber>(plan.projectStart + d));
      if (!counts) continue;
      if (zero == 0) {
        usage.AddUse(r, d, amount, limit);
        usage.SetDailyCost(d, AddDayUseCost(usage.DailyCost(d), costHundredths));
      }
      if (d + 1 == choice.selectedScheduleRow && choice.mode == 0 && selected) usage.AddUser(task);
    }
  }
}

void StoreUsersList(model::ProjectData& plan, const ResourceUsage& usage) {
  const auto& users = usage.Users();
  const size_t n = std::min(users.size(), plan.tasks.calcOrder.size());
  for (size_t k = 0; k < n; ++k) plan.tasks.calcOrder[k] = users[k];
}

std::vector<std::string> UsersListLines(const model::ProjectData& plan, const ResourceUsage& usage) {
  std::vector<std::string> lines;
  for (int task : usage.Users()) {
    const std::string name = task >= 0 && task <= model::MaxTasks ? plan.tasks.name[task] : std::string();
    lines.push_back("[" + std::to_string(task) + "] " + name);
  }
  return lines;
}

}  // namespace resources
