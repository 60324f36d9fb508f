/*
 * Checks how undo entries are turned into display lines, and how a task's first visible entry is
 * found. In both, the first entry with time 0 ends the visible part of the list.
 */
#include "schedule/undo_chain.h"

#include <gtest/gtest.h>

#include "schedule/task_spread.h"
#include "support/plan_builder.h"

namespace {

using namespace plans;

// Passed in as the time conversion, so the expected text does not depend on the machine's time
// zone.
std::tm Utc(std::time_t time) {
  std::tm t{};
  gmtime_r(&time, &t);
  return t;
}

TEST(UndoChainLines, UsedEntriesNewestFirstWithTodaysNames) {
  PlanBuilder b{Mon};
  const int t = b.Task(4);
  b.Resource("Crane", 10);
  b.Resource("Crew", 10);
  b.Assign(t, 1, 100);
  b.Assign(t, 2, 250);
  ASSERT_TRUE(schedule::ApplySpread(b.Plan(), t, 8, 1700000000).changed);  // Tue 14 Nov 2023 22:13:20 UTC
  b.Plan().tasks.name[t] = "Renamed";
  b.Plan().resources.name[2] = "Gang";
  // An entry after an unused one is not shown.
  b.Plan().undoList.columns[schedule::UndoTime][3] = 1700000000;

  // Slot 2 has no time, so the stamp in slot 3 stays hidden. Names are looked up by row number
  // now, while duration and amount are the saved old values; 250 reads as 2.50.
  const auto lines = schedule::UndoChainLines(b.Plan(), Utc);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].time, "Tue Nov 14 22:13:20 2023");
  EXPECT_EQ(lines[0].task, "[1] Renamed");
  EXPECT_EQ(lines[0].duration, "4");
  EXPECT_EQ(lines[0].resource, "Gang");
  EXPECT_EQ(lines[0].amount, "2.50");
  EXPECT_EQ(lines[1].resource, "Crane");
  EXPECT_EQ(lines[1].amount, "1.00");
}

TEST(FirstShownEntryOf, TheNewestShownEntryOfTheTask) {
  model::UndoList list{};
  auto& c = list.columns;
  const int tasks[] = {3, 5, 5, 3, 9};
  for (int e = 0; e < 5; ++e) {
    c[schedule::UndoTask][e] = tasks[e];
    c[schedule::UndoTime][e] = 1700000000 - e;
  }
  // Task 9 sits in slot 4, behind this end mark, so it gives -1 just like the absent task 7.
  c[schedule::UndoTime][3] = 0;  // ends what the view shows
  struct Case {
    int task, entry;
  } cases[] = {{3, 0}, {5, 1}, {9, -1}, {7, -1}};
  for (const Case& k : cases) EXPECT_EQ(schedule::FirstShownEntryOf(list, k.task), k.entry) << "task " << k.task;
}

}  // namespace
