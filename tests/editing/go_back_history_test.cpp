/*
 * Checks a history of visited rows behind a Go Back button, and a refresh that waits for a number
 * of ticks. Rows enter the history through Observe and GoBack returns to the one before. Renumber
 * has to follow an insert or delete so that entries keep pointing at the same tasks.
 */
#include "editing/go_back_history.h"

#include <gtest/gtest.h>

#include "editing/row_operations.h"
#include "plan_checks.h"

namespace editing {
namespace {

using namespace editing::testing;

TEST(GoBackHistory, VisitsThenGoBackWalksBackwards) {
  GoBackHistory history;
  EXPECT_FALSE(history.CanGoBack());
  EXPECT_EQ(history.ButtonCaption(), "Go Back");
  // The repeated 7 is stored once; 12 is the current row, so going back leads to 7.
  for (int row : {3, 7, 7, 12}) history.Observe(row);
  EXPECT_EQ(history.ButtonCaption(), "Go Back to 7");
  EXPECT_EQ(history.GoBack(20), 7);
  EXPECT_FALSE(history.Observe(7));  // the tick sees the row it was sent to
  EXPECT_EQ(history.ButtonCaption(), "Go Back to 3");
  EXPECT_EQ(history.GoBack(20), 3);
  EXPECT_FALSE(history.CanGoBack());
  EXPECT_EQ(history.GoBack(20), 0);
}

TEST(GoBackHistory, KeepsFiftyEarlierRows) {
  GoBackHistory history;
  for (int row = 1; row <= 60; ++row) history.Observe(row);
  EXPECT_EQ(history.Entry(0), 60);
  // Entry 0 is the current row, so 60 down to 10 makes 51 entries, fifty of them earlier.
  EXPECT_EQ(history.Entry(GoBackHistory::Entries - 1), 10);
  history.Clear();
  EXPECT_FALSE(history.CanGoBack());
  EXPECT_EQ(history.Entry(0), 0);
}

TEST(GoBackHistory, FollowsATaskMovedByAnInsertAndStaysInsideThePlan) {
  auto plan = MakePlan(12);
  GoBackHistory history;
  for (int row : {3, 7, 12}) history.Observe(row);
  const auto inserted = InsertTask(*plan, 5);
  ASSERT_TRUE(inserted.done);
  // Rows 7 and 12 become 8 and 13, while 3 stays.
  history.Renumber(inserted.shift);
  EXPECT_EQ(history.ButtonCaption(), "Go Back to 8");
  // After deleting the last rows an entry can lie past the plan.
  auto small = MakePlan(12);
  GoBackHistory other;
  for (int row : {12, 2}) other.Observe(row);
  const auto deleted = DeleteTask(*small, 12);
  ASSERT_TRUE(deleted.done);
  other.Renumber(deleted.shift);
  // Row 12 is gone, so the target is held to the last row, 11.
  EXPECT_EQ(other.GoBack(small->taskCount), 11);
}

TEST(DeferredRefresh, FiresAfterTheRequestedNumberOfTicks) {
  struct Case {
    int delay;
    int ticks;
  };
  // A request fires on tick 11 - delay, so a larger delay value means a shorter wait.
  for (const auto& c : {Case{0, 11}, Case{8, 3}, Case{10, 1}}) {
    DeferredRefresh refresh;
    refresh.Request(c.delay);
    int ticks = 0;
    while (!refresh.Tick() && ticks < 100) ++ticks;
    // ticks counts the calls that returned false, hence the + 1 for the one that fired; the limit
    // of 100 ends the loop if none does.
    EXPECT_EQ(ticks + 1, c.ticks) << c.delay;
    EXPECT_FALSE(refresh.Pending());
    EXPECT_FALSE(refresh.Tick());
  }
}

TEST(DeferredRefresh, CancelDropsThePendingRefreshAndANewEditRestartsIt) {
  DeferredRefresh refresh;
  refresh.Request(DeferredRefresh::NextTick);
  refresh.Cancel();
  EXPECT_FALSE(refresh.Tick());
  refresh.Request(DeferredRefresh::AfterPause);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(refresh.Tick());
  // The five ticks already passed no longer count, and ten quiet ticks start afresh.
  refresh.Request(DeferredRefresh::AfterPause);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(refresh.Tick());
  EXPECT_TRUE(refresh.Tick());
}

}  // namespace
}  // namespace editing
