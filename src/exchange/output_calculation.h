#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "exchange/resource_texts.h"
#include "model/project_data.h"
#include "resources/resource_usage.h"
#include "schedule/critical_path.h"

namespace exchange {

// Reports and exports show a fresh calculation. The plan's own options take part
// when its saved options apply, else the program's defaults.
schedule::CalculationOptions CalculationOptionsOf(const model::ProjectData& plan);

struct OutputCalculation {
  schedule::CalculationResult result;
  std::unique_ptr<resources::ResourceUsage> usage;
  bool floatCalendarDays = false;
};

// Recalculates the plan as the reports do before they are built.
OutputCalculation CalculateForOutput(model::ProjectData& plan, int64_t now);

// The daily figures of a calculation, for the resource and cost texts.
DailyFigures FiguresOf(const resources::ResourceUsage& usage);

// "YYYY-MM-DD" as a day number; nothing for anything else or an impossible date.
std::optional<dates::DayNumber> ParseIsoDate(const std::string& text);

}  // namespace exchange
