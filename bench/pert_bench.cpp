// One repaint of the PERT window for a full plan (1000 tasks, 2000 links, every link
// shown): placement, layout and drawing, to the recording canvas and to an image through
// QPainter; and the whole diagram at once, as the picture copy draws it.
#include <benchmark/benchmark.h>

#include <memory>

#include "dates/date_format.h"
#include "gfx/recording_canvas.h"
#include "pert/box_positions.h"
#include "pert/network_drawing.h"
#include "pert/network_layout.h"
#include "pert/whole_network.h"
#include "style/colour_items.h"
#include "support/plan_builder.h"

#ifdef QUORVEL_BENCH_QT
#include <QGuiApplication>

#include "gfx/qt/picture_targets.h"
#include "gfx/qt/qt_canvas.h"
#endif

namespace {

// Forty network levels of 25 tasks; half the boxes placed by hand, half left to placement.
std::unique_ptr<model::ProjectData> FullPlan() {
  // The rows fill the levels in order: 1 to 25 are level 1, 26 to 50 level 2, up to level 40. The
  // links below rely on this, since subtracting 25 from a row gives the same place one level
  // earlier.
  plans::PlanBuilder builder(plans::Mon);
  auto& plan = builder.Plan();
  for (int r = 1; r <= model::MaxTasks; ++r) {
    const int row =
        plans::AddScheduledTask(plan, {"Task number " + std::to_string(r), 1 + r % 7, r % 5 - 1}, plans::Mon + r / 3);
    plan.tasks.statusNumber[row] = (r - 1) / 25 + 1;
    plan.tasks.critical[row] = r % 5 == 0;
    // Even rows get a fixed position from their place in the level and the level itself, each
    // offset by 2: row 26 gets the pair 2, 3. Odd rows keep the position they had.
    if (r % 2 == 0) plan.tasks.pertPosition[row] = pert::PositionWord({(r - 1) % 25 + 2, (r - 1) / 25 + 2});
  }
  for (int r = 26; plan.linkCount < model::MaxLinks; ++r) {
    // The row runs from 26 to 1000 and then starts again at 26. The first level is left out
    // because it has no level before it.
    const int row = (r - 26) % (model::MaxTasks - 25) + 26;
    builder.Link(row - 25, row);
    // The second precedent is the neighbour of the first: row 30 depends on 5 and 6. A row that
    // ends its level has no such neighbour, as 50 - 25 + 1 = 26 is in the same level as 50, so it
    // links to row 25 a second time.
    if (plan.linkCount < model::MaxLinks) builder.Link(row - 25 + (row % 25 == 0 ? 0 : 1), row, 0, 0, plans::NoLag);
  }
  return builder.Take();
}

struct Scene {
  std::unique_ptr<model::ProjectData> plan = FullPlan();
  pert::NetworkView view = pert::ScreenView(1200, 800, 8, 6, 10);
  pert::NetworkOptions options;
  style::ColourTable colours;
  dates::DateFormat format;
  Scene() {
    options.showCritical = true;
    // Row 500 ends level 20, halfway through the network.
    options.selectedRow = 500;
  }
  void Draw(gfx::Canvas& canvas) {
    // The layout receives the plan but not the placement, so the positions have to be applied to
    // the plan before it runs. The plan is kept between calls, and a later call starts from what
    // an earlier one left in it.
    pert::ApplyPlacement(*plan, pert::PlaceBoxes(*plan));
    pert::DrawNetwork(pert::LayoutNetwork(*plan, view, options, colours, format, canvas), canvas);
  }
};

void PlaceLayOutAndDrawToRecordingCanvas(benchmark::State& state) {
  Scene scene;
  gfx::RecordingCanvas canvas;
  for (auto _ : state) {
    canvas.Clear();
    scene.Draw(canvas);
    benchmark::DoNotOptimize(canvas.Calls().size());
  }
}
BENCHMARK(PlaceLayOutAndDrawToRecordingCanvas)->Unit(benchmark::kMillisecond);

void WholeDiagramToRecordingCanvas(benchmark::State& state) {
  Scene scene;
  gfx::RecordingCanvas canvas;
  for (auto _ : state) {
    canvas.Clear();
    // The placement is kept in a variable here because it is needed twice: to position the boxes
    // in the plan and to work out a view that takes in the whole network. The view stored in the
    // scene is not used.
    const pert::Placement placement = pert::PlaceBoxes(*scene.plan);
    pert::ApplyPlacement(*scene.plan, placement);
    const auto layout = pert::LayoutNetwork(*scene.plan, pert::WholeNetworkView(placement), scene.options,
                                            scene.colours, scene.format, canvas);
    pert::DrawNetwork(layout, canvas);
    benchmark::DoNotOptimize(canvas.Calls().size());
  }
}
BENCHMARK(WholeDiagramToRecordingCanvas)->Unit(benchmark::kMillisecond);

#ifdef QUORVEL_BENCH_QT
void PlaceLayOutAndDrawToImage(benchmark::State& state) {
  Scene scene;
  // The image is as large as the scene's view, so the drawing covers the same area as on the
  // recording canvas.
  QImage image = gfx::NewImage(scene.view.width, scene.view.height);
  for (auto _ : state) {
    gfx::QtCanvas canvas(image);
    scene.Draw(canvas);
    canvas.Finish();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(PlaceLayOutAndDrawToImage)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef QUORVEL_BENCH_QT
  // The platform has to be chosen before the application object exists, because Qt reads the
  // variable while constructing it.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
#endif
  benchmark::Initialize(&argc, argv);
  // Qt and the benchmark library have each taken their own arguments out of the list by now, so
  // whatever is left is unknown to both.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
