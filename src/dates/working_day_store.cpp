/*
 * Holds a mark for each day and does working-day arithmetic on the marks. Moves forward and back
 * step day by day through IsWorkingDay(), while counting reads the marks directly and so checks
 * its range first. Packing turns the marks into bits and back.
 */
#include "dates/working_day_store.h"

namespace dates {

void WorkingDayStore::SetDefault() {
  // The array is longer than the consulted range: the last 73096 - 73064 = 32 marks stay 0 and
  // IsWorkingDay() does not read them.
  marks_.fill(0);
  for (int i = 0; i < ConsultedCount; ++i) marks_[i] = 1;
  for (std::size_t i = 0; i <= 10436; ++i) {
    marks_[7 * i] = 0;      // Sunday
    marks_[7 * i + 6] = 0;  // Saturday
  }
}

void WorkingDayStore::SetWorkingDay(DayNumber d, bool working) {
  if (InStore(d)) marks_[d - CalendarBaseDay] = working ? 1 : 0;
}

void WorkingDayStore::Toggle(DayNumber d) {
  if (InStore(d)) SetWorkingDay(d, !IsWorkingDay(d));
}

// The walks end at the first day outside the store, which always counts as
// working, so they cannot run away even on a store with no working day.
DayNumber WorkingDayStore::AddWorkingDays(DayNumber d, int n, bool allDays) const {
  // Widened before the sign is changed, since negating the lowest int would overflow.
  int64_t count = n;
  if (count < 0) {
    count = -count;
    allDays = false;
  }
  const int64_t target = static_cast<int64_t>(d) + count;
  // The INT32_MAX test must come before the cast used for the year.
  if (allDays || target > INT32_MAX || YearOfDay(static_cast<DayNumber>(target)) > 2099 || YearOfDay(d) < 1900) {
    return static_cast<DayNumber>(target);
  }
  // A start on a free day first slides forward. With default marks, Saturday plus 0 gives Monday,
  // and Friday plus 1 also gives Monday.
  DayNumber day = d;
  while (!IsWorkingDay(day)) ++day;
  while (count > 0) {
    ++day;
    if (IsWorkingDay(day)) --count;
  }
  while (!IsWorkingDay(day)) ++day;
  return day;
}

DayNumber WorkingDayStore::SubtractWorkingDays(DayNumber d, int n, bool allDays) const {
  int64_t count = n;
  if (count < 0) {
    count = -count;
    allDays = false;
  }
  const int64_t target = static_cast<int64_t>(d) - count;
  if (allDays || target < INT32_MIN || YearOfDay(d) > 2099 || YearOfDay(static_cast<DayNumber>(target)) < 1900) {
    return static_cast<DayNumber>(target);
  }
  // The mirror image: with default marks, Sunday minus 0 and Monday minus 1 both give Friday.
  DayNumber day = d;
  while (!IsWorkingDay(day)) --day;
  while (count > 0) {
    --day;
    if (IsWorkingDay(day)) --count;
  }
  while (!IsWorkingDay(day)) --day;
  return day;
}

// Counts a but not b, so Monday to the next Monday gives 5 with default marks. An empty or
// reversed range, or one reaching outside the consulted days, gives 0.
int WorkingDayStore::CountWorkingDays(DayNumber a, DayNumber b) const {
  if (a >= b || b > LastConsultedDay || a < CalendarBaseDay) return 0;
  int count = 0;
  for (DayNumber d = a; d < b; ++d) {
    if (marks_[d - CalendarBaseDay]) ++count;
  }
  return count;
}

// Lowest bit first: mark 10 becomes bit 2 of byte 1. Any non-zero mark is packed as 1.
std::array<uint8_t, WorkingDayStore::PackedSize> WorkingDayStore::Pack() const {
  std::array<uint8_t, PackedSize> packed{};
  for (int i = 0; i < Size; ++i) {
    if (marks_[i]) packed[i / 8] |= static_cast<uint8_t>(1u << (i % 8));
  }
  return packed;
}

void WorkingDayStore::Unpack(const uint8_t* packed) {
  for (int i = 0; i < Size; ++i) marks_[i] = (packed[i / 8] >> (i % 8)) & 1u;
}

}  // namespace dates
