/*
 * Gives reports and exports a fresh schedule and the daily figures that go with it.
 * CalculateForOutput picks the options, runs the calculation on the plan itself and returns the
 * result with its resource usage, which FiguresOf wraps in callbacks for the text writers.
 * ParseIsoDate stands apart and checks a date text strictly.
 */
#include "exchange/output_calculation.h"

#include <cctype>

#include "dates/day_number.h"
#include "model/settings_block.h"

namespace exchange {

schedule::CalculationOptions CalculationOptionsOf(const model::ProjectData& plan) {
  schedule::CalculationOptions options;
  const model::SettingsBlock& s = plan.settings;
  if (s.OptionsApplyOnOpen()) {
    options.critType = s[model::SettingsBlock::CritType];
    options.floatCalendarDays = s[model::SettingsBlock::FloatIsCalendarDays] != 0;
    options.autoUpdateProgress = s[model::SettingsBlock::AutoUpdateProgress] != 0;
    options.useWbs = s[model::SettingsBlock::UseWbs] != 0;
  } else {
    // The two options not set here keep the defaults of CalculationOptions.
    options.critType = 1;
    options.floatCalendarDays = true;
  }
  return options;
}

OutputCalculation CalculateForOutput(model::ProjectData& plan, int64_t now) {
  OutputCalculation calc;
  schedule::CalculationOptions options = CalculationOptionsOf(plan);
  options.now = now;
  calc.floatCalendarDays = options.floatCalendarDays;
  calc.usage = std::make_unique<resources::ResourceUsage>();
  plan.recalcNeeded = 1;
  calc.result = schedule::CalculateSchedule(plan, options, calc.usage.get());
  return calc;
}

// The callbacks hold a reference, so the usage must outlive the figures.
DailyFigures FiguresOf(const resources::ResourceUsage& usage) {
  DailyFigures figures;
  figures.use = [&usage](int resource, int day) { return usage.Use(resource, day); };
  figures.dailyCost = [&usage](int day) { return usage.DailyCost(day); };
  figures.cumulativeCost = [&usage](int day) { return usage.CumulativeCost(day); };
  return figures;
}

std::optional<dates::DayNumber> ParseIsoDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  // Checking the digits first keeps std::stoi from throwing or accepting a sign.
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
  }
  const int year = std::stoi(text.substr(0, 4));
  const int month = std::stoi(text.substr(5, 2));
  const int day = std::stoi(text.substr(8, 2));
  // The month is checked before DaysInMonth uses it. "2023-02-29" fails, as 29 exceeds 28.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > dates::DaysInMonth(month, year)) return std::nullopt;
  return dates::DateToDayNumber(day, month, year);
}

}  // namespace exchange
