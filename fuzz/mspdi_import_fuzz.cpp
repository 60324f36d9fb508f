// The Microsoft Project XML import. The input is the document; it goes into a new
// plan, and whatever comes in must fit the plan, save and calculate.
#include <memory>
#include <string>

#include "exchange/mspdi_import.h"
#include "files/project_file.h"
#include "fuzz_support.h"
#include "model/link_queries.h"
#include "model/task_flags.h"
#include "schedule/critical_path.h"

namespace {

// A document is imported into a copy of one blank plan, and the outcome splits the run. A refusal
// must give a reason and leave the copy equal to the blank plan. An accepted import goes through
// CheckPlan for counts, references, text widths and circles, then has to produce a file image and
// a schedule that settles. The blank plan is built once from a fixed day, so a replayed input
// starts from the same state.
constexpr dates::DayNumber Today = 2460682;

std::unique_ptr<model::ProjectData> NewPlan() {
  auto plan = std::make_unique<model::ProjectData>();
  plan->SetStartupDefaults(Today);
  files::ClearPlanForOpen(*plan);
  return plan;
}

// The counts are checked first because the loops below use them as bounds. Tables are numbered
// from 1, and a plan needs at least one task but may have no links, resources or assignments.
void CheckPlan(const model::ProjectData& plan) {
  fuzz::Check(plan.taskCount >= 1 && plan.taskCount <= model::MaxTasks, "the import overfilled the tasks");
  fuzz::Check(plan.linkCount >= 0 && plan.linkCount <= model::MaxLinks, "the import overfilled the links");
  fuzz::Check(plan.resourceCount >= 0 && plan.resourceCount <= model::MaxResources,
              "the import overfilled the resources");
  fuzz::Check(plan.assignmentCount >= 0 && plan.assignmentCount <= model::MaxAssignments,
              "the import overfilled the assignments");
  for (int link = 1; link <= plan.linkCount; ++link) {
    const int dependent = plan.links.dependent[link], precedent = plan.links.precedent[link];
    fuzz::Check(dependent >= 1 && dependent <= plan.taskCount && precedent >= 1 && precedent <= plan.taskCount,
                "a link points outside the tasks");
    fuzz::Check(dependent != precedent, "a link joins a row to itself");
  }
  for (int a = 1; a <= plan.assignmentCount; ++a) {
    const int task = plan.assignments.task[a], resource = plan.assignments.resource[a];
    // With no resources the allowed range is empty, so a single assignment fails here.
    fuzz::Check(task >= 1 && task <= plan.taskCount && resource >= 1 && resource <= plan.resourceCount,
                "an assignment points outside the tables");
  }
  for (int row = 1; row <= plan.taskCount; ++row) {
    // Strictly less: a text must leave at least one byte of its field unused.
    fuzz::Check(plan.tasks.name[row].size() < model::TaskNameWidth, "a name is wider than its field");
    fuzz::Check(plan.tasks.notes[row].size() < model::NotesWidth, "notes are wider than their field");
  }
  // Left until last, when the ends of each link are known to lie inside the task table.
  fuzz::Check(model::FindCircle(plan).empty(), "the imported links form a circle");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto newPlan = NewPlan();
  static auto& plan = *new model::ProjectData();
  static std::string image;
  // The plan outlives the run, so it is reset before each import.
  plan = *newPlan;
  const auto outcome = exchange::ImportMspdi(fuzz::AsText(data, size), plan);
  if (!outcome.done) {
    fuzz::Check(!outcome.RefusalText().empty(), "a refused document says nothing");
    fuzz::Check(plan == *newPlan, "a refused document changed the plan");
    return 0;
  }
  CheckPlan(plan);
  fuzz::Check(files::ProjectFileImage(plan, image), "an imported plan cannot be saved");
  const auto result = schedule::CalculateSchedule(plan, schedule::CalculationOptions{});
  // Settling is the only thing asked of the calculation; the dates it gives aren't checked.
  fuzz::Check(result.outcome != schedule::CalculationOutcome::NeverSettles, "an imported plan never settles");
  return 0;
}
