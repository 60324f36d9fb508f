/*
 * Checks that a PlanDelta taken between two plans turns the later one back into the earlier one
 * and forward again, cell for cell. A test copies a plan, edits the copy and hands both to
 * ExpectExactBothWays, which works on a third copy and compares whole plans. The edits come from
 * the row and cell operations and from random writes to single fields. Further tests cover values
 * written after the delta was taken, two deltas merged into one, and the size of a delta on a full
 * plan.
 */
#include "editing/plan_delta.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>

#include "editing/cell_edit.h"
#include "editing/plan_checks.h"
#include "editing/row_operations.h"
#include "model/text_encoding.h"

using editing::PlanDelta;
using model::ProjectData;

namespace {

std::unique_ptr<ProjectData> Copy(const ProjectData& plan) { return std::make_unique<ProjectData>(plan); }

// Eight rows with notes, links, resources, assignments, undo entries and go-back rows.
std::unique_ptr<ProjectData> FixturePlan() {
  auto plan = editing::testing::MakePlan(8);
  for (int r = 1; r <= 8; ++r) {
    plan->tasks.notes[r] = "Notes of row " + std::to_string(r) + " long enough to live on the heap";
    plan->tasks.earlyStart[r] = plan->projectStart + r;
    plan->tasks.calcOrder[r] = 9 - r;
  }
  using editing::testing::AddLink;
  // Row 3 has links on both sides and, below, two assignments, so deleting or splitting it reaches
  // several tables; row 7 has no links.
  AddLink(*plan, 1, 2);
  AddLink(*plan, 2, 3);
  AddLink(*plan, 3, 5);
  AddLink(*plan, 4, 5);
  AddLink(*plan, 6, 8);
  plan->resourceCount = 2;
  plan->resources.name[1] = "Crane";
  plan->resources.name[2] = "Fitter";
  using editing::testing::AddAssignment;
  AddAssignment(*plan, 3, 1, 100);
  AddAssignment(*plan, 5, 2, 50);
  AddAssignment(*plan, 3, 2, 25);
  editing::testing::SetUndoEntry(*plan, 0, 3);
  editing::testing::SetUndoEntry(*plan, 1, 6);
  return plan;
}

void ExpectExactBothWays(const ProjectData& before, const ProjectData& after) {
  const PlanDelta delta = PlanDelta::Between(before, after);
  // The delta has to be empty exactly when the plans are equal; a random edit may write back the
  // value that was there.
  EXPECT_EQ(delta.empty(), before == after);
  // One plan goes through both steps, so redo starts from the result of undo, and a cell that undo
  // missed fails at the first comparison.
  auto plan = Copy(after);
  delta.undo(*plan);
  EXPECT_TRUE(*plan == before) << "undo does not give the plan before";
  delta.redo(*plan);
  EXPECT_TRUE(*plan == after) << "redo does not give the plan after";
}

struct EditCase {
  const char* name;
  std::function<void(ProjectData&)> edit;
};

TEST(PlanDeltaTest, RowOperationsAndCellEditsUndoAndRedoExactly) {
  using namespace editing;
  const EditCase cases[] = {
      {"insert at the first row", [](ProjectData& p) { InsertTask(p, 1); }},
      {"insert at a middle row", [](ProjectData& p) { InsertTask(p, 4, {.defaultCalendarDays = true}); }},
      {"insert at the last row", [](ProjectData& p) { InsertTask(p, 8); }},
      {"append", [](ProjectData& p) { AddTask(p, 12); }},
      {"delete a row with links and assignments", [](ProjectData& p) { DeleteTask(p, 3); }},
      {"copy and paste",
       [](ProjectData& p) {
         CopyRow(p, 5);
         PasteCopy(p, 2);
       }},
      {"pick up and drop further down",
       [](ProjectData& p) {
         PickUpRow(p, 2);
         DropRow(p, 6);
       }},
      {"pick up and drop further up",
       [](ProjectData& p) {
         PickUpRow(p, 7);
         DropRow(p, 2);
       }},
      {"pick up alone", [](ProjectData& p) { PickUpRow(p, 5); }},
      {"split", [](ProjectData& p) { SplitTask(p, 3); }},
      {"insert a precedent row", [](ProjectData& p) { InsertPrecedentRowAbove(p, 5); }},
      {"set row type", [](ProjectData& p) { SetRowType(p, 7, 2); }},
      {"set day type", [](ProjectData& p) { SetDayType(p, 4, 1); }},
      {"edit a name", [](ProjectData& p) { ApplyCellEdit(p, 2, 1, "A new name for the second row", "2"); }},
      {"edit a duration", [](ProjectData& p) { ApplyCellEdit(p, 2, 2, "T2", "15"); }},
      {"remove links", [](ProjectData& p) { RemoveLinks(p, 5); }},
  };
  const auto start = FixturePlan();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto after = Copy(*start);
    c.edit(*after);
    // An edit that was refused would leave two equal plans and pass with an empty delta, so it is
    // stopped here.
    ASSERT_FALSE(*after == *start) << "the edit changed nothing";
    ExpectExactBothWays(*start, *after);
  }
}

TEST(PlanDeltaTest, UndoAndRedoLeaveCellsOutsideTheDeltaAlone) {
  const auto before = FixturePlan();
  auto after = Copy(*before);
  editing::InsertTask(*after, 2);
  const PlanDelta delta = PlanDelta::Between(*before, *after);

  // The calculation has rewritten a column the insert did not touch.
  after->tasks.freeFinishLimit[4] = 77;
  after->latestFinish = 2451600;
  delta.undo(*after);
  // Undo must give the old plan plus the two later values; a delta that put back whole tables
  // would lose them.
  auto expected = Copy(*before);
  expected->tasks.freeFinishLimit[4] = 77;
  expected->latestFinish = 2451600;
  EXPECT_TRUE(*after == *expected);
  delta.redo(*after);
  EXPECT_EQ(after->tasks.freeFinishLimit[4], 77);
  EXPECT_EQ(after->taskCount, 9);
  // The number in the default name matches the new task count of 9, not row 2.
  EXPECT_EQ(after->tasks.name[2], "UN-NAMED TASK # 9");
}

// Every field of the plan, named here independently of the delta's own list, so
// a field the delta forgets shows up as an inexact undo.
class RandomEdits {
 public:
  // A fixed seed repeats the same edits with the same standard library, so a failing round can be
  // run again.
  explicit RandomEdits(unsigned seed) : random_(seed) {}

  void EditOneField(ProjectData& p) {
    auto& t = p.tasks;
    auto& l = p.links;
    // One entry is picked per call, with equal chance. A field added to the plan needs an entry
    // here as well, or this test does not change it and cannot notice that the delta forgets it.
    const std::function<void()> edits[] = {
        [&] { Text(t.name, model::TaskNameWidth); },
        [&] { Numbers(t.duration); },
        [&] { Numbers(t.earlyStart); },
        [&] { Numbers(t.lateStart); },
        [&] { Numbers(t.earlyFinish); },
        [&] { Numbers(t.lateFinish); },
        [&] { Numbers(t.startFromFinish); },
        [&] { Numbers(t.freeFinishLimit); },
        [&] { Numbers(t.critical); },
        [&] { Text(t.costCode, model::AdminTextWidth); },
        [&] { Numbers(t.eventCost); },
        [&] { Text(t.manager, model::AdminTextWidth); },
        [&] { Text(t.eventDescription, model::AdminTextWidth); },
        [&] { Text(t.uniqueKey, model::AdminTextWidth); },
        [&] { Text(t.wbsCode, model::AdminTextWidth); },
        [&] { Text(t.notes, model::NotesWidth); },
        [&] { Numbers(t.calcOrder); },
        [&] { Numbers(t.flags); },
        [&] { Numbers(t.pertPosition); },
        [&] { Numbers(t.totalFloat); },
        [&] { Numbers(t.fixedDate); },
        [&] { Numbers(t.governingLink); },
        [&] { Numbers(t.percentComplete); },
        [&] { Numbers(t.statusNumber); },
        [&] { Numbers(t.cost); },
        [&] { Numbers(l.dependent); },
        [&] { Numbers(l.precedent); },
        [&] { Numbers(l.lagFS); },
        [&] { Numbers(l.lagSS); },
        [&] { Numbers(l.lagFF); },
        [&] { Numbers(l.linkClass); },
        [&] { Text(p.resources.name, model::ResourceNameWidth); },
        [&] { Numbers(p.resources.costPerDay); },
        [&] { Numbers(p.resources.limit); },
        [&] { Numbers(p.assignments.task); },
        [&] { Numbers(p.assignments.resource); },
        [&] { Numbers(p.assignments.amount); },
        [&] { Numbers(p.settings.fields); },
        [&] { Text(p.webPageTexts, model::WebTextWidth); },
        [&] { DayMarks(p.workingDays); },
        [&] { Scalar(p.taskCount); },
        [&] { Scalar(p.linkCount); },
        [&] { Scalar(p.resourceCount); },
        [&] { Scalar(p.assignmentCount); },
        [&] { Scalar(p.projectStart); },
        [&] { Scalar(p.today); },
        [&] { ScalarText(p.companyName, model::ProjectDetailWidth); },
        [&] { ScalarText(p.projectName, model::ProjectDetailWidth); },
        [&] { ScalarText(p.projectAuthor, model::ProjectDetailWidth); },
        [&] { ScalarText(p.projectAccount, model::ProjectDetailWidth); },
        [&] { Scalar(p.recalcNeeded); },
        [&] { p.bulkUpdate = !p.bulkUpdate; },
        [&] { Scalar(p.ganttScale); },
        [&] { Scalar(p.pertScale); },
        [&] { Scalar(p.linkSelectMask); },
        [&] { Scalar(p.linkShowMask); },
        [&] { Scalar(p.criticalThreshold); },
        [&] { Scalar(p.smallestFloat); },
        [&] { Scalar(p.earnedValue); },
        [&] { Scalar(p.totalCost); },
        [&] { p.specialLinksPresent = !p.specialLinksPresent; },
        [&] { Scalar(p.latestFinish); },
        [&] { Scalar(p.lastCalcTime); },
        [&] { Scalar(p.lastCalcSeconds); },
        [&] { Scalar(p.resourceEmphasisMode); },
        [&] { ScalarText(p.projectFileName, 300); },
        [&] { ScalarText(p.readOnlyFileName, 300); },
        [&] { Numbers(p.undoList.columns[Pick(0, model::UndoList::Columns - 1)]); },
    };
    // Pick includes both ends, hence the - 1.
    edits[Pick(0, std::size(edits) - 1)]();
  }

 private:
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // A text cut at its field's width, from empty to the longest the field holds.
  std::string AnyText(size_t width) {
    // For a width of 300 the length is 0 to 310, so 10 of the 311 lengths are too long and get
    // cut. The characters run from blank to tilde, one byte each.
    std::string text(Pick(0, static_cast<int>(width) + 10), 'x');
    for (auto& c : text) c = static_cast<char>(Pick(' ', '~'));
    return model::FitToField(text, width);
  }

  template <typename T>
  T AnyNumber() {
    // One draw in four stays between -2 and 2, which makes zeros and repeated values likely; the
    // rest span 64 bits and are narrowed to T. In an unsigned type -1 becomes the largest value.
    if (Pick(0, 3) == 0) return static_cast<T>(Pick(-2, 2));
    return static_cast<T>(std::uniform_int_distribution<int64_t>(INT64_MIN, INT64_MAX)(random_));
  }

  // One cell, a row inserted or deleted inside a range (perhaps changed as it
  // moved), several rows deleted, or some cells changed.
  template <typename Column, typename Make>
  void Cells(Column& column, Make make) {
    const int size = static_cast<int>(column.size());
    const int a = Pick(0, size - 1);
    // The range ends at most 40 cells after a and inside the column. With a equal to b the loops
    // that shift cells move nothing, and at most that one cell changes.
    const int b = Pick(a, std::min(size - 1, a + Pick(0, 40)));
    switch (Pick(0, 5)) {
      case 4:
        // Runs from the end so that a cell is read before it is overwritten; going upwards would
        // spread column[a] over the range. The old value at b is lost.
        for (int i = b; i > a; --i) column[i] = column[i - 1];
        column[a] = make();
        column[Pick(a, b)] = make();
        break;
      case 5:
        for (int removed = Pick(1, 4); removed > 0; --removed) {
          // A pass removes one cell at a random place up to b and fills b with a new value, so up
          // to four gaps close within one range.
          for (int i = Pick(a, b); i < b; ++i) column[i] = column[i + 1];
          column[b] = make();
        }
        break;
      case 0: column[a] = make(); break;
      case 1:
        for (int i = b; i > a; --i) column[i] = column[i - 1];
        column[a] = make();
        break;
      case 2:
        for (int i = a; i < b; ++i) column[i] = column[i + 1];
        column[b] = make();
        break;
      default:
        // About half the cells are redrawn, leaving unchanged cells between the changed ones.
        for (int i = a; i <= b; ++i) column[i] = Pick(0, 1) ? make() : column[i];
        break;
    }
  }

  template <typename T, size_t N>
  void Numbers(std::array<T, N>& column) {
    if (Pick(0, 3) == 0) {
      const int a = Pick(0, N - 1);
      const T step = static_cast<T>(Pick(0, 1) ? 1 : -1);
      // Moves scattered cells by the same step, much as renumbering after a row insert or delete
      // does, and runs on to the end of the column instead of stopping after 40 cells. With a = 10
      // and draws of 3, 1 and 5, cells 10, 13, 14 and 19 are the first to change.
      for (size_t i = a; i < N; i += Pick(1, 5)) column[i] = static_cast<T>(column[i] + step);
      return;
    }
    Cells(column, [&] { return AnyNumber<T>(); });
  }

  template <size_t N>
  void Text(std::array<std::string, N>& column, size_t width) {
    Cells(column, [&] { return AnyText(width); });
  }

  void DayMarks(dates::WorkingDayStore& store) {
    const int a = Pick(0, dates::WorkingDayStore::Size - 1);
    const int b = std::min(dates::WorkingDayStore::Size - 1, a + Pick(0, 30));
    for (int i = a; i <= b; ++i) store.SetMarkAt(i, static_cast<uint8_t>(Pick(0, 255)));
  }

  template <typename T>
  void Scalar(T& value) {
    value = AnyNumber<T>();
  }
  void ScalarText(std::string& text, size_t width) { text = AnyText(width); }

  std::mt19937 random_;
};

TEST(PlanDeltaTest, RandomEditsOfEveryFieldUndoAndRedoExactly) {
  RandomEdits edits(20240611);
  auto plan = FixturePlan();
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    const auto before = Copy(*plan);
    // One to four edits go into a delta, and the plan carries over from round to round. Counts
    // such as taskCount can then hold arbitrary numbers, so the delta cannot take them as loop
    // bounds.
    for (int n = 1 + round % 4; n > 0; --n) edits.EditOneField(*plan);
    ExpectExactBothWays(*before, *plan);
  }
}

TEST(PlanDeltaTest, ComposedDeltaEqualsTheDeltaOfBothEdits) {
  using namespace editing;
  struct ComposeCase {
    const char* name;
    std::function<void(ProjectData&)> first;
    std::function<void(ProjectData&)> second;
  };
  // In the second case the duration goes from 2 to 25 and back to 2, so that cell must not remain
  // in the merged delta. In the third, the insert at row 2 has moved T5 to row 6.
  const ComposeCase cases[] = {
      {"two keystrokes in one name", [](ProjectData& p) { ApplyCellEdit(p, 2, 1, "A", "2"); },
       [](ProjectData& p) { ApplyCellEdit(p, 2, 1, "AB", "2"); }},
      {"a keystroke taken back", [](ProjectData& p) { ApplyCellEdit(p, 2, 2, "T2", "25"); },
       [](ProjectData& p) { ApplyCellEdit(p, 2, 2, "T2", "2"); }},
      {"an insert, then a duration elsewhere", [](ProjectData& p) { InsertTask(p, 2); },
       [](ProjectData& p) { ApplyCellEdit(p, 6, 2, "T5", "40"); }},
      {"a split, then a delete", [](ProjectData& p) { SplitTask(p, 3); }, [](ProjectData& p) { DeleteTask(p, 1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = FixturePlan();
    auto middle = Copy(*start);
    c.first(*middle);
    auto end = Copy(*middle);
    c.second(*end);
    // Compose gets the plan after both edits as well as the two deltas in order. Equality with the
    // direct delta asks for more than a correct undo: the merged form has to be the same one
    // Between would build.
    const PlanDelta composed =
        PlanDelta::Compose(PlanDelta::Between(*start, *middle), PlanDelta::Between(*middle, *end), *end);
    EXPECT_TRUE(composed == PlanDelta::Between(*start, *end));
    ExpectExactBothWays(*start, *end);
  }
}

// The largest plan, with every text field used.
std::unique_ptr<ProjectData> FullPlan() {
  auto plan = editing::testing::MakePlan(model::MaxTasks - 1);
  for (int r = 1; r < model::MaxTasks; ++r) {
    plan->tasks.notes[r] = "Notes for task " + std::to_string(r) + ", written out at some length";
    plan->tasks.costCode[r] = "CC-" + std::to_string(r % 37);
    plan->tasks.earlyStart[r] = plan->projectStart + r / 3;
    plan->tasks.calcOrder[r] = model::MaxTasks - r;
  }
  for (int i = 1; i < model::MaxLinks; ++i) {
    // Gives 1 to MaxTasks - 2, so the dependent one row below stays within the last row.
    const int precedent = 1 + (i * 7) % (model::MaxTasks - 2);
    editing::testing::AddLink(*plan, precedent, precedent + 1);
  }
  plan->resourceCount = model::MaxResources;
  for (int r = 1; r <= model::MaxResources; ++r) plan->resources.name[r] = "Resource " + std::to_string(r);
  for (int a = 1; a < model::MaxAssignments; ++a) editing::testing::AddAssignment(*plan, 1 + a % 998, 1 + a % 499, 100);
  for (int e = 0; e < model::UndoList::Entries; ++e) editing::testing::SetUndoEntry(*plan, e, 1 + e % 998);
  return plan;
}

// Row operations near the top of a full plan renumber every reference and move
// every row; a delta that kept whole columns would be hundreds of KiB.
TEST(PlanDeltaTest, RowOperationsOnAFullPlanKeepTheDeltaSmall) {
  using namespace editing;
  const EditCase cases[] = {
      {"insert at row 1", [](ProjectData& p) { ASSERT_TRUE(InsertTask(p, 1).done); }},
      {"delete a row with links",
       [](ProjectData& p) {
         // A failed ASSERT_TRUE leaves just the lambda, and the test goes on with the plan as it
         // stands.
         ASSERT_TRUE(TaskHasLinks(p, 2));
         DeleteTask(p, 2);
       }},
      {"split", [](ProjectData& p) { ASSERT_TRUE(SplitTask(p, 2).done); }},
  };
  const auto start = FullPlan();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto before = Copy(*start);
    // Lowered before the copy is taken, so the smaller count is in both plans and not in the
    // delta.
    before->assignmentCount -= 10;  // room for the split's copies
    auto after = Copy(*before);
    c.edit(*after);
    // The limit is 65536 bytes. The exactness check below still has to pass, so a small delta
    // cannot come from dropped cells.
    EXPECT_LT(PlanDelta::Between(*before, *after).bytes(), 64u * 1024u);
    ExpectExactBothWays(*before, *after);
  }
}

}  // namespace
