// Microsoft Project XML out and in for a plan at its limits: 1000 rows, 2000 links,
// 499 resources and 1999 assignments. Both should stay well under a second, so that
// an export or an import never feels like a wait.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "exchange/mspdi_export.h"
#include "exchange/mspdi_import.h"
#include "files/project_file.h"
#include "model/project_data.h"
#include "model/task_flags.h"
#include "schedule/critical_path.h"

namespace {

// Times the writing of a plan as an XML document and the reading of that document into an emptied
// plan. FullPlan fills every table and calculates the schedule once, so that the export has
// computed dates to write. The import benchmark uses the exporter for its input and therefore
// depends on both directions working; it also checks that the reader reports nothing.
constexpr dates::DayNumber Monday = 2461046;

std::unique_ptr<model::ProjectData> FullPlan() {
  auto plan = std::make_unique<model::ProjectData>();
  plan->SetStartupDefaults(Monday);
  files::ClearPlanForOpen(*plan);
  plan->projectStart = Monday;
  plan->taskCount = model::MaxTasks;
  auto& t = plan->tasks;
  for (int r = 1; r <= plan->taskCount; ++r) {
    t.name[r] = "Task " + std::to_string(r);
    t.duration[r] = 1 + r % 9;
    // The order of the tests matters: row 21 would also pass the last one, but becomes a
    // second-level header. Rows 1, 51, 101 and so on are first-level headers.
    if (r % 50 == 1) t.flags[r] = model::FlagHeader1;
    else if (r % 10 == 1) t.flags[r] = model::FlagHeader2;
    else if (r % 7 == 0) t.flags[r] = model::FlagAllDays;
    t.notes[r] = "Notes for task " + std::to_string(r);
  }
  // Links only join ordinary tasks and always point down the rows.
  int link = 0;
  // The step is the distance between the two rows of a link. Each distance is tried down the whole
  // plan before the next, until the link table is full, so no pair of rows occurs twice.
  for (int step = 1; link < model::MaxLinks; ++step) {
    for (int r = 2; r + step <= plan->taskCount && link < model::MaxLinks; r += 1 + step % 3) {
      if (model::IsHeader(t.flags[r]) || model::IsHeader(t.flags[r + step])) continue;
      ++link;
      plan->links.precedent[link] = r;
      plan->links.dependent[link] = r + step;
      // Odd distances get no lag. For even ones the remainder keeps the minus sign, so distance 2
      // gives -2 and distance 4 gives -4.
      plan->links.lagFS[link] = step % 2 ? 0 : -step % 5;
      plan->links.lagSS[link] = step % 3 == 0 ? 1 : model::LagUnused;
      plan->links.lagFF[link] = model::LagUnused;
      plan->links.linkClass[link] = model::LinkClassRegular;
    }
  }
  plan->linkCount = link;
  plan->resourceCount = model::MaxResources;
  for (int r = 1; r <= plan->resourceCount; ++r) {
    plan->resources.name[r] = "Resource " + std::to_string(r);
    plan->resources.costPerDay[r] = 100 + r;
    plan->resources.limit[r] = 200;
  }
  plan->assignmentCount = model::MaxAssignments;
  for (int a = 1; a <= plan->assignmentCount; ++a) {
    // A header is passed over in favour of the next row: a = 50 gives row 51, a header, and so
    // task 52. Headers are never adjacent and row 1000 is not one, so the search stays inside the
    // plan.
    int task = 1 + a % plan->taskCount;
    while (model::IsHeader(t.flags[task])) ++task;
    plan->assignments.task[a] = task;
    plan->assignments.resource[a] = 1 + a % plan->resourceCount;
    plan->assignments.amount[a] = 50 + a % 200;
  }
  schedule::CalculationOptions options;
  schedule::CalculateSchedule(*plan, options);
  return plan;
}

void ExportFullPlan(benchmark::State& state) {
  const auto plan = FullPlan();
  for (auto _ : state) {
    const std::string document = exchange::WriteMspdi(*plan);
    benchmark::DoNotOptimize(document.data());
    state.counters["bytes"] = static_cast<double>(document.size());
  }
}
BENCHMARK(ExportFullPlan)->Unit(benchmark::kMillisecond);

void ImportFullPlan(benchmark::State& state) {
  const std::string document = exchange::WriteMspdi(*FullPlan());
  // The emptied plan is prepared once and copied over the target in every iteration, so no import
  // meets the rows of the one before. That copy is part of the measured time.
  auto fresh = std::make_unique<model::ProjectData>();
  fresh->SetStartupDefaults(Monday);
  files::ClearPlanForOpen(*fresh);
  auto plan = std::make_unique<model::ProjectData>();
  for (auto _ : state) {
    *plan = *fresh;
    const auto outcome = exchange::ImportMspdi(document, *plan);
    // A document that was only partly read would give a flattering time, so a non-empty report
    // counts as a failure too.
    if (!outcome.done || !outcome.report.empty()) state.SkipWithError("the full plan did not come back whole");
    benchmark::DoNotOptimize(plan->taskCount);
  }
}
BENCHMARK(ImportFullPlan)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
