// What the undo stack costs on a plan at full size: the bytes each step keeps,
// and the time to take the difference and to copy the plan for it.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "editing/cell_edit.h"
#include "editing/plan_delta.h"
#include "editing/row_operations.h"
#include "model/project_data.h"

namespace {

using model::ProjectData;

// Measures the memory and time that undo needs when it stores differences between plans. UndoSteps
// runs a series of edits, keeps a PlanDelta for each and reports their size; the benchmarks that
// use it supply only the starting plan and the edit. The remaining benchmarks time the parts on
// their own: taking one difference, and copying a plan into an existing or a new object. The
// starting plans leave just the room that their edits need.
constexpr int Steps = 100;

// `tasks` rows with names and notes, `links` links, every resource, and
// `assignments` assignments.
std::unique_ptr<ProjectData> FullPlan(int tasks, int links, int assignments = model::MaxAssignments - 1) {
  // The counts must fit the tables, and tasks must be at least 2 because the link formula divides
  // by tasks - 1.
  auto plan = std::make_unique<ProjectData>();
  plan->SetStartupDefaults(2460000);
  plan->taskCount = tasks;
  for (int r = 1; r <= tasks; ++r) {
    plan->tasks.name[r] = "Task " + std::to_string(r) + " of the full-size plan";
    plan->tasks.notes[r] = "Notes for task " + std::to_string(r) + ", written out at some length as people do";
    plan->tasks.duration[r] = 1 + r % 9;
    plan->tasks.earlyStart[r] = plan->tasks.lateStart[r] = 2460000 + r / 2;
    // The finish is the last working day itself, so it lies duration - 1 after the start: task 8
    // lasts 9 days, from 2460004 to 2460012. Early and late dates are equal, which leaves no
    // slack.
    plan->tasks.earlyFinish[r] = plan->tasks.lateFinish[r] = 2460000 + r / 2 + r % 9;
    plan->tasks.calcOrder[r] = r;
  }
  for (int i = 1; i <= links; ++i) {
    const int precedent = 1 + (i * 7) % (tasks - 1);
    plan->links.precedent[i] = precedent;
    // The dependent falls between the row after the precedent and the last row. With 1000 tasks, i
    // = 142 gives precedent 995 and dependent 998.
    plan->links.dependent[i] = precedent + 1 + i % (tasks - precedent);
    plan->links.lagFS[i] = 0;
    plan->links.lagSS[i] = plan->links.lagFF[i] = model::LagUnused;
    plan->links.linkClass[i] = 1;
  }
  plan->linkCount = links;
  plan->resourceCount = model::MaxResources;
  for (int r = 1; r <= model::MaxResources; ++r) plan->resources.name[r] = "Resource " + std::to_string(r);
  for (int a = 1; a <= assignments; ++a) {
    plan->assignments.task[a] = 1 + a % tasks;
    plan->assignments.resource[a] = 1 + a % model::MaxResources;
    plan->assignments.amount[a] = 100;
  }
  plan->assignmentCount = assignments;
  for (int e = 0; e < model::UndoList::Entries; ++e) {
    plan->undoList.columns[0][e] = 1 + e % tasks;
    plan->undoList.columns[3][e] = 1700000000;
  }
  plan->recalcNeeded = 0;
  return plan;
}

// 100 edits as the window runs them: snapshot, edit, keep the difference.
void UndoSteps(benchmark::State& state, std::unique_ptr<ProjectData> (*start)(),
               std::function<void(ProjectData&, int)> edit) {
  size_t total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Every iteration builds its plan anew, with the clock stopped, so the same edits always meet
    // the same rows and free places.
    auto plan = start();
    auto snapshot = std::make_unique<ProjectData>(*plan);
    std::vector<editing::PlanDelta> stack;
    // Reserving the full length keeps the vector from reallocating within the measured part.
    stack.reserve(Steps);
    state.ResumeTiming();
    for (int step = 0; step < Steps; ++step) {
      edit(*plan, step);
      // The snapshot still holds the plan as it was before this edit. It is brought up to date
      // only after the difference is taken, so each delta covers exactly one step.
      stack.push_back(editing::PlanDelta::Between(*snapshot, *plan));
      // An edit that was refused, for example because a table is full, would leave an empty delta
      // and pull the average size down.
      if (stack.back().empty()) state.SkipWithError("an edit changed nothing");
      *snapshot = *plan;
    }
    state.PauseTiming();
    // The sum starts again in each iteration, so the counters describe one series of 100 steps and
    // not all iterations together.
    total = 0;
    for (const auto& delta : stack) total += delta.bytes();
    state.ResumeTiming();
  }
  state.counters["bytes_per_step"] = static_cast<double>(total) / Steps;
  state.counters["bytes_100_steps"] = static_cast<double>(total);
}

void TypeDuration(benchmark::State& state) {
  UndoSteps(
      state, [] { return FullPlan(model::MaxTasks, model::MaxLinks); },
      [](ProjectData& p, int step) {
        // The rows run from 1 to 892 without repeating. The new durations start at 10, while
        // FullPlan gives 1 to 9, so every edit changes its cell.
        const int row = 1 + step * 9;
        editing::ApplyCellEdit(p, row, 2, p.tasks.name[row], std::to_string(10 + step));
      });
}
BENCHMARK(TypeDuration)->Unit(benchmark::kMillisecond);

// Inserting at row 1 pushes all existing rows down, so each step renumbers the rows that links and
// assignments refer to.
void InsertAtRowOne(benchmark::State& state) {
  // Room for the 100 rows: the last insert fills the table.
  UndoSteps(
      state, [] { return FullPlan(model::MaxTasks - Steps, model::MaxLinks); },
      [](ProjectData& p, int) { editing::InsertTask(p, 1); });
}
BENCHMARK(InsertAtRowOne)->Unit(benchmark::kMillisecond);

void DeleteRowWithLinks(benchmark::State& state) {
  UndoSteps(
      state, [] { return FullPlan(model::MaxTasks, model::MaxLinks); },
      [](ProjectData& p, int step) {
        // The row count shrinks with each delete and is read afresh: step 27 finds 973 tasks, and
        // 999 % 973 = 26 gives row 27. From there the search goes down and wraps from the last row
        // to row 1; it ends only if some task still has links.
        int row = 1 + (step * 37) % p.taskCount;
        while (!editing::TaskHasLinks(p, row)) row = row % p.taskCount + 1;
        editing::DeleteTask(p, row);
      });
}
BENCHMARK(DeleteRowWithLinks)->Unit(benchmark::kMillisecond);

// FullPlan gives a task at most two assignments here, so 100 splits copy no more than 200, well
// within the 400 places left free.
void SplitTask(benchmark::State& state) {
  // A split adds a row, a link and a copy of the task's assignments.
  UndoSteps(
      state, [] { return FullPlan(model::MaxTasks - Steps, model::MaxLinks - Steps, model::MaxAssignments - 400); },
      [](ProjectData& p, int step) { editing::SplitTask(p, 1 + (step * 53) % p.taskCount); });
}
BENCHMARK(SplitTask)->Unit(benchmark::kMillisecond);

void BetweenAfterInsert(benchmark::State& state) {
  const auto before = FullPlan(model::MaxTasks - 1, model::MaxLinks - 1);
  auto after = std::make_unique<ProjectData>(*before);
  // One row is new, but all the others have moved by one place, so comparing the plans place by
  // place would find differences almost everywhere.
  editing::InsertTask(*after, 1);
  for (auto _ : state) benchmark::DoNotOptimize(editing::PlanDelta::Between(*before, *after));
}
BENCHMARK(BetweenAfterInsert)->Unit(benchmark::kMicrosecond);

void BetweenAfterTyping(benchmark::State& state) {
  const auto before = FullPlan(model::MaxTasks - 1, model::MaxLinks - 1);
  auto after = std::make_unique<ProjectData>(*before);
  // Task 500 has a duration of 6, so typing 42 makes a real change in a single row.
  editing::ApplyCellEdit(*after, 500, 2, after->tasks.name[500], "42");
  for (auto _ : state) benchmark::DoNotOptimize(editing::PlanDelta::Between(*before, *after));
}
BENCHMARK(BetweenAfterTyping)->Unit(benchmark::kMicrosecond);

// The snapshot the session takes before each edit, into a plan it keeps.
void CopyPlanIntoKeptPlan(benchmark::State& state) {
  const auto plan = FullPlan(model::MaxTasks - 1, model::MaxLinks - 1);
  // The target exists before the loop, so the plan object itself is not allocated again for each
  // copy.
  auto snapshot = std::make_unique<ProjectData>(*plan);
  for (auto _ : state) {
    *snapshot = *plan;
    benchmark::DoNotOptimize(snapshot->taskCount);
  }
}
BENCHMARK(CopyPlanIntoKeptPlan)->Unit(benchmark::kMicrosecond);

void CopyPlanIntoNewPlan(benchmark::State& state) {
  const auto plan = FullPlan(model::MaxTasks - 1, model::MaxLinks - 1);
  // Each iteration allocates a plan, copies into it and frees it again, and all three count
  // towards the time.
  for (auto _ : state) benchmark::DoNotOptimize(std::make_unique<ProjectData>(*plan));
}
BENCHMARK(CopyPlanIntoNewPlan)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
