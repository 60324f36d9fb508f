#pragma once
#include <memory>
#include <random>

#include "model/project_data.h"
#include "schedule/critical_path.h"

namespace schedule_test {

// Random plans with every feature the calculation reads: the three relations,
// calendar- and working-day lags, calendar-day tasks, fixed finishes, "can't
// start before", group rows at three levels, switched-off link classes, a
// non-default calendar, resources, links pointing both up and down the rows, a
// few links to or from group rows, and switched-off links ahead of active ones
// for the same pair.
// The links never close a circle unless `circle` is asked for.
struct GeneratorSettings {
  int minTasks = 2;
  int maxTasks = 30;
  bool circle = false;
  bool constraintsOnGroups = false;
  dates::DayNumber around = 0;  // project start near this day instead of 2026
  bool chain = false;           // also join the tasks one after another in the links' order
};

std::unique_ptr<model::ProjectData> RandomPlan(std::mt19937& rng, const GeneratorSettings& settings = {});
schedule::CalculationOptions RandomOptions(std::mt19937& rng, const model::ProjectData& plan);

// Monday 5 January 2026.
constexpr dates::DayNumber Monday = 2461046;

}  // namespace schedule_test
