// The resource list file: a refused file changes nothing, a read one saves and reads
// back as the same list (names cut to their field: an old-encoded name may take more
// bytes once decoded), and limits are never touched.
#include <memory>
#include <string>

#include "files/resource_list_file.h"
#include "fuzz_support.h"
#include "model/project_data.h"
#include "model/text_encoding.h"

namespace {

constexpr dates::DayNumber Today = 2460682;

// Each row gets its own name, cost and limit (row 2 is "R2", 200 a day, limit 100), so a value
// that lands in the wrong row shows up as a difference. Row 0 keeps its startup contents.
std::unique_ptr<model::ProjectData> PlanWithResources() {
  auto plan = std::make_unique<model::ProjectData>();
  plan->SetStartupDefaults(Today);
  plan->resourceCount = 3;
  for (int row = 1; row <= 3; ++row) {
    plan->resources.name[row] = "R" + std::to_string(row);
    plan->resources.costPerDay[row] = 100 * row;
    plan->resources.limit[row] = 50 * row;
  }
  return plan;
}

// The two sides are not treated alike: only b's names are cut to the field width, so the list that
// went through a save must be passed as a.
bool SameList(const model::ProjectData& a, const model::ProjectData& b) {
  if (a.resourceCount != b.resourceCount) return false;
  // Row 0 is compared as well, so a count of 3 means four rows.
  for (int row = 0; row <= a.resourceCount; ++row)
    if (a.resources.name[row] != model::FitToField(b.resources.name[row], model::ResourceNameWidth) ||
        a.resources.costPerDay[row] != b.resources.costPerDay[row])
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = fuzz::ScratchFile("list.QVR");
  static const std::string copy = fuzz::ScratchFile("copy.QVR");
  static const auto before = PlanWithResources();
  static auto& plan = *new model::ProjectData();
  static auto& reread = *new model::ProjectData();
  fuzz::WriteScratchFile(path, fuzz::AsText(data, size));
  // The plan is static and still holds the previous input's list; without this reset, the
  // comparisons with the starting plan below would fail for no fault of the current input.
  plan = *before;
  const auto outcome = files::LoadResourceListFile(path, plan);
  if (!outcome.ok) {
    fuzz::Check(!outcome.RefusalText().empty(), "a refused resource list says nothing");
    fuzz::Check(plan == *before, "a refused resource list changed the plan");
    return 0;
  }
  fuzz::Check(plan.resources.limit == before->resources.limit, "reading a resource list changed the limits");
  fuzz::Check(files::SaveResourceListFile(copy, plan), "a resource list read cannot be saved");
  // The second load starts from the same three resources, not from the list just read, so a load
  // that changed nothing cannot pass unless the file held that very list.
  reread = *before;
  fuzz::Check(files::LoadResourceListFile(copy, reread).ok, "a saved resource list is refused");
  fuzz::Check(SameList(reread, plan), "a saved resource list reads back differently");
  return 0;
}
