#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "dates/day_number.h"
#include "model/project_data.h"

// Small plans written the way a test reads: one line per task, link, resource and assignment.
namespace plans {

constexpr int32_t NoLag = model::LagUnused;

// Monday 5 January 2026 and the days around it.
constexpr dates::DayNumber Mon = 2461046;
constexpr dates::DayNumber Tue = Mon + 1, Wed = Mon + 2, Thu = Mon + 3, Fri = Mon + 4, Sat = Mon + 5, Sun = Mon + 6;

inline int AddTask(model::ProjectData& plan, const std::string& name, int duration, uint32_t flags = 0,
                   dates::DayNumber fixedDate = 0) {
  const int i = ++plan.taskCount;
  plan.tasks.name[i] = name;
  plan.tasks.duration[i] = duration;
  plan.tasks.flags[i] = flags;
  plan.tasks.fixedDate[i] = fixedDate;
  return i;
}

// A task whose computed columns are filled in by hand, as a calculation would.
struct ScheduledTask {
  std::string name;
  int duration = 0;
  int totalFloat = 0;
  uint32_t flags = 0;
};

inline int AddScheduledTask(model::ProjectData& plan, const ScheduledTask& task, dates::DayNumber earlyStart) {
  const int row = AddTask(plan, task.name, task.duration, task.flags);
  auto& t = plan.tasks;
  t.totalFloat[row] = task.totalFloat;
  t.earlyStart[row] = earlyStart;
  t.earlyFinish[row] = earlyStart + task.duration;
  t.lateStart[row] = earlyStart + task.totalFloat;
  t.lateFinish[row] = earlyStart + task.duration + task.totalFloat;
  return row;
}

inline int AddLink(model::ProjectData& plan, int precedent, int dependent, int32_t fs = 0, int32_t ss = NoLag,
                   int32_t ff = NoLag, uint32_t linkClass = 1) {
  const int i = ++plan.linkCount;
  auto& l = plan.links;
  l.precedent[i] = precedent;
  l.dependent[i] = dependent;
  l.lagFS[i] = fs;
  l.lagSS[i] = ss;
  l.lagFF[i] = ff;
  l.linkClass[i] = linkClass;
  return i;
}

inline int AddResource(model::ProjectData& plan, const std::string& name, int32_t costPerDay, int32_t limit = 0) {
  const int r = ++plan.resourceCount;
  plan.resources.name[r] = name;
  plan.resources.costPerDay[r] = costPerDay;
  plan.resources.limit[r] = limit;
  return r;
}

inline int AddAssignment(model::ProjectData& plan, int task, int resource, int32_t amount) {
  const int a = ++plan.assignmentCount;
  plan.assignments.task[a] = task;
  plan.assignments.resource[a] = resource;
  plan.assignments.amount[a] = amount;
  return a;
}

// The plan as the program holds it before any file is opened, dated `today`.
inline std::unique_ptr<model::ProjectData> StartupPlan(dates::DayNumber today) {
  auto plan = std::make_unique<model::ProjectData>();
  plan->SetStartupDefaults(today);
  return plan;
}

// Rows "T1".."Tn", each lasting its row number of days so moved rows can be recognised,
// with nothing left to calculate.
inline std::unique_ptr<model::ProjectData> NumberedPlan(int rows, dates::DayNumber projectStart) {
  auto plan = std::make_unique<model::ProjectData>();
  plan->projectStart = projectStart;
  plan->taskCount = 0;
  for (int r = 1; r <= rows; ++r) AddTask(*plan, "T" + std::to_string(r), r);
  plan->recalcNeeded = 0;
  return plan;
}

// A bare plan that starts, and is reported on, on `projectStart`; tasks are named "T<row>"
// unless named.
class PlanBuilder {
 public:
  explicit PlanBuilder(dates::DayNumber projectStart) : plan_(std::make_unique<model::ProjectData>()) {
    plan_->projectStart = projectStart;
    plan_->today = projectStart;
    plan_->taskCount = 0;
  }
  int Task(int duration, uint32_t flags = 0, dates::DayNumber fixedDate = 0) {
    return AddTask(*plan_, "T" + std::to_string(plan_->taskCount + 1), duration, flags, fixedDate);
  }
  int Header(int level) { return Task(0, 1u << (level - 1)); }
  int Link(int precedent, int dependent, int32_t fs = 0, int32_t ss = NoLag, int32_t ff = NoLag,
           uint32_t linkClass = 1) {
    return AddLink(*plan_, precedent, dependent, fs, ss, ff, linkClass);
  }
  int Resource(const std::string& name, int32_t costPerDay, int32_t limit = 0) {
    return AddResource(*plan_, name, costPerDay, limit);
  }
  int Assign(int task, int resource, int32_t amount) { return AddAssignment(*plan_, task, resource, amount); }
  model::ProjectData& Plan() { return *plan_; }
  std::unique_ptr<model::ProjectData> Take() { return std::move(plan_); }

 private:
  std::unique_ptr<model::ProjectData> plan_;
};

}  // namespace plans
