/*
 * Resources are added, filled in, renamed, deleted and moved in their table. Other tables refer to
 * a resource by its row number, so a delete or a move also has to renumber the assignments and
 * column 1 of the undo list. Changes that must not happen are checked by comparing the whole plan
 * with a copy taken before the call.
 */
#include "resources/master_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "resources/assignments.h"

#include "support/plan_builder.h"

namespace {

using namespace plans;

// Five resources R1..R5 (cost 10 x row) and one task using each of them.
struct FiveResources {
  PlanBuilder b{Mon};
  FiveResources() {
    for (int r = 1; r <= 5; ++r) {
      b.Task(1);
      b.Resource("R" + std::to_string(r), 10 * r, r * 100);
      // Assignment r joins task r to resource r, so the assigned rows read 1 to 5 at the start,
      // and a change in that list shows how rows were renumbered.
      b.Assign(r, r, 100);
    }
  }
  model::ProjectData& p() { return b.Plan(); }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int r = 1; r <= p().resourceCount; ++r) names.push_back(p().resources.name[r]);
    return names;
  }
  std::vector<int> AssignedResources() {
    std::vector<int> rows;
    for (int a = 1; a <= p().assignmentCount; ++a) rows.push_back(p().assignments.resource[a]);
    return rows;
  }
};

TEST(AddResource, StopsSilentlyAtTheTableSize) {
  PlanBuilder b{Mon};
  for (int i = 1; i < model::MaxResources; ++i) b.Resource("R" + std::to_string(i), 0);
  EXPECT_EQ(resources::AddResource(b.Plan()), model::MaxResources);
  EXPECT_EQ(b.Plan().resources.name[model::MaxResources], resources::NewResourceName);
  const model::ProjectData before = b.Plan();
  EXPECT_EQ(resources::AddResource(b.Plan()), 0);
  EXPECT_TRUE(b.Plan() == before);
}

// The cost is read as a whole number from the start of the text: blanks are skipped, the x after
// -7 is ignored and a value too large stops at INT32_MAX. The limit is kept in hundredths and does
// not go below 0, while a cost may. In names a tab, CR or LF becomes one blank each, and 60
// characters are cut to 50.
TEST(SetResourceRow, ReadsTheThreeCells) {
  const struct {
    const char* name;
    const char* cost;
    const char* limit;
    std::string storedName;
    int32_t costPerDay, limitHundredths;
  } cases[] = {
      {"Crane", "250", "1.5", "Crane", 250, 150},
      {"Crane", "  -7x", "", "Crane", -7, 0},
      {"Crane", "abc", "-2", "Crane", 0, 0},
      {"Crane", "99999999999", "2.345", "Crane", INT32_MAX, 235},
      {"Two\tcolumns\r\nand lines", "1", "1", "Two columns  and lines", 1, 100},
      {"123456789012345678901234567890123456789012345678901234567890", "0", "0",
       "12345678901234567890123456789012345678901234567890", 0, 0},
  };
  for (const auto& c : cases) {
    PlanBuilder b{Mon};
    const int r = b.Resource("old", 0);
    resources::SetResourceRow(b.Plan(), r, c.name, c.cost, c.limit);
    EXPECT_EQ(b.Plan().resources.name[r], c.storedName) << c.name;
    EXPECT_EQ(b.Plan().resources.costPerDay[r], c.costPerDay) << c.cost;
    EXPECT_EQ(b.Plan().resources.limit[r], c.limitHundredths) << c.limit;
  }
}

TEST(CheckResourceName, BlankRunsShrinkAndBlankOrDuplicateNamesAreRefused) {
  const struct {
    const char* typed;
    std::string stored;
    const char* message;  // nullptr: accepted
  } cases[] = {
      {"Big   crane", "Big crane", nullptr},
      {"   ", "Saved", "You may not have a blank resource name."},
      {"", "Saved", "You may not have a blank resource name."},
      {"Other", "Saved", "You may not have duplicate resource names."},
      {"Other ", "Other ", nullptr},  // not the same name exactly
      {"Saved", "Saved", nullptr},
  };
  for (const auto& c : cases) {
    PlanBuilder b{Mon};
    // The typed name is already in the table when it is checked. CheckResourceName shrinks it in
    // place, or puts back its last argument when it refuses. A row is not a duplicate of itself,
    // so a name it already has is accepted.
    const int r = b.Resource(c.typed, 0);
    b.Resource("Other", 0);
    const auto refusal = resources::CheckResourceName(b.Plan(), r, "Saved");
    EXPECT_EQ(b.Plan().resources.name[r], c.stored) << c.typed;
    if (c.message) {
      ASSERT_TRUE(refusal) << c.typed;
      EXPECT_EQ(refusal->text, c.message);
      EXPECT_EQ(refusal->ShownCaption(), "INVALID ACTION");
    } else {
      EXPECT_FALSE(refusal) << c.typed;
    }
  }
}

TEST(DeleteResource, RefusedWhileInUse) {
  FiveResources f;
  const model::ProjectData before = f.p();
  EXPECT_EQ(resources::FirstTaskUsing(f.p(), 3), 3);
  EXPECT_FALSE(resources::DeleteResource(f.p(), 3));
  EXPECT_FALSE(resources::DeleteResource(f.p(), 0));
  EXPECT_FALSE(resources::DeleteResource(f.p(), 6));
  EXPECT_TRUE(f.p() == before);
}

TEST(DeleteResource, LaterResourcesAndTheirNumbersMoveUp) {
  FiveResources f;
  // A resource in use cannot be deleted. Removing assignment 2 leaves resources 1, 3, 4, 5
  // assigned, which the delete of row 2 turns into 1, 2, 3, 4.
  resources::RemoveAssignment(f.p(), 2);  // nobody uses R2 now
  f.p().undoList.columns[1][0] = 4;
  f.p().undoList.columns[1][1] = 1;
  EXPECT_EQ(resources::FirstTaskUsing(f.p(), 2), 0);
  ASSERT_TRUE(resources::DeleteResource(f.p(), 2));
  EXPECT_EQ(f.Names(), (std::vector<std::string>{"R1", "R3", "R4", "R5"}));
  EXPECT_EQ(f.p().resources.costPerDay[2], 30);
  EXPECT_EQ(f.p().resources.limit[4], 500);
  EXPECT_EQ(f.p().resources.name[5], "");
  EXPECT_EQ(f.AssignedResources(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(f.p().undoList.columns[1][0], 3);
  EXPECT_EQ(f.p().undoList.columns[1][1], 1);
  EXPECT_EQ(f.p().undoList.columns[1][2], 0);
}

// The second number is the row where the resource ends up. For 2 to 5, rows 3 to 5 each move up
// one and R2 lands in row 5, so the assigned rows 1, 2, 3, 4, 5 turn into 1, 5, 2, 3, 4.
TEST(MoveResource, GoesThroughRowZeroAndRenumbersEverything) {
  const struct {
    int from, to;
    std::vector<std::string> names;
    std::vector<int> assigned;  // resource of assignments 1..5 (one per resource, in order)
  } cases[] = {
      {2, 5, {"R1", "R3", "R4", "R5", "R2"}, {1, 5, 2, 3, 4}},
      {5, 2, {"R1", "R5", "R2", "R3", "R4"}, {1, 3, 4, 5, 2}},
      {1, 5, {"R2", "R3", "R4", "R5", "R1"}, {5, 1, 2, 3, 4}},
      {4, 3, {"R1", "R2", "R4", "R3", "R5"}, {1, 2, 4, 3, 5}},
  };
  for (const auto& c : cases) {
    FiveResources f;
    f.p().undoList.columns[1][7] = c.from;
    ASSERT_TRUE(resources::MoveResource(f.p(), c.from, c.to));
    EXPECT_EQ(f.Names(), c.names) << c.from << "->" << c.to;
    EXPECT_EQ(f.AssignedResources(), c.assigned) << c.from << "->" << c.to;
    EXPECT_EQ(f.p().resources.name[0], "R" + std::to_string(c.from)) << "row 0 holds the moved resource";
    EXPECT_EQ(f.p().resources.costPerDay[c.to], 10 * c.from);
    EXPECT_EQ(f.p().undoList.columns[1][7], c.to);
    // Renumbering has to skip 0: row 0 holds the moved resource, but an undo entry with 0 does not
    // refer to it.
    EXPECT_EQ(f.p().undoList.columns[1][8], 0) << "unused entries stay 0";
  }
}

TEST(MoveResource, NothingMovesOntoItselfOrOffTheList) {
  // The fixture has five rows, so 0 and 6 are the first numbers off either end of the list.
  for (const auto& [from, to] : std::vector<std::pair<int, int>>{{3, 3}, {0, 2}, {2, 0}, {2, 6}, {6, 1}}) {
    FiveResources f;
    const model::ProjectData before = f.p();
    EXPECT_FALSE(resources::MoveResource(f.p(), from, to)) << from << "->" << to;
    EXPECT_TRUE(f.p() == before);
  }
}

}  // namespace
