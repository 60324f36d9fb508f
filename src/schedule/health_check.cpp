/*
 * Measures an already calculated plan against a set of limits and returns the verdicts as a list
 * of HealthCheck records in a fixed order. The check functions gather a count and the rows to
 * name, then pass both to Judge, which derives the value and the pass flag; the two baseline
 * indices overwrite those two afterwards. The caller's plan is only read: the critical path test
 * changes and recalculates a copy. Early dates, float and resource use must therefore come from a
 * finished calculation of the same plan. Thresholds are set, read and listed by name through one
 * shared table of member pointers.
 */
#include "schedule/health_check.h"

#include <algorithm>
#include <memory>

#include "model/link_queries.h"
#include "resources/resource_usage.h"
#include "schedule/day_ranks.h"
#include "schedule/run_index.h"

namespace schedule {
namespace {

using dates::DayNumber;

// Pairs a threshold's outside name with a pointer to its member, so one loop can read or write
// whichever field matches.
struct ThresholdField {
  const char* name;
  double HealthThresholds::*field;
};

// A threshold left out of this table cannot be set, read or listed by name, and the table's order
// is the order HealthThresholdNames returns. Some entries are parameters, not limits:
// "high-float-days" decides which tasks count as high, "high-float" what percent of them is
// tolerated.
constexpr ThresholdField ThresholdFields[] = {
    {"missing-logic", &HealthThresholds::missingLogic},
    {"leads", &HealthThresholds::leads},
    {"lags", &HealthThresholds::lags},
    {"finish-to-start", &HealthThresholds::finishToStart},
    {"hard-constraints", &HealthThresholds::hardConstraints},
    {"high-float", &HealthThresholds::highFloat},
    {"high-float-days", &HealthThresholds::highFloatDays},
    {"negative-float", &HealthThresholds::negativeFloat},
    {"high-duration", &HealthThresholds::highDuration},
    {"high-duration-days", &HealthThresholds::highDurationDays},
    {"invalid-dates", &HealthThresholds::invalidDates},
    {"no-resources", &HealthThresholds::noResources},
    {"over-limit-days", &HealthThresholds::overLimitDays},
    {"group-links", &HealthThresholds::groupLinks},
    {"critical-path-days", &HealthThresholds::criticalPathDays},
    {"execution-index", &HealthThresholds::executionIndex},
    {"critical-path-length", &HealthThresholds::criticalPathLength},
};

bool Ordinary(const model::ProjectData& plan, int row) { return !model::IsHeader(plan.tasks.flags[row]); }

// Rows are numbered from 1 and come out ascending. MissingLogic relies on that to take the front
// and back as the first and last task, and 0 stays free to mean "no row".
std::vector<int> OrdinaryTasks(const model::ProjectData& plan) {
  std::vector<int> rows;
  for (int i = 1; i <= plan.taskCount; ++i) {
    if (Ordinary(plan, i)) rows.push_back(i);
  }
  return rows;
}

// The active links between real rows, in link order.
std::vector<int> ActiveLinks(const model::ProjectData& plan) {
  std::vector<int> out;
  const auto& l = plan.links;
  for (int D = 1; D <= plan.linkCount; ++D) {
    // Both ends are range-checked because callers use them as row numbers, as GroupLinks does when
    // it looks up flags.
    if (l.precedent[D] < 1 || l.precedent[D] > plan.taskCount || l.dependent[D] < 1 ||
        l.dependent[D] > plan.taskCount || !model::LinkIsActive(l.linkClass[D], plan.linkSelectMask)) {
      continue;
    }
    out.push_back(D);
  }
  return out;
}

// Leaves count, base, value and passed at their defaults. Since passed starts as true, a check
// that skips Judge would report success.
HealthCheck Make(const char* name, const char* title, Comparison comparison, double threshold) {
  HealthCheck c;
  c.name = name;
  c.title = title;
  c.comparison = comparison;
  c.threshold = threshold;
  return c;
}

// Sets count, value and pass: a percent of `base` when the threshold is one, else the count.
void Judge(HealthCheck& c, std::vector<int> tasks, int count, int base, bool percent) {
  // Several links or days can name the same row, so the list is made unique while `count` is left
  // alone: two lagged links into row 7 give count 2 and tasks {7}.
  std::sort(tasks.begin(), tasks.end());
  tasks.erase(std::unique(tasks.begin(), tasks.end()), tasks.end());
  c.tasks = std::move(tasks);
  c.count = count;
  c.base = base;
  // 100.0 keeps the division in floating point: 1 of 40 is 2.5, not 2. An empty base gives 0
  // instead of a division by zero.
  c.value = percent ? (base > 0 ? 100.0 * count / base : 0) : count;
  switch (c.comparison) {
    // LessThan is strict: 2 of 40 tasks is 5 percent and fails a limit of 5. A percent with
    // nothing to measure passes whatever the limit; without that clause its value of 0 would fail
    // an AtLeast limit of 90.
    case Comparison::LessThan: c.passed = c.value < c.threshold || (percent && base == 0); break;
    case Comparison::AtMost: c.passed = c.value <= c.threshold; break;
    case Comparison::AtLeast: c.passed = c.value >= c.threshold || (percent && base == 0); break;
  }
}

// Ordinary tasks that pass `test`, as a percent of all of them.
template <typename Test>
HealthCheck TaskShare(const model::ProjectData& plan, const char* name, const char* title, double threshold,
                      Test test) {
  // The callback receives a row number. The note is left empty for the caller to fill in on the
  // returned check.
  HealthCheck c = Make(name, title, Comparison::LessThan, threshold);
  const auto rows = OrdinaryTasks(plan);
  std::vector<int> found;
  for (int i : rows) {
    if (test(i)) found.push_back(i);
  }
  Judge(c, found, static_cast<int>(found.size()), static_cast<int>(rows.size()), true);
  return c;
}

HealthCheck MissingLogic(const model::ProjectData& plan, double threshold) {
  const auto rows = OrdinaryTasks(plan);
  // A network has to begin and end somewhere, so two rows are excused, chosen by row order and not
  // by date. Without ordinary rows both are 0, and the test below is not called.
  const int first = rows.empty() ? 0 : rows.front();
  const int last = rows.empty() ? 0 : rows.back();
  // The links as the calculation reads them: a link on a group row ties each of its tasks.
  RunIndex index;
  index.Build(plan);
  HealthCheck c = TaskShare(plan, "missing-logic", "Missing logic", threshold, [&](int i) {
    const bool dependents = index.DependentsBegin(i) != index.DependentsEnd(i);
    // The first row is excused only from having a precedent, the last only from having a
    // dependent. Three tasks without links are thus all found, while a plan of one task finds
    // none.
    return (!index.HasPrecedents(i) && i != first) || (!dependents && i != last);
  });
  c.note =
      "tasks without a precedent or without a dependent (links on their group rows count); the first and "
      "last task excepted";
  return c;
}

HealthCheck Leads(const model::ProjectData& plan, double threshold) {
  HealthCheck c = Make("leads", "Leads", Comparison::AtMost, threshold);
  // The count is fixed at 0, so only a negative threshold can fail this check. The base just
  // reports how many active links there are; with `percent` false it does not enter the value.
  Judge(c, {}, 0, static_cast<int>(ActiveLinks(plan).size()), false);
  c.note =
      "a lag in these plans always holds the dependent back: a negative value counts working days, "
      "so no link can start a task before its precedent allows";
  return c;
}

HealthCheck Lags(const model::ProjectData& plan, double threshold) {
  HealthCheck c = Make("lags", "Lags", Comparison::LessThan, threshold);
  const auto links = ActiveLinks(plan);
  std::vector<int> tasks;
  int count = 0;
  for (int D : links) {
    const auto& l = plan.links;
    bool lagged = false;
    // LagInUse tells a relation that is absent from one with a lag of 0. A link with two lagged
    // relations still counts once, because the base is links.
    for (int32_t lag : {l.lagFS[D], l.lagSS[D], l.lagFF[D]}) lagged = lagged || (model::LagInUse(lag) && lag != 0);
    if (lagged) {
      ++count;
      tasks.push_back(l.dependent[D]);
    }
  }
  Judge(c, tasks, count, static_cast<int>(links.size()), true);
  c.note = "links with a lag other than 0";
  return c;
}

HealthCheck FinishToStart(const model::ProjectData& plan, double threshold) {
  HealthCheck c = Make("finish-to-start", "Relation types", Comparison::AtLeast, threshold);
  int relations = 0, finishToStart = 0;
  std::vector<int> tasks;
  const auto& l = plan.links;
  for (int D : ActiveLinks(plan)) {
    // Counts relations, not links: a link with both a finish-to-start and a start-to-start lag in
    // use adds 2 to the total and 1 to the share. Nine plain finish-to-start links plus that one
    // give 10 of 11, about 90.9 percent.
    if (model::LagInUse(l.lagFS[D])) ++relations, ++finishToStart;
    const int others = model::LagInUse(l.lagSS[D]) + model::LagInUse(l.lagFF[D]);
    relations += others;
    if (others) tasks.push_back(l.dependent[D]);
  }
  Judge(c, tasks, finishToStart, relations, true);
  c.note = "finish-to-start relations among all relations in use; the tasks named have others";
  return c;
}

HealthCheck InvalidDates(const model::ProjectData& plan, double threshold) {
  HealthCheck c = Make("invalid-dates", "Invalid dates", Comparison::AtMost, threshold);
  const auto& t = plan.tasks;
  std::vector<int> found;
  for (int i : OrdinaryTasks(plan)) {
    const int percent = t.percentComplete[i];
    const bool notStartedInThePast = percent <= 0 && t.earlyStart[i] < plan.today;
    // An early finish is the first day after the work, so `<=` means the last day of work is
    // already past. With today at 100, a task finishing at 100 with 80 percent done is found,
    // while one finishing at 101 still has today to work. The duration test keeps milestones out
    // of this case.
    const bool unfinishedInThePast = percent < 100 && t.earlyFinish[i] <= plan.today && t.duration[i] > 0;
    const bool progressInTheFuture = percent > 0 && t.earlyStart[i] >= plan.today;
    if (notStartedInThePast || unfinishedInThePast || progressInTheFuture) found.push_back(i);
  }
  Judge(c, found, static_cast<int>(found.size()), 0, false);
  c.note = "work not done that the dates put before \"Today\", or progress on a task that starts after it";
  return c;
}

HealthCheck NoResources(const model::ProjectData& plan, double threshold) {
  HealthCheck c = Make("no-resources", "Tasks without resources", Comparison::AtMost, threshold);
  std::vector<int> found;
  if (plan.resourceCount > 0) {
    // One slot more than there are tasks, since rows count from 1. Assignments pointing outside
    // the table are skipped so that they cannot write past it.
    std::vector<bool> assigned(plan.taskCount + 1);
    for (int a = 1; a <= plan.assignmentCount; ++a) {
      const int task = plan.assignments.task[a];
      if (task >= 1 && task <= plan.taskCount) assigned[task] = true;
    }
    for (int i : OrdinaryTasks(plan)) {
      if (!assigned[i] && plan.tasks.duration[i] > 0) found.push_back(i);
    }
    c.note = "tasks with work and no resource, in a plan that has resources";
  } else {
    c.note = "the plan has no resources";
  }
  Judge(c, found, static_cast<int>(found.size()), 0, false);
  return c;
}

HealthCheck OverLimitDays(const model::ProjectData& plan, const resources::ResourceUsage& usage, double threshold) {
  HealthCheck c = Make("over-limit-days", "Over-limit resource days", Comparison::AtMost, threshold);
  int count = 0;
  std::vector<int> tasks;
  // Resource rows also count from 1, so the highest one the usage table can hold is ResourceRows -
  // 1.
  const int resources = std::min<int>(plan.resourceCount, resources::ResourceUsage::ResourceRows - 1);
  for (int r = 1; r <= resources; ++r) {
    const int32_t limit = plan.resources.limit[r];
    // A resource with a limit of 0 is left out altogether, and the second test spares the day loop
    // for resources that stay within their limit.
    if (limit == 0 || !usage.ResourceOverLimit(r)) continue;
    for (int d = 0; d < resources::ResourceUsage::Days; ++d) {
      if (usage.Use(r, d) <= limit) continue;
      ++count;
      const DayNumber day = plan.projectStart + d;
      // Names the tasks that use this resource on this day. The early finish is exclusive: a task
      // from day 10 to 12 is named for 10 and 11. The same task is pushed once per day, and Judge
      // drops the repeats.
      for (int a = 1; a <= plan.assignmentCount; ++a) {
        const int task = plan.assignments.task[a];
        if (plan.assignments.resource[a] != r || task < 1 || task > plan.taskCount) continue;
        if (plan.tasks.earlyStart[task] <= day && day < plan.tasks.earlyFinish[task]) tasks.push_back(task);
      }
    }
  }
  Judge(c, tasks, count, 0, false);
  c.note = "days on which a resource is used beyond its limit, counted once for each resource";
  return c;
}

HealthCheck GroupLinks(const model::ProjectData& plan, double threshold) {
  HealthCheck c = Make("group-links", "Links on group rows", Comparison::AtMost, threshold);
  int count = 0;
  std::vector<int> tasks;
  for (int D : ActiveLinks(plan)) {
    const int p = plan.links.precedent[D], d = plan.links.dependent[D];
    if (Ordinary(plan, p) && Ordinary(plan, d)) continue;
    ++count;
    // Both ends are named, so the list can hold ordinary tasks beside the group rows, while the
    // link itself counts once.
    tasks.push_back(p);
    tasks.push_back(d);
  }
  Judge(c, tasks, count, 0, false);
  c.note = "links to or from a group row";
  return c;
}

// A critical task near the start: the earliest of those with the least float.
int TaskToLengthen(const model::ProjectData& plan) {
  const auto& t = plan.tasks;
  int chosen = 0;
  for (int i : OrdinaryTasks(plan)) {
    // Tasks with a fixed finish are not candidates, so a plan made up only of them returns 0, as
    // an empty one does.
    if (t.flags[i] & model::FlagFixedFinish) continue;
    // `!chosen` takes the first candidate. Both comparisons are strict, so a full tie in float and
    // early start keeps the lower row.
    if (!chosen || t.totalFloat[i] < t.totalFloat[chosen] ||
        (t.totalFloat[i] == t.totalFloat[chosen] && t.earlyStart[i] < t.earlyStart[chosen])) {
      chosen = i;
    }
  }
  return chosen;
}

// Lengthens a critical task of a copy: in a sound network the finish moves by as much.
HealthCheck CriticalPathTest(const model::ProjectData& plan, const CalculationOptions& options, double days) {
  // `days` is how far to lengthen the task, not a limit. The threshold is 0 and the value is 0 or
  // 1, so one mismatch fails the check.
  HealthCheck c = Make("critical-path", "Critical path test", Comparison::AtMost, 0);
  const auto& t = plan.tasks;
  DayNumber finish = 0;
  for (int i : OrdinaryTasks(plan)) finish = std::max(finish, t.earlyFinish[i]);
  const int chosen = TaskToLengthen(plan);
  if (!chosen) {
    c.note = "no task to lengthen";
    Judge(c, {}, 0, 0, false);
    return c;
  }
  // The trial edits and recalculates this copy, which leaves the dates the other checks read as
  // they were.
  auto copy = std::make_unique<model::ProjectData>(plan);
  const int extra = static_cast<int>(days);
  copy->tasks.duration[chosen] += extra;
  copy->recalcNeeded = 1;
  // Keeps the caller's remaining options so the two finishes are comparable, but clears the pass
  // report and turns off automatic progress updates for the trial.
  CalculationOptions quiet = options;
  quiet.passReport = {};
  quiet.autoUpdateProgress = false;
  const auto result = CalculateSchedule(*copy, quiet);
  DayNumber moved = 0;
  for (int i : OrdinaryTasks(*copy)) moved = std::max(moved, copy->tasks.earlyFinish[i]);
  const DayRanks& ranks = DayRanks::For(plan.workingDays);
  const bool allDays = (t.flags[chosen] & model::FlagAllDays) != 0;
  // Movement is signed, and CountWorkingDays gets the earlier day first, hence the swapped
  // arguments and the minus sign when the finish moves back. A later finish is measured in the
  // unit the task's duration uses: calendar days with FlagAllDays, otherwise working days.
  const int64_t movedBy = moved < finish ? -static_cast<int64_t>(ranks.CountWorkingDays(moved, finish))
                          : allDays      ? moved - finish
                                         : ranks.CountWorkingDays(finish, moved);
  // With 600 extra days, a finish that moves by 600 leaves 0 and passes; one that moves by 580
  // leaves 20 and fails. Moving too far gives a negative remainder and fails as well. A
  // calculation that did not complete counts as no movement at all.
  const int64_t shortBy = result.Calculated() ? extra - movedBy : extra;
  c.note = "row " + std::to_string(chosen) + " lengthened by " + std::to_string(extra) +
           (allDays ? " calendar" : " working") + " days moved the project finish by " +
           std::to_string(result.Calculated() ? movedBy : 0);
  Judge(c, {chosen}, shortBy == 0 ? 0 : 1, 0, false);
  return c;
}

// Tasks finished against tasks the baseline had finished by "Today".
HealthCheck ExecutionIndex(const model::ProjectData& plan, double threshold) {
  HealthCheck c = Make("execution-index", "Baseline execution index", Comparison::AtLeast, threshold);
  const auto& t = plan.tasks;
  int due = 0, done = 0;
  std::vector<int> late;
  for (int i : OrdinaryTasks(plan)) {
    // Tasks without a baseline count on neither side of the ratio.
    if (!t.HasBaseline(i)) continue;
    const bool finished = t.percentComplete[i] >= 100;
    // Counted whether or not the task was due yet, so the index can exceed 1: with 10 due, 8 of
    // them done and 3 others finished early, it is 11 / 10 = 1.1. The check then passes and still
    // names the 2 late tasks.
    if (finished) ++done;
    if (t.baselineFinish[i] <= plan.today) {
      ++due;
      if (!finished) late.push_back(i);
    }
  }
  Judge(c, late, done, due, false);
  // Judge stored the plain count as the value, so the ratio and its verdict must be set after that
  // call. With nothing due the index is 1 and the check passes.
  c.value = due > 0 ? static_cast<double>(done) / due : 1;
  c.passed = due == 0 || c.value >= threshold;
  c.note = due > 0
               ? "tasks finished against tasks the baseline finished by \"Today\"; the tasks named are due and not done"
               : "the baseline has no task due by \"Today\"";
  return c;
}

// (critical path length + the finish's float against the baseline) / critical path length,
// the length counted in working days from "Today" to the project finish.
HealthCheck CriticalPathLengthIndex(const model::ProjectData& plan, double threshold) {
  HealthCheck c = Make("critical-path-length", "Critical path length index", Comparison::AtLeast, threshold);
  const auto& t = plan.tasks;
  DayNumber finish = 0, baselineFinish = 0;
  for (int i : OrdinaryTasks(plan)) {
    finish = std::max(finish, t.earlyFinish[i]);
    if (t.HasBaseline(i)) baselineFinish = std::max(baselineFinish, t.baselineFinish[i]);
  }
  const DayRanks& days = DayRanks::For(plan.workingDays);
  // Signed distance in working days: negative when `b` lies before `a`.
  auto between = [&](DayNumber a, DayNumber b) {
    return a <= b ? days.CountWorkingDays(a, b) : -days.CountWorkingDays(b, a);
  };
  // Counts from the project start when that is still ahead, so a plan that has not begun is
  // measured over its whole length.
  const int length = between(std::max(plan.today, plan.projectStart), finish);
  const int slack = between(finish, baselineFinish);
  Judge(c, {}, slack, length, false);
  // Replaces the value Judge derived from `slack`. A length of 100 with a finish 10 working days
  // after the baseline gives (100 - 10) / 100 = 0.9, which fails at 0.95; 4 days late gives 0.96
  // and passes.
  c.value = length > 0 ? static_cast<double>(length + slack) / length : 1;
  c.passed = length <= 0 || c.value >= threshold;
  c.note = "working days to the project finish " + std::to_string(length) + ", finish against the baseline " +
           std::to_string(-slack) + (length > 0 ? "" : "; nothing left to finish");
  return c;
}

}  // namespace

const char* ComparisonSymbol(Comparison comparison) {
  switch (comparison) {
    case Comparison::LessThan: return "<";
    case Comparison::AtMost: return "<=";
    case Comparison::AtLeast: return ">=";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

bool SetHealthThreshold(HealthThresholds& thresholds, const std::string& name, double value) {
  for (const auto& f : ThresholdFields) {
    // The match is exact, including case, and the value is stored without a range check.
    if (name == f.name) {
      thresholds.*f.field = value;
      return true;
    }
  }
  return false;
}

std::optional<double> GetHealthThreshold(const HealthThresholds& thresholds, const std::string& name) {
  for (const auto& f : ThresholdFields) {
    if (name == f.name) return thresholds.*f.field;
  }
  // An empty result keeps an unknown name apart from a threshold that is 0.
  return std::nullopt;
}

std::vector<std::string> HealthThresholdNames() {
  std::vector<std::string> names;
  for (const auto& f : ThresholdFields) names.emplace_back(f.name);
  return names;
}

std::vector<HealthCheck> CheckScheduleHealth(const model::ProjectData& plan, const resources::ResourceUsage& usage,
                                             const CalculationOptions& options, const HealthThresholds& limits) {
  const auto& t = plan.tasks;
  std::vector<HealthCheck> checks;
  checks.push_back(MissingLogic(plan, limits.missingLogic));
  checks.push_back(Leads(plan, limits.leads));
  checks.push_back(Lags(plan, limits.lags));
  checks.push_back(FinishToStart(plan, limits.finishToStart));
  checks.push_back(TaskShare(plan, "hard-constraints", "Hard constraints", limits.hardConstraints,
                             [&](int i) { return (t.flags[i] & model::FlagFixedFinish) != 0; }));
  checks.back().note = "tasks with a \"Fixed Finish\"";
  // The test is strict: with a limit of 44, a float of 44 is not high and 45 is. The note shows
  // the limit cut to whole days, so 44.5 reads as 44.
  checks.push_back(TaskShare(plan, "high-float", "High float", limits.highFloat,
                             [&](int i) { return t.totalFloat[i] > limits.highFloatDays; }));
  checks.back().note = "tasks with float over " + std::to_string(static_cast<int>(limits.highFloatDays)) + " days";
  {
    // Written out instead of using TaskShare because this limit is a number of tasks, not a
    // percent of them.
    HealthCheck c = Make("negative-float", "Negative float", Comparison::AtMost, limits.negativeFloat);
    std::vector<int> found;
    for (int i : OrdinaryTasks(plan)) {
      if (t.totalFloat[i] < 0) found.push_back(i);
    }
    Judge(c, found, static_cast<int>(found.size()), 0, false);
    c.note = "tasks whose late dates come before their early dates";
    checks.push_back(c);
  }
  checks.push_back(TaskShare(plan, "high-duration", "High duration", limits.highDuration,
                             [&](int i) { return t.duration[i] > limits.highDurationDays; }));
  checks.back().note = "tasks lasting over " + std::to_string(static_cast<int>(limits.highDurationDays)) + " days";
  checks.push_back(InvalidDates(plan, limits.invalidDates));
  checks.push_back(NoResources(plan, limits.noResources));
  checks.push_back(OverLimitDays(plan, usage, limits.overLimitDays));
  checks.push_back(GroupLinks(plan, limits.groupLinks));
  // The costliest check, as it runs a whole calculation on its copy.
  checks.push_back(CriticalPathTest(plan, options, limits.criticalPathDays));
  // The search stops at the first row with a baseline. Without one the list ends after 13 checks
  // instead of 15, so callers cannot count on a fixed length.
  bool baseline = false;
  for (int i = 1; i <= plan.taskCount && !baseline; ++i) baseline = t.HasBaseline(i);
  if (baseline) {
    checks.push_back(ExecutionIndex(plan, limits.executionIndex));
    checks.push_back(CriticalPathLengthIndex(plan, limits.criticalPathLength));
  }
  return checks;
}

}  // namespace schedule
