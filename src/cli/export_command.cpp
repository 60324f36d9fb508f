// `export PLAN --format text|tsv|csv|html|mspdi [options]`: the task data export, or the
// whole plan as a Microsoft Project XML document.
#include <memory>
#include <sstream>

#include "cli/calculated_plan.h"
#include "cli/cli_command.h"
#include "exchange/export_writer.h"
#include "exchange/mspdi_export.h"
#include "files/atomic_file.h"
#include "files/project_file.h"

namespace cli {
namespace {

constexpr const char* kUsage =
    "export PLAN --format text|tsv|csv|html|mspdi [--columns LIST] [--no-headings] [--rows "
    "all|headers|headers-emph|emph] "
    "[--no-group-details] [--no-colour] [--today YYYY-MM-DD] [--date-type N] [-o OUT]";

int Fail(std::ostream& err, const std::string& message) {
  err << "export: " << message << "\n";
  return ExitError;
}

// An unknown word returns false and leaves the destination unchanged. "text" selects the Clipboard
// layout, but the result still goes to standard output or the -o file like the others.
bool ReadFormat(const std::string& text, exchange::ExportDestination& destination) {
  using exchange::ExportDestination;
  if (text == "text") destination = ExportDestination::Clipboard;
  else if (text == "tsv") destination = ExportDestination::TabFile;
  else if (text == "csv") destination = ExportDestination::CommaFile;
  else if (text == "html") destination = ExportDestination::WebPage;
  else return false;
  return true;
}

bool ReadRows(const std::string& text, exchange::ExportRowFilter& rows) {
  using exchange::ExportRowFilter;
  if (text == "all") rows = ExportRowFilter::All;
  else if (text == "headers") rows = ExportRowFilter::HeadersOnly;
  else if (text == "headers-emph") rows = ExportRowFilter::HeadersAndEmphasized;
  else if (text == "emph") rows = ExportRowFilter::EmphasizedOnly;
  else return false;
  return true;
}

// Comma-separated column words; an unknown word is named in the error.
bool ReadColumns(const std::string& list, exchange::ExportColumns& columns, std::string& unknown) {
  // The list replaces the default columns instead of adding to them. Empty words are skipped, so
  // "a,,b" reads as two words, a repeated word changes nothing, and an empty list leaves no column
  // selected.
  columns.fill(false);
  std::istringstream in(list);
  for (std::string word; std::getline(in, word, ',');) {
    if (word.empty()) continue;
    const int column = exchange::ExportColumnByKeyword(word);
    // The negative result must be caught before it is used as an index below. Columns set by
    // earlier words stay set, so the caller has to give up on false.
    if (column < 0) {
      unknown = word;
      return false;
    }
    columns[column] = true;
  }
  return true;
}

std::string ColumnWords() {
  std::string words;
  for (int c = 0; c < exchange::ExportColumnCount; ++c)
    words += std::string(c ? " " : "") + exchange::ExportColumnKeyword(c);
  return words;
}

// Parses everything first, then checks how the options combine, and only then opens and calculates
// the plan, so a bad command line costs no calculation.
int RunExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  exchange::ExportOptions options;
  std::string planPath, outPath;
  bool formatGiven = false;
  bool mspdi = false;
  bool textOptionGiven = false;
  CalculationChoices choices;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    // Noted here but judged after the loop, because --format may come later: "--no-headings
    // --format mspdi" must be refused just as the reverse order is.
    if (a == "--no-headings" || a == "--no-group-details" || a == "--no-colour" || a == "--rows" || a == "--columns" ||
        a == "--date-type") {
      textOptionGiven = true;
    }
    if (a == "--no-headings") options.headings = false;
    else if (a == "--no-group-details") options.groupDetails = false;
    else if (a == "--no-colour") options.webColour = false;
    else if (a == "-o" && hasValue) outPath = args[++i];
    else if (a == "--format" && hasValue) {
      // Set afresh at each --format, so the last one wins: mspdi followed by csv gives a csv
      // export. The increment has already moved i, so args[i] below is the value.
      mspdi = args[++i] == "mspdi";
      if (!mspdi && !ReadFormat(args[i], options.destination)) {
        return Fail(err, "--format takes text, tsv, csv, html or mspdi");
      }
      formatGiven = true;
    } else if (a == "--rows" && hasValue) {
      if (!ReadRows(args[++i], options.rows)) return Fail(err, "--rows takes all, headers, headers-emph or emph");
    } else if (a == "--columns" && hasValue) {
      std::string unknown;
      if (!ReadColumns(args[++i], options.columns, unknown)) {
        return Fail(err, "unknown column '" + unknown + "'; columns are: " + ColumnWords());
      }
    } else if (a == "--today" && hasValue) {
      choices.today = ReadIsoDate(args[++i]);
      // An empty today would make OpenAndCalculate use the system clock, so an unreadable date
      // must end the command instead of passing as not given.
      if (!choices.today) return Fail(err, TodayProblem(args[i]));
    } else if (a == "--date-type" && hasValue) {
      const auto dateType = ReadDateType(args[++i]);
      if (!dateType) return Fail(err, DateTypeProblem);
      options.format.dateType = *dateType;
    } else if (!a.empty() && a[0] != '-' && planPath.empty()) {
      // Only the first bare word is taken as the plan; a second one, an unknown option or one
      // lacking its value falls through to the usage line.
      planPath = a;
    } else {
      err << "usage: quorvel-cli " << kUsage << "\n";
      return ExitError;
    }
  }
  if (planPath.empty() || !formatGiven) {
    err << "usage: quorvel-cli " << kUsage << "\n";
    return ExitError;
  }
  if (mspdi && textOptionGiven) {
    return Fail(err,
                "--columns, --rows, --no-headings, --no-group-details, --no-colour and --date-type belong to the "
                "text exports, not to a Microsoft Project XML document");
  }
  // Without -o the text goes to standard output and no file can be overwritten. With it, the check
  // comes before the plan is opened, and it covers the undo list beside the plan as well.
  if (!outPath.empty()) {
    const std::string problem = OutputOverInputProblem(
        outPath, false, {{planPath, "the plan itself"}, {files::UndoSideFileName(planPath), "the plan's undo list"}});
    if (!problem.empty()) return Fail(err, problem);
  }

  CalculatedPlan calculated;
  const int code = OpenAndCalculate("export", planPath, choices, calculated, err);
  if (code != ExitOk) return code;
  const model::ProjectData* plan = calculated.plan.get();
  // These come from the opened plan, so they cannot be set while parsing: the float unit is the
  // one the calculation used, whether it came from the saved options or a default.
  options.calendarFloat = calculated.options.floatCalendarDays;
  options.web = exchange::WebPageTextsOf(*plan);

  // The whole text is built before any output starts, and the XML form takes none of the text
  // options.
  const std::string text = mspdi ? exchange::WriteMspdi(*plan) : exchange::WriteExport(*plan, options);
  if (outPath.empty()) {
    out << text;
    return ExitOk;
  }
  if (!files::WriteFileAtomically(outPath, text)) return Fail(err, "cannot write " + outPath);
  return ExitOk;
}

// Constructing this static object adds the command to the list that main searches; nothing else
// here refers to it.
const CommandRegistration kExport{{"export", kUsage, RunExport}};

}  // namespace
}  // namespace cli
