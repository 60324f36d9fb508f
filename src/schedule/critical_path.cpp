#include "schedule/critical_path.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

#include "resources/money.h"
#include "resources/resource_accumulation.h"
#include "resources/resource_usage.h"
#include "schedule/day_ranks.h"
#include "schedule/day_steps.h"
#include "schedule/forward_pass.h"
#include "schedule/link_relations.h"
#include "schedule/progress.h"
#include "schedule/run_index.h"
#include "schedule/sweeps.h"

namespace schedule {
namespace {

using dates::DayNumber;
using dates::OpenDate;

// Upper bound for the search in SummariseBottomUp: it remains the result when no row qualifies,
// and a float of 32000 or more never replaces it.
constexpr int32_t SmallestFloatStart = 32000;

bool IsOrdinary(uint32_t flags) { return !model::IsHeader(flags); }

// `format` must take exactly one int; text beyond 127 characters is cut off.
std::string Printf(const char* format, int value) {
  char text[128];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The computed columns a refused run puts back, so the plan keeps its last dates.
struct ComputedColumns {
  // Copies whole columns, so it must be built before SetStartValues, which already overwrites
  // dates, costs and flags.
  explicit ComputedColumns(const model::TaskTable& t)
      : earlyStart(t.earlyStart),
        lateStart(t.lateStart),
        earlyFinish(t.earlyFinish),
        lateFinish(t.lateFinish),
        statusNumber(t.statusNumber),
        governingLink(t.governingLink),
        cost(t.cost),
        flags(t.flags) {}
  void Restore(model::TaskTable& t) const {
    t.earlyStart = earlyStart;
    t.lateStart = lateStart;
    t.earlyFinish = earlyFinish;
    t.lateFinish = lateFinish;
    t.statusNumber = statusNumber;
    t.governingLink = governingLink;
    t.cost = cost;
    t.flags = flags;
  }
  model::TaskTable::Column<DayNumber> earlyStart, lateStart, earlyFinish, lateFinish;
  model::TaskTable::Column<int32_t> statusNumber, governingLink, cost;
  model::TaskTable::Column<uint32_t> flags;
};

// Compares only the `current` row with the others, so two equal names elsewhere in the list are
// not reported. A `current` of 0 or past the usable rows gives false.
bool FindDuplicateResourceName(const model::ProjectData& plan, int current) {
  if (current < 1 || current > std::min<int32_t>(plan.resourceCount, model::MaxResources)) return false;
  for (int j = 1; j <= std::min<int32_t>(plan.resourceCount, model::MaxResources); ++j) {
    if (j != current && plan.resources.name[j] == plan.resources.name[current]) return true;
  }
  return false;
}

// Costs, emphasis and the start values of every row, before the forward sweeps.
int64_t SetStartValues(model::ProjectData& plan, const RunIndex& index, const DayRanks& days, int selectedResource) {
  // `flags` is read once per row; the emphasis bit goes straight to the column and does not affect
  // the choices below. The rules are tried in order and the first that fits ends the row: fixed
  // finish, start constraint, no precedents, then the project start as a plain default.
  auto& t = plan.tasks;
  int64_t totalCost = 0;
  for (int i = 1; i <= plan.taskCount; ++i) {
    const uint32_t flags = t.flags[i];
    if (IsOrdinary(flags)) {
      int64_t cost = t.eventCost[i];
      for (auto* a = index.AssignmentsBegin(i); a != index.AssignmentsEnd(i); ++a) {
        const int r = plan.assignments.resource[*a];
        cost = resources::AddUseCost(cost, t.duration[i], plan.assignments.amount[*a], plan.resources.costPerDay[r]);
        if ((plan.resourceEmphasisMode == 1 && r == selectedResource) || plan.resourceEmphasisMode == 2) {
          t.flags[i] |= model::FlagEmphasized;
        }
      }
      // Each row is clamped to 32 bits before it is added, while the total itself stays 64-bit.
      t.cost[i] = resources::ClampToInt32(cost);
      totalCost += t.cost[i];
    }
    t.statusNumber[i] = 0;
    t.governingLink[i] = 0;
    // A fixed finish sets both pairs of dates at once, counting the duration back from the fixed
    // date, so such a row starts with equal early and late dates.
    if (flags & model::FlagFixedFinish) {
      t.earlyFinish[i] = t.lateFinish[i] = t.fixedDate[i];
      t.earlyStart[i] = t.lateStart[i] = SubDuration(days, plan, t.fixedDate[i], i);
      continue;
    }
    if (flags & model::FlagStartNotBefore) {
      // Compared as the day the task could really start on, so that a
      // constraint on a non-working day holds from one run to the next.
      const DayNumber effective =
          (flags & model::FlagAllDays) ? t.fixedDate[i] : FirstWorkingDayFrom(days, t.fixedDate[i]);
      // The early start compared here is still the one the plan held before this run. With a fixed
      // date of 106 whose first working day is 108, an early start of 108 passes (108 >= 108),
      // where the raw 106 would fail. The raw date is what gets stored.
      if (effective >= t.earlyStart[i]) {
        t.statusNumber[i] = 1;
        t.earlyStart[i] = t.fixedDate[i];
        t.earlyFinish[i] = AddDuration(days, plan, t.earlyStart[i], i);
        continue;
      }
    }
    if (IsOrdinary(flags) && !index.HasPrecedents(i)) {
      t.statusNumber[i] = 1;
      t.earlyStart[i] = plan.projectStart;
      t.earlyFinish[i] = AddDuration(days, plan, plan.projectStart, i);
      continue;
    }
    t.earlyStart[i] = t.lateStart[i] = t.earlyFinish[i] = t.lateFinish[i] = plan.projectStart;
  }
  return totalCost;
}

// Late dates to start the backward sweeps from.
void SetLateStartValues(model::ProjectData& plan, const RunIndex& index, const DayRanks& days,
                        DayNumber projectFinish) {
  auto& t = plan.tasks;
  for (int i = 1; i <= plan.taskCount; ++i) {
    // Fixed-finish rows already have late dates from SetStartValues, and group rows get theirs in
    // SummariseBottomUp.
    if (!IsOrdinary(t.flags[i]) || (t.flags[i] & model::FlagFixedFinish)) continue;
    // Rows that end the project, or that no other row's finish depends on, are anchored to the
    // project finish. The rest start at OpenDate, to be settled by the backward pass.
    if (t.earlyFinish[i] == projectFinish || !index.HasFinishDependents(i)) {
      t.lateFinish[i] = projectFinish;
      t.lateStart[i] = SubDuration(days, plan, projectFinish, i);
    } else {
      t.lateStart[i] = t.lateFinish[i] = OpenDate;
    }
  }
}

// Working days from a to b, negative when b comes first.
int64_t SignedWorkingDays(const DayRanks& days, DayNumber a, DayNumber b) {
  return a <= b ? days.CountWorkingDays(a, b) : -static_cast<int64_t>(days.CountWorkingDays(b, a));
}

// Float of every row: dates moved off non-working days first, then the smaller of the
// start window [ES, LS) and the finish window [EF, LF). Counted in working days unless
// float counts calendar days: a finish window stretched over holidays, or by a
// finish-to-finish link that leaves the start at the project start, is tighter in
// working days than its calendar length says.
void ComputeFloat(model::ProjectData& plan, const DayRanks& days, bool floatCalendarDays) {
  auto& t = plan.tasks;
  for (int i = 1; i <= plan.taskCount; ++i) {
    const uint32_t flags = t.flags[i];
    if (IsOrdinary(flags) && !(flags & (model::FlagAllDays | model::FlagFixedFinish))) {
      while (!days.IsWorkingDay(t.earlyStart[i]) && t.earlyStart[i] < t.lateStart[i]) ++t.earlyStart[i];
      while (!days.IsWorkingDay(t.lateFinish[i]) && t.earlyFinish[i] < t.lateFinish[i]) --t.lateFinish[i];
    }
    int64_t total;
    if (!(flags & model::FlagAllDays) && !floatCalendarDays) {
      total = std::min(SignedWorkingDays(days, t.earlyStart[i], t.lateStart[i]),
                       SignedWorkingDays(days, t.earlyFinish[i], t.lateFinish[i]));
    } else {
      total = std::min<int64_t>(static_cast<int64_t>(t.lateFinish[i]) - t.earlyFinish[i],
                                static_cast<int64_t>(t.lateStart[i]) - t.earlyStart[i]);
    }
    t.startFromFinish[i] = SubDuration(days, plan, t.earlyFinish[i], i);
    t.totalFloat[i] = resources::ClampToInt32(total);
  }
}

// Running minima, maxima and cost of the rows met since the last group row that closed this level.
struct Summary {
  DayNumber minStart, minLateStart, maxFinish, maxLateFinish;
  int64_t cost;
};

// Resource use (into `usage` unless it already holds this run's figures), the
// smallest float and the group rows' summaries, bottom-up.
int32_t SummariseBottomUp(model::ProjectData& plan, const RunIndex& index, const DayRanks& days,
                          const CalculationOptions& options, resources::ResourceUsage* usage) {
  auto& t = plan.tasks;
  const Summary empty{OpenDate, OpenDate, plan.projectStart, plan.projectStart, 0};
  Summary sets[3] = {empty, empty, empty};
  int32_t smallestFloat = SmallestFloatStart;
  const resources::UsersListChoice choice{options.selectedResource, options.resourceUsersMode,
                                          options.selectedScheduleRow};
  resources::WorkingDayBits working;
  resources::ResourceUsage* accumulating = nullptr;
  if (usage) {
    for (size_t k = 0; k < working.words.size(); ++k)
      working.words[k] = days.WorkingBits(static_cast<DayNumber>(std::min<int64_t>(
          int64_t{plan.projectStart} + 64 * static_cast<int64_t>(k), std::numeric_limits<DayNumber>::max())));
    // The loop below changes a row only after accumulating it, so the rows read here are those it reads.
    usage->BeginInputs();
    resources::RecordUseInputs(plan, working, choice, *usage);
    if (!usage->InputsAsBefore()) {
      usage->Clear();
      accumulating = usage;
    }
  }
  for (int P = plan.taskCount; P >= 1; --P) {
    if (accumulating)
      resources::AccumulateTask(plan, P, index.AssignmentsBegin(P), index.AssignmentsEnd(P), working, choice,
                                *accumulating);
    const uint32_t flags = t.flags[P];
    if (IsOrdinary(flags) && !(flags & model::FlagFixedFinish) && t.totalFloat[P] >= 0 &&
        t.totalFloat[P] < smallestFloat) {
      smallestFloat = t.totalFloat[P];
    }
    const int level = model::HeaderLevel(flags);
    if (level > 0) {
      const Summary& s = sets[level - 1];
      t.earlyFinish[P] = s.maxFinish;
      t.lateFinish[P] = s.maxLateFinish;
      t.earlyStart[P] = s.minStart;
      t.lateStart[P] = s.minLateStart;
      t.cost[P] = resources::ClampToInt32(s.cost);
      for (int k = level - 1; k < 3; ++k) sets[k] = empty;
    } else {
      for (Summary& s : sets) {
        s.minStart = std::min(s.minStart, t.earlyStart[P]);
        s.minLateStart = std::min(s.minLateStart, t.lateStart[P]);
        s.maxFinish = std::max(s.maxFinish, t.earlyFinish[P]);
        s.maxLateFinish = std::max(s.maxLateFinish, t.lateFinish[P]);
        s.cost += t.cost[P];
      }
    }
  }
  if (accumulating) accumulating->Finish();
  return smallestFloat;
}

// A float equal to the threshold counts as critical. FlagNoFloat ignores the threshold: with a
// threshold of 3, a float of 2 is critical but does not get that flag.
void MarkCritical(model::ProjectData& plan) {
  auto& t = plan.tasks;
  for (int i = 1; i <= plan.taskCount; ++i) {
    if (t.totalFloat[i] > plan.criticalThreshold) {
      t.critical[i] = 0;
      t.flags[i] &= ~model::FlagCritical;
    } else {
      t.critical[i] = 1;
      t.flags[i] |= model::FlagCritical;
    }
    if (t.totalFloat[i] < 1) t.flags[i] |= model::FlagNoFloat;
    else t.flags[i] &= ~model::FlagNoFloat;
  }
}

// The latest finish of each row that delays no dependent's early dates: a
// finish-to-start relation allows up to the dependent's start less the lag, a
// finish-to-finish one up to its finish less the lag, and start-to-start none at all;
// never past the row's late finish.
void SetFreeFinishLimits(model::ProjectData& plan, const RunIndex& index, const DayRanks& days) {
  auto& t = plan.tasks;
  for (int i = 1; i <= plan.taskCount; ++i) {
    DayNumber limit = t.lateFinish[i];
    for (auto* e = index.DependentsBegin(i); e != index.DependentsEnd(i); ++e) {
      const int w = e->dependent;
      ForEachRelation(plan.links, e->link, [&](auto from, auto to, int32_t lag) {
        if (from == Side::Finish) limit = std::min(limit, days.SubLag(to == Side::Start ? t.earlyStart[w] : t.earlyFinish[w], lag));
      });
    }
    t.freeFinishLimit[i] = limit;
  }
}

CalculationResult NeverSettles(model::ProjectData& plan, const std::optional<ComputedColumns>& before, int row) {
  if (before) before->Restore(plan.tasks);
  CalculationResult result;
  result.outcome = CalculationOutcome::NeverSettles;
  result.refusal = model::Refusal{
      "The schedule cannot be calculated: the precedence links form a circle" +
          (row > 0 ? " (through or after row " + std::to_string(row) + ")" : std::string()) +
          ". Remove one of the links that close it. The times shown are those of the last calculation.",
      model::Caption::Sorry};
  result.statusText = "Calculation stopped: the precedence links form a circle";
  return result;
}

}  // namespace

int32_t CriticalThresholdFor(int critType, int32_t smallestFloat) {
  if (critType <= 0) return smallestFloat;  // item 0, or no item chosen
  if (critType == 1) return 0;
  if (critType <= 11) return critType - 1;
  // Items 2 to 11 give 1 to 10 days; from item 12 the steps are five days: 12 gives 15, 17 gives
  // 40, and higher items stay at 40.
  return 5 * std::min(critType, 17) - 45;
}

bool CalculationSkipped(const model::ProjectData& plan, const CalculationOptions& options) {
  if (plan.bulkUpdate) return true;
  // Ignores a repeat call in the second the last run ended. A run begun at 1000 that took 2
  // seconds stores 1002, so a call at 1002 with no change pending is skipped. Runs shorter than a
  // second store 0 seconds and are not held back by this test.
  if (!plan.recalcNeeded && plan.lastCalcTime == options.now && plan.lastCalcSeconds != 0) return true;
  // At least one row is guaranteed past this point, which the reads of row 1 further down rely on.
  if (plan.taskCount <= 0 || plan.taskCount > model::MaxTasks) return true;
  if (plan.taskCount == 1 && options.taskGridDisabled) return true;
  return false;
}

CalculationResult CalculateSchedule(model::ProjectData& plan, const CalculationOptions& options,
                                    resources::ResourceUsage* usage) {
  CalculationResult result;
  if (CalculationSkipped(plan, options)) return result;

  if (FindDuplicateResourceName(plan, options.selectedResource)) {
    result.outcome = CalculationOutcome::DuplicateResource;
    result.refusal = model::Refusal{"You may not have duplicate resource names.", model::Caption::InvalidAction};
    result.restoreResourceRow = options.selectedResource;
    if (options.selectedResourceNameBeforeEdit) {
      plan.resources.name[options.selectedResource] = *options.selectedResourceNameBeforeEdit;
      result.restoredResourceName = *options.selectedResourceNameBeforeEdit;
    }
    return result;
  }

  const auto started = std::chrono::steady_clock::now();
  // Kept from run to run, so that a run at steady state allocates nothing.
  thread_local RunIndex index;
  index.Build(plan);
  // Only links that form a circle refuse the run, and they leave no order of the rows.
  std::optional<ComputedColumns> before;
  if (index.TopologicalOrder().empty()) before.emplace(plan.tasks);
  const DayRanks& days = DayRanks::For(plan.workingDays);

  PassCounter passes(options.passReport.show, options.passReport.afterPasses, options.passReport.afterSeconds);
  const int64_t totalCost = SetStartValues(plan, index, days, options.selectedResource);
  SweepOutcome forward;
  auto& t = plan.tasks;
  const size_t rows = static_cast<size_t>(plan.taskCount) + 1;
  // Kept from run to run, so that a run at steady state allocates nothing.
  thread_local std::vector<DayNumber> startValues, finishValues, lateStarts, lateFinishes;
  thread_local std::vector<int32_t> statusValues;
  auto keep = [rows](auto& into, const auto& column) { into.assign(column.begin(), column.begin() + rows); };
  auto putBack = [](auto& column, const auto& from) { std::copy(from.begin(), from.end(), column.begin()); };
  keep(startValues, t.earlyStart);
  keep(finishValues, t.earlyFinish);
  keep(statusValues, t.statusNumber);
  const EarlyStartValues start{startValues.data(), finishValues.data()};
  // One pass in link order, unless the links form a circle or the dates reach
  // where the day operations change; then the sweeps, which find the circle.
  if (options.forwardMethod == ForwardMethod::Sweeps || !ForwardInOneOrder(plan, index, days, start)) {
    putBack(t.earlyStart, startValues);
    putBack(t.earlyFinish, finishValues);
    putBack(t.statusNumber, statusValues);
    forward = ForwardSweeps(plan, index, days, &passes);
    if (forward.settled) GoverningLinksFromFinalDates(plan, index, days, start);
  }
  if (!forward.settled) return NeverSettles(plan, before, forward.unsettledRow);

  DayNumber projectFinish = t.earlyFinish[1];
  for (int i = 2; i <= plan.taskCount; ++i) projectFinish = std::max(projectFinish, t.earlyFinish[i]);
  SetLateStartValues(plan, index, days, projectFinish);
  SweepOutcome backward;
  keep(lateStarts, t.lateStart);
  keep(lateFinishes, t.lateFinish);
  if (!BackwardInOneOrder(plan, index, days)) {
    putBack(t.lateStart, lateStarts);
    putBack(t.lateFinish, lateFinishes);
    backward = BackwardSweeps(plan, index, days, &passes);
    if (!backward.settled) return NeverSettles(plan, before, backward.unsettledRow);
  }

  NumberOutline(plan, options.useWbs);  // after the sweeps, so a refused run leaves the numbers too

  DayNumber latestFinish = t.lateFinish[1];
  for (int i = 2; i <= plan.taskCount; ++i) latestFinish = std::max(latestFinish, t.lateFinish[i]);
  plan.latestFinish = latestFinish;
  ComputeFloat(plan, days, options.floatCalendarDays);

  plan.smallestFloat = SummariseBottomUp(plan, index, days, options, usage);
  if (usage) resources::StoreUsersList(plan, *usage);
  plan.totalCost = resources::ClampToInt32(totalCost);
  plan.criticalThreshold = CriticalThresholdFor(options.critType, plan.smallestFloat);
  MarkCritical(plan);

  const auto elapsed = std::chrono::steady_clock::now() - started;
  plan.lastCalcSeconds = static_cast<int32_t>(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
  plan.recalcNeeded = 0;

  if (options.autoUpdateProgress) UpdateFixedFinishProgress(plan, plan.today);
  const int64_t earned = EarnedValue(plan);
  plan.earnedValue = resources::ClampToInt32(earned);
  SetFreeFinishLimits(plan, index, days);

  for (int i = 1; i <= plan.taskCount; ++i) {
    if (!model::IsHeader(t.flags[i])) continue;
    if (t.earlyStart[i] == 0 || t.earlyStart[i] == OpenDate) t.earlyStart[i] = plan.projectStart;
    if (t.lateStart[i] == 0 || t.lateStart[i] == OpenDate) t.lateStart[i] = plan.projectStart;
  }
  plan.lastCalcTime = options.now + plan.lastCalcSeconds;
  plan.resourceEmphasisMode = 0;

  result.outcome = CalculationOutcome::Calculated;
  result.statusText = Printf("Recalculated times and critical path in %d seconds.", plan.lastCalcSeconds);
  result.smallestFloatText = Printf("Smallest float last pass %d", plan.smallestFloat);
  result.smallestFloat = plan.smallestFloat;
  result.criticalThreshold = plan.criticalThreshold;
  result.projectFinish = projectFinish;
  result.latestFinish = latestFinish;
  result.totalCost = totalCost;
  result.earnedValue = earned;
  result.forwardSweeps = forward.sweeps;
  result.backwardSweeps = backward.sweeps;
  return result;
}

}  // namespace schedule
