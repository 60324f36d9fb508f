#pragma once
#include <memory>
#include <string>

#include "model/project_data.h"
#include "model/task_flags.h"

// Small plans whose computed columns are filled in by hand, as a calculation would.
namespace fixture {

constexpr dates::DayNumber Day0 = 2453374;  // Monday 3 January 2005

inline std::unique_ptr<model::ProjectData> EmptyPlan() {
  auto plan = std::make_unique<model::ProjectData>();
  plan->SetStartupDefaults(Day0);
  plan->taskCount = 0;
  return plan;
}

struct NewTask {
  std::string name;
  int duration = 0;
  int totalFloat = 0;
  uint32_t flags = 0;
};

// Appends a task starting `offset` days after Day0.
inline int AddTask(model::ProjectData& plan, const NewTask& task, int offset = 0) {
  const int row = ++plan.taskCount;
  auto& t = plan.tasks;
  t.name[row] = task.name;
  t.duration[row] = task.duration;
  t.totalFloat[row] = task.totalFloat;
  t.flags[row] = task.flags;
  t.earlyStart[row] = Day0 + offset;
  t.earlyFinish[row] = Day0 + offset + task.duration;
  t.lateStart[row] = Day0 + offset + task.totalFloat;
  t.lateFinish[row] = Day0 + offset + task.duration + task.totalFloat;
  return row;
}

inline int AddLink(model::ProjectData& plan, int dependent, int precedent, int32_t fs = 0,
                   int32_t ss = model::LagUnused, int32_t ff = model::LagUnused, uint32_t linkClass = 1) {
  const int i = ++plan.linkCount;
  plan.links.dependent[i] = dependent;
  plan.links.precedent[i] = precedent;
  plan.links.lagFS[i] = fs;
  plan.links.lagSS[i] = ss;
  plan.links.lagFF[i] = ff;
  plan.links.linkClass[i] = linkClass;
  return i;
}

inline int AddResource(model::ProjectData& plan, const std::string& name, int costPerDay, int limit = 0) {
  const int r = ++plan.resourceCount;
  plan.resources.name[r] = name;
  plan.resources.costPerDay[r] = costPerDay;
  plan.resources.limit[r] = limit;
  return r;
}

inline int Assign(model::ProjectData& plan, int task, int resource, int amount) {
  const int a = ++plan.assignmentCount;
  plan.assignments.task[a] = task;
  plan.assignments.resource[a] = resource;
  plan.assignments.amount[a] = amount;
  return a;
}

}  // namespace fixture
