/*
 * Text with two unlinked tasks is imported into a newly started plan, and the checks follow the
 * calculation options from the import request into the plan's settings block, through a save and
 * back out of a reopen. The order is fixed: the plan is started first, then filled and calculated
 * by the import. The floats show which option was in force, because the same gap reads 5 in
 * working days and 7 in calendar days.
 */
#include "project/plan_import.h"

#include <gtest/gtest.h>

#include "files/file_test_support.h"
#include "files/project_file.h"
#include "model/settings_block.h"

namespace project {
namespace {

using model::SettingsBlock;

// Two unlinked tasks from a Monday: B (5 working days) can slip until A (10) ends,
// which is 5 working days or 7 calendar days.
constexpr const char* TwoTasks = "A\t10\nB\t5\n";

// Column indexes count from 0: the duration follows the name after the tab, so it is column 1.
PlanImportRequest RequestWith(CalculationChoices choices) {
  PlanImportRequest request;
  request.settings.columns[exchange::FieldDuration] = 1;
  request.choices = choices;
  return request;
}

std::unique_ptr<model::ProjectData> ImportedNewPlan(const PlanImportRequest& request) {
  auto plan = StartupPlan();
  StartPlanForImport(*plan, Jan6th2025, "two");
  const PlanImportOutcome outcome = ImportIntoPlan(*plan, exchange::ReadImportSource(TwoTasks), request);
  EXPECT_TRUE(outcome.calculated()) << outcome.import.RefusalText() << outcome.result.RefusalText();
  return plan;
}

// B ends on Friday 10th and A on Friday 17th, which gives the 5 or 7 days of float.
TEST(PlanImportTest, ANewPlanReopensWithTheFloatsItWasImportedWith) {
  struct Case {
    const char* what;
    CalculationChoices choices;
    int32_t floatOfB;
  };
  const Case cases[] = {
      {"the window's defaults: calendar-day float", CalculationChoices{}, 7},
      {"working-day float", CalculationChoices{1, false, false, false}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto plan = ImportedNewPlan(RequestWith(c.choices));
    ASSERT_EQ(plan->taskCount, 2);
    EXPECT_EQ(plan->tasks.totalFloat[2], c.floatOfB);

    TempFolder folder;
    const std::string path = folder.File("two.QVL");
    ASSERT_TRUE(files::SaveProject(path, *plan).ok);
    // Whatever the reopening window showed before, the plan's own options decide.
    OpenRequest reopen;
    // The float choice is the opposite of the imported one, so an open that kept the window's
    // choices would give 5 for 7 or 7 for 5.
    reopen.current = CalculationChoices{0, !c.choices.floatCalendarDays, false, false};
    reopen.today = Jan6th2025;
    auto reopened = StartupPlan();
    const OpenOutcome opened = OpenAndCalculate(path, *reopened, reopen);
    ASSERT_TRUE(opened.calculated()) << opened.file.RefusalText();
    EXPECT_EQ(opened.choices, c.choices);
    EXPECT_EQ(reopened->tasks.totalFloat[2], c.floatOfB);
  }
}

TEST(PlanImportTest, TheOptionsBlockIsTheOneSaveWritesForTheChoices) {
  const CalculationChoices choices{3, true, false, false};
  auto plan = ImportedNewPlan(RequestWith(choices));
  const SettingsBlock& s = plan->settings;
  EXPECT_EQ(s[SettingsBlock::SelectedRow], 2);  // the row after the imported tasks, clamped to the last
  EXPECT_TRUE(s.OptionsApplyOnOpen());
  EXPECT_EQ(s[SettingsBlock::CritType], 3);
  EXPECT_EQ(s[SettingsBlock::FloatIsCalendarDays], 1);
  EXPECT_EQ(s[SettingsBlock::GanttScale], plan->ganttScale);
  EXPECT_EQ(s[SettingsBlock::LinkSelectMask], static_cast<int32_t>(plan->linkSelectMask));

  // Storing the same choices and row again on a copy must leave the block as the import wrote it;
  // otherwise the first save after an import would change the options.
  auto expected = std::make_unique<model::ProjectData>(*plan);
  StoreOptionsForSave(*expected, choices, 2);
  EXPECT_EQ(s, expected->settings);
}

TEST(PlanImportTest, NewTasksFollowThePlansDayTypeAndARefusalChangesNothing) {
  auto plan = StartupPlan();
  StartPlanForImport(*plan, Jan6th2025, "days");
  // This option has to be set before the import, which turns it into a flag on the tasks it adds.
  plan->settings[SettingsBlock::NewTasksCalendarDays] = 1;
  PlanImportOutcome outcome = ImportIntoPlan(*plan, exchange::ReadImportSource(TwoTasks), RequestWith({}));
  ASSERT_TRUE(outcome.import.done);
  EXPECT_TRUE(plan->tasks.flags[1] & model::FlagAllDays);
  EXPECT_TRUE(plan->tasks.flags[2] & model::FlagAllDays);

  // Ahead of a row the plan does not have: refused before anything moves.
  const auto before = std::make_unique<model::ProjectData>(*plan);
  PlanImportRequest past = RequestWith({});
  past.currentRow = 9;
  outcome = ImportIntoPlan(*plan, exchange::ReadImportSource(TwoTasks), past);
  EXPECT_FALSE(outcome.import.done);
  EXPECT_FALSE(outcome.import.RefusalText().empty());
  EXPECT_EQ(plan->taskCount, before->taskCount);
  EXPECT_EQ(plan->settings, before->settings);
}

}  // namespace
}  // namespace project
