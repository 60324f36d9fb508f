#pragma once
#include "model/project_data.h"

namespace files {

// The saved options take effect on open only when the plan was saved with a row below
// the first selected (SettingsBlock::OptionsApplyOnOpen). When they do, this sets the
// plan-level values among them: the chart scales (when positive) and the link class
// masks (when non-zero). The window applies the rest to its controls. Returns whether
// the options apply.
bool ApplySavedPlanValues(model::ProjectData& plan);

}  // namespace files
