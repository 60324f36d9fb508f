// One full calculation of a 1000-task, 2000-link plan in several shapes, by the
// engine (again after an edit of the links), by the plain loops and by a minimal
// critical-path pass, with the speed-up over the plain loops and the ratios to the
// minimal pass printed at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <cstdio>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <string>

#include "resources/resource_usage.h"
#include "schedule/critical_path.h"
#include "schedule/literal_schedule.h"
#include "minimal_critical_path.h"

namespace {

// Times full recalculations of synthetic plans and sets two implementations side by side. MakePlan
// turns a shape number, which each benchmark receives as its range argument, into a plan;
// RunEngine serves the three engine variants, and Literal runs the plain loops on plans built the
// same way. SpeedUpReporter stores nanoseconds per iteration in nanosPerRun while the benchmarks
// run, and main reads that map afterwards, so the table has to come after the run.
constexpr int Tasks = 1000;
constexpr int LinkTarget = 2000;
constexpr dates::DayNumber Monday = 2461046;

enum Shape {
  Chain,
  ReversedChain,
  RandomNetwork,
  LocalUpward,
  SmallNetwork,
  Realistic,
  RealisticShuffled,
  RealisticGroupLinks
};
constexpr int ShapeCount = 8;
const char* const ShapeNames[] = {"chain",
                                  "reversed chain",
                                  "random network",
                                  "local upward network",
                                  "small network (20/40)",
                                  "realistic, rows moved",
                                  "realistic, rows shuffled",
                                  "realistic, group links"};

void AddLink(model::ProjectData& p, int precedent, int dependent, int32_t fs, int32_t ss, int32_t ff) {
  // Links are numbered from 1: the count goes up first, and slot 0 stays untouched. Nothing here
  // checks the table size, so callers must stop in time.
  const int i = ++p.linkCount;
  p.links.precedent[i] = precedent;
  p.links.dependent[i] = dependent;
  p.links.lagFS[i] = fs;
  p.links.lagSS[i] = ss;
  p.links.lagFF[i] = ff;
  p.links.linkClass[i] = 1;
}

int Pick(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// A plan as people write them: phases, stages and work packages (groups at three
// levels), resources on most tasks, finish-to-start links with some start-to-start
// and finish-to-finish ones, calendar- and working-day lags, holidays, a few
// calendar-day tasks, milestones and constraints, and rows that no longer follow
// the links: some moved after linking, or all of them in no order.
std::unique_ptr<model::ProjectData> MakeRealisticPlan(Shape shape) {
  auto plan = std::make_unique<model::ProjectData>();
  auto& p = *plan;
  std::mt19937 rng(2000 + shape);
  p.projectStart = Monday;
  p.today = Monday + 40;
  p.taskCount = 0;
  for (int k = 0; k < 12; ++k) p.workingDays.Toggle(Monday + Pick(rng, 0, 400));
  p.resourceCount = 30;
  for (int r = 1; r <= p.resourceCount; ++r) {
    p.resources.name[r] = "Resource " + std::to_string(r);
    p.resources.costPerDay[r] = Pick(rng, 100, 900);
    p.resources.limit[r] = Pick(rng, 0, 1) * 300;
  }
  std::vector<int> tasks;  // ordinary rows, in the order the links follow
  std::vector<int> groups;
  for (int row = 1; row <= Tasks; ++row) {
    auto& t = p.tasks;
    ++p.taskCount;
    t.name[row] = "Task " + std::to_string(row);
    const int level = row % 100 == 1 ? 1 : row % 20 == 1 ? 2 : row % 7 == 1 ? 3 : 0;
    if (level > 0) {
      t.flags[row] = 1u << (level - 1);
      groups.push_back(row);
      continue;
    }
    t.duration[row] = Pick(rng, 1, 100) <= 6 ? 0 : Pick(rng, 1, 15);
    if (Pick(rng, 1, 100) <= 10) t.flags[row] |= model::FlagAllDays;
    if (Pick(rng, 1, 100) <= 3) {
      t.flags[row] |= model::FlagStartNotBefore;
      t.fixedDate[row] = Monday + Pick(rng, 10, 200);
    }
    t.eventCost[row] = Pick(rng, 1, 100) <= 20 ? Pick(rng, 100, 5000) : 0;
    for (int a = Pick(rng, 0, 3); a > 0; --a) {
      const int k = ++p.assignmentCount;
      p.assignments.task[k] = row;
      p.assignments.resource[k] = Pick(rng, 1, p.resourceCount);
      p.assignments.amount[k] = Pick(rng, 1, 8) * 25;
    }
    tasks.push_back(row);
  }
  if (shape == RealisticShuffled) {
    std::shuffle(tasks.begin(), tasks.end(), rng);
  } else if (shape == RealisticGroupLinks) {
    // Rows out of order only within each work package, so the stages' links close no circle.
    for (size_t k = 0, from = 0; k <= tasks.size(); ++k) {
      if (k == tasks.size() || (k > 0 && tasks[k] != tasks[k - 1] + 1)) {
        std::shuffle(tasks.begin() + static_cast<std::ptrdiff_t>(from), tasks.begin() + static_cast<std::ptrdiff_t>(k), rng);
        from = k;
      }
    }
  } else {
    for (int k = 0; k < 150; ++k) {  // rows moved after they were linked
      const int from = Pick(rng, 0, static_cast<int>(tasks.size()) - 1);
      const int to = Pick(rng, 0, static_cast<int>(tasks.size()) - 1);
      const int row = tasks[from];
      tasks.erase(tasks.begin() + from);
      tasks.insert(tasks.begin() + to, row);
    }
  }
  const int32_t unused = model::LagUnused;
  auto lag = [&] {
    const int kind = Pick(rng, 1, 100);
    return kind <= 70 ? 0 : kind <= 85 ? Pick(rng, 1, 5) : -Pick(rng, 1, 5);
  };
  const int groupLinks = shape == RealisticGroupLinks ? 60 : 0;
  std::set<std::pair<int, int>> pairs;
  while (p.linkCount < LinkTarget - groupLinks) {
    const int b = Pick(rng, 1, static_cast<int>(tasks.size()) - 1);
    const int a = std::max(0, b - 1 - std::min(Pick(rng, 0, 40), Pick(rng, 0, 40)));
    if (!pairs.insert({tasks[a], tasks[b]}).second) continue;  // one link per pair, as the editor keeps them
    const int kind = Pick(rng, 1, 100);
    if (kind <= 75) AddLink(p, tasks[a], tasks[b], lag(), unused, unused);
    else if (kind <= 87) AddLink(p, tasks[a], tasks[b], unused, lag(), unused);
    else if (kind <= 95) AddLink(p, tasks[a], tasks[b], unused, unused, lag());
    else AddLink(p, tasks[a], tasks[b], unused, lag(), lag());
  }
  // Each stage waits for the stage before it, and a few tasks for a whole stage.
  for (size_t k = 1; k < groups.size() && p.linkCount < LinkTarget; ++k) {
    if (shape != RealisticGroupLinks) break;
    if (model::HeaderLevel(p.tasks.flags[groups[k]]) != 2 || model::HeaderLevel(p.tasks.flags[groups[k - 1]]) == 1)
      continue;
    AddLink(p, groups[k - 1], groups[k], 0, unused, unused);
  }
  for (size_t k = 0; p.linkCount < LinkTarget; ++k) {
    if (shape != RealisticGroupLinks) break;
    const int g = groups[k % groups.size()];
    if (g + 30 <= Tasks && !model::IsHeader(p.tasks.flags[g + 30])) AddLink(p, g, g + 30, lag(), unused, unused);
    if (k > 10 * groups.size()) break;
  }
  p.recalcNeeded = 1;
  return plan;
}

std::unique_ptr<model::ProjectData> MakePlan(Shape shape) {
  const int Tasks = shape == SmallNetwork ? 20 : ::Tasks;
  const int LinkTarget = shape == SmallNetwork ? 40 : ::LinkTarget;
  auto plan = std::make_unique<model::ProjectData>();
  auto& p = *plan;
  std::mt19937 rng(1000 + shape);
  p.projectStart = Monday;
  p.today = Monday + 30;
  p.taskCount = Tasks;
  for (int i = 1; i <= Tasks; ++i) {
    p.tasks.name[i] = "Task " + std::to_string(i);
    p.tasks.duration[i] = 1 + static_cast<int>(rng() % 5);
  }
  // Row of the k-th task of the chain.
  auto row = [&](int k) { return shape == ReversedChain ? Tasks + 1 - k : k; };
  const int32_t unused = model::LagUnused;
  switch (shape) {
    case Chain:
    case ReversedChain:
      for (int k = 1; k < Tasks; ++k) AddLink(p, row(k), row(k + 1), 0, unused, unused);
      for (int k = 1; p.linkCount < LinkTarget; k = k % (Tasks - 2) + 1) AddLink(p, row(k), row(k + 2), unused, -1, 0);
      break;
    case RandomNetwork:
    case SmallNetwork: {
      // Links follow a random order of the rows, so they point both up and down.
      std::vector<int> rank(Tasks);
      std::iota(rank.begin(), rank.end(), 1);
      std::shuffle(rank.begin(), rank.end(), rng);
      while (p.linkCount < LinkTarget) {
        int a = static_cast<int>(rng() % Tasks), b = static_cast<int>(rng() % Tasks);
        if (a == b) continue;
        if (a > b) std::swap(a, b);
        AddLink(p, rank[a], rank[b], static_cast<int32_t>(rng() % 3) - 1, unused, unused);
      }
      break;
    }
    case LocalUpward:
      while (p.linkCount < LinkTarget) {
        const int a = 2 + static_cast<int>(rng() % (Tasks - 1));
        const int b = std::max(1, a - 1 - static_cast<int>(rng() % 8));
        AddLink(p, a, b, 0, unused, unused);
      }
      break;
    case Realistic:
    case RealisticShuffled:
    case RealisticGroupLinks:
      return MakeRealisticPlan(shape);
  }
  return plan;
}

std::map<std::string, double> nanosPerRun;

// Every allocation of the program, so that a run's own can be counted.
std::atomic<int64_t> allocations{0};

// The edit before each run. A link edit changes a link's class between two that are both
// switched on, so the links are read afresh as after any edit of the network but no date
// moves. A duration edit lengthens and shortens in turn the first critical task that has
// successors, so the dates of the chain after it (and of the resources' tasks on it) move.
enum class Edit { None, Link, Duration };

int FirstCriticalWithSuccessors(const model::ProjectData& p) {
  std::vector<char> hasSuccessor(static_cast<size_t>(p.taskCount) + 1, 0);
  for (int l = 1; l <= p.linkCount; ++l)
    if (p.links.precedent[l] >= 1 && p.links.precedent[l] <= p.taskCount) hasSuccessor[p.links.precedent[l]] = 1;
  for (int r = 1; r <= p.taskCount; ++r)
    if (hasSuccessor[r] && p.tasks.totalFloat[r] == 0 && p.tasks.duration[r] > 0 && model::HeaderLevel(p.tasks.flags[r]) == 0)
      return r;
  return 0;
}

void RunEngine(benchmark::State& state, schedule::ForwardMethod method, Edit edit = Edit::None) {
  auto plan = MakePlan(static_cast<Shape>(state.range(0)));
  auto usage = std::make_unique<resources::ResourceUsage>();
  schedule::CalculationOptions options;
  options.forwardMethod = method;
  plan->recalcNeeded = 1;
  schedule::CalculateSchedule(*plan, options, usage.get());  // the steady state: space taken once
  const int edited = edit == Edit::Duration ? FirstCriticalWithSuccessors(*plan) : 0;
  if (edit == Edit::Duration && edited == 0) state.SkipWithError("no critical task with successors");
  const int32_t duration = plan->tasks.duration[edited];
  const int64_t allocatedBefore = allocations;
  int64_t run = 0;
  for (auto _ : state) {
    plan->recalcNeeded = 1;
    if (edit == Edit::Link) plan->links.linkClass[1] ^= 1;
    if (edit == Edit::Duration) plan->tasks.duration[edited] = duration + static_cast<int32_t>(++run & 1);
    auto result = schedule::CalculateSchedule(*plan, options, usage.get());
    if (!result.Calculated()) state.SkipWithError("not calculated");
    benchmark::DoNotOptimize(result);
  }
  state.counters["allocations"] =
      static_cast<double>(allocations - allocatedBefore) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.SetLabel(ShapeNames[state.range(0)]);
}

void Literal(benchmark::State& state) {
  auto plan = MakePlan(static_cast<Shape>(state.range(0)));
  const schedule::CalculationOptions options;
  for (auto _ : state) {
    plan->recalcNeeded = 1;
    schedule_test::LiteralUsage usage;
    auto outcome = schedule_test::LiteralCalculate(*plan, options, &usage);
    if (!outcome.settled) state.SkipWithError("not settled");
    benchmark::DoNotOptimize(outcome);
  }
  state.SetLabel(ShapeNames[state.range(0)]);
}

// Rows where the minimal pass and the engine disagree, per shape (the ratio means
// nothing unless there are none).
std::map<int, int> minimalDisagrees;

void Minimal(benchmark::State& state) {
  const int shape = static_cast<int>(state.range(0));
  auto plan = MakePlan(static_cast<Shape>(shape));
  schedule::CalculationOptions options;
  plan->recalcNeeded = 1;
  if (!schedule::CalculateSchedule(*plan, options).Calculated()) state.SkipWithError("not calculated");
  bench::MinimalCriticalPath minimal;
  if (!minimal.Run(*plan)) state.SkipWithError("circle");
  const auto& t = plan->tasks;
  int& differ = minimalDisagrees[shape] = 0;
  for (int r = 1; r <= plan->taskCount; ++r) {
    differ += t.earlyStart[r] != minimal.earlyStart[r] || t.earlyFinish[r] != minimal.earlyFinish[r] ||
              t.lateStart[r] != minimal.lateStart[r] || t.lateFinish[r] != minimal.lateFinish[r] ||
              t.totalFloat[r] != minimal.totalFloat[r];
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(minimal.Run(*plan));
    benchmark::ClobberMemory();
  }
  state.SetLabel(ShapeNames[shape]);
}

void Engine(benchmark::State& state) { RunEngine(state, schedule::ForwardMethod::Automatic); }
void EngineSweepsOnly(benchmark::State& state) { RunEngine(state, schedule::ForwardMethod::Sweeps); }
void EngineAfterLinkEdit(benchmark::State& state) { RunEngine(state, schedule::ForwardMethod::Automatic, Edit::Link); }
void EngineAfterDurationEdit(benchmark::State& state) {
  RunEngine(state, schedule::ForwardMethod::Automatic, Edit::Duration);
}

BENCHMARK(Engine)->DenseRange(0, ShapeCount - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineAfterLinkEdit)->DenseRange(0, ShapeCount - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineAfterDurationEdit)->DenseRange(0, ShapeCount - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineSweepsOnly)->DenseRange(0, ShapeCount - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(Minimal)->DenseRange(0, ShapeCount - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(Literal)->DenseRange(0, ShapeCount - 1)->Unit(benchmark::kMicrosecond)->Iterations(2);

// Keeps each run's time per iteration, to print the speed-ups afterwards.
class SpeedUpReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // The key is built from the function name and the argument alone, as in "Literal/2", without
      // the iteration count that the full benchmark name carries. The accumulated time is in
      // seconds: 0.5 s over 1000 iterations is stored as 500000 ns.
      if (run.iterations > 0)
        nanosPerRun[run.run_name.function_name + "/" + run.run_name.args] =
            run.real_accumulated_time * 1e9 / run.iterations;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

// The replaced pair takes its memory from malloc; the compiler cannot see that
// the two are a pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  SpeedUpReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf(
      "\nOne full calculation, 1000 tasks and 2000 links unless shown:\n%-26s %12s %12s %9s %12s %7s %17s %7s %21s %7s\n",
      "shape", "engine", "plain loops", "speed-up", "minimal", "ratio", "after a link edit", "ratio",
      "after a duration edit", "ratio");
  auto find = [](const char* name, int shape) {
    const auto it = nanosPerRun.find(std::string(name) + "/" + std::to_string(shape));
    return it == nanosPerRun.end() ? 0.0 : it->second;
  };
  for (int s = 0; s < ShapeCount; ++s) {
    const double e = find("Engine", s), l = find("Literal", s), m = find("Minimal", s);
    if (e == 0) continue;
    std::printf("%-26s %9.1f us", ShapeNames[s], e / 1e3);
    if (l > 0) std::printf(" %9.1f us %8.0fx", l / 1e3, l / e);
    else std::printf(" %12s %9s", "", "");
    if (m > 0) std::printf(" %9.1f us %6.2fx", m / 1e3, e / m);
    if (const double k = find("EngineAfterLinkEdit", s); k > 0 && m > 0)
      std::printf(" %14.1f us %6.2fx", k / 1e3, k / m);
    if (const double k = find("EngineAfterDurationEdit", s); k > 0 && m > 0)
      std::printf(" %18.1f us %6.2fx", k / 1e3, k / m);
    if (minimalDisagrees[s] > 0) std::printf("  (minimal pass differs on %d rows)", minimalDisagrees[s]);
    std::printf("\n");
  }
  benchmark::Shutdown();
  return 0;
}
