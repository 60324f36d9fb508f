/*
 * Small plans from the builder are changed through the assignment functions, then the tables or
 * the texts for the window are checked. An assignment joins a task row and a resource row with an
 * amount in hundredths of a unit. Rows count from 1, so a returned 0 means that there is no row to
 * work with. A refused assignment leaves the plan as it was.
 */
#include "resources/assignments.h"

#include <gtest/gtest.h>

#include "support/plan_builder.h"

namespace {

using namespace plans;

TEST(AssignResource, EachClickAddsOneUnit) {
  PlanBuilder b{Mon};
  const int t = b.Task(2);
  const int other = b.Task(3);
  const int crane = b.Resource("Crane", 100);
  const int crew = b.Resource("Crew", 10);
  // The other task's assignment takes row 1, so the first one for t lands in row 2, and clicks on
  // t must not add to row 1.
  b.Assign(other, crane, 50);
  const auto first = resources::AssignResource(b.Plan(), t, crane);
  EXPECT_EQ(first.assignment, 2);
  EXPECT_EQ(b.Plan().assignments.amount[2], 100);
  EXPECT_EQ(resources::AssignResource(b.Plan(), t, crane).assignment, 2);
  EXPECT_EQ(b.Plan().assignments.amount[2], 200);
  EXPECT_EQ(b.Plan().assignments.amount[1], 50) << "another task's assignment of the same resource";
  EXPECT_EQ(resources::AssignResource(b.Plan(), t, crew).assignment, 3);
  EXPECT_EQ(resources::AssignmentsOf(b.Plan(), t), (std::vector<int>{2, 3}));
}

TEST(AssignResource, RefusalsChangeNothing) {
  PlanBuilder b{Mon};
  const int t = b.Task(2);
  const int group = b.Header(1);
  const int r = b.Resource("Crane", 100);
  b.Resource("Crew", 100);
  // The table holds 1999; the 2000th assignment is refused, but a task that already
  // has the resource may still grow.
  for (int a = 1; a < model::MaxAssignments; ++a) b.Assign(t, 2, 100);
  // The loop used 1998 rows for resource 2, so the crane takes the last free one and fills the
  // table.
  ASSERT_EQ(resources::AssignResource(b.Plan(), t, r).assignment, model::MaxAssignments);
  // The table is already full here, yet the text is the one for headers: that refusal comes before
  // the one for a full table.
  const auto refused = resources::AssignResource(b.Plan(), group, r);
  ASSERT_TRUE(refused.refusal);
  EXPECT_EQ(refused.refusal->text, "Can't assign resources to group/headers");
  const int fresh = b.Task(1);
  const model::ProjectData before = b.Plan();
  const auto tooMany = resources::AssignResource(b.Plan(), fresh, r);
  EXPECT_EQ(tooMany.assignment, 0);
  ASSERT_TRUE(tooMany.refusal);
  EXPECT_EQ(tooMany.refusal->ShownCaption(), "Sorry");
  EXPECT_NE(tooMany.refusal->text.find("1999"), std::string::npos) << tooMany.refusal->text;
  EXPECT_TRUE(b.Plan() == before);
  EXPECT_EQ(resources::AssignResource(b.Plan(), t, r).assignment, model::MaxAssignments);
  EXPECT_EQ(b.Plan().assignmentCount, model::MaxAssignments);
  EXPECT_EQ(resources::AssignResource(b.Plan(), t, 3).assignment, 0) << "no such resource";
}

// The text is scaled to hundredths and rounded: 2.345 gives 234.5 and is stored as 235. Negative
// amounts and text that is no number become 0, and the call still reports success.
TEST(AssignmentAmount, TypedAmountsAreRounded) {
  const struct {
    const char* typed;
    int32_t amount;
    const char* shown;
  } cases[] = {{"2.345", 235, "2.35"}, {"-1", 0, "0.00"}, {"1.5", 150, "1.50"}, {"x", 0, "0.00"}};
  for (const auto& c : cases) {
    PlanBuilder b{Mon};
    const int t = b.Task(2);
    b.Resource("Crane", 3);
    const int a = b.Assign(t, 1, 100);
    ASSERT_TRUE(resources::SetAssignmentAmount(b.Plan(), a, c.typed));
    EXPECT_EQ(b.Plan().assignments.amount[a], c.amount) << c.typed;
    EXPECT_EQ(resources::AssignedLines(b.Plan(), t)[0].amount, c.shown) << c.typed;
  }
}

TEST(AssignedLines, CostsAndPlaceholders) {
  PlanBuilder b{Mon};
  const int t = b.Task(3);
  const int empty = b.Task(1);
  const int group = b.Header(1);
  b.Resource("Crane", 3);
  b.Resource("Crew", 100);
  b.Assign(t, 2, 150);
  b.Assign(t, 1, 150);
  // Lines follow the order of assignment, not that of the resources. The cost is rate times units
  // times days: 100 x 1.5 x 3 = 450 for the crew and 3 x 1.5 x 3 = 13.5 for the crane.
  const auto lines = resources::AssignedLines(b.Plan(), t);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].name, "Crew");
  EXPECT_EQ(lines[0].cost, "450");
  EXPECT_EQ(lines[1].name, "Crane");
  EXPECT_EQ(lines[1].cost, "13.5");
  EXPECT_EQ(resources::AssignedLines(b.Plan(), empty)[0].name, "NO RESOURCES ARE ASSIGNED TO THIS TASK");
  EXPECT_EQ(resources::AssignedLines(b.Plan(), group)[0].name, "GROUP/HEADER MAY NOT HAVE RESOURCES");
  EXPECT_EQ(resources::AssignedLines(b.Plan(), group)[0].assignment, 0);
}

TEST(RemoveAssignment, LaterRowsMoveUp) {
  PlanBuilder b{Mon};
  const int t = b.Task(3);
  for (int r = 1; r <= 3; ++r) b.Resource("R" + std::to_string(r), r);
  for (int r = 1; r <= 3; ++r) b.Assign(t, r, 100 * r);
  ASSERT_TRUE(resources::RemoveAssignment(b.Plan(), 1));
  EXPECT_EQ(b.Plan().assignmentCount, 2);
  EXPECT_EQ(b.Plan().assignments.resource[1], 2);
  EXPECT_EQ(b.Plan().assignments.amount[2], 300);
  // The freed row is cleared, and with two rows left row 3 can no longer be removed.
  EXPECT_EQ(b.Plan().assignments.resource[3], 0);
  EXPECT_FALSE(resources::RemoveAssignment(b.Plan(), 3));
}

TEST(AssignCaption, Cases) {
  PlanBuilder b{Mon};
  const int t = b.Task(1);
  const int group = b.Header(1);
  EXPECT_EQ(resources::AssignCaptionFor(b.Plan(), 0, t).caption, "NO RESOURCES AVAILABLE");
  b.Resource("Crane", 1);
  b.Resource("A resource with a rather long name", 1);
  EXPECT_EQ(resources::AssignCaptionFor(b.Plan(), 1, t).caption, "Add Crane to T1");
  // A name too long for the caption is replaced by general words with the task's row, while the
  // hint keeps the full names.
  const auto longOne = resources::AssignCaptionFor(b.Plan(), 2, t);
  EXPECT_EQ(longOne.caption, "Add selected resource to selected task [1]");
  EXPECT_EQ(longOne.hint, "Add A resource with a rather long name to T1");
  EXPECT_EQ(resources::AssignCaptionFor(b.Plan(), 1, group).caption, "Can't assign resources to group/headers");
}

TEST(UsersListTask, LinesPastTheListOrTheTaskTableAreIgnored) {
  PlanBuilder b{Mon};
  b.Task(1);
  b.Task(1);
  // Longer than the calculation order column: one line per assignment may exceed it.
  std::vector<int> users(model::MaxTasks + 500, 2);
  users.back() = 1;
  users[3] = 9;  // a row deleted since the list was made
  // Lines count from 0. The last index lies beyond MaxTasks and must still be found, so the limit
  // is the length of the list. Entry 3 names row 9 of a plan with two tasks and gives 0.
  const struct {
    int line, task;
  } cases[] = {{0, 2}, {-1, 0}, {3, 0}, {static_cast<int>(users.size()) - 1, 1}, {static_cast<int>(users.size()), 0}};
  for (const auto& c : cases) EXPECT_EQ(resources::UsersListTask(b.Plan(), users, c.line), c.task) << c.line;
}

}  // namespace
