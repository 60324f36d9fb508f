// The printed pages of a full plan (1000 tasks, 2000 links, every link shown) as the
// command-line tool writes them: the PERT network and the Gantt chart, opened and
// calculated as a plan file is, drawn to a PDF in memory (A4 portrait, 300 dpi).
//   bench_printout_bench --save-plan FILE   writes the plan, for timing quorvel-cli on it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "dates/date_format.h"
#include "files/project_file.h"
#include "gantt/gantt_pages.h"
#include "gfx/qt/picture_files.h"
#include "pert/box_positions.h"
#include "pert/pert_pages.h"
#include "project/open_plan.h"
#include "style/colour_items.h"
#include "support/plan_builder.h"

namespace {

// Every task follows the one before it and the one at half its row, so the network is a
// thousand levels deep and its long links cross many pages.
std::unique_ptr<model::ProjectData> FullPlan() {
  plans::PlanBuilder builder(plans::Mon);
  auto& plan = builder.Plan();
  for (int r = 1; r <= model::MaxTasks; ++r) plans::AddTask(plan, "Task number " + std::to_string(r), 1 + r % 7);
  for (int r = 2; r <= model::MaxTasks; ++r) {
    builder.Link(r - 1, r);
    if (r / 2 < r - 1) builder.Link(r / 2, r);
  }
  for (int r = model::MaxTasks; plan.linkCount < model::MaxLinks; --r) builder.Link(r / 3, r);
  return builder.Take();
}

std::string SavedPlan() {
  static const std::string path = [] {
    const std::string file = (std::filesystem::temp_directory_path() / "quorvel-printout-bench.QVL").string();
    files::SaveProject(file, *FullPlan());
    return file;
  }();
  return path;
}

// The plan as quorvel-cli has it before drawing: opened, calculated, its boxes placed.
struct Scene {
  std::unique_ptr<model::ProjectData> plan = std::make_unique<model::ProjectData>();
  pert::Placement placement;
  style::ColourTable colours;
  dates::DateFormat format;
  Scene() {
    plan->SetStartupDefaults(plans::Mon);
    project::OpenAndCalculate(SavedPlan(), *plan, {});
    placement = pert::PlaceBoxes(*plan);
    pert::ApplyPlacement(*plan, placement);
  }
};

// Prints the scene's plan to a PDF in memory with `draw(scene, paper, canvas)`, which
// returns the page count.
template <typename Draw>
void PrintoutToPdf(benchmark::State& state, Draw draw) {
  Scene scene;
  int64_t pages = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    const auto pdf = gfx::DrawA4PortraitPdf(
        300, "", [&](gfx::Canvas& canvas, const gfx::Paper& paper) { pages = draw(scene, paper, canvas); });
    bytes = pdf ? pdf->size() : 0;
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["PDF bytes"] = static_cast<double>(bytes);
}

void PertPrintoutToPdf(benchmark::State& state) {
  PrintoutToPdf(state, [](Scene& scene, const gfx::Paper& paper, gfx::Canvas& canvas) {
    return pert::DrawPertPrintout(*scene.plan, scene.placement, paper, {},
                                  gantt::DefaultHeaderLines(*scene.plan, scene.format), scene.colours, scene.format,
                                  canvas);
  });
}
BENCHMARK(PertPrintoutToPdf)->Unit(benchmark::kMillisecond);

void GanttPrintoutToPdf(benchmark::State& state) {
  PrintoutToPdf(state, [](Scene& scene, const gfx::Paper& paper, gfx::Canvas& canvas) {
    gantt::PrintOptions options;
    options.chart.hideLinks = false;
    return gantt::DrawGanttPrintout(*scene.plan, paper, options, gantt::DefaultHeaderLines(*scene.plan, scene.format),
                                    scene.colours, scene.format, canvas);
  });
}
BENCHMARK(GanttPrintoutToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--save-plan") == 0) {
    const bool saved = files::SaveProject(argv[2], *FullPlan()).ok;
    if (!saved) std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return saved ? 0 : 1;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove(SavedPlan());
  return 0;
}
