/*
 * Builds a heap-allocated plan row by row for the schedule tests. Each adding call raises the
 * matching count first and returns the new number, so the first task, link, resource or assignment
 * is row 1 and the result can be passed straight to later calls. Nothing is checked against the
 * table sizes.
 */
#pragma once
#include <memory>
#include <string>

#include "model/project_data.h"

namespace schedule_test {

constexpr int32_t NoLag = model::LagUnused;

// Small plans written the way a test reads: tasks and links one line each.
class PlanBuilder {
 public:
  explicit PlanBuilder(dates::DayNumber projectStart) : plan_(std::make_unique<model::ProjectData>()) {
    plan_->projectStart = projectStart;
    plan_->today = projectStart;
    plan_->taskCount = 0;
  }
  int Task(int duration, uint32_t flags = 0, dates::DayNumber fixedDate = 0) {
    const int i = ++plan_->taskCount;
    plan_->tasks.name[i] = "T" + std::to_string(i);
    plan_->tasks.duration[i] = duration;
    plan_->tasks.flags[i] = flags;
    plan_->tasks.fixedDate[i] = fixedDate;
    return i;
  }
  // Level 1 sets bit 0 and level 3 sets bit 2; levels start at 1, because level 0 would shift by
  // minus one.
  int Header(int level) { return Task(0, 1u << (level - 1)); }
  // With the defaults only the FS lag is active, at 0. For an SS or FF link alone, pass NoLag as
  // fs.
  int Link(int precedent, int dependent, int32_t fs = 0, int32_t ss = NoLag, int32_t ff = NoLag,
           uint32_t linkClass = 1) {
    const int i = ++plan_->linkCount;
    auto& l = plan_->links;
    l.precedent[i] = precedent;
    l.dependent[i] = dependent;
    l.lagFS[i] = fs;
    l.lagSS[i] = ss;
    l.lagFF[i] = ff;
    l.linkClass[i] = linkClass;
    return i;
  }
  int Resource(const std::string& name, int32_t costPerDay, int32_t limit = 0) {
    const int r = ++plan_->resourceCount;
    plan_->resources.name[r] = name;
    plan_->resources.costPerDay[r] = costPerDay;
    plan_->resources.limit[r] = limit;
    return r;
  }
  int Assign(int task, int resource, int32_t amount) {
    const int a = ++plan_->assignmentCount;
    plan_->assignments.task[a] = task;
    plan_->assignments.resource[a] = resource;
    plan_->assignments.amount[a] = amount;
    return a;
  }
  model::ProjectData& Plan() { return *plan_; }
  // Gives up ownership: the pointer is null afterwards, so neither Plan() nor the adding calls may
  // follow.
  std::unique_ptr<model::ProjectData> Take() { return std::move(plan_); }

 private:
  std::unique_ptr<model::ProjectData> plan_;
};

// Monday 5 January 2026 and the days around it.
constexpr dates::DayNumber Mon = 2461046;
constexpr dates::DayNumber Tue = Mon + 1, Wed = Mon + 2, Thu = Mon + 3, Fri = Mon + 4, Sat = Mon + 5, Sun = Mon + 6;

}  // namespace schedule_test
