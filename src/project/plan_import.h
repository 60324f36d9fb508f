#pragma once
#include <cstdint>
#include <string>

#include "dates/day_number.h"
#include "exchange/import_source.h"
#include "exchange/import_tasks.h"
#include "model/project_data.h"
#include "project/open_plan.h"
#include "schedule/critical_path.h"

namespace resources {
class ResourceUsage;
}

// Bringing imported tasks into a plan, the same for the window's import panel and the
// command-line tool, so that one source gives one plan by either route.
namespace project {

// Empties `plan` for an import into a new plan: one placeholder row, the project
// starting `today` and named `projectName`, the options block cleared as New clears it.
void StartPlanForImport(model::ProjectData& plan, dates::DayNumber today, const std::string& projectName);

struct PlanImportRequest {
  exchange::ImportSettings settings;  // columns, headings row, chain
  int currentRow = 1;                 // the tasks go ahead of this row
  CalculationChoices choices;         // what the option panels show
  int64_t now = 0;                    // wall-clock seconds, for progress updates
};

struct PlanImportOutcome {
  exchange::ImportOutcome import;      // refused: the plan is as it was
  schedule::CalculationResult result;  // of the calculation after the import
  bool calculated() const { return import.done && result.Calculated(); }
};

// Imports the grid's rows as the import panel's OK does (new tasks count calendar days
// when the plan's "New tasks default to" says so), calculates with `choices`, and fills
// the options block as Save writes it with the row after the imported tasks selected.
// A plan written straight afterwards therefore reopens with the choices it was
// calculated with; a block left cleared would reopen under other float rules.
PlanImportOutcome ImportIntoPlan(model::ProjectData& plan, const exchange::ImportGrid& grid,
                                 const PlanImportRequest& request, resources::ResourceUsage* usage = nullptr);

}  // namespace project
