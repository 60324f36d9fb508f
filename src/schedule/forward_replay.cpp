#include "schedule/forward_replay.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <vector>

#include "schedule/link_relations.h"

namespace schedule {
namespace {

using dates::DayNumber;

// A moment of the sweeps: sweep s processing row r is s * (rows + 1) + r;
// 0 means "from the start".
using Moment = int64_t;
// Real moments begin in sweep 1, so 0 is free for this. With 9 rows, sweep 2 at row 3 is 2 * 10 +
// 3 = 23.
constexpr Moment Start = 0;
constexpr Moment Never = std::numeric_limits<Moment>::max();

// The values are used as subscripts of initial_ and final_ and as one bit of the memo key, so they
// must stay 0 and 1.
enum Field { EarlyStart = 0, EarlyFinish = 1 };

class Replay {
 public:
  Replay(model::ProjectData& plan, const RunIndex& index, const DayRanks& days)
      : plan_(plan), t_(plan.tasks), links_(plan.links), index_(index), days_(days), rows_(plan.taskCount) {}

  bool Run() {
    const auto& order = index_.TopologicalOrder();
    if (static_cast<int>(order.size()) != rows_) return false;
    for (int r = 1; r <= rows_; ++r) {
      if (t_.earlyStart[r] == 0) return false;  // such a row passes nothing on until it is raised
    }
    initial_[EarlyStart].assign(t_.earlyStart.begin(), t_.earlyStart.begin() + rows_ + 1);
    initial_[EarlyFinish].assign(t_.earlyFinish.begin(), t_.earlyFinish.begin() + rows_ + 1);
    if (!FinalValues(order)) return false;
    final_[EarlyStart].assign(t_.earlyStart.begin(), t_.earlyStart.begin() + rows_ + 1);
    final_[EarlyFinish].assign(t_.earlyFinish.begin(), t_.earlyFinish.begin() + rows_ + 1);

    firstOfPair_.assign(static_cast<size_t>(std::max<int32_t>(plan_.linkCount, 0)) + 1, 0);
    for (int L = 1; L <= rows_; ++L) {
      for (auto* e = index_.DependentsBegin(L); e != index_.DependentsEnd(L); ++e) firstOfPair_[e->link] = 1;
    }
    memo_.reserve(static_cast<size_t>(rows_) * 8);
    memoLimit_ = 64 * (static_cast<size_t>(rows_) + static_cast<size_t>(std::max<int32_t>(plan_.linkCount, 0)));
    firstEntry_.assign(rows_ + 1, 0);
    for (int w = 1; w <= rows_; ++w) {
      for (auto* l = index_.PrecedentLinksBegin(w); l != index_.PrecedentLinksEnd(w); ++l) {
        const int L = l->precedent;
        if (firstEntry_[w] == 0 || L < firstEntry_[w]) firstEntry_[w] = L;
      }
    }
    if (!OneLinkPerPair()) return false;
    for (int w = 1; w <= rows_; ++w) {
      const Moment last = std::max(FirstAtLeast(w, EarlyStart, final_[EarlyStart][w]),
                                   FirstAtLeast(w, EarlyFinish, final_[EarlyFinish][w]));
      t_.governingLink[w] = last == Start ? 0 : LinkOfPair(static_cast<int>(last % (rows_ + 1)), w);
    }
    return safe_;
  }

 private:
  // A working-day walk whose end would reach 2100 is done in calendar days,
  // which can give a lower date for a higher input.
  DayNumber Add(DayNumber d, int32_t n, bool allDays) {
    // A negative n counts working days whatever allDays says, so it needs the same check.
    if ((!allDays || n < 0) && static_cast<int64_t>(d) + (n < 0 ? -static_cast<int64_t>(n) : n) >= DayRanks::EndOfWalks)
      safe_ = false;
    return days_.AddWorkingDays(d, n, allDays);
  }
  DayNumber AddLag(DayNumber d, int32_t lag) { return lag >= 0 ? Add(d, lag, true) : Add(d, -lag, false); }
  DayNumber AddDuration(DayNumber d, int task) {
    return Add(d, t_.duration[task], (t_.flags[task] & model::FlagAllDays) != 0);
  }

  bool Skipped(int w) const { return (t_.flags[w] & (model::FlagFixedFinish | model::FlagHeaderMask)) != 0; }

  bool FinalValues(const std::vector<int32_t>& order) {
    for (int L : order) {
      for (auto* e = index_.DependentsBegin(L); e != index_.DependentsEnd(L); ++e) {
        const int w = e->dependent;
        // Status numbers rise even for rows whose dates are skipped below.
        t_.statusNumber[w] = std::max(t_.statusNumber[w], t_.statusNumber[L] + 1);
        if (Skipped(w)) continue;
        const int D = e->link;
        ForEachRelation(links_, D, [&](auto from, auto to, int32_t lag) {
          auto& field = to == Side::Start ? t_.earlyStart[w] : t_.earlyFinish[w];
          field = std::max(field, AddLag(from == Side::Start ? t_.earlyStart[L] : t_.earlyFinish[L], lag));
        });
        // Has to follow the relations, since they may just have raised the start this finish is
        // measured from.
        t_.earlyFinish[w] = std::max(t_.earlyFinish[w], AddDuration(t_.earlyStart[w], w));
      }
    }
    return safe_;
  }

  // The lowest value v in [low, high] with f(v) >= goal; low when f(low) already
  // reaches it, and high + 1 when even f(high) does not.
  template <typename F>
  DayNumber LowestReaching(DayNumber low, DayNumber high, DayNumber goal, F f) {
    if (f(low) >= goal) return low;
    if (f(high) < goal) return high == std::numeric_limits<DayNumber>::max() ? high : high + 1;
    // Keeps f(low) < goal <= f(high), which needs an f that never falls. For low 10, high 20, f(v)
    // = v + 3 and goal 17 the middles are 15, 12, 13 and 14, and the result is 14.
    while (high - low > 1) {
      const DayNumber mid = low + (high - low) / 2;
      if (f(mid) >= goal) high = mid;
      else low = mid;
    }
    return high;
  }

  // When row L, processed after `reached`, first passes a value on.
  Moment NextTurn(int L, Moment reached) const {
    const int64_t width = rows_ + 1;
    if (reached == Start) return width + L;
    const int64_t sweep = reached / width;
    const int64_t row = reached % width;
    // A row still ahead in the sweep acts in it, others wait for the next. With width 10 and
    // reached 23, row 5 acts at 25 and row 2 at 32.
    return (row < L ? sweep : sweep + 1) * width + L;
  }

  // When a relation from L's field, through f, first gives at least `goal`.
  template <typename F>
  Moment ThroughLink(int L, Field field, DayNumber goal, F f) {
    const DayNumber low = initial_[field][L], high = final_[field][L];
    // L's field stays between its initial and final value, so a need above high is never met.
    const DayNumber need = LowestReaching(low, high, goal, f);
    if (need > high) return Never;
    const Moment reached = need <= low ? Start : FirstAtLeast(L, field, need);
    return reached == Never ? Never : NextTurn(L, reached);
  }

  Moment FirstAtLeast(int w, Field field, DayNumber goal) {
    if (goal <= initial_[field][w]) return Start;
    if (goal > final_[field][w]) return Never;
    const uint64_t key = (static_cast<uint64_t>(w) * 2 + field) << 32 | static_cast<uint32_t>(goal);
    if (auto it = memo_.find(key); it != memo_.end()) return it->second;
    // Many distinct goals per row mean the sweeps are the cheaper way after all.
    if (memo_.size() > memoLimit_) {
      safe_ = false;
      return Never;
    }
    Moment first = Never;
    for (auto* l = index_.PrecedentLinksBegin(w); l != index_.PrecedentLinksEnd(w); ++l) {
      if (!firstOfPair_[l->link]) continue;  // a later link of the same pair is never consulted
      const int L = l->precedent;
      const int D = l->link;
      ForEachRelation(links_, D, [&](auto from, auto to, int32_t lag) {
        if ((to == Side::Start) != (field == EarlyStart)) return;
        const Field source = from == Side::Start ? EarlyStart : EarlyFinish;
        first = std::min(first, ThroughLink(L, source, goal, [&](DayNumber v) { return AddLag(v, lag); }));
      });
    }
    if (field == EarlyFinish) {
      // Every processing of an entry applies the duration after the start.
      const DayNumber low = initial_[EarlyStart][w], high = final_[EarlyStart][w];
      const DayNumber need = LowestReaching(low, high, goal, [&](DayNumber v) { return AddDuration(v, w); });
      if (need <= high) {
        const Moment started = need <= low ? Start : FirstAtLeast(w, EarlyStart, need);
        if (started == Start) first = std::min<Moment>(first, static_cast<int64_t>(rows_ + 1) + firstEntry_[w]);
        else first = std::min(first, started);
      }
    }
    memo_.emplace(key, first);
    return first;
  }

  int LinkOfPair(int L, int w) const {
    for (auto* l = index_.PrecedentLinksBegin(w); l != index_.PrecedentLinksEnd(w); ++l) {
      if (l->precedent == L && firstOfPair_[l->link]) return l->link;
    }
    return 0;
  }

  // Moments name a row, not a link: when group links join a pair of tasks
  // beside another link, which of them raised last is left to the sweeps.
  bool OneLinkPerPair() {
    std::vector<int32_t> linkFrom(rows_ + 1, 0), seenFor(rows_ + 1, 0);
    for (int w = 1; w <= rows_; ++w) {
      for (auto* l = index_.PrecedentLinksBegin(w); l != index_.PrecedentLinksEnd(w); ++l) {
        if (!firstOfPair_[l->link]) continue;
        if (seenFor[l->precedent] == w && linkFrom[l->precedent] != l->link) return false;
        seenFor[l->precedent] = w;
        linkFrom[l->precedent] = l->link;
      }
    }
    return true;
  }

  model::ProjectData& plan_;
  model::TaskTable& t_;
  const model::LinkTable& links_;
  const RunIndex& index_;
  const DayRanks& days_;
  const int rows_;
  bool safe_ = true;
  std::vector<DayNumber> initial_[2], final_[2];
  std::vector<int32_t> firstEntry_;
  std::vector<uint8_t> firstOfPair_;
  std::unordered_map<uint64_t, Moment> memo_;
  size_t memoLimit_ = 0;
};

}  // namespace

bool ForwardInOneOrder(model::ProjectData& plan, const RunIndex& index, const DayRanks& days) {
  Replay replay(plan, index, days);
  return replay.Run();
}

}  // namespace schedule
