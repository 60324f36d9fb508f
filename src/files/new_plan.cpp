#include "files/new_plan.h"

#include "files/project_file.h"

namespace files {

void StartNewPlan(model::ProjectData& plan, const NewPlanDefaults& defaults, dates::DayNumber today) {
  plan.projectStart = today;
  ClearPlanForOpen(plan);
  plan.today = today;
  plan.projectAuthor = !defaults.author.empty() ? defaults.author : defaults.owner + " / " + defaults.organisation;
  // Only the user's stored default: the last plan's company is not this one's.
  plan.companyName = defaults.company;
  plan.projectName = NewProjectName;
  plan.projectAccount = !defaults.account.empty() ? defaults.account : NewAccountText;
}

}  // namespace files
