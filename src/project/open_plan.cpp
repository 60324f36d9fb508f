/*
 * Turns a plan file into a calculated plan, and carries the calculation choices between the option
 * panels, the plan's settings block and the scheduler. An open reads the file, lets saved options
 * replace the choices, lays the caller's overrides on top and then calculates. A save goes the
 * other way, writing the choices into the settings fields that an open reads back, so the two
 * sides must stay in step.
 */
#include "project/open_plan.h"

#include "files/plan_options.h"
#include "model/settings_block.h"
#include "schedule/task_spread.h"

namespace project {

CalculationChoices ApplyOptionsOnOpen(model::ProjectData& plan, CalculationChoices current) {
  using model::SettingsBlock;
  // Calendar-day float and progress updating keep the caller's values when no saved options apply;
  // the two resets below hold either way.
  CalculationChoices choices = current;
  choices.critType = 1;
  choices.useWbs = false;
  if (!files::ApplySavedPlanValues(plan)) return choices;
  return ChoicesOfOptions(plan.settings, choices);
}

CalculationChoices ChoicesOfOptions(const model::SettingsBlock& s, CalculationChoices current) {
  using model::SettingsBlock;
  // Each of the four choices is overwritten from the block, so `current` would show through only
  // for a choice added without a line here.
  CalculationChoices choices = current;
  choices.floatCalendarDays = s[SettingsBlock::FloatIsCalendarDays] != 0;
  choices.critType = s[SettingsBlock::CritType];
  choices.autoUpdateProgress = s[SettingsBlock::AutoUpdateProgress] != 0;
  choices.useWbs = s[SettingsBlock::UseWbs] != 0;
  return choices;
}

void StoreOptionsForSave(model::ProjectData& plan, const CalculationChoices& choices, int selectedRow) {
  using model::SettingsBlock;
  SettingsBlock& s = plan.settings;
  s[SettingsBlock::SelectedRow] = selectedRow;
  s[SettingsBlock::GanttScale] = plan.ganttScale;
  s[SettingsBlock::PertScale] = plan.pertScale;
  s[SettingsBlock::FloatIsCalendarDays] = choices.floatCalendarDays ? 1 : 0;
  s[SettingsBlock::CritType] = choices.critType;
  s[SettingsBlock::AutoUpdateProgress] = choices.autoUpdateProgress ? 1 : 0;
  s[SettingsBlock::LinkSelectMask] = static_cast<int32_t>(plan.linkSelectMask);
  s[SettingsBlock::LinkShowMask] = static_cast<int32_t>(plan.linkShowMask);
  s[SettingsBlock::HundredthsMarker] = 1;
  s[SettingsBlock::UseWbs] = choices.useWbs ? 1 : 0;
}

schedule::CalculationOptions CalculationOptionsFor(const CalculationChoices& choices, int64_t now) {
  schedule::CalculationOptions options;
  options.critType = choices.critType;
  options.floatCalendarDays = choices.floatCalendarDays;
  options.useWbs = choices.useWbs;
  options.autoUpdateProgress = choices.autoUpdateProgress;
  options.now = now;
  return options;
}

OpenOutcome OpenAndCalculate(const std::string& path, model::ProjectData& plan, const OpenRequest& request,
                             resources::ResourceUsage* usage) {
  OpenOutcome outcome;
  outcome.file = files::OpenProject(path, plan);
  // An entry repeated in the side file is one change: shown and taken back once.
  if (outcome.file.ok) schedule::RemoveDuplicateUndoEntries(plan.undoList);
  // The reporting date belongs to the session, not to the file: the same before and after.
  plan.today = request.today;
  // A refused file leaves the options cleared, so only the resets of an open apply.
  CalculationChoices choices = ApplyOptionsOnOpen(plan, request.current);
  if (!outcome.file.ok) {
    outcome.choices = choices;
    return outcome;
  }
  const ChoiceOverrides& overrides = request.overrides;
  // These tests ask whether an override is present, not what it holds: a floatCalendarDays
  // override of false still replaces a saved true.
  if (overrides.critType) choices.critType = *overrides.critType;
  if (overrides.floatCalendarDays) choices.floatCalendarDays = *overrides.floatCalendarDays;
  if (overrides.autoUpdateProgress) choices.autoUpdateProgress = *overrides.autoUpdateProgress;
  outcome.choices = choices;

  const schedule::CalculationOptions options = CalculationOptionsFor(choices, request.now);
  // Twice: "can't start before" compares with the dates of the first run.
  for (int run = 0; run < 2; ++run) {
    // Raised before each run, so the second does not depend on how the first left the flag.
    plan.recalcNeeded = 1;
    outcome.result = schedule::CalculateSchedule(plan, options, usage);
    // The failed run's result stays in the outcome, so calculated() reports false.
    if (!outcome.result.Calculated()) break;
  }
  return outcome;
}

}  // namespace project
