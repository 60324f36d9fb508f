/*
 * Checks the tab-separated resource use matrix and cost calendar, first with made-up figures and
 * then with a real schedule calculation. Both texts get their numbers through the callbacks in
 * DailyFigures, called with a day counted from 0 at the project start, so the layout can be tested
 * without calculating anything. The last test joins the two halves through FiguresOf.
 */
#include "exchange/resource_texts.h"

#include <gtest/gtest.h>

#include "files/project_file.h"
#include "plan_fixture.h"
#include "schedule/critical_path.h"

using namespace exchange;

namespace {

// Resource 1 uses 1.50, 3.00 and 4.50 on the first three days; any other resource uses 2.00 on day
// 1 only. The cumulative formula is the running sum of the daily costs: day 1 gives 100 x 2 x 3 /
// 2 = 300, which is 100 + 200.
DailyFigures Figures() {
  DailyFigures f;
  f.use = [](int resource, int day) { return resource == 1 ? 150 * (day + 1) : (day == 1 ? 200 : 0); };
  f.dailyCost = [](int day) { return int64_t{100} * (day + 1); };
  f.cumulativeCost = [](int day) { return int64_t{100} * (day + 1) * (day + 2) / 2; };
  return f;
}

dates::DateFormat Iso() {
  dates::DateFormat format;
  format.dateType = 6;
  return format;
}

}  // namespace

TEST(ResourceTextsTest, UseMatrixNamesLimitsAndListsEveryDay) {
  auto plan = fixture::EmptyPlan();
  fixture::AddResource(*plan, "Crane", 100, 150);
  fixture::AddResource(*plan, "Crew", 80);
  EXPECT_EQ(ResourceUseMatrixText(*plan, fixture::Day0 + 2, Figures(), Iso()),
            "Date\tCrane (Limit 1.50)\tCrew\n"
            "2005-01-03\t1.50\t0.00\n"
            "2005-01-04\t3.00\t2.00\n"
            "2005-01-05\t4.50\t0.00\n");
}

TEST(ResourceTextsTest, CostCalendar) {
  auto plan = fixture::EmptyPlan();
  EXPECT_EQ(CostCalendarText(*plan, fixture::Day0 + 1, Figures(), Iso()),
            "Date\tDay's cost\tCumulative Cost\n"
            "2005-01-03\t100\t100\n"
            "2005-01-04\t200\t300\n");
}

// A span beyond FigureDays is cut to that many rows. An open finish date, or one before the
// project start, leaves just the heading line.
TEST(ResourceTextsTest, SpanIsBoundedByTheCountedDays) {
  auto plan = fixture::EmptyPlan();
  const auto lineCount = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
  EXPECT_EQ(lineCount(CostCalendarText(*plan, fixture::Day0 + 5000, Figures(), Iso())), 1 + FigureDays);
  EXPECT_EQ(lineCount(CostCalendarText(*plan, dates::OpenDate, Figures(), Iso())), 1);
  EXPECT_EQ(lineCount(ResourceUseMatrixText(*plan, fixture::Day0 - 1, Figures(), Iso())), 1);
}

TEST(ResourceTextsTest, TextsShowTheCalculatedUseAndCosts) {
  auto plan = std::make_unique<model::ProjectData>();
  plan->SetStartupDefaults(fixture::Day0);
  files::ClearPlanForOpen(*plan);
  plan->projectStart = fixture::Day0;
  plan->taskCount = 0;
  const int a = fixture::AddTask(*plan, {"Dig", 2, 0});
  const int b = fixture::AddTask(*plan, {"Haul", 2, 0});
  const int crane = fixture::AddResource(*plan, "Crane", 100, 150);
  fixture::AddAssignment(*plan, a, crane, 100);
  fixture::AddAssignment(*plan, b, crane, 100);
  plan->tasks.eventCost[a] = 50;

  resources::ResourceUsage usage;
  // This call fills usage, so it has to succeed before FiguresOf reads it.
  ASSERT_TRUE(schedule::CalculateSchedule(*plan, schedule::CalculationOptions{}, &usage).Calculated());
  EXPECT_EQ(ResourceUseMatrixText(*plan, plan->latestFinish, FiguresOf(usage), Iso()),
            "Date\tCrane (Limit 1.50)\n"
            "2005-01-03\t2.00\n"
            "2005-01-04\t2.00\n"
            "2005-01-05\t0.00\n");  // the finish day is the first day after the work
  EXPECT_EQ(CostCalendarText(*plan, plan->latestFinish, FiguresOf(usage), Iso()),
            "Date\tDay's cost\tCumulative Cost\n"
            "2005-01-03\t250\t250\n"
            "2005-01-04\t200\t450\n"
            "2005-01-05\t0\t450\n");
}
