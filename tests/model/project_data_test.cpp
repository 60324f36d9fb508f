/*
 * Checks the data of a plan in memory: its start-up values and reset, the rules for lags, link
 * classes and constraints, and which task columns move with a row. It also covers percent
 * complete, which has a column of its own but is packed into the top byte of the flags; unpacking
 * moves it back and clears that byte. Plans start from a fixed day, so the expected dates are the
 * same on every run.
 */
#include "model/project_data.h"

#include <gtest/gtest.h>

#include <memory>

using namespace model;

namespace {
std::unique_ptr<ProjectData> NewPlan() {
  auto plan = std::make_unique<ProjectData>();
  plan->SetStartupDefaults(2453365);
  return plan;
}
}  // namespace

TEST(ProjectDataTest, StartupDefaults) {
  auto plan = NewPlan();
  EXPECT_EQ(plan->taskCount, 1);
  EXPECT_EQ(plan->linkCount, 0);
  EXPECT_EQ(plan->resourceCount, 0);
  EXPECT_EQ(plan->assignmentCount, 0);
  EXPECT_EQ(plan->tasks.name[1], "Open existing project or select \"File New\"");
  EXPECT_EQ(plan->today, 2453365);
  EXPECT_EQ(plan->projectStart, 2453365);
  for (auto* column :
       {&plan->tasks.earlyStart, &plan->tasks.lateStart, &plan->tasks.earlyFinish, &plan->tasks.lateFinish})
    EXPECT_EQ((*column)[1], 2453365);
  EXPECT_EQ(plan->recalcNeeded, 1);
  EXPECT_EQ(plan->ganttScale, 13);
  EXPECT_EQ(plan->pertScale, 8);
  // 127 is 0x7F, the seven class bits that LinkClassIndex numbers 0 to 6, so no class is hidden or
  // left out at first.
  EXPECT_EQ(plan->linkSelectMask, 127u);
  EXPECT_EQ(plan->linkShowMask, 127u);
  EXPECT_FALSE(plan->workingDays.IsWorkingDay(2453365));  // a Saturday
}

TEST(ProjectDataTest, PercentPackingRoundTrip) {
  auto plan = NewPlan();
  plan->taskCount = 5;
  const int8_t percents[] = {0, 55, 100, 101, -1};
  for (int r = 1; r <= 5; ++r) {
    plan->tasks.percentComplete[r] = percents[r - 1];
    plan->tasks.flags[r] = FlagAllDays | FlagStartNotBefore;
  }
  // The packed word is returned, and the test stores it. 55 goes into bits 24 to 31 above the
  // unchanged lower 24 bits, while 101 and -1 lie outside 0 to 100 and are packed as 0.
  for (int r = 1; r <= 5; ++r) plan->tasks.flags[r] = plan->PackedFlags(r);
  const uint32_t expectedTop[] = {0, 55, 100, 0, 0};
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(plan->tasks.flags[r] >> 24, expectedTop[r - 1]) << r;
    EXPECT_EQ(plan->tasks.flags[r] & 0x00FFFFFF, FlagAllDays | FlagStartNotBefore);
  }
  // With the column cleared, the values found below can only have come from the flags.
  plan->tasks.percentComplete.fill(0);
  plan->UnpackPercentFromFlags();
  const int8_t expected[] = {0, 55, 100, 0, 0};
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(plan->tasks.percentComplete[r], expected[r - 1]);
    EXPECT_EQ(plan->tasks.flags[r], FlagAllDays | FlagStartNotBefore);
  }
}

TEST(ProjectDataTest, UnpackTakesTheTopByteAsSigned) {
  auto plan = NewPlan();
  plan->tasks.flags[1] = 0xC8000008;  // 200 as unsigned, -56 as signed
  plan->UnpackPercentFromFlags();
  // -56 is below 0, so the percent becomes 0. The top byte is cleared all the same and the low
  // bits stay.
  EXPECT_EQ(plan->tasks.percentComplete[1], 0);
  EXPECT_EQ(plan->tasks.flags[1], 0x08u);
}

TEST(ProjectDataTest, LagAndLinkClassRules) {
  EXPECT_FALSE(LagInUse(LagUnused));
  EXPECT_FALSE(LagInUse(-65535));
  // -65534 is in use and -65535 is not, so the limit lies between them. It leaves room for large
  // negative lags.
  EXPECT_TRUE(LagInUse(-65534));
  EXPECT_TRUE(LagInUse(0));
  EXPECT_TRUE(LagIsCalendarDays(0));
  EXPECT_FALSE(LagIsCalendarDays(-1));

  // The index is the position of the highest bit set: 0x0C has bits 2 and 3 and gives 3. Class 0
  // has no bit and shares index 0 with class 1.
  const std::pair<uint32_t, int> indexes[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {0x40, 6}, {0x7F, 6}, {0x0C, 3}};
  for (const auto& [cls, index] : indexes) EXPECT_EQ(LinkClassIndex(cls), index) << cls;

  EXPECT_TRUE(LinkIsActive(0, 0));  // class 0 is regular whatever the mask
  // One common bit is enough: 0x04 & 0x06 leaves 0x04, but 0x04 & 0x01 leaves nothing.
  EXPECT_TRUE(LinkIsActive(0x04, 0x06));
  EXPECT_FALSE(LinkIsActive(0x04, 0x01));
}

TEST(ProjectDataTest, ConstraintsExcludeEachOther) {
  uint32_t flags = FlagHeader2 | FlagFixedFinish;
  // The new constraint replaces the fixed finish, while the header bit, which is no constraint, is
  // kept.
  flags = WithConstraint(flags, FlagStartNotBefore);
  EXPECT_EQ(flags, FlagHeader2 | FlagStartNotBefore);
  EXPECT_EQ(HeaderLevel(FlagHeader3), 3);
  EXPECT_TRUE(IsHeader(FlagHeader1 | FlagAllDays));
  EXPECT_FALSE(IsHeader(FlagAllDays | FlagEmphasized));
}

TEST(ProjectDataTest, ResetClearsCountsAndOptionsButKeepsTasks) {
  auto plan = NewPlan();
  plan->resourceCount = 2;
  plan->resources.name[2] = "Crane";
  plan->linkCount = 1;
  plan->links.dependent[1] = 1;
  plan->settings[SettingsBlock::UseWbs] = 1;
  plan->webPageTexts[3] = "x";
  plan->tasks.percentComplete[999] = 40;
  // Values were planted in the arrays as well, even in row 999, because resetting the counts alone
  // would let old content reappear once the counts grew again.
  plan->Reset();
  EXPECT_EQ(plan->taskCount, 0);
  EXPECT_EQ(plan->linkCount, 0);
  EXPECT_EQ(plan->resourceCount, 0);
  EXPECT_TRUE(plan->resources.name[2].empty());
  EXPECT_EQ(plan->links.dependent[1], 0);
  EXPECT_EQ(plan->settings[SettingsBlock::UseWbs], 0);
  EXPECT_TRUE(plan->webPageTexts[3].empty());
  EXPECT_EQ(plan->tasks.percentComplete[999], 0);
}

TEST(ProjectDataTest, MovedColumnsTravelAndCalculatedOnesStay) {
  auto plan = NewPlan();
  plan->tasks.name[1] = "Dig";
  plan->tasks.duration[1] = 4;
  plan->tasks.notes[1] = "n";
  plan->tasks.percentComplete[1] = 30;
  plan->tasks.wbsCode[1] = "1.1";
  plan->tasks.statusNumber[1] = 7;
  // Copies from row 1 to row 2. The WBS code and status number are not carried over, so row 2
  // keeps its own, here still empty and 0.
  plan->tasks.CopyMovedColumns(1, 2);
  EXPECT_EQ(plan->tasks.name[2], "Dig");
  EXPECT_EQ(plan->tasks.duration[2], 4);
  EXPECT_EQ(plan->tasks.notes[2], "n");
  EXPECT_EQ(plan->tasks.percentComplete[2], 30);
  EXPECT_TRUE(plan->tasks.wbsCode[2].empty());
  EXPECT_EQ(plan->tasks.statusNumber[2], 0);
}
