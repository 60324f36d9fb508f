// The delimited-text import. The first five bytes choose how it is read: a source
// column (or none) for each task field, the import choices, the plan it goes into and
// the row ahead of which it goes; the rest is the source. It is read in each separator
// mode and as the import decides, and each reading is imported and calculated.
#include <memory>
#include <string>

#include "exchange/import_source.h"
#include "exchange/import_tasks.h"
#include "exchange/text_columns.h"
#include "files/project_file.h"
#include "fuzz_support.h"
#include "model/text_encoding.h"
#include "model/value_limits.h"
#include "schedule/critical_path.h"

namespace {

// Each run cuts its input in two: the first five bytes become the settings, the starting plan and
// the row, and the rest is text split into lines. Those lines are read once as tab fields and once
// as comma fields, and both grids pass through ImportInto, which copies the starting plan afresh
// so the two imports can't affect each other. A third grid, from the reader that picks the
// separator itself, is checked against the limits but not imported. The two starting plans are
// built on the first run and afterwards only read.
constexpr size_t ChoiceBytes = 5;
// A fixed day rather than the clock's, so that a stored input meets the same plan whenever it is
// replayed.
constexpr dates::DayNumber Today = 2460682;

std::unique_ptr<model::ProjectData> NewPlan() {
  auto plan = std::make_unique<model::ProjectData>();
  plan->SetStartupDefaults(Today);
  files::ClearPlanForOpen(*plan);
  return plan;
}

// A plan a few rows and links short of full, so the room checks are reached.
std::unique_ptr<model::ProjectData> NearlyFullPlan() {
  auto plan = NewPlan();
  plan->taskCount = model::MaxTasks - 3;
  for (int row = 1; row <= plan->taskCount; ++row) plan->tasks.name[row] = "T" + std::to_string(row);
  plan->linkCount = model::MaxLinks - 2;
  for (int link = 1; link <= plan->linkCount; ++link) {
    // Dependents run from 2 to taskCount and each precedent is the row above, so the links can't
    // form a circle. With 997 tasks, link 1 joins row 2 to row 3, link 995 reaches row 997 and
    // link 996 wraps round to row 2.
    const int dependent = 2 + link % (plan->taskCount - 1);
    plan->links.dependent[link] = dependent;
    plan->links.precedent[link] = dependent - 1;
    plan->links.lagFS[link] = 0;
    plan->links.lagSS[link] = model::LagUnused;
    plan->links.lagFF[link] = model::LagUnused;
    plan->links.linkClass[link] = model::LinkClassRegular;
  }
  return plan;
}

// Two fields share a byte, the even one in the low nibble. If byte 1 is 0x2F, field 2 gets 15 and
// so no column (-1), while field 3 gets column 2. Columns 0 to 14 can be chosen whether or not the
// source has that many.
exchange::ImportSettings SettingsFrom(const uint8_t* choice) {
  exchange::ImportSettings settings;
  for (int field = 0; field < exchange::ImportFieldCount; ++field) {
    const int nibble = (choice[field / 2] >> (4 * (field % 2))) & 0x0F;
    settings.columns[field] = nibble == 0x0F ? -1 : nibble;
  }
  settings.omitFirstRow = (choice[4] & 0x01) != 0;
  settings.chain = (choice[4] & 0x02) != 0;
  settings.defaultCalendarDays = (choice[4] & 0x04) != 0;
  return settings;
}

void CheckLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    fuzz::Check(model::IsValidUtf8(line), "a source line is not UTF-8");
    fuzz::Check(line.find_first_of("\r\n") == std::string::npos, "a source line keeps a line end");
    // Measured with CharCount, not size(), which would count the bytes of the UTF-8 text.
    fuzz::Check(exchange::CharCount(line) <= exchange::ImportMaxLineChars, "a source line is longer than the limit");
  }
}

// Rows may be shorter than columnCount but not wider. The ImportMaxFields limit is asserted only
// when `tabs` is set.
void CheckGrid(const exchange::ImportGrid& grid, bool tabs) {
  fuzz::Check(grid.RowCount() <= exchange::ImportMaxLines, "the grid holds more rows than the limit");
  for (const auto& row : grid.rows) {
    fuzz::Check(static_cast<int>(row.size()) <= grid.columnCount, "a row is wider than the grid");
    if (tabs) fuzz::Check(static_cast<int>(row.size()) <= exchange::ImportMaxFields, "a row has too many fields");
  }
}

void ImportInto(const model::ProjectData& before, const exchange::ImportGrid& grid,
                const exchange::ImportSettings& settings, uint8_t rowChoice) {
  // One plan is reused by all runs, so the assignment from `before` must come ahead of the import:
  // it wipes out what the previous import left.
  static auto& plan = *new model::ProjectData();
  static std::string image;
  plan = before;
  // With 3 tasks, a rowChoice of 7 gives 1 + 7 % 4 = 4, the row just past the end.
  const int currentRow = 1 + rowChoice % (before.taskCount + 1);  // one past the end is refused
  const auto outcome = exchange::ImportTasks(plan, grid, settings, currentRow);
  if (!outcome.done) {
    fuzz::Check(!outcome.RefusalText().empty(), "a refused import says nothing");
    // Compares the whole plan, so a refusal that comes after some rows were already written would
    // be caught.
    fuzz::Check(plan == before, "a refused import changed the plan");
    return;
  }
  fuzz::Check(plan.taskCount >= 1 && plan.taskCount <= model::MaxTasks, "the import overfilled the tasks");
  fuzz::Check(plan.linkCount >= 0 && plan.linkCount <= model::MaxLinks, "the import overfilled the links");
  fuzz::Check(outcome.imported == static_cast<int>(outcome.shifts.size()), "an imported task has no row");
  fuzz::Check(outcome.currentRow >= 1 && outcome.currentRow <= plan.taskCount, "the import points past the rows");
  for (int link = 1; link <= plan.linkCount; ++link) {
    const int dependent = plan.links.dependent[link], precedent = plan.links.precedent[link];
    fuzz::Check(dependent >= 1 && dependent <= plan.taskCount && precedent >= 1 && precedent <= plan.taskCount,
                "a link points outside the tasks");
  }
  for (int row = 1; row <= plan.taskCount; ++row)
    fuzz::Check(model::DurationInBounds(plan.tasks.duration[row]), "an imported duration lies outside its bounds");
  fuzz::Check(files::ProjectFileImage(plan, image), "an imported plan cannot be saved");
  // The result isn't looked at: this step is here to bring out a crash or a hang on imported data.
  schedule::CalculateSchedule(plan, schedule::CalculationOptions{});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto newPlan = NewPlan();
  static const auto nearlyFull = NearlyFullPlan();
  // The choice bytes are read unconditionally below. Exactly five bytes pass, and give an empty
  // source.
  if (size < ChoiceBytes) return 0;
  const auto settings = SettingsFrom(data);
  // Byte 4 is shared: bits 0 to 2 are import choices, bit 3 picks the plan and the high nibble, 0
  // to 15, picks the row.
  const uint8_t rowChoice = data[4] >> 4;
  const model::ProjectData& before = (data[4] & 0x08) != 0 ? *nearlyFull : *newPlan;
  const std::string_view source = fuzz::AsText(data + ChoiceBytes, size - ChoiceBytes);

  const auto lines = exchange::SplitSourceLines(source);
  CheckLines(lines);
  const auto tabGrid = exchange::ReadTabLines(lines);
  const auto commaGrid = exchange::ReadCommaLines(lines);
  CheckGrid(tabGrid, true);
  CheckGrid(commaGrid, false);
  for (const auto& line : lines)
    for (const auto& field : exchange::SplitCommaLine(line))
      fuzz::Check(field.size() <= line.size(), "a field is longer than its line");

  const auto decided = exchange::ReadImportSource(source);
  // The field limit is asked of this grid only when the source holds a tab.
  CheckGrid(decided, source.find('\t') != std::string_view::npos);
  ImportInto(before, tabGrid, settings, rowChoice);
  ImportInto(before, commaGrid, settings, rowChoice);
  return 0;
}
