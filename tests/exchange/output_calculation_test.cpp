/*
 * Takes an uncalculated plan through CalculateForOutput to the tab-separated use and cost texts,
 * and checks option reading and ISO date parsing on their own. The texts are built after the
 * calculation because they depend on its usage figures and on the plan's latestFinish.
 */
#include "exchange/output_calculation.h"

#include <gtest/gtest.h>

#include "files/project_file.h"
#include "plan_fixture.h"

using namespace exchange;

namespace {

std::unique_ptr<model::ProjectData> CalculablePlan() {
  auto plan = std::make_unique<model::ProjectData>();
  plan->SetStartupDefaults(fixture::Day0);
  files::ClearPlanForOpen(*plan);
  plan->projectStart = fixture::Day0;
  plan->taskCount = 0;
  return plan;
}

}  // namespace

TEST(OutputCalculationTest, TextsShowTheCalculatedUseAndCosts) {
  auto plan = CalculablePlan();
  const int a = fixture::AddTask(*plan, {"Dig", 2, 0});
  const int b = fixture::AddTask(*plan, {"Haul", 2, 0});
  const int crane = fixture::AddResource(*plan, "Crane", 100, 150);
  // Both tasks take 1.00 of the crane on the same two days, so each day shows 2.00 against a limit
  // of 1.50: the excess is reported and moves neither task.
  fixture::Assign(*plan, a, crane, 100);
  fixture::Assign(*plan, b, crane, 100);
  plan->tasks.eventCost[a] = 50;

  const OutputCalculation calc = CalculateForOutput(*plan, 1000);
  ASSERT_TRUE(calc.result.Calculated()) << calc.result.message;
  dates::DateFormat format;
  format.dateType = 6;
  EXPECT_EQ(ResourceUseMatrixText(*plan, plan->latestFinish, FiguresOf(*calc.usage), format),
            "Date\tCrane (Limit 1.50)\n"
            "2005-01-03\t2.00\n"
            "2005-01-04\t2.00\n"
            "2005-01-05\t0.00\n");  // the finish day is the first day after the work
  // Day one costs 2 x 100 plus the one-time 50, so 250; day two adds 200 and brings the sum to
  // 450.
  EXPECT_EQ(CostCalendarText(*plan, plan->latestFinish, FiguresOf(*calc.usage), format),
            "Date\tDay's cost\tCumulative Cost\n"
            "2005-01-03\t250\t250\n"
            "2005-01-04\t200\t450\n"
            "2005-01-05\t0\t450\n");
}

TEST(OutputCalculationTest, PlanOptionsApplyOnlyWhenSaved) {
  auto plan = CalculablePlan();
  auto options = CalculationOptionsOf(*plan);
  EXPECT_EQ(options.critType, 1);
  EXPECT_TRUE(options.floatCalendarDays);
  plan->settings[model::SettingsBlock::SelectedRow] = 2;
  plan->settings[model::SettingsBlock::CritType] = 3;
  plan->settings[model::SettingsBlock::UseWbs] = 1;
  // floatCalendarDays turns false although no setting is written for it here: once the saved
  // settings apply, its default of true no longer does.
  options = CalculationOptionsOf(*plan);
  EXPECT_EQ(options.critType, 3);
  EXPECT_FALSE(options.floatCalendarDays);
  EXPECT_TRUE(options.useWbs);
}

TEST(OutputCalculationTest, IsoDates) {
  EXPECT_EQ(ParseIsoDate("2005-01-03"), fixture::Day0);
  EXPECT_EQ(ParseIsoDate("2004-02-29"), dates::DateToDayNumber(29, 2, 2004));
  // The shape is as strict as the calendar: 2005 has no 29 February, and unpadded parts or a
  // trailing letter are refused.
  for (const char* bad : {"2005-02-29", "2005-13-01", "2005-1-3", "03/01/2005", "", "2005-01-0x"}) {
    EXPECT_FALSE(ParseIsoDate(bad)) << bad;
  }
}
