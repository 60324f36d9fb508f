// `export PLAN --format text|tsv|csv|html|mspdi [options]`: the task data export, or the
// whole plan as a Microsoft Project XML document.
#include <memory>
#include <sstream>

#include "cli/calculated_plan.h"
#include "cli/cli_command.h"
#include "cli/file_names.h"
#include "cli/standard_streams.h"
#include "exchange/export_writer.h"
#include "exchange/mspdi_export.h"
#include "files/atomic_file.h"
#include "files/project_file.h"
#include "model/settings_block.h"
#include "project/open_plan.h"

namespace cli {
namespace {

int Fail(std::ostream& err, const std::string& message) {
  err << "export: " << message << "\n";
  return ExitError;
}

// The option readers give the problem to show, empty when the value is understood.

std::string ReadFormat(const std::string& text, exchange::ExportDestination& destination, bool& mspdi) {
  using exchange::ExportDestination;
  // The XML document is not an ExportDestination, so it has a flag of its own and leaves
  // `destination` alone. The flag is assigned for every word, so a text format clears it.
  mspdi = text == "mspdi";
  if (mspdi) return {};
  if (text == "text") destination = ExportDestination::Clipboard;
  else if (text == "tsv") destination = ExportDestination::TabFile;
  else if (text == "csv") destination = ExportDestination::CommaFile;
  else if (text == "html") destination = ExportDestination::WebPage;
  else return "--format takes text, tsv, csv, html or mspdi";
  return {};
}

// An unknown word leaves `rows` as it was and gives the problem.
std::string ReadRows(const std::string& text, exchange::ExportRowFilter& rows) {
  using exchange::ExportRowFilter;
  if (text == "all") rows = ExportRowFilter::All;
  else if (text == "headers") rows = ExportRowFilter::HeadersOnly;
  else if (text == "headers-emph") rows = ExportRowFilter::HeadersAndEmphasized;
  else if (text == "emph") rows = ExportRowFilter::EmphasizedOnly;
  else return "--rows takes all, headers, headers-emph or emph";
  return {};
}

// Lists the keywords in column order for the message about an unknown column.
std::string ColumnWords() {
  std::string words;
  for (int c = 0; c < exchange::ExportColumnCount; ++c)
    words += std::string(c ? " " : "") + exchange::ExportColumnKeyword(c);
  return words;
}

// Comma-separated column words; an unknown word is named in the problem.
std::string ReadColumns(const std::string& list, exchange::ExportColumns& columns) {
  // The list replaces the default columns instead of adding to them. After an unknown word the set
  // is left half filled, which does no harm because the problem refuses the command.
  columns.fill(false);
  std::istringstream in(list);
  for (std::string word; std::getline(in, word, ',');) {
    // Empty words are skipped, so "a,,b" reads like "a,b", and an empty list leaves all columns
    // off.
    if (word.empty()) continue;
    const int column = exchange::ExportColumnByKeyword(word);
    if (column < 0) return "unknown column '" + word + "'; columns are: " + ColumnWords();
    // Columns are flags by index, so neither the order of the words nor a repeated word changes
    // the export.
    columns[column] = true;
  }
  return {};
}

struct ExportArguments {
  exchange::ExportOptions options;
  std::string planPath, outPath;
  bool mspdi = false;
  // Set when an option wrapped by textOnly is read, whatever its value; RunExport tests it against
  // `mspdi`.
  bool textOptionGiven = false;
  CalculationChoices choices;
};

// The readers keep references into `a`, so it must outlive the returned table. An option that only
// makes sense for the text formats has to be wrapped in textOnly, or it would be silently ignored
// with mspdi.
CommandLine ExportLine(ExportArguments& a) {
  // The text exports' own options, which a Microsoft Project XML document does not take.
  const auto textOnly = [&a](Option option) { return Noted(std::move(option), a.textOptionGiven); };
  return {
      .command = "export",
      .positionals = {{.name = "PLAN", .take = Into(a.planPath), .help = PlanHelp}},
      .options = {
          {.name = "--format",
           .value = "text|tsv|csv|html|mspdi",
           .take = [&a](const std::string& word) { return ReadFormat(word, a.options.destination, a.mspdi); },
           .required = true,
           .help = "the export's kind; mspdi is Microsoft Project XML"},
          textOnly({.name = "--columns",
                    .value = "LIST",
                    .take = [&a](const std::string& word) { return ReadColumns(word, a.options.columns); },
                    .help = "the columns, by name, comma-separated"}),
          textOnly(
              {.name = "--no-headings", .take = Set(a.options.headings, false), .help = "leave out the heading line"}),
          textOnly({.name = "--rows",
                    .value = "all|headers|headers-emph|emph",
                    .take = [&a](const std::string& word) { return ReadRows(word, a.options.rows); },
                    .help = "which rows: all, group headers, headers and emphasised tasks, or emphasised tasks"}),
          textOnly({.name = "--no-group-details",
                    .take = Set(a.options.groupDetails, false),
                    .help = "group rows without their dates"}),
          textOnly(
              {.name = "--no-colour", .take = Set(a.options.webColour, false), .help = "a web page without colours"}),
          TodayOption(a.choices.today),
          textOnly(DateTypeOption(a.options.format.dateType)),
          {.name = "-o",
           .value = "OUT",
           .take = Into(a.outPath),
           .help = "the file to write; the standard output without it, or with -"},
      }};
}

int RunExport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ExportArguments a;
  if (const auto refused = ReadCommandLine(ExportLine(a), args, err)) return *refused;
  exchange::ExportOptions& options = a.options;
  const std::string& planPath = a.planPath;
  const std::string& outPath = a.outPath;
  // Tested after the whole line is read because the options come in any order: --columns may stand
  // before --format mspdi.
  if (a.mspdi && a.textOptionGiven) {
    return Fail(err,
                "--columns, --rows, --no-headings, --no-group-details, --no-colour and --date-type belong to the "
                "text exports, not to a Microsoft Project XML document");
  }
  // An empty path means the export goes to `out`, so there is no file that could replace an input.
  // The test comes before the plan is opened, which spares a calculation whose result would be
  // refused.
  if (!outPath.empty()) {
    const std::string problem = OutputOverInputProblem(
        outPath, false, {{planPath, "the plan itself"}, {files::UndoSideFileOf(planPath), "the plan's undo list"}});
    if (!problem.empty()) return Fail(err, problem);
  }

  CalculatedPlan calculated;
  const int code = OpenAndCalculate("export", planPath, a.choices, calculated, err);
  if (code != ExitOk) return code;
  const model::ProjectData* plan = calculated.plan.get();
  // Known only after the calculation, which settles the options from the plan and the command
  // line.
  options.calendarFloat = calculated.options.floatCalendarDays;
  options.web = exchange::WebPageTextsOf(*plan);

  std::string text;
  if (a.mspdi) {
    // The document carries the options the plan was calculated with, as a save would.
    const int selectedRow = plan->settings[model::SettingsBlock::SelectedRow];
    // Changes the plan in memory, not its file. It has to come before ExportMspdi, which reads the
    // same object through `plan`; the selected row is passed back in as it was.
    project::StoreOptionsForSave(*calculated.plan, calculated.choices, selectedRow);
    exchange::MspdiExport document = exchange::ExportMspdi(*plan);
    // What the document could not carry goes to the error stream, so that XML on the standard
    // output stays well formed.
    for (const std::string& line : document.dropped) err << "export: " << line << "\n";
    text = std::move(document.text);
  } else {
    text = exchange::WriteExport(*plan, options);
  }
  // Only a missing -o ends here; a path of "-" goes on to WriteOutput.
  if (outPath.empty()) {
    out << text;
    return ExitOk;
  }
  if (!WriteOutput(outPath, text)) return Fail(err, "cannot write " + ShownName(outPath));
  return ExitOk;
}

// Adds the command to the table before main runs. UsageOf supplies the table for showing, while
// RunExport builds its own over real arguments.
const CommandRegistration kExport{{"export", UsageOf<ExportArguments, ExportLine>, RunExport,
                                   "the plan as text, tab- or comma-separated, a web page or Microsoft Project XML"}};

}  // namespace
}  // namespace cli
