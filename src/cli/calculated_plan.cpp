#include "cli/calculated_plan.h"

#include <cctype>
#include <ctime>

#include "cli/cli_command.h"
#include "dates/system_today.h"
#include "files/plan_options.h"
#include "files/project_file.h"

namespace cli {

int OpenAndCalculate(const std::string& command, const std::string& path, const CalculationChoices& choices,
                     CalculatedPlan& calculated, std::ostream& err) {
  model::ProjectData& plan = *calculated.plan;
  const dates::DayNumber today = choices.today.value_or(dates::TodayFromSystemClock());
  plan.SetStartupDefaults(today);
  const files::FileOutcome opened = files::OpenProject(path, plan);
  if (!opened.ok) {
    err << opened.message << "\n";
    return ExitError;
  }
  plan.today = today;

  schedule::CalculationOptions& options = calculated.options;
  const model::SettingsBlock& s = plan.settings;
  if (files::ApplySavedPlanValues(plan)) {
    options.critType = s[model::SettingsBlock::CritType];
    options.floatCalendarDays = s[model::SettingsBlock::FloatIsCalendarDays] != 0;
    options.autoUpdateProgress = s[model::SettingsBlock::AutoUpdateProgress] != 0;
  } else {
    options.critType = 1;
    options.floatCalendarDays = true;
    options.autoUpdateProgress = false;
  }
  if (choices.critType) options.critType = *choices.critType;
  if (choices.floatCalendarDays) options.floatCalendarDays = *choices.floatCalendarDays;
  if (choices.autoUpdate) options.autoUpdateProgress = *choices.autoUpdate;
  options.now = static_cast<int64_t>(std::time(nullptr));

  // An open calculates twice: "can't start before" compares with the first run's dates.
  for (int run = 0; run < 2; ++run) {
    plan.recalcNeeded = 1;
    calculated.result = schedule::CalculateSchedule(plan, options, calculated.usage.get());
    if (!calculated.result.Calculated()) {
      err << command << ": " << path << ": " << calculated.result.message << "\n";
      return calculated.result.outcome == schedule::CalculationOutcome::NeverSettles ? ExitCircle : ExitError;
    }
  }
  return ExitOk;
}

std::string FieldText(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return out;
}

std::string Fixed2(int64_t hundredths) {
  const bool negative = hundredths < 0;
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(hundredths) : static_cast<uint64_t>(hundredths);
  const unsigned cents = static_cast<unsigned>(magnitude % 100);
  return (negative ? "-" : "") + std::to_string(magnitude / 100) + "." + static_cast<char>('0' + cents / 10) +
         static_cast<char>('0' + cents % 10);
}

}  // namespace cli
