/*
 * Small plans are saved to a temporary folder and opened into a fresh startup plan, so the checks
 * cover the path from the options block in the file to the calculated dates. The request carries
 * the choices the window showed before and any command line overrides, and the outcome reports
 * which choices won. Settings have to be written before the save, because the open reads them from
 * the file. Refused files are tested too, with a plan that already has tasks.
 */
#include "project/open_plan.h"

#include <gtest/gtest.h>

#include "files/file_test_support.h"
#include "model/settings_block.h"

namespace project {
namespace {

using model::SettingsBlock;

// January 23rd, well after the project start, so a today taken from the plan's own dates would
// show up as a wrong value.
constexpr dates::DayNumber ReportingDay = Jan6th2025 + 17;

// Three tasks: A (5 days) and B (2 days) both lead to C (3 days); B's link is
// Special A with a lag long enough to decide C's start whenever it counts.
std::unique_ptr<model::ProjectData> ThreeTaskPlan() {
  auto plan = StartupPlan();
  auto& p = *plan;
  p.taskCount = 3;
  p.projectStart = Jan6th2025;
  const char* names[] = {"A", "B", "C"};
  const int durations[] = {5, 2, 3};
  for (int r = 1; r <= 3; ++r) {
    p.tasks.name[r] = names[r - 1];
    p.tasks.duration[r] = durations[r - 1];
  }
  // Links count from 1 like tasks, so the count is raised before it is used as the row. Both other
  // lags are marked unused, which leaves a plain finish-to-start link. The order of the calls
  // matters: the governingLink checks expect A's link in row 1 and B's in row 2.
  auto link = [&p](int precedent, int dependent, uint32_t linkClass, int32_t lag) {
    const int i = ++p.linkCount;
    p.links.precedent[i] = precedent;
    p.links.dependent[i] = dependent;
    p.links.lagFS[i] = lag;
    p.links.lagSS[i] = p.links.lagFF[i] = model::LagUnused;
    p.links.linkClass[i] = linkClass;
  };
  link(1, 3, model::LinkClassRegular, 0);
  // B ends on Tuesday 7th, so ten days of lag carry C past Monday 13th, the day on which A alone
  // would let it start.
  link(2, 3, 0x02, 10);
  return plan;
}

std::string Saved(const TempFolder& folder, const model::ProjectData& plan, const std::string& name) {
  const std::string path = folder.File(name);
  EXPECT_TRUE(files::SaveProject(path, plan).ok);
  return path;
}

OpenRequest RequestWith(CalculationChoices current) {
  OpenRequest request;
  request.current = current;
  request.today = ReportingDay;
  request.now = 1700000000;
  return request;
}

// The saved row decides whether the stored options count. On row 1 they are ignored and the open
// only resets two choices: critType goes from 4 to 1 and useWbs goes off, while the other two stay
// as ticked. On rows 2 and 3 the stored values replace the window's choices, including zeros that
// switch a choice off. Scales and masks differ: a stored zero there means no value, so the plan
// keeps 13, 8 and 0x7F.
TEST(OpenAndCalculate, SavedOptionsSetThePlanValuesAndTheChoices) {
  struct SavedOptions {
    int selectedRow, critType, floatCalendar, autoUpdate, useWbs, ganttScale, pertScale, selectMask, showMask;
  };
  struct Case {
    const char* what;
    SavedOptions saved;
    CalculationChoices current;
    CalculationChoices expected;
    int ganttScale, pertScale;
    uint32_t selectMask, showMask;
  };
  const CalculationChoices ticked{
      .critType = 4, .floatCalendarDays = false, .useWbs = true, .autoUpdateProgress = true};
  const Case cases[] = {
      {"saved on row 1: only the resets of an open",
       {1, 5, 1, 1, 1, 20, 4, 0x01, 0x01},
       ticked,
       {.critType = 1, .floatCalendarDays = false, .useWbs = false, .autoUpdateProgress = true},
       13,
       8,
       0x7F,
       0x7F},
      {"saved on row 2: every choice and plan value",
       {2, 5, 0, 1, 1, 20, 4, 0x7D, 0x05},
       {},
       {.critType = 5, .floatCalendarDays = false, .useWbs = true, .autoUpdateProgress = true},
       20,
       4,
       0x7D,
       0x05},
      {"saved choices switched off win over ticked ones",
       {3, 0, 0, 0, 0, 13, 8, 0x7F, 0x7F},
       ticked,
       {.critType = 0, .floatCalendarDays = false, .useWbs = false, .autoUpdateProgress = false},
       13,
       8,
       0x7F,
       0x7F},
      {"zero scales and masks keep the plan's own",
       {2, 1, 1, 0, 0, 0, 0, 0, 0},
       {},
       {.critType = 1, .floatCalendarDays = true, .useWbs = false, .autoUpdateProgress = false},
       13,
       8,
       0x7F,
       0x7F},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    auto plan = ThreeTaskPlan();
    // The block is filled directly instead of through StoreOptionsForSave, so that it can differ
    // from the plan's own scales and masks and hold zeros.
    auto& s = plan->settings;
    s[SettingsBlock::SelectedRow] = c.saved.selectedRow;
    s[SettingsBlock::CritType] = c.saved.critType;
    s[SettingsBlock::FloatIsCalendarDays] = c.saved.floatCalendar;
    s[SettingsBlock::AutoUpdateProgress] = c.saved.autoUpdate;
    s[SettingsBlock::UseWbs] = c.saved.useWbs;
    s[SettingsBlock::GanttScale] = c.saved.ganttScale;
    s[SettingsBlock::PertScale] = c.saved.pertScale;
    s[SettingsBlock::LinkSelectMask] = c.saved.selectMask;
    s[SettingsBlock::LinkShowMask] = c.saved.showMask;
    const std::string path = Saved(folder, *plan, "plan.QVL");

    auto opened = StartupPlan();
    const OpenOutcome outcome = OpenAndCalculate(path, *opened, RequestWith(c.current));
    ASSERT_TRUE(outcome.file.ok) << outcome.file.RefusalText();
    EXPECT_TRUE(outcome.calculated());
    EXPECT_EQ(outcome.choices, c.expected);
    EXPECT_EQ(opened->ganttScale, c.ganttScale);
    EXPECT_EQ(opened->pertScale, c.pertScale);
    EXPECT_EQ(opened->linkSelectMask, c.selectMask);
    EXPECT_EQ(opened->linkShowMask, c.showMask);
    EXPECT_EQ(opened->today, ReportingDay);
    EXPECT_EQ(opened->recalcNeeded, 0);
    // "Use WBS" reaches the calculation: the outline number becomes the unique key.
    EXPECT_EQ(opened->tasks.uniqueKey[1] == opened->tasks.wbsCode[1], c.expected.useWbs);
  }
}

TEST(OpenAndCalculate, CommandLineOverridesWinOverTheSavedOptions) {
  TempFolder folder;
  auto plan = ThreeTaskPlan();
  plan->settings[SettingsBlock::SelectedRow] = 2;
  plan->settings[SettingsBlock::CritType] = 5;
  plan->settings[SettingsBlock::FloatIsCalendarDays] = 1;
  const std::string path = Saved(folder, *plan, "plan.QVL");
  OpenRequest request = RequestWith({});
  request.overrides.critType = 2;
  // An override of false still counts as given: it beats the stored 1, so it has to be told apart
  // from an override that is not set.
  request.overrides.floatCalendarDays = false;
  auto opened = StartupPlan();
  const OpenOutcome outcome = OpenAndCalculate(path, *opened, request);
  EXPECT_EQ(outcome.choices.critType, 2);
  EXPECT_FALSE(outcome.choices.floatCalendarDays);
  EXPECT_EQ(opened->criticalThreshold, 1);  // item 2: one day of float
}

TEST(OpenAndCalculate, ARefusedFileLeavesTheClearedPlanUncalculated) {
  TempFolder folder;
  const struct {
    const char* what;
    std::string path;
  } cases[] = {{"missing", folder.File("none.QVL")}, {"damaged", folder.File("bad.QVL")}};
  // The length is passed because the bytes contain zeros, at which a plain C string would end.
  WriteBytes(folder.File("bad.QVL"), std::string("\xFF\xFF\xFF\x7F\x01\x00\x00\x00", 8));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto plan = ThreeTaskPlan();
    const CalculationChoices ticked{
        .critType = 4, .floatCalendarDays = false, .useWbs = true, .autoUpdateProgress = true};
    const OpenOutcome outcome = OpenAndCalculate(c.path, *plan, RequestWith(ticked));
    EXPECT_FALSE(outcome.file.ok);
    EXPECT_EQ(outcome.file.RefusalCaption(), model::CaptionText(model::Caption::InvalidFile));
    EXPECT_FALSE(outcome.calculated());
    // The resets of an open happen even when the file is refused: critType 4 becomes 1 and WBS
    // goes off, while the float and progress choices survive.
    EXPECT_EQ(
        outcome.choices,
        (CalculationChoices{.critType = 1, .floatCalendarDays = false, .useWbs = false, .autoUpdateProgress = true}));
    EXPECT_EQ(plan->taskCount, 1);
    EXPECT_EQ(plan->tasks.name[1], files::ClearedTaskName);
    EXPECT_EQ(plan->today, ReportingDay);
  }
}

TEST(OpenAndCalculate, LinksOfAClassSwitchedOffWhenSavedDoNotScheduleTheOpenedPlan) {
  TempFolder folder;
  auto plan = ThreeTaskPlan();
  plan->settings[SettingsBlock::SelectedRow] = 2;
  // Only the bit of B's link class is cleared; A's regular link stays selected. The second file
  // differs in this mask alone, so a difference in dates comes from the link class.
  plan->settings[SettingsBlock::LinkSelectMask] = model::LinkClassAll & ~0x02u;
  const std::string withoutSpecialA = Saved(folder, *plan, "off.QVL");
  plan->settings[SettingsBlock::LinkSelectMask] = 0;  // the plan's own: every class
  const std::string everyClass = Saved(folder, *plan, "all.QVL");

  auto off = StartupPlan();
  ASSERT_TRUE(OpenAndCalculate(withoutSpecialA, *off, RequestWith({})).calculated());
  auto all = StartupPlan();
  ASSERT_TRUE(OpenAndCalculate(everyClass, *all, RequestWith({})).calculated());

  // A: Monday 6th to Friday 10th; C follows it directly on Monday 13th for three days.
  EXPECT_EQ(off->tasks.earlyStart[1], Jan6th2025);
  EXPECT_EQ(off->tasks.earlyStart[3], Jan6th2025 + 7);
  EXPECT_EQ(off->tasks.governingLink[3], 1);
  // With Special A counted, B's ten-day lag decides C's start instead.
  EXPECT_GT(all->tasks.earlyStart[3], off->tasks.earlyStart[3]);
  EXPECT_EQ(all->tasks.governingLink[3], 2);
}

}  // namespace
}  // namespace project

namespace project {
namespace {

// The undo side file as a plan written before repeats were removed on opening
// would carry it: entries 0 and 1 alike, entries 2 and 4 alike with another between.
TEST(OpenAndCalculate, RepeatedUndoEntriesAreKeptOnce) {
  TempFolder folder;
  auto plan = ThreeTaskPlan();
  auto& c = plan->undoList.columns;
  // One row per entry here, while the undo list is stored column by column, hence the swapped
  // indexes in the copy loop.
  const int32_t entries[][model::UndoList::Columns] = {
      {1, 1, 100, 1700000005, 5, 5}, {1, 1, 100, 1700000005, 5, 5}, {2, 1, 50, 1700000003, 2, 2},
      {3, 1, 70, 1700000002, 3, 3},  {2, 1, 50, 1700000003, 2, 2},
  };
  for (int e = 0; e < 5; ++e)
    for (int col = 0; col < model::UndoList::Columns; ++col) c[col][e] = entries[e][col];
  const std::string path = Saved(folder, *plan, "u.QVL");

  auto opened = StartupPlan();
  ASSERT_TRUE(OpenAndCalculate(path, *opened, RequestWith({})).file.ok);
  // Only a repeat directly behind its twin is dropped. Entry 1 goes, but entry 4 stays although it
  // equals entry 2, because entry 3 stands between them.
  const int expected[] = {0, 2, 3, 4};
  for (int e = 0; e < 4; ++e)
    for (int col = 0; col < model::UndoList::Columns; ++col)
      EXPECT_EQ(opened->undoList.columns[col][e], entries[expected[e]][col]) << "entry " << e << " column " << col;
  // Four entries are left, so the fifth place has to be emptied and not left with its old copy.
  EXPECT_EQ(opened->undoList.columns[3][4], 0);
}

// What Save stores is what Open gives back: the choices, the masks and the scales.
TEST(StoreOptionsForSaveTest, OpenGivesBackWhatSaveStored) {
  TempFolder folder;
  auto plan = ThreeTaskPlan();
  // The mask and the scale are set on the plan, not in its settings; StoreOptionsForSave has to
  // carry them over into the block.
  plan->linkSelectMask = model::LinkClassAll & ~0x02u;
  plan->ganttScale = 3;
  plan->settings[SettingsBlock::ExportCost] = 1;  // an option of a panel not shown: kept
  CalculationChoices saved;
  saved.critType = 2;
  saved.floatCalendarDays = false;
  saved.useWbs = true;
  saved.autoUpdateProgress = true;
  // Row 3 matters: with row 1 stored, the open would ignore the options and the round trip would
  // fail.
  StoreOptionsForSave(*plan, saved, 3);
  EXPECT_EQ(plan->settings[SettingsBlock::ExportCost], 1);
  ASSERT_TRUE(files::SaveProject(folder.File("o.QVL"), *plan).ok);

  auto opened = StartupPlan();
  OpenRequest request;
  const OpenOutcome outcome = OpenAndCalculate(folder.File("o.QVL"), *opened, request);
  ASSERT_TRUE(outcome.file.ok);
  EXPECT_EQ(outcome.choices, saved);
  EXPECT_EQ(opened->linkSelectMask, plan->linkSelectMask);
  EXPECT_EQ(opened->ganttScale, 3);
  EXPECT_EQ(opened->settings[SettingsBlock::SelectedRow], 3);
}

}  // namespace
}  // namespace project
