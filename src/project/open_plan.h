#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "dates/day_number.h"
#include "files/project_file.h"
#include "model/project_data.h"
#include "schedule/critical_path.h"

namespace resources {
class ResourceUsage;
}

// Opening a plan as the program does, for the window and the command-line tool alike.
namespace project {

// The calculation choices of the window's option panels.
struct CalculationChoices {
  int critType = 1;                 // item of the critical-float choice
  bool floatCalendarDays = true;    // "Float is Calendar Days"
  bool useWbs = false;              // "Use WBS"
  bool autoUpdateProgress = false;  // "Automatically update progress"

  bool operator==(const CalculationChoices&) const = default;
};

// Open resets the critical-float choice to item 1 and unticks "Use WBS"; when the saved
// options apply (field 0 >= 2) they set the plan-level values (scales, masks) and every
// choice they carry. Returns the choices after the open.
CalculationChoices ApplyOptionsOnOpen(model::ProjectData& plan, CalculationChoices current);

// The choices an options block carries, whatever row it was saved with: for a plan
// that comes back from a document that carried its block.
CalculationChoices ChoicesOfOptions(const model::SettingsBlock& options, CalculationChoices current);

// Save fills the options block from the window before writing: the selected row, the
// plan-level values and the choices; the options of panels not shown keep their values.
void StoreOptionsForSave(model::ProjectData& plan, const CalculationChoices& choices, int selectedRow);

schedule::CalculationOptions CalculationOptionsFor(const CalculationChoices& choices, int64_t now);

// Choices that win over the saved options (the command line's); unset ones do not.
struct ChoiceOverrides {
  std::optional<int> critType;
  std::optional<bool> floatCalendarDays;
  std::optional<bool> autoUpdateProgress;
};

struct OpenRequest {
  CalculationChoices current;  // the window's choices before the open (the tool passes defaults)
  ChoiceOverrides overrides;
  dates::DayNumber today = 0;  // the reporting date the program runs with; the file holds none
  int64_t now = 0;             // wall-clock seconds
};

struct OpenOutcome {
  files::FileOutcome file;             // refused or unreadable: the plan stays cleared
  CalculationChoices choices;          // what the option panels show afterwards
  schedule::CalculationResult result;  // of the last calculation run
  bool calculated() const { return file.ok && result.Calculated(); }
};

// Opens `path` into `plan` as Open does: clear, read, set today, apply the saved options,
// and calculate twice (the second run sees the first run's dates). A run that does not
// calculate (the links form a circle) ends the open there. `usage` receives the daily
// resource use when given.
OpenOutcome OpenAndCalculate(const std::string& path, model::ProjectData& plan, const OpenRequest& request,
                             resources::ResourceUsage* usage = nullptr);

}  // namespace project
