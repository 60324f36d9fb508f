// Row operations on a plan at its limits: every operation rewrites every link,
// assignment and undo reference, so this is the slowest a keystroke can be.
#include <benchmark/benchmark.h>

#include <memory>

#include "editing/grid_keys.h"
#include "editing/row_operations.h"
#include "editing/task_cell_style.h"
#include "model/project_data.h"

namespace {

// Times single row edits, and the styling of one screen of cells, on a plan whose link and
// assignment tables are almost full. FullPlan takes the row count from the caller, who leaves
// places free for the rows to be inserted. Each editing benchmark keeps one plan for all its
// iterations and therefore undoes its own change, so that the plan does not grow while it is
// measured.
std::unique_ptr<model::ProjectData> FullPlan(int rows) {
  auto plan = std::make_unique<model::ProjectData>();
  plan->taskCount = rows;
  for (int r = 1; r <= rows; ++r) {
    plan->tasks.name[r] = "Task " + std::to_string(r);
    plan->tasks.duration[r] = r % 9;
  }
  for (int i = 1; i < model::MaxLinks; ++i) {
    // The precedent is at most rows - 1 and the dependent lies between it and the last row, so
    // links point down. With 998 rows, i = 1 gives 8 to 10. The second divisor is at least 1, but
    // rows must be 2 or more.
    const int precedent = 1 + (i * 7) % (rows - 1);
    plan->links.precedent[i] = precedent;
    plan->links.dependent[i] = precedent + 1 + i % (rows - precedent);
    plan->links.lagFS[i] = 0;
    plan->links.lagSS[i] = plan->links.lagFF[i] = model::LagUnused;
    plan->links.linkClass[i] = 1;
  }
  plan->linkCount = model::MaxLinks - 1;
  for (int a = 1; a < model::MaxAssignments - 1; ++a) {
    plan->assignments.task[a] = 1 + a % rows;
    plan->assignments.resource[a] = 1;
  }
  plan->assignmentCount = model::MaxAssignments - 2;
  for (int e = 0; e < model::UndoList::Entries; ++e) {
    plan->undoList.columns[0][e] = 1 + e % rows;
    plan->undoList.columns[3][e] = 1700000000;
  }
  return plan;
}

void InsertThenDeleteAtTop(benchmark::State& state) {
  auto plan = FullPlan(998);
  for (auto _ : state) {
    editing::InsertTask(*plan, 1);
    editing::DeleteTask(*plan, 1);  // a fresh row: no links of its own
    benchmark::DoNotOptimize(plan->taskCount);
  }
}
BENCHMARK(InsertThenDeleteAtTop);

void PickUpAndDrop(benchmark::State& state) {
  auto plan = FullPlan(998);
  for (auto _ : state) {
    editing::PickUpRow(*plan, 900);
    editing::DropRow(*plan, 2);
    // The second pair swaps the two row numbers to carry a row back down, so an iteration covers a
    // move in each direction.
    editing::PickUpRow(*plan, 2);
    editing::DropRow(*plan, 900);
    benchmark::DoNotOptimize(plan->linkCount);
  }
}
BENCHMARK(PickUpAndDrop);

void InsertWithBothLinks(benchmark::State& state) {
  auto plan = FullPlan(998);
  for (auto _ : state) {
    state.PauseTiming();
    // Three places are left free for the links that the insert is to add. Setting the count anew
    // gives each iteration the same starting point.
    plan->linkCount = model::MaxLinks - 3;
    state.ResumeTiming();
    editing::InsertRowByKey(*plan, 500, true, true);
    state.PauseTiming();
    // The new row is removed with the clock stopped, so only the insert is measured.
    editing::DeleteTask(*plan, 500);
    state.ResumeTiming();
  }
}
BENCHMARK(InsertWithBothLinks);

void DrawWholeGrid(benchmark::State& state) {
  auto plan = FullPlan(998);
  style::ColourTable colours;
  // The relations of row 500 are gathered once outside the loop; an iteration is 320 style
  // lookups, 40 rows of 8 cells.
  const editing::RelationLists relations = editing::BuildRelationLists(*plan, 500);
  editing::TaskCellContext context;
  context.cellWidth = 200;
  context.defaultRowHeight = 18;
  for (auto _ : state) {
    for (int r = 1; r <= 40; ++r) {  // one screenful
      for (int c = 0; c < 8; ++c) {
        benchmark::DoNotOptimize(editing::TaskGridCellStyle(*plan, relations, colours, c, r, "x", context));
      }
    }
  }
}
BENCHMARK(DrawWholeGrid);

}  // namespace

BENCHMARK_MAIN();
