#pragma once
#include <array>
#include <string>
#include <vector>

#include "editing/row_shift.h"
#include "exchange/import_source.h"
#include "model/outcome.h"
#include "model/project_data.h"

namespace exchange {

// The task fields a source column can feed, in the panel's order. Precedents are
// row numbers of the source itself (see precedent_list.h).
enum ImportField : int {
  FieldWbs,
  FieldName,
  FieldDuration,
  FieldCostCode,
  FieldManager,
  FieldUniqueKey,
  FieldPercent,
  FieldNotes,
  FieldPrecedents,
  ImportFieldCount
};

// For each field the 0-based source column that feeds it, or -1.
using ImportColumns = std::array<int, ImportFieldCount>;
// Only the name, from the first column.
ImportColumns DefaultImportColumns();
const char* ImportFieldKeyword(int field);  // "wbs", "name", "duration", "cost-code", ...
// Every keyword, blank-separated, for messages.
std::string ImportFieldKeywords();
int ImportFieldByKeyword(const std::string& keyword);

// The heading the export writes in the name column; such a row is never a task.
constexpr const char* ExportHeadingName = "Task Name/Description";

struct ImportSettings {
  ImportColumns columns = DefaultImportColumns();
  bool omitFirstRow = false;         // "First row is column headings"
  bool chain = false;                // "Link imported tasks into a dependency chain"
  bool defaultCalendarDays = false;  // the plan's "New tasks default to" calendar days
};

struct ImportOutcome : model::Outcome {
  bool done = false;
  int imported = 0;
  int currentRow = 0;                     // the row the window makes current afterwards
  std::vector<editing::RowShift> shifts;  // every row inserted, in order
  // Imported, but values outside what a plan holds were brought within bounds: one line
  // per value, naming the field and the source row; empty when none was.
  std::vector<std::string> adjusted;
  // Precedents that were left out, one line each: "Row 4 of the source: ...", with the source's rows.
  std::vector<std::string> report;
};

// The adjusted values as one message for the window ("VALUES OUT OF RANGE").
std::string AdjustedValuesMessage(const std::vector<std::string>& adjusted);

// WBS code to header flag: the level of the code's last part above 0 becomes a
// header when `depth`, the most parts of any code in the source, is greater.
uint32_t WbsHeaderFlag(const std::string& code, int depth);
// The most parts of the WBS codes in the grid rows from `firstRow`.
int WbsDepth(const ImportGrid& grid, int column, int firstRow);

// Creates a task for every grid row (from the second when the first is headings)
// ahead of `currentRow`, through the row operations, and links each to the rows its
// precedents cell names. A reference that cannot be read, names no imported task,
// or would close a circle of links is left out and reported. A plan that holds only its
// placeholder row loses it. When the source holds no task, or the tasks or their chain
// links would not fit the tables, nothing is imported and the outcome says why. bulkUpdate is held for
// the insertions; the window then asks for the deferred refresh (refreshDelay 10)
// and the calculation follows from recalcNeeded.
ImportOutcome ImportTasks(model::ProjectData& plan, const ImportGrid& grid, const ImportSettings& settings,
                          int currentRow);

}  // namespace exchange
