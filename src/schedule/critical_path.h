#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "dates/day_number.h"
#include "model/outcome.h"
#include "model/project_data.h"

namespace resources {
class ResourceUsage;
}

namespace schedule {

// How the early dates are reached. Every method gives the same results; the
// choice exists so tests and benchmarks can hold each one to that.
enum class ForwardMethod {
  Automatic,  // one pass in link order where it gives the sweeps' dates, else the sweeps
  Sweeps,     // sweeps over the rows that changed
};

// Choices of the float panel and the windows that the calculation reads.
struct CalculationOptions {
  int critType = 1;                 // item of the critical-float choice; -1 acts as 0
  bool floatCalendarDays = false;   // "Float is Calendar Days"
  bool useWbs = false;              // "Use WBS": copy wbsCode into uniqueKey
  bool autoUpdateProgress = false;  // "Automatically update progress"
  // Current row of the resource master list (0: none). The plan's
  // resourceEmphasisMode says whether tasks using it are emphasised.
  int selectedResource = 0;
  // The name the selected resource had before the edit in progress; put back
  // when that edit made a duplicate name.
  std::optional<std::string> selectedResourceNameBeforeEdit;
  int resourceUsersMode = 0;    // 0 "On specific date", 1 "on any date by:", -1 none
  int selectedScheduleRow = 0;  // current row of the resource schedule grid (day index + 1)
  int64_t now = 0;              // wall-clock seconds, for lastCalcTime and the entry test
  bool taskGridDisabled = false;
  ForwardMethod forwardMethod = ForwardMethod::Automatic;
  // A long run tells its pass count as each sweep begins, once it has gone past
  // `afterPasses` passes and `afterSeconds` whole seconds (short runs stay quiet).
  struct PassReport {
    std::function<void(int pass)> show;
    int afterPasses = 10;
    int afterSeconds = 1;
  } passReport;
};

enum class CalculationOutcome {
  Calculated,
  Skipped,            // an entry test ended the run; nothing changed
  DuplicateResource,  // refused: a resource name is used twice
  NeverSettles,       // refused: the links form a circle; the plan keeps its last dates
};

// Refused (DuplicateResource, NeverSettles): the refusal says why.
struct CalculationResult : model::Outcome {
  CalculationOutcome outcome = CalculationOutcome::Skipped;
  int restoreResourceRow = 0;  // DuplicateResource: the row whose name was put back
  std::string restoredResourceName;

  std::string statusText;         // for status bar panel 2
  std::string smallestFloatText;  // "Smallest float last pass %d"
  int32_t smallestFloat = 32000;
  int32_t criticalThreshold = 0;
  dates::DayNumber projectFinish = 0;
  dates::DayNumber latestFinish = 0;
  int64_t totalCost = 0;
  int64_t earnedValue = 0;
  int forwardSweeps = 0;
  int backwardSweeps = 0;

  bool Calculated() const { return outcome == CalculationOutcome::Calculated; }
};

// The entry tests: true when a run would end at once without changing anything.
bool CalculationSkipped(const model::ProjectData& plan, const CalculationOptions& options);

// The whole calculation over the plan (the working-day store is plan.workingDays).
// `usage`, when given, receives the daily resource use, limits and costs and the
// resource users list.
CalculationResult CalculateSchedule(model::ProjectData& plan, const CalculationOptions& options,
                                    resources::ResourceUsage* usage = nullptr);

// criticalThreshold for an item of the critical-float choice.
int32_t CriticalThresholdFor(int critType, int32_t smallestFloat);

// The WBS code of every row, as the calculation numbers them.
void NumberOutline(model::ProjectData& plan, bool useWbs);

}  // namespace schedule
