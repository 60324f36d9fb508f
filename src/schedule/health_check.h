#pragma once
#include <optional>
#include <string>
#include <vector>

#include "model/project_data.h"
#include "schedule/critical_path.h"

namespace resources {
class ResourceUsage;
}

namespace schedule {

// The limits of the schedule health check; the defaults are the usual review limits.
// Percent limits are of the tasks (or links) a check looks at.
struct HealthThresholds {
  double missingLogic = 5;     // percent of tasks, less than
  double leads = 0;            // links, at most
  double lags = 5;             // percent of links, less than
  double finishToStart = 90;   // percent of relations, at least
  double hardConstraints = 5;  // percent of tasks, less than
  double highFloat = 5;        // percent of tasks, less than
  double highFloatDays = 44;   // working days of float that count as high
  double negativeFloat = 0;    // tasks, at most
  double highDuration = 5;     // percent of tasks, less than
  double highDurationDays = 44;
  double invalidDates = 0;           // tasks, at most
  double noResources = 0;            // tasks, at most
  double overLimitDays = 0;          // resource days, at most
  double groupLinks = 0;             // links, at most
  double criticalPathDays = 600;     // how much the critical path test lengthens a task
  double executionIndex = 0.95;      // baseline execution index, at least
  double criticalPathLength = 0.95;  // critical path length index, at least
};

// Names and sets a threshold by the name the command line uses ("missing-logic", ...).
// False when the name is unknown.
bool SetHealthThreshold(HealthThresholds& thresholds, const std::string& name, double value);
std::vector<std::string> HealthThresholdNames();
std::optional<double> GetHealthThreshold(const HealthThresholds& thresholds, const std::string& name);

enum class Comparison { LessThan, AtMost, AtLeast };
const char* ComparisonSymbol(Comparison comparison);  // "<", "<=", ">="

struct HealthCheck {
  std::string name;   // "missing-logic", ...
  std::string title;  // "Missing logic"
  int count = 0;      // what the check found
  int base = 0;       // what it was counted among (tasks, links, relations); 0 for plain counts
  double value = 0;   // the figure held against the threshold: a percent of base, or the count
  double threshold = 0;
  Comparison comparison = Comparison::AtMost;
  bool passed = true;
  std::string note;        // why a check found what it did, when that needs saying
  std::vector<int> tasks;  // the rows it names
};

// Checks the calculated plan; the two baseline indices only when the plan has a baseline. `usage` is the resource use
// of that calculation; `options` those it ran with, for the critical path test's own calculation of a copy.
std::vector<HealthCheck> CheckScheduleHealth(const model::ProjectData& plan, const resources::ResourceUsage& usage,
                                             const CalculationOptions& options, const HealthThresholds& thresholds);

}  // namespace schedule
