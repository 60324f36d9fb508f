#pragma once
#include <string>

#include "dates/day_number.h"
#include "model/project_data.h"

namespace files {

constexpr const char* NewProjectName = "New Project - Enter Name Here";
constexpr const char* NewAccountText = "Enter Account Code for Project";

// The stored defaults for a new plan's details (empty when none are stored) and the
// registered owner and organisation for the author when no author is stored.
struct NewPlanDefaults {
  std::string author;
  std::string company;
  std::string account;
  std::string owner;
  std::string organisation;
};

// Empties the plan as New does: one task "TASK ONE (you may edit)", no links, resources,
// options, web texts or file name, the project starting `today`. The company is the
// stored default, empty when none is stored. Nothing of the previous plan stays behind.
void StartNewPlan(model::ProjectData& plan, const NewPlanDefaults& defaults, dates::DayNumber today);

}  // namespace files
