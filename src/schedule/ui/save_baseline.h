#pragma once

namespace app::ui {
class PlanSession;
}

namespace schedule::ui {

// File > Save Baseline: recalculates, then keeps every row's early dates, duration and
// cost as the baseline, one undoable step that the next save writes beside the plan.
// Replacing a baseline saved before asks first. Run it after the menu's event.
void SaveBaseline(app::ui::PlanSession& session);

}  // namespace schedule::ui
