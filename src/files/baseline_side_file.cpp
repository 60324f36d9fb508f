/*
 * Turns a plan's baseline into tab-separated text and back, picking the rows to read by the stamp
 * of the plan file they were saved with. Text to save is built in memory; nothing here writes to
 * disk. On reading, the file is split into at most two stamped sections whose rows stay text until
 * one section is chosen, and only ReadBaselineRows parses them into the plan's columns.
 */
#include "files/baseline_side_file.h"

#include <sstream>
#include <vector>

#include "files/atomic_file.h"
#include "files/file_identity.h"
#include "files/project_file.h"

namespace files {
namespace {

constexpr const char* Heading = "Quorvel baseline 1";
constexpr const char* ColumnNames = "row\tstart\tfinish\tduration\tcost";
constexpr size_t LargestBaselineFile = 64 * 1024 * 1024;

struct Section {
  PlanStamp plan;
  std::string rows;
};

std::string StampLine(const char* word, const PlanStamp& stamp) {
  return std::string(word) + '\t' + std::to_string(stamp.size) + '\t' + std::to_string(stamp.hash) + '\n';
}

// The peek refuses anything after the second number, even a blank: plan, 120 and 77 pass, the same
// line with a trailing space does not. On false the stamp may be half filled, so callers must drop
// it.
bool ReadStamp(const std::string& line, const char* word, PlanStamp& stamp) {
  std::istringstream in(line);
  std::string read;
  return in >> read >> stamp.size >> stamp.hash && read == word && in.peek() == EOF;
}

// The sections of a side file: the baseline saved with it, then the one it replaces if any.
std::optional<std::vector<Section>> ReadSections(const std::string& path, bool& missing) {
  std::string bytes;
  // Both an unreadable file and refused text return nullopt; this flag is how the caller tells
  // them apart.
  missing = !ReadFilePrefix(path, LargestBaselineFile, bytes);
  if (missing) return std::nullopt;
  std::istringstream in(bytes);
  std::string line;
  std::vector<Section> sections(1);
  if (!std::getline(in, line) || line != Heading || !std::getline(in, line) ||
      !ReadStamp(line, "plan", sections[0].plan) || !std::getline(in, line) || line != ColumnNames) {
    return std::nullopt;
  }
  while (std::getline(in, line)) {
    Section next;
    // Only the first such line opens a second section. A later one is kept as a row, which
    // ReadBaselineRows refuses because it does not start with a number.
    if (sections.size() == 1 && ReadStamp(line, "replaces", next.plan)) {
      sections.push_back(next);
      continue;
    }
    // getline took the newline off; with it back, the rows can be appended unchanged to a new
    // image.
    sections.back().rows += line + '\n';
  }
  return sections;
}

}  // namespace

bool ReadBaselineRows(const std::string& rows, model::ProjectData& plan) {
  // Every line is parsed into these local columns first, so a bad line can return false before the
  // plan is touched.
  model::TaskTable::Column<dates::DayNumber> start{}, finish{};
  model::TaskTable::Column<int32_t> duration{}, cost{};
  std::istringstream lines(rows);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    int row = 0;
    // Read as 64 bits so that the range checks see the value before it is narrowed: a cost of
    // 2147483648 is refused, not wrapped.
    int64_t s = 0, f = 0, d = 0, c = 0;
    if (!(fields >> row >> s >> f >> d >> c) || row < 1 || row >= model::TaskTable::Rows || s < 0 || f < 0 ||
        s > dates::OpenDate || f > dates::OpenDate || d < INT32_MIN || d > INT32_MAX || c < INT32_MIN ||
        c > INT32_MAX) {
      return false;
    }
    // Should a row occur twice, its later line wins.
    start[row] = static_cast<dates::DayNumber>(s);
    finish[row] = static_cast<dates::DayNumber>(f);
    duration[row] = static_cast<int32_t>(d);
    cost[row] = static_cast<int32_t>(c);
  }
  auto& t = plan.tasks;
  for (int i = 1; i < model::TaskTable::Rows; ++i) {
    // A line for row 7 in a plan of 5 tasks is dropped here, not refused. A used row without a
    // line gets zeros, so empty text clears the whole baseline.
    const bool used = i <= plan.taskCount;
    t.baselineStart[i] = used ? start[i] : 0;
    t.baselineFinish[i] = used ? finish[i] : 0;
    t.baselineDuration[i] = used ? duration[i] : 0;
    t.baselineCost[i] = used ? cost[i] : 0;
  }
  return true;
}

std::string BaselineSideFileName(const std::string& realProjectPath) {
  const std::string undo = UndoSideFileName(realProjectPath);
  // Relies on the undo name ending in a four-character word, which is swapped for the new one.
  return undo.substr(0, undo.size() - 4) + "baseline";
}

std::string BaselineSideFileOf(const std::string& projectPath) {
  const std::string real = RealFilePath(projectPath);
  return BaselineSideFileName(real.empty() ? projectPath : real);
}

bool PlanHasBaseline(const model::ProjectData& plan) {
  for (int i = 1; i <= plan.taskCount && i < model::TaskTable::Rows; ++i) {
    if (plan.tasks.HasBaseline(i)) return true;
  }
  return false;
}

std::string BaselineRowsImage(const model::ProjectData& plan) {
  std::ostringstream out;
  const auto& t = plan.tasks;
  for (int i = 1; i <= plan.taskCount && i < model::TaskTable::Rows; ++i) {
    if (!t.HasBaseline(i)) continue;
    out << i << '\t' << t.baselineStart[i] << '\t' << t.baselineFinish[i] << '\t' << t.baselineDuration[i] << '\t'
        << t.baselineCost[i] << '\n';
  }
  return out.str();
}

std::string BaselineSideFileImage(const model::ProjectData& plan, const PlanStamp& stamp,
                                  const std::optional<StampedBaseline>& replaced) {
  std::ostringstream out;
  // The plan's own section must come first: ReadBaselineSideFile falls back to the front section
  // when no stamp matches.
  out << Heading << '\n' << StampLine("plan", stamp) << ColumnNames << '\n' << BaselineRowsImage(plan);
  if (replaced) out << StampLine("replaces", replaced->plan) << replaced->rows;
  return out.str();
}

std::optional<StampedBaseline> BaselineOfPlan(const std::string& path, const PlanStamp& plan) {
  bool missing = false;
  const auto sections = ReadSections(path, missing);
  if (!sections) return std::nullopt;
  for (const Section& s : *sections) {
    // The rows are handed back unparsed, so a bad line in them goes unnoticed here.
    if (s.plan == plan) return StampedBaseline{s.plan, s.rows};
  }
  return std::nullopt;
}

BaselineRead ReadBaselineSideFile(const std::string& path, const PlanStamp& stamp, model::ProjectData& plan) {
  bool missing = false;
  const auto sections = ReadSections(path, missing);
  if (missing) return BaselineRead::Missing;
  if (!sections) return BaselineRead::Damaged;
  for (const Section& s : *sections) {
    if (s.plan == stamp) {
      if (!ReadBaselineRows(s.rows, plan)) return BaselineRead::Damaged;
      // A matching section without rows counts as no baseline, though the plan's columns have been
      // cleared by then.
      return PlanHasBaseline(plan) ? BaselineRead::Matched : BaselineRead::Missing;
    }
  }
  if (!ReadBaselineRows(sections->front().rows, plan)) return BaselineRead::Damaged;
  return PlanHasBaseline(plan) ? BaselineRead::Other : BaselineRead::Missing;
}

}  // namespace files
