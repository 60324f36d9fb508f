#include "resources/resource_accumulation.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <string>

#include "resources/money.h"

namespace resources {

namespace {

// The days of a task that count, as day indices of the store.
struct TaskDays {
  bool counted = false;  // some day lies in the store
  int first = 0, last = 0;
  bool startsInStore = false;  // its first day counts, and with it the one-time cost
  bool zero = false, allDays = false;
};

TaskDays DaysOf(const model::ProjectData& plan, int task) {
  const auto& tasks = plan.tasks;
  TaskDays days;
  days.allDays = (tasks.flags[task] & model::FlagAllDays) != 0;
  days.zero = tasks.duration[task] == 0;
  const int64_t first = tasks.startFromFinish[task];
  const int64_t last = static_cast<int64_t>(tasks.earlyFinish[task]) - 1 + (days.zero ? 1 : 0);
  // Only days with an index inside the store count, so walk just those.
  const int64_t from = std::max<int64_t>(first, plan.projectStart);
  const int64_t to = std::min<int64_t>(last, static_cast<int64_t>(plan.projectStart) + ResourceUsage::Days - 1);
  days.counted = from <= to;
  if (days.counted) {
    days.first = static_cast<int>(from - plan.projectStart);
    days.last = static_cast<int>(to - plan.projectStart);
    days.startsInStore = from == first;
  }
  return days;
}

}  // namespace

void CollectTaskUsers(const model::ProjectData& plan, int task, const int32_t* assignmentsBegin,
                      const int32_t* assignmentsEnd, const WorkingDayBits& working, const UsersListChoice& choice,
                      ResourceUsage& usage) {
  const auto& assignments = plan.assignments;
  // The users list holds the task once for each assignment that makes it a user.
  if (choice.mode != 0) {
    for (const int32_t* a = assignmentsBegin; a != assignmentsEnd; ++a)
      if (assignments.resource[*a] == choice.selectedResource) usage.AddUser(task);
    return;
  }
  const TaskDays days = DaysOf(plan, task);
  const int userDay = choice.selectedScheduleRow - 1;
  if (!days.counted || userDay < days.first || userDay > days.last) return;
  if (!days.allDays && (working.From(userDay) & 1) == 0) return;
  for (const int32_t* a = assignmentsBegin; a != assignmentsEnd; ++a)
    if (assignments.resource[*a] == choice.selectedResource) usage.AddUser(task);
}

void AccumulateTask(const model::ProjectData& plan, int task, const int32_t* assignmentsBegin,
                    const int32_t* assignmentsEnd, const WorkingDayBits& working, const UsersListChoice& choice,
                    ResourceUsage& usage) {
  const auto& tasks = plan.tasks;
  const auto& assignments = plan.assignments;
  CollectTaskUsers(plan, task, assignmentsBegin, assignmentsEnd, working, choice, usage);
  const TaskDays days = DaysOf(plan, task);
  if (!days.counted) return;
  const bool allDays = days.allDays, zero = days.zero;
  const int firstDay = days.first, lastDay = days.last;
  for (const int32_t* a = assignmentsBegin; a != assignmentsEnd; ++a)
    usage.NoteWritten(assignments.resource[*a], firstDay, lastDay);
  int64_t* const cost = usage.DailyCosts();
  // 64 days at a time, the days that count found once for all the assignments.
  // Each day still takes the assignments in their order, the event cost first.
  for (int chunk = firstDay; chunk <= lastDay; chunk += 64) {
    const int width = std::min(lastDay, chunk + 63) - chunk + 1;
    const uint64_t inChunk = width == 64 ? ~uint64_t{0} : (uint64_t{1} << width) - 1;
    const uint64_t counting = (allDays ? ~uint64_t{0} : working.From(chunk)) & inChunk;
    for (const int32_t* a = assignmentsBegin; a != assignmentsEnd; ++a) {
      if (chunk == firstDay && days.startsInStore) cost[firstDay] += tasks.eventCost[task];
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

namespace {

// Proves that adding every task's figures in any order gives those of AccumulateTask:
// no amount, limit, cost or one-time cost below zero, no resource's amounts summing past
// the int32 range, and all costs together below the bound up to which a day's cost is the
// plain sum.
bool SumsArePlain(const model::ProjectData& plan, int assignmentCount, std::vector<int64_t>& resourceTotal) {
  constexpr int64_t PlainCostBound = int64_t{1} << 61;
  std::fill(resourceTotal.begin(), resourceTotal.end(), 0);
  int64_t costs = 0;
  for (int a = 1; a <= assignmentCount; ++a) {
    const int task = plan.assignments.task[a], r = plan.assignments.resource[a];
    if (task < 1 || task > plan.taskCount || r < 1 || r > model::MaxResources) continue;
    const int32_t amount = plan.assignments.amount[a], costPerDay = plan.resources.costPerDay[r];
    if (amount < 0 || plan.resources.limit[r] < 0 || costPerDay < 0 || plan.tasks.eventCost[task] < 0) return false;
    if ((resourceTotal[r] += amount) > INT32_MAX) return false;
    costs += static_cast<int64_t>(amount) * costPerDay / 100 + plan.tasks.eventCost[task];
    if (costs >= PlainCostBound) return false;
  }
  return true;
}

}  // namespace

bool AccumulateAsSpans(const model::ProjectData& plan, const WorkingDayBits& working, ResourceUsage& usage) {
  if (plan.taskCount < 0 || plan.taskCount > model::MaxTasks) return false;
  const int assignmentCount = std::clamp<int32_t>(plan.assignmentCount, 0, model::MaxAssignments);
  auto& room = usage.Spans();
  // The room is taken once and stays for the next calculations.
  if (room.resourceTotal.empty()) room.resourceTotal.assign(model::MaxResources + 1, 0);
  if (!SumsArePlain(plan, assignmentCount, room.resourceTotal)) return false;
  if (room.workingMask.empty() || room.maskWords != working.words) {
    room.workingMask.resize(ResourceUsage::Days);
    room.maskWords = working.words;
    for (int d = 0; d < ResourceUsage::Days; ++d) room.workingMask[d] = -static_cast<int32_t>(working.From(d) & 1);
  }
  // With the sums plain, each assignment adds its amount and day cost over its days
  // straight, as one loop without a test.
  int64_t* const cost = usage.DailyCosts();
  bool limits = false;
  for (int a = 1; a <= assignmentCount; ++a) {
    const int task = plan.assignments.task[a], r = plan.assignments.resource[a];
    if (task < 1 || task > plan.taskCount || r < 1 || r > model::MaxResources) continue;
    const TaskDays days = DaysOf(plan, task);
    if (!days.counted) continue;
    usage.NoteWritten(r, days.first, days.last);
    if (days.startsInStore) cost[days.first] += plan.tasks.eventCost[task];
    if (days.zero) continue;
    limits |= plan.resources.limit[r] != 0;
    const int32_t amount = plan.assignments.amount[a];
    const int64_t step = static_cast<int64_t>(amount) * plan.resources.costPerDay[r] / 100;
    int32_t* const use = usage.UseRow(r);
    const int32_t* const mask = room.workingMask.data();
    if (days.allDays) {
      for (int d = days.first; d <= days.last; ++d) use[d] += amount;
      for (int d = days.first; d <= days.last; ++d) cost[d] += step;
    } else {
      for (int d = days.first; d <= days.last; ++d) use[d] += amount & mask[d];
      for (int d = days.first; d <= days.last; ++d) cost[d] += step & static_cast<int64_t>(mask[d]);
    }
  }
  if (!limits) return true;
  // With no amount below zero a day's use only grows, so a day ends over the limit
  // exactly when some assignment's step took it there: some day of a span, over at the end.
  for (int a = 1; a <= assignmentCount; ++a) {
    const int task = plan.assignments.task[a], r = plan.assignments.resource[a];
    if (task < 1 || task > plan.taskCount || r < 1 || r > model::MaxResources) continue;
    const int32_t limit = plan.resources.limit[r];
    if (limit == 0) continue;
    const TaskDays days = DaysOf(plan, task);
    if (!days.counted || days.zero) continue;
    const int32_t* const use = usage.UseRow(r);
    for (int chunk = days.first; chunk <= days.last; chunk += 64) {
      const int width = std::min(days.last, chunk + 63) - chunk + 1;
      uint64_t over = 0;
      for (int k = 0; k < width; ++k) over |= static_cast<uint64_t>(limit < use[chunk + k]) << k;
      if (over != 0) usage.MarkOverLimit(r, chunk, over);
    }
  }
  return true;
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
