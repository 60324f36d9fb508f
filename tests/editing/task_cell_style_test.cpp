/*
 * Checks what TaskGridCellStyle decides for one cell of the task grid: background, text colour,
 * weight, frame, shown text, progress bar, note symbol and undo mark. A test builds a small plan,
 * sets the task arrays under test, and passes the plan, relation lists, colour table, column, row,
 * raw text and a context to the function, which returns the whole style as a value. Row 0 is the
 * heading and tasks start at row 1. The columns used are 0 for the row number, 1 name, 2 duration,
 * 3 to 6 dates and 7 float.
 */
#include "editing/task_cell_style.h"

#include <gtest/gtest.h>

#include "plan_checks.h"

namespace editing {
namespace {

using namespace editing::testing;

// Two different values, so an expected colour tells which of the two context fields it came from.
constexpr style::Colour Grid = 0xFFFFFF;
constexpr style::Colour Fixed = 0xF0F0F0;

TaskCellContext Context(int currentRow) {
  TaskCellContext c;
  c.currentRow = currentRow;
  c.gridColour = Grid;
  c.fixedColour = Fixed;
  // The sizes feed the progress bar checks: 25 percent of a width of 200 gives a bar 50 wide, and
  // half the row height of 18 gives its height of 9.
  c.cellWidth = 200;
  c.defaultRowHeight = 18;
  return c;
}

TEST(TaskGridCellStyle, ColumnZeroShowsTheRelationToTheCurrentTask) {
  // 1 > 2 > 3(current) > 4 > 5, and 6 unrelated; lists as the precedence refresh builds them.
  auto plan = MakePlan(6);
  for (int r = 1; r < 5; ++r) AddLink(*plan, r, r + 1);
  RelationLists relations;
  // This list holds link numbers, while the other three hold task rows. The loop above adds links
  // 1 to 4, link n running from row n to row n + 1.
  relations.precedentLinks = {2};  // link 2 is 2>3
  // Row 2 is a direct precedent and also in this list, as row 4 is in both dependent lists. The
  // expected colours are the direct ones, so the direct relation must win over the transitive one.
  relations.allPredecessors = {2, 1};
  relations.directDependents = {4};
  relations.allSuccessors = {4, 5};
  style::ColourTable colours;
  const std::pair<int, style::Colour> expected[] = {
      {1, RelationTransitivePrecedent}, {2, RelationDirectPrecedent},     {3, RelationCurrent},
      {4, RelationDirectDependent},     {5, RelationTransitiveDependent}, {6, Fixed},
  };
  for (const auto& [row, colour] : expected) {
    EXPECT_EQ(TaskGridCellStyle(*plan, relations, colours, 0, row, "", Context(3)).background, colour) << row;
    // The name column keeps the grid colour even on the current row.
    EXPECT_EQ(TaskGridCellStyle(*plan, relations, colours, 1, row, "", Context(3)).background, Grid) << row;
  }
  EXPECT_EQ(TaskGridCellStyle(*plan, relations, colours, 3, 0, "Early Start", Context(3)).background, Fixed);
}

TEST(TaskGridCellStyle, TextColoursAndWeights) {
  style::ColourTable colours;
  colours.Set(style::ColourCritical, 0x0000FF);
  colours.Set(style::ColourMarginal, 0x00AAFF);
  struct Case {
    const char* what;
    uint32_t flags;
    int totalFloat;
    int column;
    style::Colour text;
    bool bold;
    bool frame;
  };
  // With the threshold of 2 set below, a float of 5 is plain, 2 is still marginal, and 0 or less
  // is critical. A fixed finish tints the finish columns 5 and 6 but not the start in column 3.
  // Group rows hide duration and float by drawing the text in the grid colour. Emphasis reaches
  // columns 0 and 1 and leaves the dates alone.
  const Case cases[] = {
      {"plain float", 0, 5, 7, Black, false, false},
      {"marginal float", 0, 2, 7, 0x00AAFF, false, false},
      {"critical float", 0, 0, 7, 0x0000FF, false, false},
      {"negative float", 0, -3, 7, 0x0000FF, false, false},
      {"fixed finish early finish", model::FlagFixedFinish, 5, 5, FixedFinishTextColour, false, false},
      {"fixed finish late finish", model::FlagFixedFinish, 5, 6, FixedFinishTextColour, false, false},
      {"fixed finish early start", model::FlagFixedFinish, 5, 3, Black, false, false},
      {"start not before", model::FlagStartNotBefore, 5, 3, StartNotBeforeTextColour, false, false},
      {"header name", model::FlagHeader2, 0, 1, Black, true, false},
      {"header date", model::FlagHeader2, 0, 4, HeaderTextColour, false, false},
      {"header row number", model::FlagHeader2, 0, 0, HeaderTextColour, false, false},
      {"header duration hidden", model::FlagHeader1, 0, 2, Grid, false, false},
      {"header float hidden", model::FlagHeader3, 0, 7, Grid, false, false},
      {"emphasised name", model::FlagEmphasized, 5, 1, EmphasisTextColour, true, true},
      {"emphasised number", model::FlagEmphasized, 5, 0, EmphasisTextColour, true, true},
      {"emphasised date", model::FlagEmphasized, 5, 3, Black, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto plan = MakePlan(2);
    // The float colours need at least one link in the plan; without this one the marginal and
    // critical cases would come out Black.
    AddLink(*plan, 1, 2);
    plan->criticalThreshold = 2;
    plan->tasks.flags[2] = c.flags;
    plan->tasks.totalFloat[2] = c.totalFloat;
    const auto style = TaskGridCellStyle(*plan, {}, colours, c.column, 2, "x", Context(1));
    EXPECT_EQ(style.textColour, c.text);
    EXPECT_EQ(style.bold, c.bold);
    EXPECT_EQ(style.frame, c.frame);
  }
}

// The float cell says what its colour says, in the report's words.
TEST(TaskGridCellStyle, FloatCarriesTheReportsMark) {
  struct Case {
    int totalFloat;
    bool calendarFloat;
    const char* text;
  };
  // The plus sign for calendar days comes before the word: a float of 1 with calendarFloat set
  // turns "x" into "x+ Marg.".
  const Case cases[] = {
      {5, false, "x"}, {2, false, "x Marg."}, {1, true, "x+ Marg."}, {0, false, "x Crit."}, {-3, true, "x+ Crit."},
  };
  style::ColourTable colours;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.totalFloat);
    auto plan = MakePlan(2);
    AddLink(*plan, 1, 2);
    plan->criticalThreshold = 2;
    plan->tasks.totalFloat[2] = c.totalFloat;
    auto ctx = Context(1);
    ctx.calendarFloat = c.calendarFloat;
    EXPECT_EQ(TaskGridCellStyle(*plan, {}, colours, 7, 2, "x", ctx).text, c.text);
    // Only the float cell carries it, and never on a group row.
    EXPECT_EQ(TaskGridCellStyle(*plan, {}, colours, 6, 2, "x", ctx).text, "x");
    // Set after the checks above, since it turns row 2 from a task into a group row, whose blank
    // text must come back unchanged.
    plan->tasks.flags[2] = model::FlagHeader1;
    EXPECT_EQ(TaskGridCellStyle(*plan, {}, colours, 7, 2, " ", ctx).text, " ");
  }
}

TEST(TaskGridCellStyle, FloatIsUncolouredWithoutLinks) {
  auto plan = MakePlan(1);
  style::ColourTable colours;
  EXPECT_EQ(TaskGridCellStyle(*plan, {}, colours, 7, 1, "0", Context(1)).textColour, Black);
}

TEST(TaskGridCellStyle, CalendarDayMarksProgressNoteAndUndoMark) {
  auto plan = MakePlan(2);
  style::ColourTable colours;
  auto& t = plan->tasks;
  t.flags[1] = model::FlagAllDays;
  t.percentComplete[1] = 25;
  // A note of two characters brings the symbol and one of a single character does not, so these
  // two lengths sit on either side of the limit.
  t.notes[1] = "ab";
  t.notes[2] = "a";
  SetUndoEntry(*plan, 0, 1);
  plan->undoList.columns[0][1] = 2;  // an entry below the used time is no entry
  plan->undoList.columns[3][1] = 999999;

  auto ctx = Context(1);
  EXPECT_EQ(TaskGridCellStyle(*plan, {}, colours, 2, 1, "4", ctx).text, "4+");
  EXPECT_EQ(TaskGridCellStyle(*plan, {}, colours, 2, 2, "4", ctx).text, "4");
  // Row 1 has FlagAllDays, yet its float gets no plus sign: that flag governs the duration cell,
  // while the float cell follows calendarFloat in the context, for both rows alike.
  EXPECT_EQ(TaskGridCellStyle(*plan, {}, colours, 7, 1, "3", ctx).text, "3");
  ctx.calendarFloat = true;
  EXPECT_EQ(TaskGridCellStyle(*plan, {}, colours, 7, 1, "3", ctx).text, "3+");
  EXPECT_EQ(TaskGridCellStyle(*plan, {}, colours, 7, 2, "3", ctx).text, "3+");

  const auto name = TaskGridCellStyle(*plan, {}, colours, 1, 1, "T1", ctx);
  EXPECT_EQ(name.progressWidth, 50);
  EXPECT_EQ(name.progressHeight, 9);
  EXPECT_EQ(TaskGridCellStyle(*plan, {}, colours, 1, 2, "T2", ctx).progressWidth, 0);
  EXPECT_EQ(TaskGridCellStyle(*plan, {}, colours, 2, 1, "4", ctx).progressWidth, 0);

  EXPECT_TRUE(TaskGridCellStyle(*plan, {}, colours, 0, 1, "1", ctx).noteSymbol);
  EXPECT_FALSE(TaskGridCellStyle(*plan, {}, colours, 0, 2, "2", ctx).noteSymbol);
  EXPECT_FALSE(TaskGridCellStyle(*plan, {}, colours, 1, 1, "T1", ctx).noteSymbol);

  EXPECT_TRUE(TaskGridCellStyle(*plan, {}, colours, 2, 1, "4", ctx).undoMark);
  EXPECT_FALSE(TaskGridCellStyle(*plan, {}, colours, 2, 2, "4", ctx).undoMark);
  EXPECT_FALSE(TaskGridCellStyle(*plan, {}, colours, 1, 1, "T1", ctx).undoMark);
}

TEST(TaskGridCellStyle, HeaderRowsGetNoProgressBarOrPlusMarks) {
  auto plan = MakePlan(1);
  style::ColourTable colours;
  // On a task row, FlagAllDays, a percentage and calendarFloat would each add something to a cell.
  // All are set here so that the group flag has to suppress them.
  plan->tasks.flags[1] = model::FlagHeader1 | model::FlagAllDays;
  plan->tasks.percentComplete[1] = 50;
  auto ctx = Context(1);
  ctx.calendarFloat = true;
  EXPECT_EQ(TaskGridCellStyle(*plan, {}, colours, 1, 1, "G", ctx).progressWidth, 0);
  EXPECT_EQ(TaskGridCellStyle(*plan, {}, colours, 2, 1, " ", ctx).text, " ");
  EXPECT_EQ(TaskGridCellStyle(*plan, {}, colours, 7, 1, " ", ctx).text, " ");
}

}  // namespace
}  // namespace editing
