/*
 * Checks a calendar of working and non-working marks: asking about single days, moving by a number
 * of days, counting between two dates, and packing the marks into bytes. Days outside the store
 * count as working, which is also what ends a walk when no working day is left inside it.
 */
#include "dates/working_day_store.h"

#include <gtest/gtest.h>

using namespace dates;

namespace {
// Friday 10 December 2004 and the days around it.
const DayNumber kFriday = DateToDayNumber(10, 12, 2004);
const DayNumber kSaturday = kFriday + 1;
const DayNumber kMonday = kFriday + 3;
const DayNumber kTuesday = kFriday + 4;
}  // namespace

TEST(WorkingDayStoreTest, DefaultWeek) {
  const WorkingDayStore store;
  // The offsets used in these tests hold only if this day is a Friday, weekday 6.
  ASSERT_EQ(WeekdayOf(kFriday), 6);
  EXPECT_TRUE(store.IsWorkingDay(kFriday));
  EXPECT_FALSE(store.IsWorkingDay(kSaturday));
  EXPECT_FALSE(store.IsWorkingDay(kSaturday + 1));
  EXPECT_TRUE(store.IsWorkingDay(kMonday));
  // Outside the store every day counts as working.
  EXPECT_TRUE(store.IsWorkingDay(DateToDayNumber(17, 12, 1899)));  // a Sunday
  EXPECT_TRUE(store.IsWorkingDay(DateToDayNumber(9, 1, 2100)));    // a Saturday
  // The last weekend marked is 2 January 2100; Sunday 3 January 2100 stays working.
  EXPECT_FALSE(store.IsWorkingDay(DateToDayNumber(2, 1, 2100)));
  EXPECT_TRUE(store.IsWorkingDay(DateToDayNumber(3, 1, 2100)));
}

TEST(WorkingDayStoreTest, AddAndSubtract) {
  const WorkingDayStore store;
  struct Case {
    const char* what;
    DayNumber got, expected;
  };
  // A start on a non-working day first moves to a working one, forwards when adding and backwards
  // when subtracting, so Saturday + 0 is Monday and Sunday - 0 is Friday. The count -3 takes
  // Monday, Tuesday and Wednesday in spite of the true flag. Sunday 20 December 2099 first becomes
  // Monday 21; nine working days lead to Friday 1 January, Saturday 2 is marked, and Sunday 3 is
  // the tenth.
  const Case cases[] = {
      {"Friday + 1 working day", store.AddWorkingDays(kFriday, 1, false), kMonday},
      {"Saturday + 0 working days", store.AddWorkingDays(kSaturday, 0, false), kMonday},
      {"Friday + 1 calendar day", store.AddWorkingDays(kFriday, 1, true), kSaturday},
      {"negative count means working days", store.AddWorkingDays(kFriday, -3, true), kFriday + 5},
      {"Monday - 1 working day", store.SubtractWorkingDays(kMonday, 1, false), kFriday},
      {"Tuesday - 1 working day", store.SubtractWorkingDays(kTuesday, 1, false), kMonday},
      {"Monday - 1 calendar day", store.SubtractWorkingDays(kMonday, 1, true), kMonday - 1},
      {"Sunday - 0 working days", store.SubtractWorkingDays(kSaturday + 1, 0, false), kFriday},
      {"20 Dec 2099 + 10 counts working days", store.AddWorkingDays(DateToDayNumber(20, 12, 2099), 10, false),
       DateToDayNumber(3, 1, 2100)},
      {"25 Dec 2099 + 10 counts calendar days", store.AddWorkingDays(DateToDayNumber(25, 12, 2099), 10, false),
       DateToDayNumber(4, 1, 2100)},
      {"from before 1900 counts calendar days", store.AddWorkingDays(DateToDayNumber(30, 12, 1899), 10, false),
       DateToDayNumber(9, 1, 1900)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.got, c.expected);
  }
}

TEST(WorkingDayStoreTest, WalksStopAtTheEndsOfAStoreWithoutWorkingDays) {
  WorkingDayStore store;
  // A mark of 0 means not working. The start then moves to the first day past the end, and the one
  // day asked for gives + 2; going back gives - 2 in the same way.
  for (int i = 0; i < WorkingDayStore::Size; ++i) store.SetMarkAt(i, 0);
  // Every walk reaches a day outside the store, which counts as working: no hang.
  EXPECT_EQ(store.AddWorkingDays(DateToDayNumber(1, 6, 2000), 1, false), WorkingDayStore::LastConsultedDay + 2);
  EXPECT_EQ(store.SubtractWorkingDays(DateToDayNumber(1, 6, 2000), 1, false), WorkingDayStore::CalendarBaseDay - 2);
}

// One end of the span is left out, so Friday to Monday is 1 and Monday to the same Monday is 0.
// Reversed spans and spans with an end outside the store give 0 too, although IsWorkingDay is true
// out there.
TEST(WorkingDayStoreTest, CountWorkingDays) {
  const WorkingDayStore store;
  EXPECT_EQ(store.CountWorkingDays(kMonday, kMonday + 7), 5);
  EXPECT_EQ(store.CountWorkingDays(kMonday, kMonday), 0);
  EXPECT_EQ(store.CountWorkingDays(kMonday + 7, kMonday), 0);
  EXPECT_EQ(store.CountWorkingDays(kFriday, kMonday), 1);
  EXPECT_EQ(store.CountWorkingDays(WorkingDayStore::CalendarBaseDay - 1, kMonday), 0);
  EXPECT_EQ(store.CountWorkingDays(kMonday, WorkingDayStore::LastConsultedDay + 1), 0);
}

TEST(WorkingDayStoreTest, PackAndUnpackReproduceEveryMark) {
  WorkingDayStore store;
  // Saturday becomes working and Monday non-working, so an untouched default store could not pass
  // as the unpacked one.
  store.Toggle(kSaturday);
  store.Toggle(kMonday);
  store.SetMarkAt(WorkingDayStore::Size - 1, 1);  // the carried-through tail survives too
  const auto packed = store.Pack();
  // At eight marks a byte, 9137 bytes have room for 73096 marks.
  ASSERT_EQ(packed.size(), 9137u);
  WorkingDayStore other;
  other.Unpack(packed.data());
  EXPECT_EQ(other, store);
  EXPECT_TRUE(other.IsWorkingDay(kSaturday));
  EXPECT_FALSE(other.IsWorkingDay(kMonday));
  // Bit b of byte k is index 8k+b: index 0 (a Sunday) is clear, index 1 (a Monday) set.
  EXPECT_EQ(WorkingDayStore().Pack()[0] & 0x03, 0x02);
}
