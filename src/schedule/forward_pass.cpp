#include "schedule/forward_pass.h"

#include <algorithm>

#include "schedule/link_relations.h"

namespace schedule {
namespace {

using dates::DayNumber;

// Raises one row's early dates from its precedents' dates, link by link in the
// sweeps' order, and names the last link that raised them. With `final` the
// precedents' dates are final and the row's own are only read.
class RowRaise {
 public:
  RowRaise(model::ProjectData& plan, const RunIndex& index, const DayRanks& days)
      : t_(plan.tasks), links_(plan.links), index_(index), days_(days) {}

  bool Safe() const { return safe_; }

  // Returns the governing link; writes the dates and status number unless `readOnly`.
  template <bool ReadOnly>
  int Raise(int w, DayNumber startValue, DayNumber finishValue) {
    DayNumber start = startValue, finish = finishValue;
    int32_t status = t_.statusNumber[w];
    int governing = 0;
    const bool skipped = (t_.flags[w] & (model::FlagFixedFinish | model::FlagHeaderMask)) != 0;
    bool startMoved = true;  // the duration can raise the finish only after the start moved (or at first)
    for (auto* e = index_.SweepPrecedentsBegin(w); e != index_.SweepPrecedentsEnd(w); ++e) {
      const int L = e->precedent;
      if (t_.earlyStart[L] == 0) continue;  // such a row passes nothing on
      status = std::max(status, t_.statusNumber[L] + 1);
      if (skipped) continue;
      bool raised = false;
      auto raise = [&](DayNumber& field, DayNumber v) {
        if (v > field) field = v, raised = true;
      };
      ForEachRelation(links_, e->link, [&](auto from, auto to, int32_t lag) {
        const DayNumber v = AddLag(from == Side::Start ? t_.earlyStart[L] : t_.earlyFinish[L], lag);
        if (to == Side::Start) startMoved |= v > start;
        raise(to == Side::Start ? start : finish, v);
      });
      if (startMoved) raise(finish, AddDuration(start, w));
      startMoved = false;
      if (raised) governing = e->link;
    }
    if constexpr (!ReadOnly) {
      t_.statusNumber[w] = status;
      t_.earlyStart[w] = start;
      t_.earlyFinish[w] = finish;
    }
    return governing;
  }

 private:
  // A working-day walk whose end would reach 2100 is done in calendar days,
  // which can give a lower date for a higher input.
  DayNumber Add(DayNumber d, int32_t n, bool allDays) {
    if ((!allDays || n < 0) && static_cast<int64_t>(d) + (n < 0 ? -static_cast<int64_t>(n) : n) >= DayRanks::EndOfWalks)
      safe_ = false;
    return days_.AddWorkingDays(d, n, allDays);
  }
  DayNumber AddLag(DayNumber d, int32_t lag) { return lag >= 0 ? Add(d, lag, true) : Add(d, -lag, false); }
  DayNumber AddDuration(DayNumber d, int task) {
    return Add(d, t_.duration[task], (t_.flags[task] & model::FlagAllDays) != 0);
  }

  model::TaskTable& t_;
  const model::LinkTable& links_;
  const RunIndex& index_;
  const DayRanks& days_;
  bool safe_ = true;
};

}  // namespace

bool ForwardInOneOrder(model::ProjectData& plan, const RunIndex& index, const DayRanks& days,
                       const EarlyStartValues& start) {
  const auto& order = index.TopologicalOrder();
  if (static_cast<int>(order.size()) != plan.taskCount) return false;
  RowRaise rows(plan, index, days);
  auto& t = plan.tasks;
  for (int w : order) t.governingLink[w] = rows.Raise<false>(w, start.earlyStart[w], start.earlyFinish[w]);
  return rows.Safe();
}

void GoverningLinksFromFinalDates(model::ProjectData& plan, const RunIndex& index, const DayRanks& days,
                                  const EarlyStartValues& start) {
  RowRaise rows(plan, index, days);
  auto& t = plan.tasks;
  for (int w = 1; w <= plan.taskCount; ++w)
    t.governingLink[w] = rows.Raise<true>(w, start.earlyStart[w], start.earlyFinish[w]);
}

}  // namespace schedule
