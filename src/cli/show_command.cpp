// `show [PLAN]`: the plan's schedule as a table for a terminal without a display.
#include <filesystem>
#include <memory>
#include <optional>

#include "cli/calculated_plan.h"
#include "cli/cli_command.h"
#include "cli/option_parser.h"
#include "cli/plan_json.h"
#include "dates/date_format.h"
#include "model/text_encoding.h"

namespace cli {
namespace {

// Pads by characters, not bytes, so accented names keep the columns aligned.
std::string Pad(const std::string& text, size_t width) {
  // Utf8Length is measured once and compared before subtracting: the counts are unsigned, so
  // `width - length` would wrap to a huge number for a longer text.
  const size_t length = model::Utf8Length(text);
  // Text at or beyond the width comes back whole, so a long cell pushes the rest of its row to the
  // right rather than losing characters.
  return length >= width ? text : text + std::string(width - length, ' ');
}

std::string PadLeft(const std::string& text, size_t width) {
  const size_t length = model::Utf8Length(text);
  return length >= width ? text : std::string(width - length, ' ') + text;
}

// The sample plan: beside the working folder, in the data folder installed (or copied into
// the build folder) beside the program, or in a source tree the program was built inside.
std::string SamplePlan() {
  namespace fs = std::filesystem;
  // The error code selects the filesystem overloads that report failure instead of throwing.
  std::error_code ec;
  // On Linux this link names the running program. If it cannot be read, only the path relative to
  // the working folder is tried.
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  std::vector<fs::path> candidates = {fs::path("samples") / "house.QVL"};
  if (!ec) {
    candidates.push_back(self.parent_path() / QUORVEL_DATA_FROM_PROGRAM / "samples" / "house.QVL");
    // Climbs from the program's folder and stops before the root, whose parent is the root itself
    // and would keep the loop running. A program at /a/b/show tries /a/b and then /a.
    for (fs::path dir = self.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
      candidates.push_back(dir / "samples" / "house.QVL");
    }
  }
  for (const auto& candidate : candidates) {
    // The first regular file wins, so the order of the candidates is their priority. A candidate
    // that cannot be examined counts as absent.
    if (fs::is_regular_file(candidate, ec)) return candidate.string();
  }
  return {};
}

// ShowLine stores references to these fields in the options it builds, so the struct must outlive
// the command line made from it. An unset `plan` asks for the sample.
struct ShowArguments {
  std::optional<std::string> plan;
  CalculationChoices choices;
  dates::DateFormat format;
  bool json = false, dateTypeGiven = false;
};

// An empty word is a plan named, though not found.
CommandLine ShowLine(ShowArguments& a) {
  return {.command = "show",
          .positionals = {{.name = "PLAN",
                           .take =
                               [&a](const std::string& word) {
                                 a.plan = word;
                                 return std::string();
                               },
                           .required = false,
                           .help = "the plan file (.QVL), - for the standard input; the sample plan without it"}},
          .options = {TodayOption(a.choices.today), Noted(DateTypeOption(a.format.dateType), a.dateTypeGiven),
                      JsonFormatOption("text", a.json)},
          .words = PositionalWords::MayBeEmpty};
}

int RunShow(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ShowArguments a;
  if (const auto refused = ReadCommandLine(ShowLine(a), args, err)) return *refused;
  // An empty PLAN word is kept as the path and not replaced by the sample, so it ends in the error
  // below.
  const std::string path = a.plan ? *a.plan : SamplePlan();
  if (path.empty()) {
    err << "show: no plan named and the sample plan samples/house.QVL was not found\n";
    return ExitError;
  }
  CalculatedPlan calculated;
  const int code = OpenAndCalculate("show", path, a.choices, calculated, err);
  if (code != ExitOk) return code;
  // `p` refers to the plan held by `calculated`, which must stay alive until the output is done.
  const model::ProjectData& p = *calculated.plan;
  const dates::DateFormat& format = a.format;
  if (a.json) {
    JsonWriter json(out);
    json.BeginObject();
    // A document for programs has ISO dates unless told otherwise.
    WritePlanAndTasks(json, calculated, a.dateTypeGiven ? format.dateType : IsoDateType);
    json.EndObject().End();
    return ExitOk;
  }

  // The name column fits the longest name but stays within 24 to 48 characters: a longest name of
  // 10 gives 24, 30 gives 30 and 60 gives 48. Task rows count from 1.
  size_t nameWidth = 24;
  for (int i = 1; i <= p.taskCount; ++i) nameWidth = std::max(nameWidth, model::Utf8Length(p.tasks.name[i]));
  nameWidth = std::min<size_t>(nameWidth, 48);

  out << (p.projectName.empty() ? path : p.projectName) << "\n";
  // These widths are repeated in the row loop below; change both together or the headings drift
  // from their columns.
  out << PadLeft("Row", 4) << "  " << Pad("Task", nameWidth) << "  " << PadLeft("Days", 5) << "  "
      << Pad("Early Start", 12) << Pad("Late Start", 12) << Pad("Early Finish", 13) << Pad("Late Finish", 12)
      << PadLeft("Float", 6) << "\n";
  for (int i = 1; i <= p.taskCount; ++i) {
    const auto& t = p.tasks;
    // Header rows leave the duration, the float and the critical mark blank, but the blanks are
    // still padded so the columns hold.
    const bool header = model::IsHeader(t.flags[i]);
    std::string name = FieldText(t.name[i]);
    // The column was sized from the raw names and capped, so the text from FieldText is measured
    // again and cut when it is too long.
    if (model::Utf8Length(name) > nameWidth) name = model::CutUtf8(name, nameWidth);
    out << PadLeft(std::to_string(i), 4) << "  " << Pad(name, nameWidth) << "  "
        << PadLeft(header ? "" : std::to_string(t.duration[i]), 5) << "  " << Pad(format.Format(t.earlyStart[i]), 12)
        << Pad(format.Format(t.lateStart[i]), 12) << Pad(format.Format(t.earlyFinish[i]), 13)
        << Pad(format.Format(t.lateFinish[i]), 12) << PadLeft(header ? "" : std::to_string(t.totalFloat[i]), 6)
        << (!header && t.critical[i] ? " *" : "") << "\n";
  }
  out << "\n* critical: float of " << p.criticalThreshold << " days or less. A day runs from 8:00 am until 7:59 am "
      << "on the following day; a finish date is the first day after the work.\n";
  return ExitOk;
}

const CommandRegistration kShow{
    {"show", UsageOf<ShowArguments, ShowLine>, RunShow, "the plan's schedule as a readable table"}};

}  // namespace
}  // namespace cli
