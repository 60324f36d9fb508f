// Every number the plan reader takes, at the edges of what it can hold and of what a plan
// allows, opened, calculated, laid out as a Gantt chart and written as Microsoft Project
// XML. Nothing may come out outside its bounds (and, in the sanitized run, nothing may
// overflow on the way).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>

#include "exchange/mspdi_export.h"
#include "files/file_test_support.h"
#include "gantt/chart_layout.h"
#include "gfx/recording_canvas.h"
#include "model/settings_block.h"
#include "model/value_limits.h"
#include "project/open_plan.h"
#include "schedule/critical_path.h"

namespace project {
namespace {

using model::ProjectData;

constexpr int Tasks = 16;

// Sixteen tasks in a chain, every relation kind in use somewhere, a resource and its use.
std::unique_ptr<ProjectData> ChainPlan() {
  // The rows and links must come out at known numbers, because the setters below address them by
  // index: tasks are rows 1 to 16, and link n runs from row n to row n + 1.
  auto plan = StartupPlan();
  auto& p = *plan;
  p.taskCount = 0;
  p.projectStart = Jan6th2025;
  // Every third row gets FlagAllDays. That makes row 3 the all-days case among the fields and row
  // 4 the plain one.
  for (int i = 1; i <= Tasks; ++i)
    plans::AddTask(p, "T" + std::to_string(i), i % 4, i % 3 == 0 ? model::FlagAllDays : 0);
  for (int i = 2; i <= Tasks; ++i) {
    if (i % 3 == 0) {
      // Links whose dependent is a multiple of 3 have no finish to start lag but the other two
      // kinds. Link 2, from row 2 to row 3, is the first of them, and the start to start and
      // finish to finish fields use it.
      plans::AddLink(p, i - 1, i, plans::NoLag, 2, -3);
    } else {
      plans::AddLink(p, i - 1, i, i % 2 == 0 ? 1 : -1);
    }
  }
  plans::AddResource(p, "Crew", 100, 300);
  plans::AddAssignment(p, 2, 1, 150);
  // Rows 5 and 7 carry a constraint, so their fixed dates are in force. Row 8 has none and serves
  // as the field whose date no constraint uses.
  p.tasks.flags[5] |= model::FlagFixedFinish;
  p.tasks.fixedDate[5] = Jan6th2025 + 30;
  p.tasks.flags[7] |= model::FlagStartNotBefore;
  p.tasks.fixedDate[7] = Jan6th2025 + 10;
  p.settings[model::SettingsBlock::SelectedRow] = 2;  // the saved options apply
  p.settings[model::SettingsBlock::GanttScale] = 13;
  p.settings[model::SettingsBlock::PertScale] = 8;
  return plan;
}

// One number in the file: a name for the failure message and a setter that puts the value straight
// into the plan, without any bounds check, before it is saved.
struct Field {
  const char* name;
  std::function<void(ProjectData&, int32_t)> set;
};

// The fields that set a whole column test sums along the chain, where each value alone may be in
// bounds. Sixteen durations at the limit of 36,500 days already add up to 584,000 days.
const Field Fields[] = {
    {"duration", [](ProjectData& p, int32_t v) { p.tasks.duration[4] = v; }},
    {"all-days duration", [](ProjectData& p, int32_t v) { p.tasks.duration[3] = v; }},
    {"every duration",
     [](ProjectData& p, int32_t v) {
       for (int i = 1; i <= Tasks; ++i) p.tasks.duration[i] = v;
     }},
    {"flags", [](ProjectData& p, int32_t v) { p.tasks.flags[6] = static_cast<uint32_t>(v); }},
    {"fixed finish date", [](ProjectData& p, int32_t v) { p.tasks.fixedDate[5] = v; }},
    {"start-not-before date", [](ProjectData& p, int32_t v) { p.tasks.fixedDate[7] = v; }},
    {"unconstrained fixed date", [](ProjectData& p, int32_t v) { p.tasks.fixedDate[8] = v; }},
    {"PERT position", [](ProjectData& p, int32_t v) { p.tasks.pertPosition[9] = v; }},
    {"project start", [](ProjectData& p, int32_t v) { p.projectStart = v; }},
    {"link dependent", [](ProjectData& p, int32_t v) { p.links.dependent[4] = v; }},
    {"link precedent", [](ProjectData& p, int32_t v) { p.links.precedent[4] = v; }},
    {"finish to start lag", [](ProjectData& p, int32_t v) { p.links.lagFS[1] = v; }},
    {"start to start lag", [](ProjectData& p, int32_t v) { p.links.lagSS[2] = v; }},
    {"finish to finish lag", [](ProjectData& p, int32_t v) { p.links.lagFF[2] = v; }},
    {"every lag",
     [](ProjectData& p, int32_t v) {
       // There is one link fewer than tasks. This also gives a finish to start lag to the links
       // that had none.
       for (int i = 1; i < Tasks; ++i) p.links.lagFS[i] = v;
     }},
    {"link class", [](ProjectData& p, int32_t v) { p.links.linkClass[3] = static_cast<uint32_t>(v); }},
    {"cost per day", [](ProjectData& p, int32_t v) { p.resources.costPerDay[1] = v; }},
    {"limit", [](ProjectData& p, int32_t v) { p.resources.limit[1] = v; }},
    {"assigned amount", [](ProjectData& p, int32_t v) { p.assignments.amount[1] = v; }},
    {"one time cost",
     [](ProjectData& p, int32_t v) {
       for (int i = 1; i <= Tasks; ++i) p.tasks.eventCost[i] = v;
     }},
    {"Gantt scale", [](ProjectData& p, int32_t v) { p.settings[model::SettingsBlock::GanttScale] = v; }},
    {"PERT scale", [](ProjectData& p, int32_t v) { p.settings[model::SettingsBlock::PertScale] = v; }},
    {"selected row", [](ProjectData& p, int32_t v) { p.settings[model::SettingsBlock::SelectedRow] = v; }},
    {"critical-float choice", [](ProjectData& p, int32_t v) { p.settings[model::SettingsBlock::CritType] = v; }},
};

constexpr int32_t Min = std::numeric_limits<int32_t>::min();
constexpr int32_t Max = std::numeric_limits<int32_t>::max();
// Most limits appear together with the number just outside them, so a comparison that is off by
// one shows up. Tasks and Tasks + 1 do the same for the row numbers in links. Each value is given
// to every field, including those it was not chosen for.
constexpr int32_t Values[] = {Min,
                              Min + 1,
                              model::LagUnused,
                              -model::MaxLag - 1,
                              -model::MaxLag,
                              -model::MaxDuration - 1,
                              -1,
                              0,
                              1,
                              Tasks,
                              Tasks + 1,
                              model::MaxDuration - 1,
                              model::MaxDuration,
                              model::MaxDuration + 1,
                              model::MaxLag,
                              model::MaxLag + 1,
                              model::FirstPlanDay - 1,
                              model::FirstPlanDay,
                              model::LastPlanDay,
                              model::LastPlanDay + 1,
                              model::LastReachableDay,
                              model::LastReachableDay + 1,
                              Max - 1,
                              Max};

// Half the 32-bit range: whatever is computed from a plan leaves room for the arithmetic on it.
bool Roomy(int64_t day) { return std::llabs(day) < (int64_t{1} << 30) || day == dates::OpenDate; }

// The rules for a plan that has been opened: what was read lies within the model's limits, and
// what was calculated is small enough to go on calculating with. The text passed in names the
// field and value in each failure.
void ExpectWithinBounds(const ProjectData& p, const std::string& what) {
  const auto& t = p.tasks;
  EXPECT_TRUE(model::PlanDayInBounds(p.projectStart)) << what;
  EXPECT_LE(p.ganttScale, model::MaxGanttScale) << what;
  EXPECT_LE(p.pertScale, model::MaxPertScale) << what;
  for (int i = 1; i <= p.taskCount; ++i) {
    EXPECT_TRUE(model::DurationInBounds(t.duration[i])) << what << ", row " << i << ": " << t.duration[i];
    // A fixed date has to be in range only where a constraint flag puts it to use, and even there
    // it may be missing.
    if ((t.flags[i] & model::FlagConstraintMask) != 0 && t.fixedDate[i] != dates::NoDate) {
      EXPECT_GE(t.fixedDate[i], model::FirstPlanDay) << what << ", row " << i;
      EXPECT_LE(t.fixedDate[i], model::LastReachableDay) << what << ", row " << i;
    }
    // The calculated dates may lie outside the calendar but must stay below 2^30 in size, so that
    // adding or subtracting two of them still fits 32 bits. The open date is the one exception.
    for (int64_t day : {t.earlyStart[i], t.lateStart[i], t.earlyFinish[i], t.lateFinish[i], t.startFromFinish[i]})
      EXPECT_TRUE(Roomy(day)) << what << ", row " << i << ": " << day;
  }
  for (int n = 1; n <= p.linkCount; ++n) {
    for (int32_t lag : {p.links.lagFS[n], p.links.lagSS[n], p.links.lagFF[n]}) {
      // The marker for an unused lag is no number of days, so it is exempt from the limits.
      EXPECT_TRUE(!model::LagInUse(lag) || (lag >= -model::MaxLag && lag <= model::MaxLag))
          << what << ", link " << n << ": " << lag;
    }
    // Row 0 is allowed at either end of a link; the reader does not refuse it. Anything else must
    // be a row of the plan as opened, or the row tables would be read outside their rows.
    EXPECT_GE(p.links.dependent[n], 0) << what;
    EXPECT_LE(p.links.dependent[n], p.taskCount) << what;
    EXPECT_GE(p.links.precedent[n], 0) << what;
    EXPECT_LE(p.links.precedent[n], p.taskCount) << what;
  }
}

TEST(ExtremeValuesTest, EveryReaderFieldAtItsEdgesStaysWithinBounds) {
  TempFolder folder;
  const std::string path = folder.File("edge.QVL");
  const gfx::RecordingCanvas metrics;
  for (const Field& field : Fields) {
    for (int32_t value : Values) {
      const std::string what = std::string(field.name) + " " + std::to_string(value);
      // A fresh plan for each pair of field and value, so that one extreme never meets another
      // left over from an earlier round.
      auto written = ChainPlan();
      field.set(*written, value);
      // Saving has to accept a number outside its bounds, because only through the file can the
      // reader come to meet it.
      ASSERT_TRUE(files::SaveProject(path, *written).ok) << what;

      auto plan = StartupPlan();
      OpenRequest request;
      // A set date for today, so the results do not depend on the day the test is run.
      request.today = Jan6th2025 + 3;
      const OpenOutcome opened = OpenAndCalculate(path, *plan, request);
      if (!opened.file.ok) {
        // Only a link to a row the plan does not have is refused, and it says which.
        EXPECT_NE(opened.file.RefusalText().find("refers to task row"), std::string::npos) << what;
        // A refused file leaves no opened plan to check.
        continue;
      }
      // Some values that are accepted bend the chain into a loop, such as 16 as the precedent of
      // link 4, which leads from the last row back to row 5. The bounds must hold for such plans
      // too.
      ExpectWithinBounds(*plan, what);
      // What a chart or an export makes of it is bounded too.
      for (int scroll : {0, 1 << 20}) {
        const gantt::Layout layout = gantt::LayoutGantt(*plan, {900, 400, 0, scroll}, gantt::ChartOptions{},
                                                        style::ColourTable{}, dates::DateFormat{}, metrics);
        // The size of the strip must not follow the dates or the scale: an extreme plan may not
        // make the layout produce entries without end.
        EXPECT_LE(layout.strip.size(), size_t{1000}) << what;
      }
      EXPECT_FALSE(exchange::WriteMspdi(*plan).empty()) << what;
    }
  }
}

// The chart layout and the export take a plan as it is held, so their own arithmetic must not
// overflow whatever a column holds, computed ones included.
TEST(ExtremeValuesTest, TheGanttLayoutAndTheExportTakeAnyStoredNumber) {
  using Column = std::function<void(ProjectData&, int32_t)>;
  // Makes a setter that writes one value to a whole column of the task table, given a pointer to
  // that column. Both lambdas are generic, so columns with different element types can share it.
  const auto all = [](auto member) -> Column {
    return [member](ProjectData& p, int32_t v) {
      for (int i = 1; i <= Tasks; ++i) (p.tasks.*member)[i] = v;
    };
  };
  using T = model::TaskTable;
  // These values go straight to the layout and the export without passing the reader, so nothing
  // has brought them within bounds. Failures name a column by its place in this list, counted from
  // 0: 11 is the project start.
  const Column columns[] = {
      all(&T::duration),
      all(&T::earlyStart),
      all(&T::lateStart),
      all(&T::earlyFinish),
      all(&T::lateFinish),
      all(&T::startFromFinish),
      all(&T::freeFinishLimit),
      all(&T::totalFloat),
      all(&T::fixedDate),
      all(&T::eventCost),
      all(&T::cost),
      [](ProjectData& p, int32_t v) { p.projectStart = v; },
      [](ProjectData& p, int32_t v) { p.ganttScale = v; },
      [](ProjectData& p, int32_t v) { p.criticalThreshold = v; },
      [](ProjectData& p, int32_t v) {
        for (int n = 1; n < Tasks; ++n) p.links.lagFS[n] = p.links.lagFF[n] = v;
      },
      [](ProjectData& p, int32_t v) { p.resources.costPerDay[1] = p.assignments.amount[1] = v; },
  };
  const gfx::RecordingCanvas metrics;
  auto calculated = ChainPlan();
  calculated->today = Jan6th2025;
  // Calculated once, before any column is overwritten. The copies are not calculated again, which
  // would replace the extreme dates, so a bar's dates may contradict one another.
  schedule::CalculateSchedule(*calculated, CalculationOptionsFor({}, 0));
  for (size_t c = 0; c < std::size(columns); ++c) {
    for (int32_t value : Values) {
      auto plan = std::make_unique<ProjectData>(*calculated);
      columns[c](*plan, value);
      // Set after the column, so that every round also lays out a task that is half done.
      plan->tasks.percentComplete[3] = 50;
      gantt::ChartOptions options;
      // Links have to be shown for the extreme lags and dates to reach the layout of the arrows.
      options.hideLinks = false;
      const gantt::Layout layout =
          gantt::LayoutGantt(*plan, {900, 400, 0, 0}, options, style::ColourTable{}, dates::DateFormat{}, metrics);
      for (const gantt::TaskBar& bar : layout.bars) {
        for (int x : {bar.xEarlyStart, bar.xEarlyFinish, bar.xLateStart, bar.xLateFinish, bar.xFreeFinish})
          EXPECT_TRUE(std::abs(x) <= 1'000'000) << "column " << c << " = " << value << ": x " << x;
      }
      EXPECT_FALSE(exchange::WriteMspdi(*plan).empty()) << "column " << c << " = " << value;
    }
  }
}

TEST(ExtremeValuesTest, ALinkToARowBeyondThePlanIsRefusedLikeANegativeOne) {
  TempFolder folder;
  const std::string path = folder.File("links.QVL");
  struct Case {
    int32_t precedent;
    bool refused;
  };
  // The rows that exist are 1 to 16, so 17 is the first one refused, and 0 is accepted. Row 16 is
  // accepted although it makes a loop with the chain: the refusal is about rows that do not exist,
  // not about the order of the tasks.
  const Case cases[] = {{-3, true}, {0, false}, {1, false}, {Tasks, false}, {Tasks + 1, true}, {500, true}};
  for (const Case& c : cases) {
    auto written = ChainPlan();
    // Link 4 ran from row 4 to row 5. The message has to give this link's number together with the
    // row it was changed to.
    written->links.precedent[4] = c.precedent;
    ASSERT_TRUE(files::SaveProject(path, *written).ok);
    auto plan = StartupPlan();
    const files::FileOutcome opened = files::OpenProject(path, *plan);
    EXPECT_EQ(!opened.ok, c.refused) << c.precedent;
    if (c.refused) {
      EXPECT_NE(opened.RefusalText().find("link 4 refers to task row " + std::to_string(c.precedent)),
                std::string::npos)
          << opened.RefusalText();
      EXPECT_EQ(opened.RefusalCaption(), "INVALID FILE");
    }
  }
}

TEST(ExtremeValuesTest, ValuesBroughtWithinBoundsAreNamedByFieldAndRow) {
  TempFolder folder;
  const std::string path = folder.File("far.QVL");
  auto written = ChainPlan();
  written->tasks.duration[4] = Max;
  // Row 6 is one of the rows with FlagAllDays. Its negative duration must come back as 7 with that
  // flag cleared, since the size is counted in working days.
  written->tasks.duration[6] = -7;
  written->links.lagFS[1] = 99999999;
  written->projectStart = 0;  // in 4713 BC
  ASSERT_TRUE(files::SaveProject(path, *written).ok);

  auto plan = StartupPlan();
  const files::FileOutcome opened = files::OpenProject(path, *plan);
  // Values out of range do not stop the plan from opening. They are reported as adjusted, which is
  // kept apart from a damaged file, and the warning has a caption of its own.
  ASSERT_TRUE(opened.ok);
  EXPECT_TRUE(opened.adjusted);
  EXPECT_FALSE(opened.damaged);
  EXPECT_EQ(opened.RefusalCaption(), "VALUES OUT OF RANGE");
  const std::string text = opened.RefusalText();
  // Each text is looked for as a part of the whole message, so all four can stand in one warning.
  // The last two stop before the end of their sentence and leave the rest of the wording open.
  for (const char* expected :
       {"Task row 4: the duration 2,147,483,647 is outside 0 to 36,500 days; it is now 36,500 days.",
        "Task row 6: the duration -7 is outside 0 to 36,500 days; it is now 7 working days.",
        "Link 1 (task row 1 to task row 2): the finish to start lag 99,999,999 is outside -65,534 to 65,534 days",
        "The project start (-4713-11-24) lies outside the calendar"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
  EXPECT_EQ(plan->tasks.duration[4], model::MaxDuration);
  // A negative duration always counted its size in working days: the schedule is kept.
  EXPECT_EQ(plan->tasks.duration[6], 7);
  EXPECT_EQ(plan->tasks.flags[6] & model::FlagAllDays, 0u);
  // The lag is brought to the nearest limit: 99,999,999 becomes 65,534, and the project start
  // likewise moves to the first day of the calendar.
  EXPECT_EQ(plan->links.lagFS[1], model::MaxLag);
  EXPECT_EQ(plan->projectStart, model::FirstPlanDay);
  // The plan opened normally: it can be saved, and then opens without a word.
  EXPECT_TRUE(plan->readOnlyFileName.empty());
  ASSERT_TRUE(files::SaveProject(path, *plan).ok);
  auto again = StartupPlan();
  const files::FileOutcome reopened = files::OpenProject(path, *again);
  EXPECT_TRUE(reopened.ok);
  // The second file holds the adjusted numbers, which are within bounds, so reading it again must
  // find nothing to change or report.
  EXPECT_FALSE(reopened.Warned()) << reopened.RefusalText();
}

}  // namespace
}  // namespace project
