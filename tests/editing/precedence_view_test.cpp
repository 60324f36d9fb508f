/*
 * Builds small plans in memory and checks the view of one task's links: first the rows, captions
 * and dates that BuildPrecedenceView derives, then the look LagGridCellStyle gives to a single
 * grid cell. The two meet in rowLinks, which ties each grid row to a link number. LagGridCellStyle
 * takes that list along with the raw cell text, so a list that doesn't belong to the current task
 * would style the wrong links. Tasks and links count from 1, and 0 stands for none.
 */
#include "editing/precedence_view.h"

#include <gtest/gtest.h>

#include "plan_checks.h"

namespace editing {
namespace {

using namespace editing::testing;
using Row = std::array<std::string, LagGridColumns>;

TEST(PrecedenceView, ListsPrecedentsInLinkOrderAndDependentsWithTheGoverningMark) {
  auto plan = MakePlan(7);
  // AddLink returns the link's number. The link 1>2 added in between doesn't touch task 7, so the
  // links of task 7 are 1 and 3 and rowLinks has to skip a number.
  const int first = AddLink(*plan, 5, 7);
  AddLink(*plan, 1, 2);
  const int second = AddLink(*plan, 6, 7);
  // LagUnused means that the link has no lag of that kind and gives an empty cell, whereas a lag
  // of 0 is real and shows as "0". Row 2 therefore reads "", "-2", "3".
  plan->links.lagFS[second] = model::LagUnused;
  plan->links.lagSS[second] = -2;
  plan->links.lagFF[second] = 3;
  // governingLink holds a link number, not a task row. Link 1 comes from task 5, so the star
  // appears in the dependents of task 5 and not in those of task 6.
  plan->tasks.governingLink[7] = first;

  const auto view = BuildPrecedenceView(*plan, 7);
  EXPECT_EQ(view.precedentsTitle, "Precedents for [7] T7");
  EXPECT_EQ(view.rows, (std::vector<Row>{{"5", "T5", "0", "", ""}, {"6", "T6", "", "-2", "3"}}));
  EXPECT_EQ(view.rowLinks, (std::vector<int>{first, second}));
  EXPECT_TRUE(view.editEnabled);
  EXPECT_TRUE(view.dependents.empty());
  EXPECT_EQ(view.resourceTitles[0], "Resources for [7] T7");
  EXPECT_EQ(view.rowTypeCaption, "Row 7 is a:");
  EXPECT_EQ(view.dayTypeCaption, "Row 7 duration uses:");
  EXPECT_EQ(view.rowOptionsCaption, "Row 7 options");

  EXPECT_EQ(BuildPrecedenceView(*plan, 5).dependents, (std::vector<std::string>{"7* T7"}));
  EXPECT_EQ(BuildPrecedenceView(*plan, 6).dependents, (std::vector<std::string>{"7 T7"}));
  // The list text is the only input here, so the row number must be readable from its front even
  // when a star follows it.
  EXPECT_EQ(DependentItemRow("7* T7"), 7);
  EXPECT_EQ(DependentItemTooltip("7 T7")[0], " 7 T7");
}

TEST(PrecedenceView, EmptyGridExplainsWhyAndDisablesEditing) {
  auto plan = MakePlan(2);
  const auto task = BuildPrecedenceView(*plan, 1);
  // The explanation takes up a row of its own while rowLinks stays empty. Code that goes from a
  // grid row to a link can't assume that the two lists have the same length.
  EXPECT_EQ(task.rows, (std::vector<Row>{{"", NoPrecedentText, "", "", ""}}));
  EXPECT_FALSE(task.editEnabled);
  EXPECT_TRUE(task.rowLinks.empty());
  plan->tasks.flags[2] = model::FlagHeader1;
  const auto header = BuildPrecedenceView(*plan, 2);
  EXPECT_EQ(header.rows[0][1], HeaderPrecedentText);
  EXPECT_FALSE(header.editEnabled);
}

TEST(PrecedenceView, DatePickerShowsTheTaskDateElseARealLateFinish) {
  // A fixed date wins over the late finish, as in task 3. Without one the late finish is shown,
  // unless it is OpenDate, which gives 0 as in task 2.
  auto plan = MakePlan(3);
  plan->tasks.lateFinish[1] = 2451600;
  plan->tasks.lateFinish[2] = dates::OpenDate;
  plan->tasks.lateFinish[3] = 2451600;
  plan->tasks.fixedDate[3] = 2451500;
  const struct {
    int task;
    dates::DayNumber shown;
  } cases[] = {{1, 2451600}, {2, 0}, {3, 2451500}};
  for (const auto& c : cases) {
    EXPECT_EQ(BuildPrecedenceView(*plan, c.task).pickerDate, c.shown) << c.task;
    // Tasks 1 and 2 must still hold 0 here: the late finish is lent to the picker and must not
    // become a fixed date of the plan.
    EXPECT_EQ(plan->tasks.fixedDate[c.task], c.task == 3 ? 2451500 : 0) << "the plan keeps its own date";
  }
}

TEST(PrecedenceView, NothingDuringABulkUpdate) {
  auto plan = MakePlan(2);
  AddLink(*plan, 1, 2);
  // During a bulk update even the explanatory row is left out, so rows is truly empty, unlike the
  // view of a task without precedents.
  plan->bulkUpdate = true;
  const auto view = BuildPrecedenceView(*plan, 2);
  EXPECT_TRUE(view.rows.empty());
  EXPECT_TRUE(view.rowLinks.empty());
}

// Task 3 with precedents 1 (link 1) and 2 (link 2).
std::unique_ptr<model::ProjectData> LagPlan() {
  auto plan = MakePlan(3);
  AddLink(*plan, 1, 3);
  AddLink(*plan, 2, 3);
  return plan;
}

// The lag grid of task 3 of LagPlan: link 1 on row 1, link 2 on row 2.
const std::vector<int> LagRows = {1, 2};

TEST(LagGridCellStyle, LagTextsShowDayKindAndTheGoverningMark) {
  auto plan = LagPlan();
  style::ColourTable colours;
  LagCellContext ctx{.currentTask = 3};
  struct Case {
    int column, row;
    const char* cell;
    const char* shown;
  };
  plan->tasks.governingLink[3] = 2;
  // A positive lag gains a plus, a negative one loses its minus sign, and zero or empty text stays
  // as it is. So "2" becomes "2+" and "-2" becomes "2". The star goes to row 2 because link 2
  // governs task 3.
  const Case cases[] = {
      {2, 1, "2", "2+"},         {2, 1, "-2", "2"},  {2, 1, "0", "0"},    {3, 1, "", ""},
      {4, 2, "-65534", "65534"}, {1, 1, "T1", "T1"}, {1, 2, "T2", "T2*"}, {0, 1, "1", "1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LagGridCellStyle(*plan, LagRows, colours, c.column, c.row, c.cell, ctx).text, c.shown) << c.cell;
  }
  // One precedent only: no mark.
  auto single = MakePlan(2);
  AddLink(*single, 1, 2);
  const auto singleRows = BuildPrecedenceView(*single, 2).rowLinks;
  single->tasks.governingLink[2] = 1;
  EXPECT_EQ(LagGridCellStyle(*single, singleRows, colours, 1, 1, "T1", LagCellContext{.currentTask = 2}).text, "T1");
  // An unfinished link reads "Adding" while the panel is open.
  ctx.panelOpen = true;
  // A precedent number of 0 marks the link whose precedent isn't chosen yet. A row with a real
  // number keeps it while the panel is open.
  EXPECT_EQ(LagGridCellStyle(*plan, LagRows, colours, 0, 1, "0", ctx).text, "Adding");
  EXPECT_EQ(LagGridCellStyle(*plan, LagRows, colours, 0, 1, "1", ctx).text, "1");
}

TEST(LagGridCellStyle, BackgroundsAndPrecedentColours) {
  style::ColourTable colours;
  colours.Set(style::ColourCritical, 0x0000FF);
  colours.Set(style::ColourMarginal, 0x00AAFF);
  struct Case {
    const char* what;
    int governing;  // of task 3
    int floatDep, floatPrec;
    bool critDep, critPrec;
    uint32_t linkClass;
    style::Colour text;
  };
  // Both ends of the link must qualify before its text is coloured: floats 0 and -1 give the
  // critical colour, 0 and 3 stay black. A governing link of 0 excludes no link, but governing
  // link 2 turns link 1 black. Class 0x04 shares no bit with mask 0x03, so grey replaces the
  // critical colour.
  const Case cases[] = {
      {"plain", 0, 5, 5, false, false, 1, 0x000000},
      {"marginal", 0, 2, 2, true, true, 1, 0x00AAFF},
      {"critical wins", 0, 0, -1, true, true, 1, 0x0000FF},
      {"critical needs both", 0, 0, 3, false, false, 1, 0x000000},
      {"not governing", 2, 0, 0, true, true, 1, 0x000000},
      {"governing", 1, 0, 0, true, true, 1, 0x0000FF},
      {"class deselected", 0, 0, 0, true, true, 0x04, LagGridGreyText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto plan = LagPlan();
    plan->linkSelectMask = 0x03;
    plan->links.linkClass[1] = c.linkClass;
    plan->tasks.governingLink[3] = c.governing;
    plan->tasks.totalFloat[3] = c.floatDep;
    plan->tasks.totalFloat[1] = c.floatPrec;
    plan->tasks.critical[3] = c.critDep;
    plan->tasks.critical[1] = c.critPrec;
    const LagCellContext ctx{.currentTask = 3, .gridColour = 0xFFFFFF, .fixedColour = 0xF0F0F0};
    EXPECT_EQ(LagGridCellStyle(*plan, LagRows, colours, 1, 1, "T1", ctx).textColour, c.text);
    EXPECT_EQ(LagGridCellStyle(*plan, LagRows, colours, 0, 1, "1", ctx).background, LagGridNumberColumnColour);
    EXPECT_EQ(LagGridCellStyle(*plan, LagRows, colours, 1, 1, "T1", ctx).background, 0xFFFFFFu);
    EXPECT_EQ(LagGridCellStyle(*plan, LagRows, colours, 2, 0, "Finish to Start", ctx).background, 0xF0F0F0u);
  }
}

TEST(LagGridCellStyle, FinishToFinishLinkCountsEvenWhenNotGoverning) {
  auto plan = LagPlan();
  style::ColourTable colours;
  colours.Set(style::ColourCritical, 0x0000FF);
  plan->tasks.governingLink[3] = 2;
  // Setting the finish-to-finish lag to 0 puts it in use, which is enough to colour link 1
  // although link 2 governs.
  plan->links.lagFF[1] = 0;
  EXPECT_EQ(LagGridCellStyle(*plan, LagRows, colours, 1, 1, "T1", LagCellContext{.currentTask = 3}).textColour,
            0x0000FFu);
}

TEST(LagGridCellStyle, SpecialClassLabel) {
  auto plan = LagPlan();
  style::ColourTable colours;
  // The special colours follow one another from ColourSpecialA, so class bit 0x04, one above
  // Special A's 0x02, takes the entry at offset 1.
  colours.Set(style::ColourSpecialA + 1, 0x123456);
  plan->links.linkClass[1] = 0x04;  // Special B
  const LagCellContext ctx{.currentTask = 3};
  // The class alone gives no label; the plan must also say that special links are present.
  EXPECT_TRUE(LagGridCellStyle(*plan, LagRows, colours, 1, 1, "T1", ctx).specialText.empty());
  plan->specialLinksPresent = true;
  auto style = LagGridCellStyle(*plan, LagRows, colours, 1, 1, "T1", ctx);
  EXPECT_EQ(style.specialText, "[Special B]");
  EXPECT_EQ(style.specialColour, 0x123456u);
  EXPECT_TRUE(LagGridCellStyle(*plan, LagRows, colours, 1, 2, "T2", ctx).specialText.empty());
  // Mask 0x01 and class 0x04 have no bit in common, so the label and the precedent's name both
  // turn grey in place of the special colour.
  plan->linkSelectMask = 0x01;
  style = LagGridCellStyle(*plan, LagRows, colours, 1, 1, "T1", ctx);
  EXPECT_EQ(style.specialColour, LagGridGreyText);
  EXPECT_EQ(style.textColour, LagGridGreyText);
}

}  // namespace
}  // namespace editing
