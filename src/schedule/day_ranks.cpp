/*
 * Turns a calendar's marks into running counts and a list of working days, so that day arithmetic
 * becomes table lookups instead of walks. Adding or subtracting turns a day into its rank, shifts
 * the rank and turns it back into a day; counting takes the difference of two running counts. The
 * tables are kept one set per thread.
 */
#include "schedule/day_ranks.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace schedule {

const DayRanks& DayRanks::For(const dates::WorkingDayStore& store) {
  // One window thread uses the calculation; tests may run it on several.
  thread_local std::unique_ptr<DayRanks> cached;
  // A call with another calendar frees the old tables, so references from earlier calls on this
  // thread must not be used after it.
  if (!cached || !(cached->store_ == store)) {
    cached = std::make_unique<DayRanks>();
    cached->Build(store);
  }
  return *cached;
}

void DayRanks::Build(const dates::WorkingDayStore& store) {
  store_ = store;
  const int size = dates::WorkingDayStore::ConsultedCount;
  bits_.assign(size / 64 + 2, 0);
  before_.resize(size + 1);
  working_.clear();
  working_.reserve(size);
  int32_t count = 0;
  for (int i = 0; i < size; ++i) {
    before_[i] = count;
    if (store.MarkAt(i) != 0) {
      bits_[i / 64] |= uint64_t{1} << (i % 64);
      working_.push_back(i);
      ++count;
    }
  }
  before_[size] = count;
}

uint64_t DayRanks::WorkingBits(DayNumber d) const {
  if (d < Base || d > Last - 63) {
    uint64_t bits = 0;
    for (int64_t k = 0; k < 64; ++k) {
      const int64_t day = std::min<int64_t>(int64_t{d} + k, std::numeric_limits<DayNumber>::max());
      bits |= static_cast<uint64_t>(IsWorkingDay(static_cast<DayNumber>(day))) << k;
    }
    return bits;
  }
  const int i = d - Base, w = i / 64, s = i % 64;
  // A shift by 64 bits is undefined, so a day on a word boundary is read without the second word.
  return s == 0 ? bits_[w] : (bits_[w] >> s) | (bits_[w + 1] << (64 - s));
}

int64_t DayRanks::RankOfNextWorking(DayNumber d) const {
  if (d < Base) return static_cast<int64_t>(d) - Base;
  if (d > Last) return static_cast<int64_t>(before_.back()) + (static_cast<int64_t>(d) - Last - 1);
  return before_[d - Base];
}

int64_t DayRanks::RankOfPreviousWorking(DayNumber d) const {
  if (d < Base) return static_cast<int64_t>(d) - Base;
  if (d > Last) return static_cast<int64_t>(before_.back()) + (static_cast<int64_t>(d) - Last - 1);
  // Counting d itself and taking one off gives a working d its own rank and a non-working d that
  // of the working day before it.
  return static_cast<int64_t>(before_[d - Base + 1]) - 1;
}

dates::DayNumber DayRanks::DayOfRank(int64_t rank) const {
  const int64_t total = before_.back();
  if (rank < 0) return static_cast<DayNumber>(Base + rank);
  if (rank < total) return Base + working_[static_cast<size_t>(rank)];
  return static_cast<DayNumber>(Last + 1 + (rank - total));
}

dates::DayNumber DayRanks::AddWorkingDays(DayNumber d, int n, bool allDays) const {
  int64_t count = n;
  if (count < 0) {
    count = -count;
    allDays = false;
  }
  const int64_t target = static_cast<int64_t>(d) + count;
  if (allDays || target >= EndOfWalks || d < FirstWalkDay) return static_cast<DayNumber>(target);
  // With weekends off, Friday plus 1 gives Monday, and Saturday plus 0 gives Monday too.
  return DayOfRank(RankOfNextWorking(d) + count);
}

dates::DayNumber DayRanks::SubtractWorkingDays(DayNumber d, int n, bool allDays) const {
  int64_t count = n;
  if (count < 0) {
    count = -count;
    allDays = false;
  }
  const int64_t target = static_cast<int64_t>(d) - count;
  if (allDays || d >= EndOfWalks || target < FirstWalkDay) return static_cast<DayNumber>(target);
  // With weekends off, Monday minus 1 gives Friday, and Sunday minus 0 gives Friday too.
  return DayOfRank(RankOfPreviousWorking(d) - count);
}

int DayRanks::CountWorkingDays(DayNumber a, DayNumber b) const {
  // Day a counts and day b does not; a reversed range, or one reaching outside the tables, gives
  // 0.
  if (a >= b || b > Last || a < Base) return 0;
  return before_[b - Base] - before_[a - Base];
}

}  // namespace schedule
