#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "exchange/mspdi_export.h"
#include "exchange/mspdi_import.h"
#include "files/project_file.h"
#include "model/link_rules.h"
#include "model/settings_block.h"
#include "model/task_flags.h"
#include "project/open_plan.h"
#include "schedule/baseline.h"
#include "schedule/critical_path.h"
#include "schedule/plan_generator.h"

// A plan sent out as Microsoft Project XML and read back must schedule the same.
// The format forces these differences, so the original is first brought to the
// form the format carries:
// - links the calculation does not follow (switched-off classes) are not written,
//   and the classes of the others are not in the format;
// - constraints, percents, assignments and durations of group rows are left out on
//   the way back (summary tasks carry none), and links on group rows are left out of
//   the trip, since one between a group and a task of its own is refused on the way
//   back;
// - a negative duration, which counts its size in working days, comes back as
//   that many working days;
// - a fixed finish on a non-working day of a working-day task comes back on the
//   next working day, where other programs put it;
// - group levels are renumbered to their nesting depth (a level 3 group with no
//   group around it comes back as level 1), which keeps every group's rows;
// - the order of links follows their dependents, so governingLink may differ;
// - a second link between the same two tasks (the window never makes one, only a
//   damaged file holds it) is not told apart from the first one's relations, and
//   the calculation's forward pass reads only the first link of a pair;
// - rows come back as new rows, dated the project start before their first
//   calculation, so a "Can't start before" earlier than that is passed over.
// The plan's options block comes back whole (but for the link class masks), and
// with it the float rules the plan was calculated with.
namespace {

using model::ProjectData;

void BringToFormat(ProjectData& plan) {
  auto& t = plan.tasks;
  auto& l = plan.links;
  int kept = 0;
  for (int i = 1; i <= plan.linkCount; ++i) {
    const bool header = model::IsHeader(t.flags[l.precedent[i]]) || model::IsHeader(t.flags[l.dependent[i]]);
    if (header || !model::LinkIsActive(l.linkClass[i], plan.linkSelectMask)) continue;
    bool pairSeen = false;
    for (int k = 1; k <= kept; ++k)
      pairSeen = pairSeen || (l.precedent[k] == l.precedent[i] && l.dependent[k] == l.dependent[i]);
    if (pairSeen) continue;
    l.CopyRow(i, ++kept);
    l.linkClass[kept] = model::LinkClassRegular;
  }
  plan.linkCount = kept;
  plan.linkSelectMask = plan.linkShowMask = model::LinkClassAll;
  for (int row = 1; row <= plan.taskCount; ++row) {
    t.earlyStart[row] = t.lateStart[row] = t.earlyFinish[row] = t.lateFinish[row] = plan.projectStart;
    if (model::IsHeader(t.flags[row])) {
      t.flags[row] &= model::FlagHeaderMask;
      t.duration[row] = 0;
      t.percentComplete[row] = 0;
      continue;
    }
    if (t.duration[row] < 0) {
      t.duration[row] = -t.duration[row];
      t.flags[row] &= ~model::FlagAllDays;
    }
    const bool allDays = t.flags[row] & model::FlagAllDays;
    if ((t.flags[row] & model::FlagFixedFinish) && !allDays) {
      t.fixedDate[row] = plan.workingDays.AddWorkingDays(t.fixedDate[row], 0, false);
    }
  }
  int assignments = 0;
  for (int a = 1; a <= plan.assignmentCount; ++a) {
    if (model::IsHeader(t.flags[plan.assignments.task[a]])) continue;
    plan.assignments.CopyRow(a, ++assignments);
  }
  plan.assignmentCount = assignments;
}

// Twice, as an opened plan is: "Can't start before" reads the previous run's start.
void Calculate(ProjectData& plan, const project::CalculationChoices& choices) {
  for (int run = 0; run < 2; ++run) {
    plan.recalcNeeded = 1;
    ASSERT_TRUE(schedule::CalculateSchedule(plan, project::CalculationOptionsFor(choices, 1'700'000'000)).Calculated());
  }
}

std::unique_ptr<ProjectData> NewPlan(dates::DayNumber today) {
  auto plan = std::make_unique<ProjectData>();
  plan->SetStartupDefaults(today);
  files::ClearPlanForOpen(*plan);
  return plan;
}

}  // namespace

TEST(MspdiRoundTrip, RandomPlansScheduleTheSameAfterTheTrip) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    auto original = schedule_test::RandomPlan(rng);
    BringToFormat(*original);
    // Float in working or calendar days, and critical marks at 0 to 3 days of float.
    project::CalculationChoices choices;
    choices.floatCalendarDays = seed % 2 == 0;
    choices.critType = 1 + static_cast<int>(seed % 4);
    Calculate(*original, choices);
    project::StoreOptionsForSave(*original, choices, 1 + static_cast<int>(seed % 5));
    original->settings[model::SettingsBlock::ExportCost] = static_cast<int32_t>(seed);

    const std::string document = exchange::WriteMspdi(*original);
    auto back = NewPlan(original->today);
    const exchange::MspdiImportOutcome outcome = exchange::ImportMspdi(document, *back);
    ASSERT_TRUE(outcome.done) << outcome.RefusalText();
    EXPECT_TRUE(outcome.report.empty()) << outcome.report.front();
    ASSERT_TRUE(outcome.optionsCarried);
    for (int field = 0; field < model::SettingsBlock::Size; ++field) {
      if (field == model::SettingsBlock::LinkSelectMask || field == model::SettingsBlock::LinkShowMask) continue;
      EXPECT_EQ(back->settings[field], original->settings[field]) << "options field " << field;
    }
    const project::CalculationChoices backChoices = project::ChoicesOfOptions(back->settings, {});
    EXPECT_EQ(backChoices, choices);
    back->today = original->today;
    Calculate(*back, backChoices);

    ASSERT_EQ(back->taskCount, original->taskCount);
    EXPECT_EQ(back->projectStart, original->projectStart);
    const auto& a = original->tasks;
    const auto& b = back->tasks;
    for (int row = 1; row <= original->taskCount; ++row) {
      SCOPED_TRACE("row " + std::to_string(row));
      EXPECT_EQ(b.name[row], a.name[row]);
      EXPECT_EQ(model::IsHeader(b.flags[row]), model::IsHeader(a.flags[row]));
      constexpr uint32_t kept = model::FlagAllDays | model::FlagConstraintMask;
      EXPECT_EQ(b.flags[row] & kept, a.flags[row] & kept);
      EXPECT_EQ(b.duration[row], a.duration[row]);
      EXPECT_EQ(b.earlyStart[row], a.earlyStart[row]);
      EXPECT_EQ(b.earlyFinish[row], a.earlyFinish[row]);
      EXPECT_EQ(b.lateStart[row], a.lateStart[row]);
      EXPECT_EQ(b.lateFinish[row], a.lateFinish[row]);
      EXPECT_EQ(b.totalFloat[row], a.totalFloat[row]);
      EXPECT_EQ(b.critical[row], a.critical[row]);
      EXPECT_EQ(b.cost[row], a.cost[row]);
      EXPECT_EQ(b.percentComplete[row], a.percentComplete[row]);
    }
    ASSERT_EQ(back->resourceCount, original->resourceCount);
    for (int r = 1; r <= original->resourceCount; ++r) {
      EXPECT_EQ(back->resources.name[r], original->resources.name[r]);
      EXPECT_EQ(back->resources.costPerDay[r], original->resources.costPerDay[r]);
      EXPECT_EQ(back->resources.limit[r], original->resources.limit[r]);
    }
    EXPECT_EQ(back->assignmentCount, original->assignmentCount);
  }
}

TEST(MspdiRoundTrip, TheBaselineComesBackAsItWasTaken) {
  for (unsigned seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    auto original = schedule_test::RandomPlan(rng);
    BringToFormat(*original);
    Calculate(*original, {});
    auto& a = original->tasks;
    for (int row = 1; row <= original->taskCount; ++row) a.cost[row] = static_cast<int32_t>(rng() % 5000);
    schedule::TakeBaseline(*original);
    // The plan moves on after the baseline, which must keep the dates it was taken with;
    // one row in five never had one.
    for (int row = 1; row <= original->taskCount; ++row) {
      if (!model::IsHeader(a.flags[row])) a.duration[row] += static_cast<int32_t>(rng() % 3);
      if (rng() % 5 == 0)
        a.baselineStart[row] = a.baselineFinish[row] = a.baselineDuration[row] = a.baselineCost[row] = 0;
    }
    Calculate(*original, {});

    auto back = NewPlan(original->today);
    const exchange::MspdiImportOutcome outcome = exchange::ImportMspdi(exchange::WriteMspdi(*original), *back);
    ASSERT_TRUE(outcome.done) << outcome.RefusalText();
    EXPECT_TRUE(outcome.report.empty()) << outcome.report.front();
    ASSERT_EQ(back->taskCount, original->taskCount);
    const auto& b = back->tasks;
    for (int row = 1; row <= original->taskCount; ++row) {
      SCOPED_TRACE("row " + std::to_string(row));
      EXPECT_EQ(b.baselineStart[row], a.baselineStart[row]);
      EXPECT_EQ(b.HasBaseline(row), a.HasBaseline(row));
      // The format writes a finish as the evening of the last working day: the day after the
      // work may come back as the first day off rather than the next working day.
      const auto [early, late] = std::minmax(a.baselineFinish[row], b.baselineFinish[row]);
      EXPECT_EQ(original->workingDays.CountWorkingDays(early, late), 0) << a.baselineFinish[row];
      EXPECT_EQ(b.baselineDuration[row], a.baselineDuration[row]);
      EXPECT_EQ(b.baselineCost[row], a.baselineCost[row]);
    }
  }
}
