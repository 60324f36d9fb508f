/*
 * Moves early dates forward and late dates backward along a plan's links until no rule changes
 * them. Both sweep functions hand a per-row step to one driver, which keeps two sets of waiting
 * rows, this sweep's and the next one's, and ends when the next set is empty. The steps write
 * straight into the plan's task arrays, so a row reads what earlier rows of the same sweep have
 * just written. Start values must be in place beforehand, since the steps only raise or lower what
 * they find. BackwardInOneOrder applies the backward rules in a single pass and reports whether
 * its result may be used.
 */
#include "schedule/sweeps.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "schedule/day_ranks.h"
#include "schedule/day_steps.h"
#include "schedule/link_relations.h"

namespace schedule {
namespace {

// Rows waiting to be processed, found in row order.
class RowSet {
 public:
  // One bit per row, 64 rows to a word, with room for row `rows` itself: 128 rows give 128 / 64 +
  // 2 = 4 words, and row 128 is bit 0 of word 2.
  explicit RowSet(int rows) : words_(rows / 64 + 2, 0) {}
  void Add(int row) { words_[row >> 6] |= uint64_t{1} << (row & 63); }
  void AddAll(int rows) {
    for (int r = 1; r <= rows; ++r) Add(r);
  }
  // Removes and returns the first row at or after `from`, or -1.
  int TakeFrom(int from) {
    size_t w = static_cast<size_t>(from) >> 6;
    if (w >= words_.size()) return -1;
    // Masks out rows before `from` without removing them: from 70 looks in word 1 and ignores bits
    // 0 to 5, which are rows 64 to 69.
    uint64_t bits = words_[w] & (~uint64_t{0} << (from & 63));
    while (bits == 0) {
      if (++w == words_.size()) return -1;
      bits = words_[w];
    }
    const int row = static_cast<int>(w * 64) + std::countr_zero(bits);
    words_[w] &= ~(uint64_t{1} << (row & 63));
    return row;
  }
  int First() const {
    for (size_t w = 0; w < words_.size(); ++w) {
      if (words_[w]) return static_cast<int>(w * 64) + std::countr_zero(words_[w]);
    }
    return -1;
  }
  bool Empty() const { return First() < 0; }

 private:
  std::vector<uint64_t> words_;
};

// Runs sweeps over the marked rows: `process(row, mark)` calls mark(r) for
// every row it changed; a changed row after the current one is processed in
// this same sweep, one at or before it in the next.
template <typename Process>
SweepOutcome RunSweeps(const model::ProjectData& plan, Process process, PassCounter* passes) {
  SweepOutcome outcome;
  RowSet now(plan.taskCount + 1), next(plan.taskCount + 1);
  now.AddAll(plan.taskCount);
  const int cap = SweepCap(plan);
  while (!now.Empty()) {
    // Ten tasks allow 12 sweeps. If rows still wait after those, the count becomes 13 and the run
    // gives up, leaving the dates as the twelfth sweep left them.
    if (++outcome.sweeps > cap) {
      outcome.settled = false;
      outcome.unsettledRow = now.First();
      return outcome;
    }
    if (passes) passes->Next();
    int current = 0;
    auto mark = [&](int row) {
      // While row 5 is processed, marking row 8 adds it to this sweep, and marking row 5 or 3 adds
      // it to the next. Marking a waiting row again sets the same bit, so it is still processed
      // once.
      if (row > current) now.Add(row);
      else next.Add(row);
    };
    for (int row = now.TakeFrom(1); row >= 0; row = now.TakeFrom(row + 1)) {
      current = row;
      process(row, mark);
    }
    // Every row of `now` has been taken out by this point, so after the swap `next` starts empty.
    std::swap(now, next);
  }
  return outcome;
}

}  // namespace

SweepOutcome ForwardSweeps(model::ProjectData& plan, const RunIndex& index, const DayRanks& days,
                           PassCounter* passes) {
  auto& t = plan.tasks;
  const auto& links = plan.links;
  return RunSweeps(
      plan,
      [&](int L, auto&& mark) {
        // A row with early start 0 passes on neither dates nor a status number. If a link raises
        // it later, it is marked and gets its turn then.
        if (t.earlyStart[L] == 0) return;
        for (auto* e = index.DependentsBegin(L); e != index.DependentsEnd(L); ++e) {
          const int w = e->dependent;
          bool changed = false;
          // Numbers grow along a chain: after a row with 4, a dependent holds at least 5. This
          // comes before the flag test, so rows whose dates are left alone are numbered too.
          if (t.statusNumber[L] + 1 > t.statusNumber[w]) {
            t.statusNumber[w] = t.statusNumber[L] + 1;
            changed = true;
          }
          if ((t.flags[w] & (model::FlagFixedFinish | model::FlagHeaderMask)) == 0) {
            const int D = e->link;
            bool raised = false;
            auto raise = [&](dates::DayNumber& field, dates::DayNumber v) {
              if (v > field) field = v, raised = true;
            };
            ForEachRelation(links, D, [&](auto from, auto to, int32_t lag) {
              // For a relation from Finish to Start, L's early finish moved by the lag becomes the
              // least early start of w.
              const auto v = days.AddLag(from == Side::Start ? t.earlyStart[L] : t.earlyFinish[L], lag);
              raise(to == Side::Start ? t.earlyStart[w] : t.earlyFinish[w], v);
            });
            // Maxima in any order give the same finish, as long as the duration follows the start.
            raise(t.earlyFinish[w], AddDuration(days, plan, t.earlyStart[w], w));
            changed |= raised;
          }
          if (changed) mark(w);
        }
      },
      passes);
}

SweepOutcome BackwardSweeps(model::ProjectData& plan, const RunIndex& index, const DayRanks& days,
                            PassCounter* passes) {
  auto& t = plan.tasks;
  const auto& links = plan.links;
  return RunSweeps(
      plan,
      [&](int j, auto&& mark) {
        // An open late finish sets no limit for the precedents. Once a dependent lowers it, the
        // row is marked and processed again.
        if (t.lateFinish[j] >= dates::OpenDate) return;
        const auto own = SubDuration(days, plan, t.lateFinish[j], j);
        // Must come before the links are read, because a relation that ends at j's start uses this
        // value. Row j needs no mark, as its precedents are handled right below.
        if (own < t.lateStart[j]) t.lateStart[j] = own;
        for (auto* d = index.PrecedentLinksBegin(j); d != index.PrecedentLinksEnd(j); ++d) {
          const int D = d->link;
          const int P = d->precedent;
          if (t.flags[P] & model::FlagFixedFinish) continue;
          bool lowered = false;
          auto lower = [&](dates::DayNumber& field, dates::DayNumber v) {
            if (v < field) field = v, lowered = true;
          };
          ForEachRelation(links, D, [&](auto from, auto to, int32_t lag) {
            const auto v = days.SubLag(to == Side::Start ? t.lateStart[j] : t.lateFinish[j], lag);
            lower(from == Side::Start ? t.lateStart[P] : t.lateFinish[P], v);
          });
          lower(t.lateStart[P], SubDuration(days, plan, t.lateFinish[P], P));
          // Precedents usually stand above j and so wait for the next sweep. In a chain of rows 1,
          // 2, 3, a limit on row 3 reaches row 2 in the first sweep and row 1 in the second.
          if (lowered) mark(P);
        }
      },
      passes);
}

bool BackwardInOneOrder(model::ProjectData& plan, const RunIndex& index, const DayRanks& days) {
  const auto& order = index.TopologicalOrder();
  if (static_cast<int>(order.size()) != plan.taskCount) return false;
  auto& t = plan.tasks;
  const auto& links = plan.links;
  bool safe = true;
  // A working-day count that would end before 1900 is done in calendar days.
  auto sub = [&](dates::DayNumber d, int32_t n, bool allDays) {
    // Widened before the sign is changed, because the lowest 32-bit number has no positive
    // counterpart in 32 bits.
    const int64_t count = n < 0 ? -static_cast<int64_t>(n) : n;
    if ((!allDays || n < 0) && d < DayRanks::EndOfWalks && d - count < DayRanks::FirstWalkDay) safe = false;
    return days.SubtractWorkingDays(d, n, allDays);
  };
  // The sign of a lag picks the kind of day: 4 goes back 4 calendar days, -4 goes back 4 working
  // days.
  auto subLag = [&](dates::DayNumber d, int32_t lag) { return lag >= 0 ? sub(d, lag, true) : sub(d, -lag, false); };
  auto subDuration = [&](dates::DayNumber d, int task) {
    return sub(d, t.duration[task], (t.flags[task] & model::FlagAllDays) != 0);
  };
  // Going through the order from its end, a row is reached after all its dependents, so its late
  // finish is final and no row needs a second visit.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const int j = *it;
    if (t.lateFinish[j] >= dates::OpenDate) continue;
    const auto own = subDuration(t.lateFinish[j], j);
    if (own < t.lateStart[j]) t.lateStart[j] = own;
    for (auto* d = index.PrecedentLinksBegin(j); d != index.PrecedentLinksEnd(j); ++d) {
      const int D = d->link;
      const int P = d->precedent;
      if (t.flags[P] & model::FlagFixedFinish) continue;
      ForEachRelation(links, D, [&](auto from, auto to, int32_t lag) {
        auto& field = from == Side::Start ? t.lateStart[P] : t.lateFinish[P];
        field = std::min(field, subLag(to == Side::Start ? t.lateStart[j] : t.lateFinish[j], lag));
      });
      t.lateStart[P] = std::min(t.lateStart[P], subDuration(t.lateFinish[P], P));
    }
  }
  return safe;
}

}  // namespace schedule
