#pragma once
#include <memory>

#include "model/project_data.h"
#include "model/task_flags.h"
#include "support/plan_builder.h"

// Small plans whose computed columns are filled in by hand, as a calculation would.
namespace fixture {

using plans::AddAssignment;
using plans::AddLink;
using plans::AddResource;

constexpr dates::DayNumber Day0 = 2453374;  // Monday 3 January 2005

inline std::unique_ptr<model::ProjectData> EmptyPlan() {
  auto plan = plans::StartupPlan(Day0);
  plan->taskCount = 0;
  return plan;
}

// Appends a task starting `offset` days after Day0.
inline int AddTask(model::ProjectData& plan, const plans::ScheduledTask& task, int offset = 0) {
  return plans::AddScheduledTask(plan, task, Day0 + offset);
}

}  // namespace fixture
