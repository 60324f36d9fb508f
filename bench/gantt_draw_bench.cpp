// One repaint of the Gantt window for a full plan (1000 tasks, 2000 links, every link
// shown), and one sheet of its printout, drawn to the recording canvas and to an image
// through QPainter.
#include <benchmark/benchmark.h>

#include <memory>

#include "dates/date_format.h"
#include "gantt/chart_drawing.h"
#include "gantt/chart_layout.h"
#include "gantt/gantt_pages.h"
#include "gfx/recording_canvas.h"
#include "style/colour_items.h"
#include "support/plan_builder.h"

#ifdef QUORVEL_BENCH_QT
#include <QGuiApplication>

#include "gfx/qt/picture_targets.h"
#include "gfx/qt/qt_canvas.h"
#endif

namespace {

// Measures how long it takes to lay out and draw a dense Gantt chart, on screen and on paper.
// FullPlan supplies the plan, Scene adds the view and display options, and PrintedSheet extends
// Scene with a page grid and one chosen page. The screen benchmarks repeat both layout and drawing
// in the timed loop, while the print benchmarks paginate once beforehand and time only the drawing
// of the page. Each loop hands its result to DoNotOptimize so that the work is not optimized away.
std::unique_ptr<model::ProjectData> FullPlan() {
  plans::PlanBuilder builder(plans::Mon);
  auto& plan = builder.Plan();
  for (int r = 1; r <= model::MaxTasks; ++r) {
    const int row = plans::AddScheduledTask(plan, {"Task " + std::to_string(r), 1 + r % 7, r % 5}, plans::Mon + r / 3);
    plan.tasks.startFromFinish[row] = plan.tasks.earlyStart[row];
    // The limit lies 0, 1 or 2 days after the early finish, so the rows differ in how much room
    // they have.
    plan.tasks.freeFinishLimit[row] = plan.tasks.earlyFinish[row] + (r % 3);
    plan.tasks.percentComplete[row] = static_cast<int8_t>(r % 4 * 25);
    plan.tasks.critical[row] = r % 5 == 0;
  }
  for (int r = 2; plan.linkCount < model::MaxLinks; ++r) {
    // The row runs from 2 to 1000 and then starts again at 2. Each pass adds a link from the row
    // above and one from the row at half the number: row 10 gets 9 to 10 and 5 to 10. Both
    // precedents are above the row, so no cycle can arise.
    const int row = (r - 2) % (model::MaxTasks - 1) + 2;
    builder.Link(row - 1, row, 0, plans::NoLag, plans::NoLag);
    // The count is tested again because the first link of the pass may have taken the last free
    // place.
    if (plan.linkCount < model::MaxLinks) builder.Link(row / 2, row, plans::NoLag, 0, 2);
  }
  return builder.Take();
}

struct Scene {
  std::unique_ptr<model::ProjectData> plan = FullPlan();
  gantt::ChartView view{1200, 800, 400, 60};
  gantt::ChartOptions options;
  style::ColourTable colours;
  dates::DateFormat format;
  Scene() {
    options.hideLinks = false;
    options.showCritical = true;
  }
};

void LayoutAndDrawToRecordingCanvas(benchmark::State& state) {
  Scene scene;
  gfx::RecordingCanvas canvas;
  for (auto _ : state) {
    // The same canvas serves all iterations, so the calls recorded by the previous repaint are
    // dropped first.
    canvas.Clear();
    const gantt::Layout layout =
        gantt::LayoutGantt(*scene.plan, scene.view, scene.options, scene.colours, scene.format, canvas);
    gantt::DrawGantt(layout, canvas);
    benchmark::DoNotOptimize(canvas.Calls().size());
  }
}
BENCHMARK(LayoutAndDrawToRecordingCanvas)->Unit(benchmark::kMillisecond);

// A sheet from the middle of the printout of A4 at 300 dots per inch.
struct PrintedSheet : Scene {
  gantt::Paper paper{2480, 3508};
  gantt::PrintOptions printOptions;
  gantt::PageGrid grid;
  gantt::GanttPage page;
  explicit PrintedSheet(const gfx::Canvas& metrics) {
    // The Scene base is constructed before this body runs, so the options copied here already have
    // links and critical tasks switched on.
    printOptions.chart = options;
    // The grid comes first because the pagination divides the plan by it, and Draw later needs the
    // same grid together with the page.
    grid = gantt::PrintGanttGrid(*plan, paper, metrics);
    const auto pages =
        gantt::LayoutGanttPages(*plan, grid, paper, printOptions, gantt::DefaultHeaderLines(*plan, format), metrics);
    // With 9 pages this takes index 4, the fifth page. The layout must yield at least one page.
    page = pages[pages.size() / 2];
  }
  void Draw(gfx::Canvas& canvas) const {
    gantt::DrawGanttPage(*plan, grid, page, paper, printOptions, colours, format, canvas);
  }
};

void PrintedPageToRecordingCanvas(benchmark::State& state) {
  gfx::RecordingCanvas canvas;
  const PrintedSheet sheet(canvas);
  for (auto _ : state) {
    canvas.Clear();
    sheet.Draw(canvas);
    benchmark::DoNotOptimize(canvas.Calls().size());
  }
}
BENCHMARK(PrintedPageToRecordingCanvas)->Unit(benchmark::kMillisecond);

#ifdef QUORVEL_BENCH_QT
void PrintedPageToImage(benchmark::State& state) {
  QImage image = gfx::NewImage(2480, 3508);
  std::unique_ptr<PrintedSheet> sheet;
  {
    // This canvas only measures for the pagination. Its own block ends it before the loop opens
    // another canvas on the same image, since a paint device takes one active QPainter at a time.
    gfx::QtCanvas metrics(image);
    sheet = std::make_unique<PrintedSheet>(metrics);
  }
  for (auto _ : state) {
    gfx::QtCanvas canvas(image);
    sheet->Draw(canvas);
    canvas.Finish();
    // constBits reads the pixels without detaching the image, so no copy of it is added to the
    // measured time.
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(PrintedPageToImage)->Unit(benchmark::kMillisecond);

void LayoutAndDrawToImage(benchmark::State& state) {
  Scene scene;
  QImage image = gfx::NewImage(scene.view.width, scene.view.height);
  for (auto _ : state) {
    gfx::QtCanvas canvas(image);
    const gantt::Layout layout =
        gantt::LayoutGantt(*scene.plan, scene.view, scene.options, scene.colours, scene.format, canvas);
    gantt::DrawGantt(layout, canvas);
    canvas.Finish();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(LayoutAndDrawToImage)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef QUORVEL_BENCH_QT
  // Qt picks its platform plugin when the application object is constructed, so the variable must
  // be set before that. A value already in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
