// What a recovery copy of a full-size plan costs: the file image it is compared and
// written as, and the atomic write beside the settings.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "files/atomic_file.h"
#include "files/project_file.h"
#include "model/project_data.h"

namespace {

// 1000 named tasks with notes and texts, 2000 links, every resource and assignment slot used.
std::unique_ptr<model::ProjectData> FullPlan() {
  auto plan = std::make_unique<model::ProjectData>();
  plan->SetStartupDefaults(2460000);
  plan->taskCount = model::MaxTasks;
  for (int r = 1; r <= plan->taskCount; ++r) {
    plan->tasks.name[r] = "Task " + std::to_string(r) + " of the full-size plan";
    plan->tasks.notes[r] = "Notes for task " + std::to_string(r) + ", written out at some length as people do";
    plan->tasks.costCode[r] = plan->tasks.manager[r] = plan->tasks.uniqueKey[r] = "K" + std::to_string(r);
    plan->tasks.duration[r] = 1 + r % 9;
  }
  plan->linkCount = model::MaxLinks;
  for (int i = 1; i <= plan->linkCount; ++i) {
    plan->links.precedent[i] = 1 + i % (model::MaxTasks - 1);
    plan->links.dependent[i] = plan->links.precedent[i] + 1;
    plan->links.lagFS[i] = i % 5;
    plan->links.lagSS[i] = plan->links.lagFF[i] = model::LagUnused;
    plan->links.linkClass[i] = 1;
  }
  plan->resourceCount = model::MaxResources;
  for (int r = 1; r <= plan->resourceCount; ++r) plan->resources.name[r] = "Resource " + std::to_string(r);
  plan->assignmentCount = model::MaxAssignments;
  for (int a = 1; a <= plan->assignmentCount; ++a) {
    plan->assignments.task[a] = 1 + a % model::MaxTasks;
    plan->assignments.resource[a] = 1 + a % model::MaxResources;
    plan->assignments.amount[a] = 100;
  }
  return plan;
}

// The image, and its comparison with the one the last save left (what every pause costs).
void BM_ImageAndCompare(benchmark::State& state) {
  const auto plan = FullPlan();
  std::string saved;
  files::ProjectFileImage(*plan, saved);
  for (auto _ : state) {
    std::string image;
    files::ProjectFileImage(*plan, image);
    benchmark::DoNotOptimize(image == saved);
  }
  state.counters["bytes"] = static_cast<double>(saved.size());
}
BENCHMARK(BM_ImageAndCompare)->Unit(benchmark::kMillisecond);

// The image written atomically (flushed to disk and renamed), as a copy is.
void BM_WriteCopy(benchmark::State& state) {
  const auto plan = FullPlan();
  const auto folder = std::filesystem::temp_directory_path() / ("quorvel-recovery-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "copy.recovery").string();
  for (auto _ : state) {
    std::string image;
    files::ProjectFileImage(*plan, image);
    benchmark::DoNotOptimize(files::WriteFileAtomically(path, image));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteCopy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
