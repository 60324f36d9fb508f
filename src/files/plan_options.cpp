/*
 * Copies the saved chart scales and link masks from the settings block over the plan's own values.
 */
#include "files/plan_options.h"

namespace files {

bool ApplySavedPlanValues(model::ProjectData& plan) {
  using model::SettingsBlock;
  const SettingsBlock& s = plan.settings;
  if (!s.OptionsApplyOnOpen()) return false;
  if (s[SettingsBlock::GanttScale] > 0) plan.ganttScale = s[SettingsBlock::GanttScale];
  if (s[SettingsBlock::PertScale] > 0) plan.pertScale = s[SettingsBlock::PertScale];
  // Tested against zero, not for being positive, because a mask with its top bit set reads as
  // negative.
  if (s[SettingsBlock::LinkSelectMask] != 0)
    plan.linkSelectMask = static_cast<uint32_t>(s[SettingsBlock::LinkSelectMask]);
  if (s[SettingsBlock::LinkShowMask] != 0) plan.linkShowMask = static_cast<uint32_t>(s[SettingsBlock::LinkShowMask]);
  return true;
}

}  // namespace files
