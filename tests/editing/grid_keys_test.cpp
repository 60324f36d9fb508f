/*
 * Checks the keys that add or remove grid rows, in two stages. DecideGridKey turns a key, its
 * modifiers and the cursor position into an action without needing a plan; InsertRowByKey and
 * AppendRowByKey then change the plan and may link the new row to its neighbours. Those links are
 * the delicate part: they must skip headers, must not close a circle and must fit the link table.
 * A refused call has to leave the plan exactly as it was.
 */
#include "editing/grid_keys.h"

#include <gtest/gtest.h>

#include "plan_checks.h"

namespace editing {
namespace {

using namespace editing::testing;
using A = GridKeyAction;

// Links are numbered from 1 to linkCount, and the texts come out in that order, so the tests also
// fix the order in which new links are added.
std::vector<std::string> Links(const model::ProjectData& plan) {
  std::vector<std::string> out;
  for (int i = 1; i <= plan.linkCount; ++i) out.push_back(LinkText(plan, i));
  return out;
}

TEST(DecideGridKey, KeyTable) {
  struct Case {
    const char* what;
    GridKeyState state;
    GridKeyAction action;
    bool consumed, askLastRow, linkBelow, linkAbove;
  };
  // Builds a state in a grid of 10 rows, so row 10 in the table below is the last one and row 3
  // lies in the middle.
  auto S = [](GridKey key, bool shift, bool alt, bool ctrl, int row, int col, bool assist) {
    return GridKeyState{key, shift, alt, ctrl, row, col, 10, assist};
  };
  // With assistance on, a plain Insert, Down or Return opens the panel, but Shift or Alt with
  // Insert, or Alt with Down, still adds the row directly because the key already says how to link
  // it. Shift with Down on the last row also skips the last-row question. A key that is not
  // consumed is left for the grid's ordinary handling.
  const Case cases[] = {
      {"tab in duration", S(GridKey::Tab, false, false, false, 3, 2, false), A::None, false, false, false, false},
      {"tab in name", S(GridKey::Tab, false, false, false, 3, 1, false), A::None, false, false, false, false},
      {"shift tab", S(GridKey::Tab, true, false, false, 3, 2, false), A::None, false, false, false, false},
      {"insert", S(GridKey::Insert, false, false, false, 3, 1, false), A::InsertRow, true, false, false, false},
      {"shift insert", S(GridKey::Insert, true, false, false, 3, 1, false), A::InsertRow, true, false, true, false},
      {"alt insert", S(GridKey::Insert, false, true, false, 3, 1, false), A::InsertRow, true, false, false, true},
      {"insert assisted", S(GridKey::Insert, false, false, false, 3, 1, true), A::OpenInsertPanelSmall, true, false,
       false, false},
      {"shift insert assisted", S(GridKey::Insert, true, false, false, 3, 1, true), A::InsertRow, true, false, true,
       false},
      {"delete", S(GridKey::Delete, false, false, false, 3, 1, false), A::None, false, false, false, false},
      {"ctrl delete", S(GridKey::Delete, false, false, true, 3, 1, false), A::DeleteRow, true, false, false, false},
      {"down mid", S(GridKey::Down, false, false, false, 3, 1, false), A::None, false, false, false, false},
      {"down last", S(GridKey::Down, false, false, false, 10, 1, false), A::AppendRow, true, true, false, false},
      {"shift down last", S(GridKey::Down, true, false, false, 10, 1, false), A::AppendRow, true, false, false, true},
      {"alt down last", S(GridKey::Down, false, true, false, 10, 1, false), A::AppendRow, true, true, false, true},
      {"down last assisted", S(GridKey::Down, false, false, false, 10, 1, true), A::OpenInsertPanelBelow, true, true,
       false, false},
      {"alt down last assisted", S(GridKey::Down, false, true, false, 10, 1, true), A::AppendRow, true, true, false,
       true},
      {"return mid", S(GridKey::Return, false, false, false, 3, 1, false), A::None, false, false, false, false},
      {"return last", S(GridKey::Return, false, false, false, 10, 2, false), A::AppendRow, true, false, false, false},
      {"return last assisted", S(GridKey::Return, false, false, false, 10, 1, true), A::OpenInsertPanelBelow, true,
       false, false, false},
      {"shift return last", S(GridKey::Return, true, false, false, 10, 1, false), A::None, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto d = DecideGridKey(c.state);
    EXPECT_EQ(d.action, c.action);
    EXPECT_EQ(d.consumed, c.consumed);
    EXPECT_EQ(d.askLastRow, c.askLastRow);
    EXPECT_EQ(d.linkBelow, c.linkBelow);
    EXPECT_EQ(d.linkAbove, c.linkAbove);
  }
}

TEST(InsertRowByKey, ShiftAndAltJoinTheNewRowIntoAChain) {
  auto plan = MakePlan(6);
  AddLink(*plan, 4, 5);
  // The old row 5 moves down to 6, so its link 4>5 becomes 4>6. The new row 5 is then linked to
  // the row below and after that from the row above, which makes 4>5 link number 3.
  const auto outcome = InsertRowByKey(*plan, 5, true, true);
  ASSERT_TRUE(outcome.done);
  EXPECT_EQ(outcome.refreshDelay, 10);
  EXPECT_EQ(Links(*plan), (std::vector<std::string>{"4>6", "5>6", "4>5"}));
  // The new link is a plain finish to start of class 1. The other two lags must be marked unused,
  // since 0 would be a real lag.
  EXPECT_EQ(plan->links.lagFS[3], 0);
  EXPECT_EQ(plan->links.lagSS[3], model::LagUnused);
  EXPECT_EQ(plan->links.lagFF[3], model::LagUnused);
  EXPECT_EQ(plan->links.linkClass[3], 1u);
}

TEST(InsertRowByKey, AltLinkThatWouldCloseACircleIsLeftOut) {
  auto plan = MakePlan(6);
  // After the insertion this link reads 6>4. With 5>6 added, a link 4>5 would close the circle 4,
  // 5, 6, 4, so it is dropped while the row and the other link stay.
  AddLink(*plan, 5, 4);
  ASSERT_TRUE(InsertRowByKey(*plan, 5, true, true).done);
  EXPECT_EQ(Links(*plan), (std::vector<std::string>{"6>4", "5>6"}));
}

TEST(InsertRowByKey, HeadersGetNoLinksAndRowOneHasNoRowAbove) {
  auto plan = MakePlan(3);
  plan->tasks.flags[2] = model::FlagHeader1;
  // The header moves from row 2 to row 3, directly below the new row, so the link asked for has no
  // task to join.
  ASSERT_TRUE(InsertRowByKey(*plan, 2, true, false).done);
  EXPECT_EQ(plan->linkCount, 0);
  ASSERT_TRUE(InsertRowByKey(*plan, 4, false, true).done);  // above row 4 lies the header
  EXPECT_EQ(plan->linkCount, 0);
  const auto outcome = InsertRowByKey(*plan, 1, false, true);
  ASSERT_TRUE(outcome.done);
  // No row lies above row 1, so no link is made and no refresh delay is given either.
  EXPECT_FALSE(outcome.refreshDelay);
  EXPECT_EQ(plan->linkCount, 0);
}

TEST(InsertRowByKey, FullLinkTableRefusesBeforeInserting) {
  auto plan = MakePlan(3);
  // The helper lets the same link be repeated, which is a quick way to fill the table.
  for (int i = 0; i < model::MaxLinks; ++i) AddLink(*plan, 1, 3);
  auto before = std::make_unique<model::ProjectData>(*plan);
  const auto outcome = InsertRowByKey(*plan, 2, true, false);
  EXPECT_FALSE(outcome.done);
  ASSERT_TRUE(outcome.refusal);
  // The room for links must be checked before the row goes in. Otherwise a refusal would leave a
  // new row behind without the link that was asked for.
  ExpectSamePlan(*plan, *before);
  EXPECT_FALSE(AppendRowByKey(*plan, true).done);
  ExpectSamePlan(*plan, *before);
  // A plain insert needs no link room.
  EXPECT_TRUE(InsertRowByKey(*plan, 2, false, false).done);
}

TEST(AppendRowByKey, LinksThePreviousLastRowUnlessItIsAHeader) {
  auto plan = MakePlan(2);
  ASSERT_TRUE(AppendRowByKey(*plan, true).done);
  EXPECT_EQ(Links(*plan), (std::vector<std::string>{"2>3"}));
  ASSERT_TRUE(AppendRowByKey(*plan, false).done);
  EXPECT_EQ(plan->linkCount, 1);
  // Row 4 is the last row at this point. Once it is a header, the next append still adds row 5 but
  // makes no link from it.
  plan->tasks.flags[4] = model::FlagHeader1;
  ASSERT_TRUE(AppendRowByKey(*plan, true).done);
  EXPECT_EQ(plan->linkCount, 1);
  EXPECT_EQ(plan->taskCount, 5);
}

TEST(AppendRowByKey, FullTaskTableRefusesUnchanged) {
  auto plan = MakePlan(model::MaxTasks);
  auto before = std::make_unique<model::ProjectData>(*plan);
  const auto outcome = AppendRowByKey(*plan, true);
  EXPECT_FALSE(outcome.done);
  ASSERT_TRUE(outcome.refusal);
  // The task table is full here, not the link table, and the request to link must not leave a
  // trace either.
  ExpectSamePlan(*plan, *before);
}

}  // namespace
}  // namespace editing
