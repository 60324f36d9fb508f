/*
 * Prepares an empty plan for an import, and runs an import in three steps: add the tasks, store
 * the options, calculate the schedule. A refused import stops after the first step.
 */
#include "project/plan_import.h"

#include "files/project_file.h"
#include "model/settings_block.h"

namespace project {

void StartPlanForImport(model::ProjectData& plan, dates::DayNumber today, const std::string& projectName) {
  plan.projectStart = today;
  files::ClearPlanForOpen(plan);
  plan.today = today;
  plan.projectName = projectName;
}

PlanImportOutcome ImportIntoPlan(model::ProjectData& plan, const exchange::ImportGrid& grid,
                                 const PlanImportRequest& request, resources::ResourceUsage* usage) {
  PlanImportOutcome outcome;
  exchange::ImportSettings settings = request.settings;
  // The plan's own setting replaces whatever the request carries for this.
  settings.defaultCalendarDays = plan.settings[model::SettingsBlock::NewTasksCalendarDays] != 0;
  outcome.import = exchange::ImportTasks(plan, grid, settings, request.currentRow);
  if (!outcome.import.done) return outcome;
  // Stored before calculating, so the block is filled even when the schedule does not calculate.
  StoreOptionsForSave(plan, request.choices, outcome.import.currentRow);
  plan.recalcNeeded = 1;
  outcome.result = schedule::CalculateSchedule(plan, CalculationOptionsFor(request.choices, request.now), usage);
  return outcome;
}

}  // namespace project
