/*
 * Checks the ranked calendar lookups against the store's own day-by-day walks on random calendars,
 * then checks that they follow an edit. RandomDay supplies both the days toggled in a calendar and
 * the days asked about, so questions cluster around the irregular days. The fixed seeds make a
 * failure repeatable.
 */
#include "schedule/day_ranks.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using dates::DayNumber;
using dates::WorkingDayStore;

// Days worth probing: the ends of the store, the year limits of the walks,
// ordinary days, and values no calendar holds.
DayNumber RandomDay(std::mt19937& rng) {
  const DayNumber anchors[] = {WorkingDayStore::CalendarBaseDay,
                               schedule::DayRanks::FirstWalkDay,
                               2461046,  // 2026
                               schedule::DayRanks::EndOfWalks,
                               WorkingDayStore::LastConsultedDay,
                               0,
                               -5,
                               2147483647 - 200};
  // The offset of up to 40 days puts probes on both sides of an edge, and even the largest anchor
  // plus 40 stays below 2147483647.
  const DayNumber anchor = anchors[std::uniform_int_distribution<int>(0, 7)(rng)];
  return anchor + std::uniform_int_distribution<int>(-40, 40)(rng);
}

TEST(DayRanks, AgreeWithTheDayByDayWalks) {
  std::mt19937 rng(99);
  for (int calendar = 0; calendar < 6; ++calendar) {
    WorkingDayStore store;
    if (calendar > 0) {
      for (int k = 0; k < 400; ++k) store.Toggle(RandomDay(rng));
    }
    // The first and last 30 days are all made non-working, so a walk near either end meets a long
    // run with nothing to count.
    if (calendar == 5) {  // long holidays at both ends
      for (int d = 0; d < 30; ++d) {
        store.SetWorkingDay(WorkingDayStore::CalendarBaseDay + d, false);
        store.SetWorkingDay(WorkingDayStore::LastConsultedDay - d, false);
      }
    }
    // Taken once, after the last edit; the store stays unchanged while this reference is in use.
    const auto& ranks = schedule::DayRanks::For(store);
    for (int k = 0; k < 40000; ++k) {
      const DayNumber d = RandomDay(rng);
      // One step in fifty is long. As 50 and 3 share no factor, long steps meet both values of
      // allDays: k = 50 counts working days, k = 150 all days.
      const int n = k % 50 == 0 ? std::uniform_int_distribution<int>(-3000, 3000)(rng)
                                : std::uniform_int_distribution<int>(-30, 30)(rng);
      const bool allDays = k % 3 == 0;
      ASSERT_EQ(ranks.AddWorkingDays(d, n, allDays), store.AddWorkingDays(d, n, allDays)) << d << " " << n;
      ASSERT_EQ(ranks.SubtractWorkingDays(d, n, allDays), store.SubtractWorkingDays(d, n, allDays)) << d << " " << n;
      // The end can lie up to 5 days before the start, so reversed and empty ranges are compared
      // too.
      const DayNumber e = d + std::uniform_int_distribution<int>(-5, 60)(rng);
      ASSERT_EQ(ranks.CountWorkingDays(d, e), store.CountWorkingDays(d, e)) << d << " " << e;
      ASSERT_EQ(ranks.IsWorkingDay(d), store.IsWorkingDay(d)) << d;
    }
  }
}

TEST(DayRanks, FollowAChangedCalendar) {
  WorkingDayStore store;
  const DayNumber saturday = 2461046 + 5;
  EXPECT_EQ(schedule::DayRanks::For(store).AddWorkingDays(saturday - 1, 1, false), saturday + 2);
  // Editing the same store object must change the next answer: one working day after Friday moves
  // from Monday to Saturday.
  store.SetWorkingDay(saturday, true);
  EXPECT_EQ(schedule::DayRanks::For(store).AddWorkingDays(saturday - 1, 1, false), saturday);
}

}  // namespace
