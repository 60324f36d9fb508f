// One full calculation of a 1000-task, 2000-link plan in four shapes, by the
// engine and by the plain loops, with the speed-up printed at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>

#include "resources/resource_usage.h"
#include "schedule/critical_path.h"
#include "schedule/literal_schedule.h"

namespace {

// Times full recalculations of synthetic plans and sets two implementations side by side. MakePlan
// turns a shape number, which each benchmark receives as its range argument, into a plan;
// RunEngine serves the three engine variants, and Literal runs the plain loops on plans built the
// same way. SpeedUpReporter stores nanoseconds per iteration in nanosPerRun while the benchmarks
// run, and main reads that map afterwards, so the table has to come after the run.
constexpr int Tasks = 1000;
constexpr int LinkTarget = 2000;
constexpr dates::DayNumber Monday = 2461046;

// The values double as benchmark arguments and as indices into ShapeNames, so a new shape needs
// its name at the same position and a higher ShapeCount.
enum Shape { Chain, ReversedChain, RandomNetwork, LocalUpward, SmallNetwork };
constexpr int ShapeCount = 5;
const char* const ShapeNames[] = {"chain", "reversed chain", "random network", "local upward network",
                                  "small network (20/40)"};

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

std::unique_ptr<model::ProjectData> MakePlan(Shape shape) {
  // These two locals hide the constants of the same name, so everything below, the row lambda
  // included, uses the size of the chosen shape.
  const int Tasks = shape == SmallNetwork ? 20 : ::Tasks;
  const int LinkTarget = shape == SmallNetwork ? 40 : ::LinkTarget;
  auto plan = std::make_unique<model::ProjectData>();
  auto& p = *plan;
  // A fixed seed for each shape gives every benchmark of that shape the same durations and links,
  // which the speed-up ratio depends on.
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
      // The chain itself takes 999 links, and these skip-one links fill the rest. k runs from 1 to
      // 998 and wraps to 1, so that k + 2 stays within 1000 tasks; the last three links repeat the
      // pairs of k = 1, 2 and 3.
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
        // The lower rank always comes first, so the links cannot form a cycle however the rows are
        // shuffled.
        if (a > b) std::swap(a, b);
        AddLink(p, rank[a], rank[b], static_cast<int32_t>(rng() % 3) - 1, unused, unused);
      }
      break;
    }
    case LocalUpward:
      while (p.linkCount < LinkTarget) {
        const int a = 2 + static_cast<int>(rng() % (Tasks - 1));
        // The dependent lies 1 to 8 rows above its precedent, held at row 1: a = 3 with a
        // remainder of 5 gives -3, which becomes 1. As a is at least 2, no task links to itself.
        const int b = std::max(1, a - 1 - static_cast<int>(rng() % 8));
        AddLink(p, a, b, 0, unused, unused);
      }
      break;
  }
  return plan;
}

std::map<std::string, double> nanosPerRun;

void RunEngine(benchmark::State& state, schedule::ForwardMethod method) {
  auto plan = MakePlan(static_cast<Shape>(state.range(0)));
  auto usage = std::make_unique<resources::ResourceUsage>();
  schedule::CalculationOptions options;
  options.forwardMethod = method;
  for (auto _ : state) {
    // The plan is kept between iterations, so the request for a recalculation has to be raised
    // again before each call.
    plan->recalcNeeded = 1;
    auto result = schedule::CalculateSchedule(*plan, options, usage.get());
    if (!result.Calculated()) state.SkipWithError("not calculated");
    benchmark::DoNotOptimize(result);
  }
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

void Engine(benchmark::State& state) { RunEngine(state, schedule::ForwardMethod::Automatic); }
void EngineSweepsOnly(benchmark::State& state) { RunEngine(state, schedule::ForwardMethod::Sweeps); }
void EngineFromFinalDatesOnly(benchmark::State& state) { RunEngine(state, schedule::ForwardMethod::FromFinalDates); }

BENCHMARK(Engine)->DenseRange(0, ShapeCount - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineSweepsOnly)->DenseRange(0, ShapeCount - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineFromFinalDatesOnly)->DenseRange(0, ShapeCount - 1)->Unit(benchmark::kMicrosecond);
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

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  SpeedUpReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nOne full calculation, 1000 tasks and 2000 links unless shown:\n%-22s %14s %14s %10s\n", "shape",
              "engine", "plain loops", "speed-up");
  for (int s = 0; s < ShapeCount; ++s) {
    // These keys repeat the function names Engine and Literal, so renaming either benchmark would
    // drop its rows from the table.
    const auto e = nanosPerRun.find("Engine/" + std::to_string(s));
    const auto l = nanosPerRun.find("Literal/" + std::to_string(s));
    // A shape appears only when both sides have a time, for example not when a filter left one of
    // them out.
    if (e == nanosPerRun.end() || l == nanosPerRun.end()) continue;
    std::printf("%-22s %11.1f us %11.1f us %9.0fx\n", ShapeNames[s], e->second / 1e3, l->second / 1e3,
                l->second / e->second);
  }
  benchmark::Shutdown();
  return 0;
}
