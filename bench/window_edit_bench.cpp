// The window at full size: a 1000-task, 2000-link plan open with the Gantt chart shown, a
// duration typed into the task grid, and the time from the key to the repainted grid
// and chart, the deferred refresh (recalculation and re-reading the plan) included.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "gantt/ui/gantt_window.h"
#include "ui/support/program_fixture.h"

namespace {

constexpr int EditedRow = 500;
constexpr int DurationColumn = 2;

struct FullWindow : Program {
  FullWindow() : Program(Letters(model::MaxTasks)) {
    for (int r = 2; plan.linkCount < model::MaxLinks; ++r) {
      const int row = (r - 2) % (model::MaxTasks - 1) + 2;
      link(row, row - 1);
      if (plan.linkCount < model::MaxLinks && row / 2 < row - 1) link(row, row / 2);
    }
    main.session().recalculate();
    main.actions().gantt->trigger();
    tick();
    main.session().goToTask(EditedRow);
    tick();
  }
  void typeDuration(int days) {
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cellCentre(DurationColumn, EditedRow));
    QTest::keyClick(editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor(), QString::number(days));
    QTest::keyClick(editor(), Qt::Key_Return);
  }
  // What the status tick does when the refresh delay has run out, then one frame of
  // the grid and the chart.
  void refreshAndRepaint() {
    main.session().refreshViews();
    QCoreApplication::processEvents();
    grid().viewport()->repaint();
    main.ganttWindow()->chart()->repaint();
  }
};

void TypeADurationToRepaintedWindows(benchmark::State& state) {
  FullWindow window;
  int days = 2;
  for (auto _ : state) {
    days = days == 2 ? 3 : 2;
    window.typeDuration(days);
    window.refreshAndRepaint();
  }
  if (window.plan.tasks.duration[EditedRow] != days) state.SkipWithError("the typed duration was not stored");
}
BENCHMARK(TypeADurationToRepaintedWindows)->Unit(benchmark::kMillisecond);

// The part after the deferred refresh fires: recalculation, re-reading and one frame.
void RefreshToRepaintedWindows(benchmark::State& state) {
  FullWindow window;
  for (auto _ : state) {
    window.plan.recalcNeeded = 1;
    window.refreshAndRepaint();
  }
}
BENCHMARK(RefreshToRepaintedWindows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
