// `import SOURCE --into PLAN -o OUT [options]`: tasks from a delimited text file or the
// table of a web page (.htm, .html), or a Microsoft Project XML document as a new plan.
#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <memory>
#include <sstream>

#include "cli/calculated_plan.h"
#include "cli/cli_command.h"
#include "cli/file_names.h"
#include "cli/standard_streams.h"
#include "dates/system_today.h"
#include "editing/integer_reader.h"
#include "exchange/exchange_texts.h"
#include "exchange/html_table_reader.h"
#include "exchange/import_tasks.h"
#include "exchange/mspdi_import.h"
#include "files/atomic_file.h"
#include "files/project_file.h"
#include "model/settings_block.h"
#include "project/plan_import.h"

namespace cli {
namespace {

// Upper limit for the text import, 67,108,864 bytes; a longer text source is cut to this length,
// not refused.
constexpr size_t kMaxSourceBytes = size_t{64} * 1024 * 1024;

// The text import's own options, which a Microsoft Project XML document does not take.
constexpr const char* kTextOnlyOptions = "--map, --skip-first-row, --chain and --at";

// Compares in lower case, so "PLAN.XML" counts too. The cast to unsigned char matters because
// tolower is undefined for negative char values.
bool EndsWithXml(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".xml";
}

// Returns ExitError so that callers can report and leave in one statement; a caller that needs
// another exit code ignores the result.
int Fail(std::ostream& err, const std::string& message) {
  err << "import: " << message << "\n";
  return ExitError;
}

// Whole positive numbers only: "3", not "3x" or "-1".
bool ReadPositive(const std::string& text, int& value) {
  // At most six digits are accepted, so the largest number is 999999 and "1234567" is refused
  // before conversion. "0" passes this test but fails the last one, after value has already been
  // written.
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  value = editing::ReadInteger(text);
  return value >= 1;
}

// Goes by the name alone. A source given as "-" has no extension, so a page on the standard input
// is read as delimited text.
bool IsWebPage(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".htm" || ext == ".html";
}

// FIELD=COLUMN pairs, COLUMN counted from 1; gives the problem to show, empty when understood.
std::string ReadMap(const std::string& list, exchange::ImportColumns& columns) {
  // Pairs are applied one by one, so those before a bad pair are already stored when the problem
  // is returned, and a field named twice keeps its last column.
  std::istringstream in(list);
  for (std::string pair; std::getline(in, pair, ',');) {
    if (pair.empty()) continue;
    const size_t eq = pair.find('=');
    // A pair without "=" becomes field -1, which stops the test below before it reads a number
    // from a position that does not exist.
    const int field = eq == std::string::npos ? -1 : exchange::ImportFieldByKeyword(pair.substr(0, eq));
    int column = 0;
    if (field < 0 || !ReadPositive(pair.substr(eq + 1), column)) {
      return "bad mapping '" + pair + "'; use FIELD=COLUMN with FIELD one of " + exchange::ImportFieldKeywords() +
             " and COLUMN from 1";
    }
    // Columns are counted from 1 on the command line and from 0 in the settings, so FIELD=3 is
    // stored as 2.
    columns[field] = column - 1;
  }
  return {};
}

// The refusal text may contain the raw path, so both the path and the text go through the display
// form before they reach the terminal.
int SaveFailure(std::ostream& err, const files::FileOutcome& saved, const std::string& outPath) {
  return Fail(err,
              saved.RefusalCaption() + ": " + ShownName(outPath) + ": " + WithShownName(saved.RefusalText(), outPath));
}

// The document becomes the new plan; what it could not carry over is listed on stderr.
int ImportDocument(const std::string& bytes, CalculatedPlan& calculated, const std::string& outPath,
                   std::ostream& err) {
  model::ProjectData& plan = *calculated.plan;
  // The outcome is checked before anything else: a refused document leaves with its caption and
  // text, and nothing is calculated or saved. Notes about an accepted one go to stderr and do not
  // change the exit code.
  const exchange::MspdiImportOutcome outcome = exchange::ImportMspdi(bytes, plan);
  if (!outcome.done) return Fail(err, outcome.RefusalCaption() + ": " + outcome.RefusalText());
  for (const std::string& line : outcome.report) err << "import: " << line << "\n";
  // A document this program wrote brings the choices its plan was calculated with.
  project::CalculationChoices choices = calculated.choices;
  // Starts from the choices and options the new plan came with, and row 1; these stay in force
  // unless the document carried its own.
  schedule::CalculationOptions options = calculated.options;
  int selectedRow = 1;
  if (outcome.optionsCarried) {
    // The settings now hold what the document brought, so the choices are read back from them and
    // the options rebuilt from those choices. Only the current time is kept from the earlier
    // options.
    choices = project::ChoicesOfOptions(plan.settings, choices);
    options = project::CalculationOptionsFor(choices, options.now);
    selectedRow = plan.settings[model::SettingsBlock::SelectedRow];
  }
  const auto result = schedule::CalculateSchedule(plan, options, calculated.usage.get());
  if (result.outcome == schedule::CalculationOutcome::NeverSettles) {
    // The result of Fail is dropped on purpose: a circle has its own exit code. Leaving here also
    // means no output file is written for a plan that has no settled dates.
    Fail(err, result.RefusalText());
    return ExitCircle;
  }
  // The options block Save writes, so the plan reopens with the floats calculated here.
  project::StoreOptionsForSave(plan, choices, selectedRow);
  const files::FileOutcome saved = SavePlan(outPath, plan);
  return saved.ok ? ExitOk : SaveFailure(err, saved, outPath);
}

// Filled by the parser and read by RunImport. Zero in atRow means --at was not given, which is
// unambiguous because the option refuses 0, and an empty format means the kind is worked out from
// the source.
struct ImportArguments {
  exchange::ImportSettings settings;
  std::string sourcePath, planPath, outPath;
  int atRow = 0;
  std::string format;
  bool textOptionGiven = false;
  CalculationChoices choices;
};

CommandLine ImportLine(ImportArguments& a) {
  // Wraps an option so that using it also sets textOptionGiven. RunImport needs this because the
  // kind of source is known only after parsing; a new option that applies to text alone belongs in
  // this wrapper too.
  const auto textOnly = [&a](Option option) { return Noted(std::move(option), a.textOptionGiven); };
  return {
      .command = "import",
      .positionals = {{.name = "SOURCE",
                       .take = Into(a.sourcePath),
                       .help =
                           "delimited text, a web page's table or Microsoft Project XML; - for the standard input"}},
      .options = {
          {.name = "--format",
           .value = "text|mspdi",
           .take =
               [&a](const std::string& word) {
                 // The word is stored before it is checked, which does no harm because a returned
                 // problem ends the command.
                 a.format = word;
                 return std::string(word == "text" || word == "mspdi" ? "" : "--format takes text or mspdi");
               },
           .help = "the source's kind; by its name without it"},
          {.name = "--into",
           .value = "PLAN|new",
           .take = Into(a.planPath),
           .required = true,
           .help = "the plan the tasks join, or new for a new plan"},
          {.name = "-o",
           .value = "OUT",
           .take = Into(a.outPath),
           .required = true,
           .help = "the plan file to write, - for the standard output"},
          textOnly({.name = "--map",
                    .value = "FIELD=COLUMN,...",
                    .take = [&a](const std::string& word) { return ReadMap(word, a.settings.columns); },
                    .help = "which source column fills each task field"}),
          textOnly({.name = "--skip-first-row",
                    .take = Set(a.settings.omitFirstRow),
                    .help = "the first row holds headings"}),
          textOnly(
              {.name = "--chain", .take = Set(a.settings.chain), .help = "link each imported task to the one before"}),
          textOnly({.name = "--at",
                    .value = "ROW",
                    .take =
                        [&a](const std::string& word) {
                          return std::string(ReadPositive(word, a.atRow) ? "" : "--at takes a row number from 1");
                        },
                    .help = "insert the tasks at this row"}),
          TodayOption(a.choices.today)}};
}

// Runs in a fixed order: parse, check the output against the inputs, read the source, decide its
// kind, prepare the plan, then import, calculate and save. Every refusal comes before the save, so
// a failed import does not reach the output file.
int RunImport(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
  ImportArguments a;
  if (const auto refused = ReadCommandLine(ImportLine(a), args, err)) return *refused;
  const std::string& sourcePath = a.sourcePath;
  const std::string& planPath = a.planPath;
  const std::string& outPath = a.outPath;
  const std::string& format = a.format;
  const CalculationChoices& choices = a.choices;
  const bool newPlan = planPath == "new";
  // Lists the files the output is checked against. The plan and its undo file join only when an
  // existing plan is opened, since "new" is a keyword there and not a path.
  std::vector<ReadFile> reads = {{sourcePath, "the source"}};
  if (!newPlan) {
    reads.push_back({planPath, "the plan imported into"});
    reads.push_back({files::UndoSideFileOf(planPath), "the undo list of the plan imported into"});
  }
  const std::string problem = OutputOverInputProblem(outPath, true, reads);
  if (!problem.empty()) return Fail(err, problem);

  std::string bytes;
  std::error_code ec;
  // One byte past the limit lets the document import refuse a larger file whole.
  const size_t readLimit = format == "text" ? kMaxSourceBytes : std::max(kMaxSourceBytes, exchange::MspdiMaxBytes + 1);
  const std::string source = ReadablePath(sourcePath);
  // The error_code overload keeps a bad path from throwing; a directory or a missing file gets the
  // same message as one that cannot be read. The message shows the name as typed, not the path
  // actually opened.
  if (!std::filesystem::is_regular_file(source, ec) || !files::ReadFilePrefix(source, readLimit, bytes)) {
    return Fail(err, exchange::FileNotFoundMessage(ShownName(sourcePath)));
  }
  // An explicit --format wins: "text" keeps even an .xml file out of the document import. Without
  // it, either the extension or the content is enough, so a document piped through the standard
  // input is still recognised.
  const bool mspdi =
      format == "mspdi" || (format.empty() && (EndsWithXml(sourcePath) || exchange::LooksLikeMspdi(bytes)));
  // Without --format text, more than the text limit may have been read. Cutting here gives the
  // text import the same bytes whether or not the format was named.
  if (!mspdi && bytes.size() > kMaxSourceBytes) bytes.resize(kMaxSourceBytes);
  // These two refusals have to wait until the source is read, because its content may be what
  // makes it a document.
  if (mspdi && !newPlan) return Fail(err, "a Microsoft Project XML document imports only as a new plan (--into new)");
  if (mspdi && a.textOptionGiven) {
    return Fail(err,
                std::string(kTextOnlyOptions) + " belong to the text import, not to a Microsoft Project XML document");
  }

  // An existing plan opens as the program opens it; a new one starts as New leaves it,
  // under the window's default choices.
  CalculatedPlan calculated;
  model::ProjectData* plan = calculated.plan.get();
  if (newPlan) {
    // One value serves both calls below, so the startup defaults and the import start agree on the
    // day even when the clock passes midnight.
    const dates::DayNumber today = choices.today.value_or(dates::TodayFromSystemClock());
    plan->SetStartupDefaults(today);
    // The new plan is given the source's name without folder and extension, "site" for
    // "plans/site.csv", or an empty one for the standard input.
    project::StartPlanForImport(
        *plan, today, IsStandardStream(sourcePath) ? std::string() : std::filesystem::path(sourcePath).stem().string());
  } else {
    // The code is passed on as it is, so failing to open or calculate the plan keeps its own exit
    // status.
    const int code = OpenAndCalculate("import", planPath, choices, calculated, err);
    if (code != ExitOk) return code;
  }
  // Leaves before the row handling below, which concerns the text import only.
  if (mspdi) return ImportDocument(bytes, calculated, outPath, err);

  // An opened plan has its first row current, so tasks go ahead of it unless told otherwise.
  project::PlanImportRequest request;
  request.settings = a.settings;
  request.currentRow = a.atRow != 0 ? a.atRow : 1;
  request.choices = calculated.choices;
  request.now = static_cast<int64_t>(std::time(nullptr));
  // The row must already exist: on a plan of 10 rows, --at 10 is accepted and --at 11 is refused.
  if (request.currentRow > plan->taskCount) {
    return Fail(
        err, "--at " + std::to_string(request.currentRow) + " is past the last row " + std::to_string(plan->taskCount));
  }

  // A web page brings the rows of its table, as pasting it would.
  const exchange::ImportGrid grid =
      IsWebPage(sourcePath) ? exchange::ReadHtmlSource(bytes) : exchange::ReadImportSource(bytes);
  // Imports and calculates in one call, so the outcome carries two results. The import's refusal
  // is tested first, and the calculation is looked at only once the import is done.
  const project::PlanImportOutcome outcome = project::ImportIntoPlan(*plan, grid, request, calculated.usage.get());
  if (!outcome.import.done) return Fail(err, outcome.import.RefusalText());
  for (const std::string& line : outcome.import.adjusted) err << "import: " << line << "\n";
  for (const std::string& line : outcome.import.report) err << "import: " << line << "\n";
  if (outcome.result.outcome == schedule::CalculationOutcome::NeverSettles) {
    Fail(err, outcome.result.RefusalText());
    return ExitCircle;
  }
  // Reached only when the schedule settled, so the file written holds calculated dates.
  const files::FileOutcome saved = SavePlan(outPath, *plan);
  return saved.ok ? ExitOk : SaveFailure(err, saved, outPath);
}

const CommandRegistration kImport{{"import", UsageOf<ImportArguments, ImportLine>, RunImport,
                                   "tasks from delimited text, a web page or Microsoft Project XML into a plan"}};

}  // namespace
}  // namespace cli
