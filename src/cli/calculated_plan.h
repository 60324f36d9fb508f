#pragma once
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "cli/argument_readers.h"
#include "dates/day_number.h"
#include "model/project_data.h"
#include "project/open_plan.h"
#include "resources/resource_usage.h"
#include "schedule/critical_path.h"

namespace cli {

// Choices a command may override; unset ones come from the plan's saved
// options (when they apply on open) or the program's defaults.
struct CalculationChoices {
  std::optional<dates::DayNumber> today;
  std::optional<int> critType;
  std::optional<bool> floatCalendarDays;
  std::optional<bool> autoUpdate;
};

struct CalculatedPlan {
  std::unique_ptr<model::ProjectData> plan = std::make_unique<model::ProjectData>();
  std::unique_ptr<resources::ResourceUsage> usage = std::make_unique<resources::ResourceUsage>();
  project::CalculationChoices choices;  // what the window's option panels would show
  schedule::CalculationOptions options;
  schedule::CalculationResult result;
};

// Opens the plan as the window does (the saved options, then the choices set
// here, then the calculation run twice) and reports failures on `err`, prefixed
// with the command name. Returns the exit code: ExitOk, ExitError for a file that
// cannot be opened or is refused, ExitCircle when the links form a circle.
int OpenAndCalculate(const std::string& command, const std::string& path, const CalculationChoices& choices,
                     CalculatedPlan& calculated, std::ostream& err);

// What an open that succeeded says beside (a damaged file, an undo list left out), on `err`.
void ReportOpenWarnings(const files::FileOutcome& opened, const std::string& path, std::ostream& err);

// Text for a tab-separated field: tabs and line breaks become spaces.
std::string FieldText(const std::string& text);
// Hundredths with two decimals, exactly: 150 -> "1.50".
std::string Fixed2(int64_t hundredths);

}  // namespace cli
