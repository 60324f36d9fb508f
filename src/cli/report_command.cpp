// `report PLAN [options]`: the text report, its Rich Text file with --rtf, or its
// printed pages as a PDF with -o.
#include <algorithm>
#include <cctype>
#include <memory>

#include "cli/calculated_plan.h"
#include "cli/cli_command.h"
#include "cli/file_names.h"
#include "cli/standard_streams.h"
#include "exchange/report_lines.h"
#include "exchange/rtf_writer.h"
#include "files/atomic_file.h"
#include "files/project_file.h"
#ifdef QUORVEL_CLI_DRAWS
#include "cli/report_pdf.h"
#elif defined(QUORVEL_CLI_PICTURE_PROGRAM)
#include "cli/picture_program.h"
#endif

namespace cli {
namespace {

// Gives the exit code as well as writing the message, so that a refusal is a single return
// statement.
int Fail(std::ostream& err, const std::string& message) {
  err << "report: " << message << "\n";
  return ExitError;
}

// Compares the last four characters without regard to case: "Plan.PDF" gives ".PDF", then ".pdf",
// and is accepted, while "plan.pdf.txt" gives ".txt" and is not.
bool EndsWithPdf(const std::string& path) {
  // Without this, size() - 4 would wrap round to a huge position for a short name such as "pdf",
  // and substr would throw.
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  // std::tolower is undefined for negative values, which a plain char holding a byte of a
  // non-ASCII name can have; hence the unsigned char.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".pdf";
}

// What the command line fills in. An empty rtfPath or pdfPath means that output was not asked for,
// and with both empty the report is printed as text.
struct ReportArguments {
  exchange::ReportOptions options;
  std::string planPath, rtfPath, pdfPath;
  CalculationChoices choices;
};

// The options write straight into the fields of `a`, most of them into the report options that
// BuildReport receives later, so `a` has to outlive the table.
CommandLine ReportLine(ReportArguments& a) {
  exchange::ReportOptions& o = a.options;
  return {
      .command = "report",
      .positionals = {{.name = "PLAN", .take = Into(a.planPath), .help = PlanHelp}},
      .options = {
          {.name = "--line-numbers", .take = Set(o.lineNumbers), .help = "number the lines"},
          {.name = "--precedents", .take = Set(o.precedents), .help = "each task's precedents"},
          {.name = "--costs", .take = Set(o.costs), .help = "each task's cost"},
          {.name = "--resources", .take = Set(o.resources), .help = "each task's resources"},
          {.name = "--notes", .take = Set(o.notes), .help = "each task's notes"},
          {.name = "--manager", .take = Set(o.manager), .help = "each task's manager"},
          {.name = "--key", .take = Set(o.uniqueKey), .help = "each task's unique key"},
          {.name = "--baseline",
           .take = Set(o.baseline),
           .help = "each task's baseline and its start and finish variance in working days"},
          TodayOption(a.choices.today),
          {.name = "--currency", .value = "SYMBOL", .take = Into(o.currency), .help = "the currency sign of the costs"},
          DateTypeOption(o.format.dateType),
          {.name = "--rtf",
           .value = "OUT",
           .take = Into(a.rtfPath),
           .help = "write the report as Rich Text, - for the standard output"},
          {.name = "-o",
           .value = "FILE.pdf",
           .take = Into(a.pdfPath),
           .alias = "--output",
           .help = "write the printed pages as PDF, - for the standard output"}}};
}

// Settles everything that can be refused from the words alone before opening the plan, then builds
// the report's lines once and sends them to one of three outputs: PDF, plain text or Rich Text.
int RunReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ReportArguments a;
  if (const auto refused = ReadCommandLine(ReportLine(a), args, err)) return *refused;
  exchange::ReportOptions& options = a.options;
  const std::string& planPath = a.planPath;
  const std::string& rtfPath = a.rtfPath;
  const std::string& pdfPath = a.pdfPath;
  if (!rtfPath.empty() && !pdfPath.empty()) return Fail(err, "--rtf and -o cannot be given together");
  // "-" has no extension to test, so the standard output is let through before the name is
  // refused.
  if (!pdfPath.empty() && !EndsWithPdf(pdfPath) && !IsStandardStream(pdfPath)) {
    return Fail(err, "the output file must end in .pdf: " + ShownName(pdfPath));
  }
#if defined(QUORVEL_CLI_PICTURE_PROGRAM)
  // Before the plan is read, so that a plan on the standard input reaches the drawing.
  if (!pdfPath.empty()) return RunInPictureProgram("report", args, out, err);
#elif !defined(QUORVEL_CLI_DRAWS)
  if (!pdfPath.empty()) return Fail(err, "this build of quorvel-cli cannot draw PDF files");
#endif
  // At most one of the two paths is set, as both together were refused above. The test has to come
  // before any writing, because the output could otherwise replace the plan or its undo list.
  for (const std::string& outPath : {rtfPath, pdfPath}) {
    if (outPath.empty()) continue;
    const std::string problem = OutputOverInputProblem(
        outPath, false, {{planPath, "the plan itself"}, {files::UndoSideFileOf(planPath), "the plan's undo list"}});
    if (!problem.empty()) return Fail(err, problem);
  }

  CalculatedPlan calculated;
  const int code = OpenAndCalculate("report", planPath, a.choices, calculated, err);
  if (code != ExitOk) return code;
  const model::ProjectData* plan = calculated.plan.get();
  // No option sets this. It is taken from the options the calculation ended up with, so it can
  // only be filled in after OpenAndCalculate.
  options.calendarFloat = calculated.options.floatCalendarDays;

  // The options must be complete by now, as the lines are not rebuilt for the different outputs.
  const auto lines = exchange::BuildReport(*plan, options);
#ifdef QUORVEL_CLI_DRAWS
  // With "-" the PDF itself occupies the standard output, so the page count goes to `err` there to
  // keep the two apart; with a named file it goes to `out`.
  if (!pdfPath.empty()) {
    int pageCount = 0;
    const auto bytes = DrawReportPdf(lines, plan->projectName, pageCount);
    if (!bytes) return Fail(err, "cannot draw the report");
    if (!WriteOutput(pdfPath, *bytes)) return Fail(err, "cannot write " + ShownName(pdfPath));
    (IsStandardStream(pdfPath) ? err : out) << pageCount << " printed pages\n";
    return ExitOk;
  }
#endif
  // A PDF request has already returned by this point, which leaves text and Rich Text.
  if (rtfPath.empty()) {
    out << exchange::ReportText(lines);
    return ExitOk;
  }
  if (!WriteOutput(rtfPath, exchange::WriteRtf(lines))) {
    return Fail(err, "cannot write " + ShownName(rtfPath));
  }
  return ExitOk;
}

const CommandRegistration kReport{{"report", UsageOf<ReportArguments, ReportLine>, RunReport,
                                   "the task report as text, its printed pages as PDF, or Rich Text"}};

}  // namespace
}  // namespace cli
