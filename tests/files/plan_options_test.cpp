/*
 * Gives a startup plan a block of saved settings and checks which of them ApplySavedPlanValues
 * copies into the working scales and link masks. The selected row decides for all four together;
 * after that each value is judged by itself.
 */
#include "files/plan_options.h"

#include <gtest/gtest.h>

#include "file_test_support.h"

namespace {

using model::SettingsBlock;

TEST(PlanOptionsTest, SavedValuesApplyOnlyFromRowTwoAndOnlyWhenSet) {
  struct Case {
    int row, gantt, pert, select, show;
    bool applies;
    int expectGantt, expectPert;
    uint32_t expectSelect, expectShow;
  };
  // 13, 8, 127 and 127 are what StartupPlan holds: row 1 keeps them despite the saved 20, 5, 3 and
  // 1.
  const Case cases[] = {
      {1, 20, 5, 3, 1, false, 13, 8, 127, 127},  // saved on the first row: nothing applies
      {2, 20, 5, 3, 1, true, 20, 5, 3, 1},
      {2, 0, -1, 0, 0, true, 13, 8, 127, 127},  // unset values keep what the plan had
  };
  for (const Case& c : cases) {
    auto plan = StartupPlan();
    plan->settings[SettingsBlock::SelectedRow] = c.row;
    plan->settings[SettingsBlock::GanttScale] = c.gantt;
    plan->settings[SettingsBlock::PertScale] = c.pert;
    plan->settings[SettingsBlock::LinkSelectMask] = c.select;
    plan->settings[SettingsBlock::LinkShowMask] = c.show;
    EXPECT_EQ(files::ApplySavedPlanValues(*plan), c.applies);
    EXPECT_EQ(plan->ganttScale, c.expectGantt);
    EXPECT_EQ(plan->pertScale, c.expectPert);
    EXPECT_EQ(plan->linkSelectMask, c.expectSelect);
    EXPECT_EQ(plan->linkShowMask, c.expectShow);
  }
}

}  // namespace
