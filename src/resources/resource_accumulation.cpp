#include "resources/resource_accumulation.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <string>

#include "resources/money.h"

namespace resources {

void AccumulateTask(const model::ProjectData& plan, int task, const int32_t* assignmentsBegin,
                    const int32_t* assignmentsEnd, const WorkingDayBits& working, const UsersListChoice& choice,
                    ResourceUsage& usage) {
  const auto& tasks = plan.tasks;
  const auto& assignments = plan.assignments;
  const bool allDays = (tasks.flags[task] & model::FlagAllDays) != 0;
  const bool zero = tasks.duration[task] == 0;
  const int64_t first = tasks.startFromFinish[task];
  const int64_t last = static_cast<int64_t>(tasks.earlyFinish[task]) - 1 + (zero ? 1 : 0);
  // Only days with an index inside the store count, so walk just those.
  const int64_t from = std::max<int64_t>(first, plan.projectStart);
  const int64_t to = std::min<int64_t>(last, static_cast<int64_t>(plan.projectStart) + ResourceUsage::Days - 1);
  // The users list holds the task once for each assignment that makes it a user.
  if (choice.mode != 0) {
    for (const int32_t* a = assignmentsBegin; a != assignmentsEnd; ++a)
      if (assignments.resource[*a] == choice.selectedResource) usage.AddUser(task);
  }
  if (from > to) return;
  const int firstDay = static_cast<int>(from - plan.projectStart), lastDay = static_cast<int>(to - plan.projectStart);
  const int userDay = choice.mode == 0 ? choice.selectedScheduleRow - 1 : -1;
  const bool userOnItsDay = userDay >= firstDay && userDay <= lastDay && (allDays || (working.From(userDay) & 1) != 0);
  for (const int32_t* a = assignmentsBegin; a != assignmentsEnd; ++a) {
    usage.NoteWritten(assignments.resource[*a], firstDay, lastDay);
    if (userOnItsDay && assignments.resource[*a] == choice.selectedResource) usage.AddUser(task);
  }
  int64_t* const cost = usage.DailyCosts();
  // 64 days at a time, the days that count found once for all the assignments.
  // Each day still takes the assignments in their order, the event cost first.
  for (int chunk = firstDay; chunk <= lastDay; chunk += 64) {
    const int width = std::min(lastDay, chunk + 63) - chunk + 1;
    const uint64_t inChunk = width == 64 ? ~uint64_t{0} : (uint64_t{1} << width) - 1;
    const uint64_t counting = (allDays ? ~uint64_t{0} : working.From(chunk)) & inChunk;
    for (const int32_t* a = assignmentsBegin; a != assignmentsEnd; ++a) {
      if (chunk == firstDay && from == first) cost[firstDay] += tasks.eventCost[task];
      if (zero) continue;
      const int r = assignments.resource[*a];
      const int32_t amount = assignments.amount[*a];
      const int32_t limit = plan.resources.limit[r];
      const DayUseCost dayCost(static_cast<int64_t>(amount) * plan.resources.costPerDay[r]);
      // Every day of the chunk is visited; a day that does not count adds nothing. The
      // costs are added as plain sums, and taken back (exactly, in unsigned arithmetic)
      // for the wide form when a day's sum is not plain.
      int32_t* const use = usage.UseRow(r) + chunk;
      int64_t* const costs = cost + chunk;
      bool plain = true;
      for (int k = 0; k < width; ++k) {
        const uint64_t on = (counting >> k) & 1;
        int32_t sum;
        if (__builtin_add_overflow(use[k], amount & -static_cast<int32_t>(on), &sum))
          sum = amount < 0 ? INT32_MIN : INT32_MAX;
        use[k] = sum;
        plain &= !on || dayCost.Plain(costs[k]);
        costs[k] =
            static_cast<int64_t>(static_cast<uint64_t>(costs[k]) + (static_cast<uint64_t>(dayCost.Step()) & -on));
      }
      if (limit != 0) {
        uint64_t over = 0;
        for (int k = 0; k < width; ++k) over |= static_cast<uint64_t>(limit < use[k]) << k;
        if ((over &= counting) != 0) usage.MarkOverLimit(r, chunk, over);
      }
      if (!plain) {
        for (uint64_t days = counting; days != 0; days &= days - 1) {
          const int k = std::countr_zero(days);
          costs[k] = static_cast<int64_t>(static_cast<uint64_t>(costs[k]) - static_cast<uint64_t>(dayCost.Step()));
          costs[k] = dayCost.AddTo(costs[k]);
        }
      }
    }
  }
}

void RecordUseInputs(const model::ProjectData& plan, const WorkingDayBits& working, const UsersListChoice& choice,
                     ResourceUsage& usage) {
  const int32_t scalars[] = {plan.projectStart, plan.taskCount, plan.assignmentCount, choice.mode,
                             choice.selectedResource, choice.selectedScheduleRow};
  usage.PutInputs(scalars, sizeof scalars);
  usage.PutInputs(working.words.data(), sizeof working.words);
  const auto& t = plan.tasks;
  const size_t tasks = static_cast<size_t>(std::clamp<int32_t>(plan.taskCount, 0, model::MaxTasks)) + 1;
  auto put = [&](const auto& column, size_t count) { usage.PutInputs(column.data(), count * sizeof column[0]); };
  put(t.startFromFinish, tasks);
  put(t.earlyFinish, tasks);
  put(t.eventCost, tasks);
  put(t.duration, tasks);
  // Of the flags, only calendar days count: the others change from run to run.
  thread_local std::vector<uint8_t> allDays;
  allDays.resize(tasks);
  for (size_t i = 0; i < tasks; ++i) allDays[i] = (t.flags[i] & model::FlagAllDays) != 0;
  put(allDays, tasks);
  const size_t assignments = static_cast<size_t>(std::clamp<int32_t>(plan.assignmentCount, 0, model::MaxAssignments)) + 1;
  put(plan.assignments.task, assignments);
  put(plan.assignments.resource, assignments);
  put(plan.assignments.amount, assignments);
  put(plan.resources.limit, plan.resources.limit.size());
  put(plan.resources.costPerDay, plan.resources.costPerDay.size());
}

void StoreUsersList(model::ProjectData& plan, const ResourceUsage& usage) {
  const auto& users = usage.Users();
  // Entries of calcOrder beyond the copied users keep their values.
  const size_t n = std::min(users.size(), plan.tasks.calcOrder.size());
  for (size_t k = 0; k < n; ++k) plan.tasks.calcOrder[k] = users[k];
}

std::vector<std::string> UsersListLines(const model::ProjectData& plan, const ResourceUsage& usage) {
  std::vector<std::string> lines;
  for (int task : usage.Users()) {
    // A row number outside the task table still gets its line, with an empty name.
    const std::string name = task >= 0 && task <= model::MaxTasks ? plan.tasks.name[task] : std::string();
    lines.push_back("[" + std::to_string(task) + "] " + name);
  }
  return lines;
}

}  // namespace resources
