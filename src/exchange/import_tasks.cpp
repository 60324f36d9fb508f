/*
 * Turns a grid of source cells into tasks of a plan, in two passes. The first pass picks the rows
 * that count as tasks, works out their header flags and counts the chain links, so that a refusal
 * comes before the plan is touched. The second inserts the rows one below the other and fills
 * their fields from the mapped columns. Precedents are linked last, through a map from grid row to
 * task row, because a cell may name a row further down. Trouble with a single value or reference
 * ends up as a line in the outcome and does not stop the import.
 */
#include "exchange/import_tasks.h"

#include <algorithm>
#include <vector>

#include "editing/integer_reader.h"
#include "editing/row_operations.h"
#include "exchange/precedent_list.h"
#include "exchange/text_columns.h"
#include "model/link_queries.h"
#include "model/link_rules.h"
#include "model/task_flags.h"
#include "model/value_limits.h"

namespace exchange {
namespace {

// Indexed by ImportField, so the order here must follow the enum; both keyword lookups rely on it.
constexpr const char* kKeywords[ImportFieldCount] = {"wbs",        "name",    "duration", "cost-code", "manager",
                                                     "unique-key", "percent", "notes",    "precedents"};
constexpr size_t LongTextChars = 127;  // name, notes
constexpr size_t ShortTextChars = 63;  // cost code, manager, unique key
constexpr int MaxWbsParts = 16;
constexpr const char* StartupName = model::StartupTaskName;
constexpr const char* NewPlanName = "TASK ONE (you may edit)";

// Empty parts are kept, so a part's index is its level: "1..3" gives "1", "" and "3". A code
// without dots, even an empty one, gives one part.
std::vector<std::string> SplitDots(const std::string& code) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t dot = code.find('.', start);
    parts.push_back(code.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return parts;
}

// Empty, a single blank, or starting with a control character.
bool NotAName(const std::string& name) {
  // Without the cast, a name starting with a non-ASCII UTF-8 byte would count as a control
  // character wherever char is signed.
  return name.empty() || static_cast<unsigned char>(name[0]) < 0x20 || name == " ";
}

// The single row of a new or start-up plan, still untouched, makes way for the
// imported tasks. A plan whose one row is real work keeps it.
bool HoldsOnlyPlaceholder(const model::ProjectData& plan) {
  if (plan.taskCount >= 2) return false;
  const std::string& name = plan.tasks.name[1];
  const bool placeholderName =
      name.empty() || name == StartupName || name == NewPlanName || name.rfind(editing::NewRowNamePrefix, 0) == 0;
  // Links or an assignment show that the row is in use, even under a placeholder name. Assignments
  // are numbered from 1, hence the offsets.
  return placeholderName && !editing::TaskHasLinks(plan, 1) &&
         std::none_of(plan.assignments.task.begin() + 1, plan.assignments.task.begin() + 1 + plan.assignmentCount,
                      [](int32_t t) { return t == 1; });
}

// A grid row accepted as a task: gridRow is 0-based, and headerFlag is 0 for an ordinary task.
struct PlannedRow {
  int gridRow;
  uint32_t headerFlag;
};

std::string RowText(int gridRow) { return "Row " + std::to_string(gridRow + 1) + " of the source"; }

// The relation's slot of a link.
int32_t& SlotOf(model::LinkTable& links, int link, Relation relation) {
  // Returned by reference, as LinkPrecedents both tests the slot and writes the lag through it.
  return relation == Relation::FinishStart  ? links.lagFS[link]
         : relation == Relation::StartStart ? links.lagSS[link]
                                            : links.lagFF[link];
}

// Links every imported row to the rows its precedents cell names. `planRow` maps a
// grid row to its task, 0 where the row brought none; links between the same two
// tasks share one link, as the chain's do. Links from `firstLink` are this import's.
void LinkPrecedents(model::ProjectData& plan, const ImportGrid& grid, int column, const std::vector<int>& planRow,
                    int firstLink, std::vector<std::string>& report) {
  for (int r = 0; r < static_cast<int>(planRow.size()); ++r) {
    const int dependent = planRow[r];
    if (dependent == 0) continue;
    const PrecedentList list = ReadPrecedentList(grid.Cell(column, r));
    for (const std::string& item : list.unreadable) {
      report.push_back(RowText(r) + ": \"" + item +
                       "\" is not a row number with FS, SS or FF and a lag; it was left out.");
    }
    for (const PrecedentReference& reference : list.references) {
      const std::string from = RowText(r) + ": the link from row " + std::to_string(reference.row);
      const int source = reference.row - 1;
      // A reference past the end of the source counts like a skipped row: with 4 grid rows, row 5
      // gives source 4, which is not below 4, so precedent is 0.
      const int precedent = source < static_cast<int>(planRow.size()) ? planRow[source] : 0;
      if (precedent == 0) {
        report.push_back(from + " was left out: that row brought no task.");
        continue;
      }
      if (precedent == dependent) {
        report.push_back(from + " was left out: it would join the task to itself.");
        continue;
      }
      int link = 0;
      // The search begins at this import's first link, so links the plan held before are never
      // altered, while chain links are found and can take a further relation.
      for (int i = firstLink; i <= plan.linkCount; ++i) {
        if (plan.links.precedent[i] == precedent && plan.links.dependent[i] == dependent) link = i;
      }
      // The first lag given for a relation stays; a repeat is reported and does not overwrite it.
      if (link != 0 && model::LagInUse(SlotOf(plan.links, link, reference.relation))) {
        report.push_back(from + " names a relation the row already has; it was left out.");
        continue;
      }
      if (link == 0) {
        // Asked only for a new link: a second relation between two tasks already linked adds no
        // new path.
        if (model::WouldCloseCircle(plan, precedent, dependent)) {
          report.push_back(from + " was left out: it would close a circle of links.");
          continue;
        }
        if (editing::AppendPlainLink(plan, dependent, precedent)) {
          report.push_back(from + " was left out: the plan holds no more links.");
          continue;
        }
        link = plan.linkCount;
        // The finish-start slot is cleared so that the link carries only the relation named;
        // otherwise an SS reference would leave a finish-start relation beside it.
        plan.links.lagFS[link] = model::LagUnused;
      }
      SlotOf(plan.links, link, reference.relation) = reference.lag;
      if (reference.lead) {
        report.push_back(from + " has a lead (a negative lag), which a link cannot hold; it has no lag.");
      }
    }
  }
}

std::string Quoted(const std::string& text) { return "\"" + CutChars(text, 40) + "\""; }

}  // namespace

std::string AdjustedValuesMessage(const std::vector<std::string>& adjusted) {
  return model::BoundsMessage("Some imported values lie outside what a plan can hold; they were brought within bounds:",
                              adjusted);
}

ImportColumns DefaultImportColumns() { return {-1, 0, -1, -1, -1, -1, -1, -1, -1}; }

const char* ImportFieldKeyword(int field) { return field >= 0 && field < ImportFieldCount ? kKeywords[field] : ""; }

std::string ImportFieldKeywords() {
  std::string list;
  for (const char* keyword : kKeywords) list += (list.empty() ? "" : " ") + std::string(keyword);
  return list;
}

int ImportFieldByKeyword(const std::string& keyword) {
  for (int i = 0; i < ImportFieldCount; ++i) {
    if (keyword == kKeywords[i]) return i;
  }
  return -1;
}

// Example: with depth 3, "1.2.0" has its last part above 0 at index 1, and 3 > 2 makes it a level
// 2 header. "1.2.3" ends at index 2, and as 3 is not above 3 it is an ordinary task. Codes whose
// last such part lies below the third level never give a header.
uint32_t WbsHeaderFlag(const std::string& code, int depth) {
  auto parts = SplitDots(code);
  if (parts.size() > MaxWbsParts) parts.resize(MaxWbsParts);
  int last = -1;
  for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
    if (editing::ReadInteger(parts[i]) > 0) last = i;
  }
  if (last == 0 && depth > 1) return model::FlagHeader1;
  if (last == 1 && depth > 2) return model::FlagHeader2;
  if (last == 2 && depth > 3) return model::FlagHeader3;
  return 0;
}

// Counts dots plus one, so an empty cell counts as one part and "1.2." as three. Rows without a
// usable name count too; the result is 0 only when there are no rows to look at.
int WbsDepth(const ImportGrid& grid, int column, int firstRow) {
  int depth = 0;
  for (int r = firstRow; r < grid.RowCount(); ++r) {
    const std::string& code = grid.Cell(column, r);
    depth = std::max(depth, static_cast<int>(std::count(code.begin(), code.end(), '.')) + 1);
  }
  return depth;
}

ImportOutcome ImportTasks(model::ProjectData& plan, const ImportGrid& grid, const ImportSettings& settings,
                          int currentRow) {
  ImportOutcome outcome;
  const auto& col = settings.columns;
  const int firstRow = settings.omitFirstRow ? 1 : 0;
  const bool wbs = col[FieldWbs] >= 0;
  const int depth = wbs ? WbsDepth(grid, col[FieldWbs], firstRow) : 0;
  const auto nameOf = [&](int r) { return CutChars(grid.Cell(col[FieldName], r), LongTextChars); };

  // Decide every row first, so that a source too large for the tables changes nothing.
  std::vector<PlannedRow> rows;
  int chainLinks = 0;
  for (int r = firstRow; r < grid.RowCount(); ++r) {
    const std::string name = nameOf(r);
    if (NotAName(name) || name == ExportHeadingName) continue;
    const uint32_t header = wbs ? WbsHeaderFlag(grid.Cell(col[FieldWbs], r), depth) : 0;
    // Must match the test that adds the chain links below, or the room check is wrong. rows.back()
    // is the last accepted row, so skipped rows do not break the chain, but a header does: task,
    // task, header, task needs one link.
    if (settings.chain && !rows.empty() && header == 0 && rows.back().headerFlag == 0) ++chainLinks;
    rows.push_back({r, header});
  }
  // Otherwise a new plan would come out holding only its placeholder row, as if imported.
  if (rows.empty()) {
    return model::Refused<ImportOutcome>(
        {"The source holds no tasks: no row has a name in the name column. Nothing was imported.",
         model::Caption::Sorry});
  }
  // The placeholder row makes way, so it takes no room.
  const bool dropPlaceholder = HoldsOnlyPlaceholder(plan) && !rows.empty();
  const int keptRows = plan.taskCount - (dropPlaceholder ? 1 : 0);
  if (keptRows + static_cast<int>(rows.size()) > model::MaxTasks) {
    return model::Refused<ImportOutcome>(
        {"The source holds " + std::to_string(rows.size()) + " tasks but the plan has room for only " +
             std::to_string(model::MaxTasks - keptRows) + " more (at most " + std::to_string(model::MaxTasks) +
             " tasks). Nothing was imported.",
         model::Caption::Sorry});
  }
  // Only chain links are counted ahead. Precedent links that find no room are reported one by one
  // in LinkPrecedents.
  if (plan.linkCount + chainLinks > model::MaxLinks) {
    return model::Refused<ImportOutcome>(
        {"Chaining the imported tasks needs " + std::to_string(chainLinks) + " links but the plan has room for only " +
             std::to_string(model::MaxLinks - plan.linkCount) + " more (at most " + std::to_string(model::MaxLinks) +
             " links). Nothing was imported.",
         model::Caption::Sorry});
  }
  if (currentRow < 1 || currentRow > plan.taskCount) {
    return model::Refused<ImportOutcome>(
        {"Tasks can only be imported ahead of rows 1 to " + std::to_string(plan.taskCount) + ".",
         model::Caption::InvalidAction});
  }

  bool placeholderLeft = dropPlaceholder;
  // Taken before any chain link is added, so that LinkPrecedents treats the chain's links as this
  // import's.
  const int firstLink = plan.linkCount + 1;
  // Sized by the whole grid, including headings and skipped rows, because precedents give row
  // numbers of the source, not of the accepted tasks.
  std::vector<int> planRow(grid.RowCount(), 0);
  plan.bulkUpdate = true;
  plan.recalcNeeded = 1;
  auto& t = plan.tasks;
  int current = currentRow;
  bool first = true;
  for (const PlannedRow& planned : rows) {
    const int r = planned.gridRow;
    // The placeholder always sits below the rows inserted ahead of it. When it holds the
    // last place in the table it goes first, and the last task is added in its stead.
    editing::RowOutcome inserted;
    if (placeholderLeft && plan.TaskTableFull()) {
      t.ClearRow(plan.taskCount);
      --plan.taskCount;
      placeholderLeft = false;
      inserted = editing::AddTask(plan);
      // AddTask is not given the calendar-day default that InsertTask receives, so it is set here.
      if (settings.defaultCalendarDays) t.flags[inserted.currentRow] |= model::FlagAllDays;
      // Recorded as an insertion, so that the list of shifts has the same kind of entry for this
      // row as for the others.
      inserted.shift = {editing::RowShift::Inserted, inserted.currentRow};
    } else {
      inserted = editing::InsertTask(plan, current, editing::NewRowOptions{settings.defaultCalendarDays});
    }
    if (inserted.refused()) break;  // cannot happen after the room check above
    const int row = inserted.currentRow;
    outcome.shifts.push_back(inserted.shift);
    t.name[row] = nameOf(r);
    if (col[FieldDuration] >= 0) {
      const std::string& text = grid.Cell(col[FieldDuration], r);
      std::string note;
      t.duration[row] =
          model::BoundDuration(editing::ReadInteger(text), t.flags[row],
                               "Row " + std::to_string(r + 1) + " of the source: the duration", note, Quoted(text));
      if (!note.empty()) outcome.adjusted.push_back(note);
    }
    // Replaces the row's flags rather than adding to them, so a header does not keep the
    // calendar-day default. The duration above was bounded with the flags from before this.
    if (planned.headerFlag != 0) t.flags[row] = planned.headerFlag;
    if (col[FieldCostCode] >= 0) t.costCode[row] = CutChars(grid.Cell(col[FieldCostCode], r), ShortTextChars);
    if (col[FieldManager] >= 0) t.manager[row] = CutChars(grid.Cell(col[FieldManager], r), ShortTextChars);
    if (col[FieldUniqueKey] >= 0) t.uniqueKey[row] = CutChars(grid.Cell(col[FieldUniqueKey], r), ShortTextChars);
    if (col[FieldNotes] >= 0) t.notes[row] = CutChars(grid.Cell(col[FieldNotes], r), LongTextChars);
    if (col[FieldPercent] >= 0) {
      const int32_t percent = editing::ReadInteger(grid.Cell(col[FieldPercent], r));
      // A percentage outside 0 to 100 is ignored without a note, and the row keeps the value it
      // was created with.
      if (percent >= 0 && percent <= 100) t.percentComplete[row] = static_cast<int8_t>(percent);
    }
    // Row - 1 is the task imported just before, as each goes directly below the last. The first
    // one is skipped so that the chain never reaches back to a task already in the plan.
    if (settings.chain && !first && !model::IsHeader(t.flags[row]) && !model::IsHeader(t.flags[row - 1])) {
      editing::AppendPlainLink(plan, row, row - 1);
    }
    first = false;
    planRow[r] = row;
    ++outcome.imported;
    // Moves on to the row that was pushed down, which keeps source order and leaves the numbers in
    // planRow valid. Importing ahead of row 3 fills 3, then 4, with the old row 3 always next.
    current = row < plan.taskCount ? row + 1 : row;
  }

  // The placeholder was the plan's only row and everything went in ahead of it, so it is now the
  // last one. After three imported tasks it is row 4 and current is 4; removing it brings current
  // back to 3.
  if (placeholderLeft) {
    t.ClearRow(plan.taskCount);
    --plan.taskCount;
    current = std::max(1, current - 1);
  }
  if (col[FieldPrecedents] >= 0) LinkPrecedents(plan, grid, col[FieldPrecedents], planRow, firstLink, outcome.report);
  plan.bulkUpdate = false;
  plan.recalcNeeded = 1;
  outcome.done = true;
  outcome.currentRow = current;
  return outcome;
}

}  // namespace exchange
