#pragma once
#include <memory>

#include "model/link_rules.h"
#include "model/project_data.h"
#include "support/plan_builder.h"

// Five tasks in a chain; a Special A link also holds "Erect" ten working days
// after "Design", so switching that class off moves the dates.
inline std::unique_ptr<model::ProjectData> PlanWithSpecialLink(dates::DayNumber start) {
  auto plan = std::make_unique<model::ProjectData>();
  plan->SetStartupDefaults(start);
  plan->taskCount = 5;
  const char* names[] = {"Design", "Order steel", "Erect", "Clad", "Hand over"};
  const int durations[] = {5, 3, 4, 6, 1};
  for (int r = 1; r <= 5; ++r) {
    plan->tasks.name[r] = names[r - 1];
    plan->tasks.duration[r] = durations[r - 1];
  }
  plans::AddLink(*plan, 1, 2);
  plans::AddLink(*plan, 2, 3);
  plans::AddLink(*plan, 1, 3, -10, plans::NoLag, plans::NoLag, 0x02);
  plans::AddLink(*plan, 3, 4);
  plans::AddLink(*plan, 4, 5, 2);
  return plan;
}
