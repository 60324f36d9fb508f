#pragma once
#include <chrono>
#include <cstdint>
#include <functional>

#include "model/project_data.h"
#include "schedule/day_ranks.h"
#include "schedule/run_index.h"

namespace schedule {

struct SweepOutcome {
  bool settled = true;
  int sweeps = 0;
  int unsettledRow = 0;  // a row still changing when the cap was reached
};

// Counts the passes of one run (the first pass is the start values) and tells a
// long run's count to whoever shows it.
class PassCounter {
 public:
  using Clock = std::chrono::steady_clock;
  PassCounter(std::function<void(int)> show, int afterPasses, int afterSeconds)
      : show_(std::move(show)), afterPasses_(afterPasses), afterSeconds_(afterSeconds) {}
  void Next() {
    ++pass_;
    if (!show_ || pass_ <= afterPasses_) return;
    if (std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - started_).count() > afterSeconds_) show_(pass_);
  }
  int Pass() const { return pass_; }

 private:
  std::function<void(int)> show_;
  int afterPasses_;
  int afterSeconds_;
  int pass_ = 1;
  Clock::time_point started_ = Clock::now();
};

// The forward sweeps: raise early dates and status numbers along the active
// links until nothing moves. Only rows whose early dates or status number
// changed since they were last processed are visited, in row order, which
// gives exactly the results of visiting every row in every sweep. The
// governing links are left to GoverningLinksFromFinalDates.
SweepOutcome ForwardSweeps(model::ProjectData& plan, const RunIndex& index, const DayRanks& days,
                           PassCounter* passes = nullptr);

// The backward sweeps: lower late dates along the precedent links.
SweepOutcome BackwardSweeps(model::ProjectData& plan, const RunIndex& index, const DayRanks& days,
                            PassCounter* passes = nullptr);

// The backward sweeps' result reached in one pass, each row after all its
// dependents. Late dates only ever fall, by rules that never lower a date
// less when their inputs are lower, so every order of applying them ends at the
// same dates; that holds while no working-day count reaches back before 1900,
// where the day operations switch to calendar days. Returns false, leaving the
// dates part-way, when the links form a circle or a count reached that far:
// the sweeps must then run instead.
bool BackwardInOneOrder(model::ProjectData& plan, const RunIndex& index, const DayRanks& days);

// A settled network needs at most one sweep more than its longest chain.
inline int SweepCap(const model::ProjectData& plan) { return plan.taskCount + 2; }

}  // namespace schedule
