#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "dates/working_day_store.h"

namespace schedule {

// The working-day store's day operations in constant time, giving exactly the
// results of WorkingDayStore's day-by-day walks. Working days are numbered in
// order (their rank); days outside the store count as working, so ranks carry
// on below and above it. Built once per calendar and reused while it is unchanged.
class DayRanks {
 public:
  using DayNumber = dates::DayNumber;

  // The tables for this calendar, rebuilt only when the calendar changed.
  static const DayRanks& For(const dates::WorkingDayStore& store);

  bool IsWorkingDay(DayNumber d) const {
    if (d < Base || d > Last) return true;
    const auto i = static_cast<size_t>(d - Base);
    return (bits_[i / 64] >> (i % 64) & 1) != 0;
  }
  DayNumber AddWorkingDays(DayNumber d, int n, bool allDays) const;
  DayNumber SubtractWorkingDays(DayNumber d, int n, bool allDays) const;
  int CountWorkingDays(DayNumber a, DayNumber b) const;
  // Days d .. d + 63 that are working days, day d in the lowest bit.
  uint64_t WorkingBits(DayNumber d) const;

  // Lag and duration forms used by the sweeps.
  DayNumber AddLag(DayNumber d, int32_t lag) const {
    return lag >= 0 ? AddWorkingDays(d, lag, true) : AddWorkingDays(d, -lag, false);
  }
  DayNumber SubLag(DayNumber d, int32_t lag) const {
    return lag >= 0 ? SubtractWorkingDays(d, lag, true) : SubtractWorkingDays(d, -lag, false);
  }

  // The first day of 1900 and of 2100: walks happen only between them.
  static constexpr DayNumber FirstWalkDay = 2415021;
  static constexpr DayNumber EndOfWalks = 2488070;

 private:
  static constexpr DayNumber Base = dates::WorkingDayStore::CalendarBaseDay;
  static constexpr DayNumber Last = dates::WorkingDayStore::LastConsultedDay;

  void Build(const dates::WorkingDayStore& store);
  int64_t RankOfNextWorking(DayNumber d) const;      // first working day on or after d
  int64_t RankOfPreviousWorking(DayNumber d) const;  // last working day on or before d
  DayNumber DayOfRank(int64_t rank) const;

  dates::WorkingDayStore store_;  // the calendar these tables were built from
  std::vector<uint64_t> bits_;    // one bit a day, set for a working day, and a word more
  std::vector<int32_t> before_;   // working days in the store before each index (size + 1 entries)
  std::vector<int32_t> working_;  // store index of each working day, by rank
};

}  // namespace schedule
