// The resource schedule grid after a recalculation at full size: 499 resources over
// 3000 days. The goal is one frame (16 ms) for the refresh and repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <memory>

#include "resources/resource_usage.h"
#include "resources/ui/resource_schedule_model.h"
#include "resources/ui/schedule_grid_view.h"
#include "schedule/critical_path.h"
#include "support/plan_builder.h"

namespace {

using namespace plans;

// 499 resources on a chain of calendar-day tasks 3000 days long, each resource used
// by one task, some over their limit.
struct FullSchedule {
  std::unique_ptr<model::ProjectData> plan;
  std::unique_ptr<resources::ResourceUsage> usage = std::make_unique<resources::ResourceUsage>();
  dates::DateFormat format;
  style::ColourTable colours;

  FullSchedule() {
    PlanBuilder b{Mon};
    constexpr int Tasks = 500;
    for (int t = 1; t <= Tasks; ++t) {
      b.Task(6, model::FlagAllDays);
      if (t > 1) b.Link(t - 1, t);
    }
    for (int r = 1; r <= model::MaxResources; ++r) {
      b.Resource("Resource " + std::to_string(r), r, r % 3 == 0 ? 50 : 0);
      b.Assign(r, r, 100);
      b.Assign(Tasks - r % 7, r, 25);
    }
    plan = b.Take();
    Calculate();
  }
  void Calculate() {
    plan->recalcNeeded = 1;
    schedule::CalculateSchedule(*plan, {}, usage.get());
  }
};

void RefreshAfterRecalculation(benchmark::State& state) {
  FullSchedule full;
  resources::ui::ResourceScheduleModel model(*full.plan, *full.usage, full.format, full.colours);
  // The window's own view, with its cell and header drawing.
  resources::ui::ScheduleGridView view(model, 144, 0, nullptr);
  view.resize(1280, 900);
  view.show();
  // Scrolled into the middle, where every visible cell has something to show.
  view.scrollTo(model.index(1500, 250));
  QApplication::processEvents();
  for (auto _ : state) {
    model.refresh();
    view.scrollTo(model.index(1500, 250));
    view.viewport()->repaint();
    view.horizontalHeader()->viewport()->repaint();
    view.verticalHeader()->viewport()->repaint();
  }
  state.counters["days"] = model.rowCount();
  state.counters["resources"] = model.columnCount();
}
BENCHMARK(RefreshAfterRecalculation)->Unit(benchmark::kMillisecond);

// For comparison: the calculation that fills the usage store.
void CalculationWithUsage(benchmark::State& state) {
  FullSchedule full;
  for (auto _ : state) full.Calculate();
}
BENCHMARK(CalculationWithUsage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
