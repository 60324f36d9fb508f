/*
 * Resets a plan and fills its details from the stored defaults, or from fallbacks where those are
 * empty.
 */
#include "files/new_plan.h"

#include "files/project_file.h"

namespace files {

void StartNewPlan(model::ProjectData& plan, const NewPlanDefaults& defaults, dates::DayNumber today) {
  // Copied before ClearPlanForOpen runs, for use when no default company is stored.
  const std::string company = plan.companyName;
  plan.projectStart = today;
  ClearPlanForOpen(plan);
  plan.today = today;
  plan.projectAuthor = !defaults.author.empty() ? defaults.author : defaults.owner + " / " + defaults.organisation;
  plan.companyName = !defaults.company.empty() ? defaults.company : company;
  plan.projectName = NewProjectName;
  plan.projectAccount = !defaults.account.empty() ? defaults.account : NewAccountText;
}

}  // namespace files
