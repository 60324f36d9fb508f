// The plan file: open an image, calculate as Open does, save to memory and open that
// again. The second open must succeed, whole, and give the same plan.
#include <cstdio>
#include <memory>

#include "files/project_file.h"
#include "fuzz_support.h"
#include "model/project_data.h"
#include "model/text_encoding.h"
#include "project/open_plan.h"
#include "schedule/critical_path.h"

namespace {

constexpr dates::DayNumber Today = 2460682;
// No side file is ever found here, so the undo list comes from nothing but the image.
const std::string PlanPath = "/nonexistent-quorvel-fuzz/plan.QVL";

// The tables are full-size; copying a prepared plan is far cheaper than building one.
const model::ProjectData& StartupPlan() {
  static const auto plan = [] {
    auto p = std::make_unique<model::ProjectData>();
    p->SetStartupDefaults(Today);
    return p;
  }();
  return *plan;
}

project::CalculationChoices OpenAndCalculate(std::string_view image, model::ProjectData& plan,
                                             files::FileOutcome& outcome) {
  plan = StartupPlan();
  outcome = files::OpenProjectImage(image, PlanPath, plan);
  plan.today = Today;
  const project::CalculationChoices choices = project::ApplyOptionsOnOpen(plan, {});
  if (!outcome.ok) return choices;
  const auto options = project::CalculationOptionsFor(choices, 0);
  for (int run = 0; run < 2; ++run) {
    plan.recalcNeeded = 1;
    if (!schedule::CalculateSchedule(plan, options).Calculated()) break;
  }
  return choices;
}

void FitTexts(std::string* texts, int count, size_t width) {
  for (int i = 0; i < count; ++i) texts[i] = model::FitToField(texts[i], width);
}

// Texts as a save leaves them: an old-encoded text may take more bytes once decoded
// than its field holds.
void FitTextsToFields(model::ProjectData& plan) {
  auto& t = plan.tasks;
  const int rows = plan.taskCount + 1;
  FitTexts(t.name.data(), rows, model::TaskNameWidth);
  FitTexts(t.costCode.data(), rows, model::AdminTextWidth);
  FitTexts(t.manager.data(), rows, model::AdminTextWidth);
  FitTexts(t.uniqueKey.data(), rows, model::AdminTextWidth);
  FitTexts(t.eventDescription.data(), rows, model::AdminTextWidth);
  FitTexts(t.notes.data(), rows, model::NotesWidth);
  FitTexts(plan.resources.name.data(), plan.resourceCount + 1, model::ResourceNameWidth);
  FitTexts(plan.webPageTexts.data(), static_cast<int>(plan.webPageTexts.size()), model::WebTextWidth);
  for (std::string* detail : {&plan.companyName, &plan.projectName, &plan.projectAuthor, &plan.projectAccount})
    *detail = model::FitToField(*detail, model::ProjectDetailWidth);
}

// Names the parts that differ, so a failure can be read without a debugger.
void ReportDifferences(const model::ProjectData& a, const model::ProjectData& b) {
  const auto report = [](bool same, const char* part) {
    if (!same) std::fprintf(stderr, "differs: %s\n", part);
  };
  const auto& ta = a.tasks;
  const auto& tb = b.tasks;
#define QUORVEL_FUZZ_PART(x) report(a.x == b.x, #x)
#define QUORVEL_FUZZ_COLUMN(x) report(ta.x == tb.x, "tasks." #x)
  QUORVEL_FUZZ_COLUMN(name);
  QUORVEL_FUZZ_COLUMN(duration);
  QUORVEL_FUZZ_COLUMN(earlyStart);
  QUORVEL_FUZZ_COLUMN(lateStart);
  QUORVEL_FUZZ_COLUMN(earlyFinish);
  QUORVEL_FUZZ_COLUMN(lateFinish);
  QUORVEL_FUZZ_COLUMN(startFromFinish);
  QUORVEL_FUZZ_COLUMN(freeFinishLimit);
  QUORVEL_FUZZ_COLUMN(critical);
  QUORVEL_FUZZ_COLUMN(costCode);
  QUORVEL_FUZZ_COLUMN(eventCost);
  QUORVEL_FUZZ_COLUMN(manager);
  QUORVEL_FUZZ_COLUMN(eventDescription);
  QUORVEL_FUZZ_COLUMN(uniqueKey);
  QUORVEL_FUZZ_COLUMN(wbsCode);
  QUORVEL_FUZZ_COLUMN(notes);
  QUORVEL_FUZZ_COLUMN(calcOrder);
  QUORVEL_FUZZ_COLUMN(flags);
  QUORVEL_FUZZ_COLUMN(pertPosition);
  QUORVEL_FUZZ_COLUMN(totalFloat);
  QUORVEL_FUZZ_COLUMN(fixedDate);
  QUORVEL_FUZZ_COLUMN(governingLink);
  QUORVEL_FUZZ_COLUMN(percentComplete);
  QUORVEL_FUZZ_COLUMN(statusNumber);
  QUORVEL_FUZZ_COLUMN(cost);
  QUORVEL_FUZZ_PART(links);
  QUORVEL_FUZZ_PART(resources);
  QUORVEL_FUZZ_PART(assignments);
  QUORVEL_FUZZ_PART(settings);
  QUORVEL_FUZZ_PART(webPageTexts);
  QUORVEL_FUZZ_PART(workingDays);
  QUORVEL_FUZZ_PART(taskCount);
  QUORVEL_FUZZ_PART(linkCount);
  QUORVEL_FUZZ_PART(resourceCount);
  QUORVEL_FUZZ_PART(assignmentCount);
  QUORVEL_FUZZ_PART(projectStart);
  QUORVEL_FUZZ_PART(companyName);
  QUORVEL_FUZZ_PART(projectName);
  QUORVEL_FUZZ_PART(projectAuthor);
  QUORVEL_FUZZ_PART(projectAccount);
  QUORVEL_FUZZ_PART(recalcNeeded);
  QUORVEL_FUZZ_PART(ganttScale);
  QUORVEL_FUZZ_PART(pertScale);
  QUORVEL_FUZZ_PART(linkSelectMask);
  QUORVEL_FUZZ_PART(linkShowMask);
  QUORVEL_FUZZ_PART(criticalThreshold);
  QUORVEL_FUZZ_PART(smallestFloat);
  QUORVEL_FUZZ_PART(earnedValue);
  QUORVEL_FUZZ_PART(totalCost);
  QUORVEL_FUZZ_PART(specialLinksPresent);
  QUORVEL_FUZZ_PART(latestFinish);
  QUORVEL_FUZZ_PART(lastCalcTime);
  QUORVEL_FUZZ_PART(lastCalcSeconds);
  QUORVEL_FUZZ_PART(resourceEmphasisMode);
  QUORVEL_FUZZ_PART(projectFileName);
  QUORVEL_FUZZ_PART(undoList);
#undef QUORVEL_FUZZ_COLUMN
#undef QUORVEL_FUZZ_PART
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto& first = *new model::ProjectData();
  static auto& second = *new model::ProjectData();
  static std::string saved;
  static std::string savedAgain;

  files::FileOutcome opened;
  const auto choices = OpenAndCalculate(fuzz::AsText(data, size), first, opened);
  if (!opened.ok) return 0;
  fuzz::Check(files::ProjectFileImage(first, saved), "an opened plan has no file image");
  FitTextsToFields(first);
  // Amounts are held in hundredths once read, and a save marks the file so.
  first.settings[model::SettingsBlock::HundredthsMarker] = 1;

  files::FileOutcome reopened;
  const auto choicesAgain = OpenAndCalculate(saved, second, reopened);
  fuzz::Check(reopened.ok, "a saved plan is refused");
  fuzz::Check(!reopened.damaged, "a saved plan opens as damaged");
  // The first open brought every value within bounds, so the saved plan needs no more.
  fuzz::Check(!reopened.adjusted, "a saved plan opens with values outside their bounds");
  fuzz::Check(choicesAgain == choices, "a saved plan opens with other choices");
  fuzz::Check(files::ProjectFileImage(second, savedAgain) && savedAgain == saved,
              "a saved plan saves differently after reopening");
  // Only the first open can be of a damaged file.
  second.readOnlyFileName = first.readOnlyFileName;
  // When and how long each calculation ran is the clock's, not the file's.
  second.lastCalcTime = first.lastCalcTime;
  second.lastCalcSeconds = first.lastCalcSeconds;
  if (!(second == first)) {
    ReportDifferences(first, second);
    fuzz::Fail("a saved plan reopens as another plan");
  }
  return 0;
}
