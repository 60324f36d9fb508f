/*
 * Checks the panel that helps place a new row: it lists possible precedents, keeps one start-after
 * link in step with the choice made, and names the neighbouring rows. The list leaves out groups,
 * the row itself, its present precedents and the rows that follow it, so that a choice does not
 * close a circle. The link is addressed by its two rows and not by its index, which other commands
 * may shift.
 */
#include "editing/insert_assist.h"

#include <gtest/gtest.h>

#include "model/task_flags.h"
#include "support/plan_builder.h"

namespace {

using plans::AddLink;
using plans::AddTask;

// Rows: 1 A, 2 Group (header), 3 B, 4 new row, 5 C; C follows the new row.
std::unique_ptr<model::ProjectData> PlanWithNewRow() {
  auto plan = std::make_unique<model::ProjectData>();
  plan->taskCount = 0;
  AddTask(*plan, "A", 1);
  AddTask(*plan, "Group", 0, model::FlagHeader1);
  AddTask(*plan, "B", 2);
  AddTask(*plan, "UN-NAMED TASK # 4", 0);
  AddTask(*plan, "C", 3);
  AddLink(*plan, 4, 5);
  return plan;
}

std::vector<int> Rows(const editing::InsertPrecedentChoices& choices) {
  std::vector<int> rows;
  for (const auto& item : choices.items) rows.push_back(item.row);
  return rows;
}

TEST(InsertPanelPrecedents, OffersNeitherTheRowItselfNorGroupsNorItsPrecedentsNorWhatFollowsIt) {
  auto plan = PlanWithNewRow();
  auto choices = editing::InsertPanelPrecedents(*plan, 4);
  // Row 2 is the group, 4 the row itself, and 5 follows it. The preselected value below is an
  // index into items, so 1 stands for row 3.
  EXPECT_EQ(Rows(choices), (std::vector<int>{1, 3}));
  EXPECT_EQ(choices.items[1].text, "3 B");
  EXPECT_EQ(choices.preselected, 1);  // the last one above the new row

  // The function returns a refusal, so false means that the link was made. Row 3 is now a
  // precedent and drops out of the list.
  ASSERT_FALSE(editing::AddStartAfterLink(*plan, 4, 3));
  choices = editing::InsertPanelPrecedents(*plan, 4);
  EXPECT_EQ(Rows(choices), (std::vector<int>{1}));

  // A circle through a switched-off class is still a circle.
  plan->links.linkClass[1] = 0x02;
  // Link 1 is 4>5; its class 0x02 shares no bit with the mask 0x01, yet row 5 stays out.
  plan->linkSelectMask = 0x01;
  EXPECT_EQ(Rows(editing::InsertPanelPrecedents(*plan, 4)), (std::vector<int>{1}));
}

TEST(InsertPanelPrecedents, NothingAboveTheFirstRowIsPreselected) {
  auto plan = PlanWithNewRow();
  EXPECT_EQ(editing::InsertPanelPrecedents(*plan, 1).preselected, -1);
}

TEST(StartAfterLink, TickUntickAndRepointActOnlyOnThePanelsOwnLink) {
  auto plan = PlanWithNewRow();
  // Entry 1 is the plan's own 4>5, so the panel's link takes entry 2 and the one appended later
  // entry 3.
  ASSERT_FALSE(editing::AddStartAfterLink(*plan, 4, 1));
  EXPECT_EQ(plan->linkCount, 2);
  EXPECT_EQ(plan->links.lagFS[2], 0);
  EXPECT_EQ(plan->links.lagSS[2], model::LagUnused);
  EXPECT_EQ(plan->links.linkClass[2], 1u);
  // Another command appends a link while the panel is open.
  AddLink(*plan, 3, 5);

  EXPECT_TRUE(editing::RepointStartAfterLink(*plan, 4, 1, 3));
  EXPECT_EQ(plan->links.precedent[2], 3);
  EXPECT_EQ(plan->links.precedent[3], 3);  // the other link is untouched
  EXPECT_EQ(plan->links.dependent[3], 5);

  // Removing entry 2 moves 3>5 up from entry 3. The second removal finds no link from 3 to 4 and
  // must not take 3>5 instead, although it has the same precedent.
  EXPECT_TRUE(editing::RemoveStartAfterLink(*plan, 4, 3));
  EXPECT_EQ(plan->linkCount, 2);
  EXPECT_EQ(plan->links.dependent[2], 5);  // the appended link stays, moved up
  EXPECT_FALSE(editing::RemoveStartAfterLink(*plan, 4, 3));
  EXPECT_EQ(plan->linkCount, 2);
}

TEST(StartAfterLink, AFullLinkTableIsRefused) {
  auto plan = PlanWithNewRow();
  // Only the count is raised, so the refusal has to come from linkCount and not from the entries.
  plan->linkCount = model::MaxLinks;
  const auto refusal = editing::AddStartAfterLink(*plan, 4, 1);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(plan->linkCount, model::MaxLinks);
}

TEST(LocationReference, NamesTheNeighbourOrTheLimit) {
  auto plan = PlanWithNewRow();
  // The flag true asks for the row above and false for the row below.
  EXPECT_EQ(editing::LocationReference(*plan, 4, true), "[3] B");
  EXPECT_EQ(editing::LocationReference(*plan, 4, false), "[5] C");
  EXPECT_EQ(editing::LocationReference(*plan, 1, true), editing::LimitOfRangeText);
  EXPECT_EQ(editing::LocationReference(*plan, 5, false), editing::LimitOfRangeText);
}

}  // namespace
