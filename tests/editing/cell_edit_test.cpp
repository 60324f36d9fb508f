/*
 * Checks what happens when a cell of the task grid is edited, from which cells can be selected to
 * what the plan holds afterwards. ApplyCellEdit receives the row's name and duration together with
 * the edited column, and its result reports whether anything was stored, shortened or held within
 * bounds. The plan's own recalcNeeded flag must agree with that result. NameEraseNeedsQuestion is
 * tested separately, as the question to settle before a name is emptied.
 */
#include "editing/cell_edit.h"

#include <gtest/gtest.h>

#include "editing/integer_reader.h"
#include "plan_checks.h"

namespace editing {
namespace {

using namespace editing::testing;

TEST(CellEdit, OnlyADurationEditAsksForARecalculation) {
  struct Case {
    int column;
    const char* name;
    const char* duration;
    int32_t stored;
    bool recalc;
  };
  // Column 1 is the name and column 2 the duration. Durations are kept from 0 to 36500, and text
  // without leading digits becomes 0. Editing column 2 asks for a recalculation whatever was
  // typed.
  const Case cases[] = {
      {1, "Dig trench", "3", 3, false}, {2, "T1", "12abc", 12, true},
      {2, "T1", "abc", 0, true},        {2, "T1", " -4", 0, true},
      {2, "T1", "", 0, true},           {2, "T1", "36500", 36500, true},
      {2, "T1", "36501", 36500, true},  {2, "T1", "99999999999", 36500, true},
  };
  for (const auto& c : cases) {
    auto plan = MakePlan(2);
    const auto result = ApplyCellEdit(*plan, 1, c.column, c.name, c.duration);
    EXPECT_TRUE(result.stored);
    EXPECT_EQ(result.durationEdited, c.recalc) << c.duration;
    EXPECT_EQ(plan->recalcNeeded, c.recalc ? 1 : 0) << c.duration;
    EXPECT_EQ(plan->tasks.name[1], c.name);
    EXPECT_EQ(plan->tasks.duration[1], c.stored) << c.duration;
    // What was typed and what is kept differ only when the typed value was out of bounds.
    const bool held = c.column == 2 && ReadInteger(c.duration) != c.stored;
    EXPECT_EQ(result.durationHeld, held) << c.duration;
    if (held) {
      EXPECT_NE(result.heldNote.find("Task row 1"), std::string::npos) << result.heldNote;
    }
  }
}

TEST(CellEdit, OverlongNameIsCutOnACharacterBoundaryAndReported) {
  auto plan = MakePlan(1);
  std::string longName;
  for (int i = 0; i < 40; ++i) longName += "\xC3\xA9";  // 80 bytes of "é"
  const auto result = ApplyCellEdit(*plan, 1, 1, longName, "1");
  EXPECT_TRUE(result.nameCut);
  // The name is kept to 64 bytes, which is 32 whole characters of two bytes each.
  EXPECT_EQ(plan->tasks.name[1].size(), 64u);
  EXPECT_EQ(plan->tasks.name[1], longName.substr(0, 64));
  EXPECT_FALSE(ApplyCellEdit(*plan, 1, 1, "short", "1").nameCut);
}

TEST(CellEdit, RowsOutsideThePlanAreIgnored) {
  auto plan = MakePlan(1);
  // Row 2 lies past the single task and row 0 before it. Neither may touch the plan or set the
  // recalculation flag.
  EXPECT_FALSE(ApplyCellEdit(*plan, 2, 2, "x", "5").stored);
  EXPECT_FALSE(ApplyCellEdit(*plan, 0, 2, "x", "5").stored);
  EXPECT_EQ(plan->tasks.duration[0], 0);
  EXPECT_EQ(plan->recalcNeeded, 0);
}

TEST(NameErase, AskedOnlyWhenAWrittenNameWouldBeLost) {
  struct Case {
    const char* stored;
    const char* cell;
    bool bulk;
    bool ask;
  };
  // Names that were never really written, such as "UN-NAMED TASK # 3", go without a question,
  // while plain "TASK ONE" counts as written. Replacing a name with another text loses nothing to
  // ask about, and a bulk update suppresses the question.
  const Case cases[] = {
      {"Dig trench", "", false, true},
      {"Dig trench", "D", false, false},
      {"UN-NAMED TASK # 3", "", false, false},
      {"UN-NAMED TASK", "", false, false},
      {"TASK ONE (you may edit)", "", false, false},
      {"TASK ONE", "", false, true},
      {"Dig trench", "", true, false},
  };
  for (const auto& c : cases) {
    auto plan = MakePlan(1);
    plan->tasks.name[1] = c.stored;
    plan->bulkUpdate = c.bulk;
    EXPECT_EQ(NameEraseNeedsQuestion(*plan, 1, c.cell), c.ask) << c.stored << " / " << c.cell;
  }
}

TEST(CellEdit, SelectableCellsAreNameAndDurationOfTaskRows) {
  auto plan = MakePlan(3);
  // The column comes before the row here, the reverse of ApplyCellEdit.
  EXPECT_TRUE(TaskGridCellSelectable(*plan, 1, 1));
  EXPECT_TRUE(TaskGridCellSelectable(*plan, 2, 3));
  EXPECT_FALSE(TaskGridCellSelectable(*plan, 0, 1));
  EXPECT_FALSE(TaskGridCellSelectable(*plan, 3, 1));
  EXPECT_FALSE(TaskGridCellSelectable(*plan, 1, 0));
  EXPECT_FALSE(TaskGridCellSelectable(*plan, 1, 4));
}

}  // namespace
}  // namespace editing
