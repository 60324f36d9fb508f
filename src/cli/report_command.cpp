// `report PLAN [options]`: the text report, its Rich Text file with --rtf, or its
// printed pages as a PDF with -o.
#include <algorithm>
#include <cctype>
#include <memory>

#include "cli/calculated_plan.h"
#include "cli/cli_command.h"
#include "cli/file_names.h"
#include "exchange/report_lines.h"
#include "exchange/rtf_writer.h"
#include "files/atomic_file.h"
#include "files/project_file.h"
#ifdef QUORVEL_CLI_DRAWS
#include "cli/report_pdf.h"
#endif

namespace cli {
namespace {

int Fail(std::ostream& err, const std::string& message) {
  err << "report: " << message << "\n";
  return ExitError;
}

bool EndsWithPdf(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".pdf";
}

struct ReportArguments {
  exchange::ReportOptions options;
  std::string planPath, rtfPath, pdfPath;
  CalculationChoices choices;
};

CommandLine ReportLine(ReportArguments& a) {
  exchange::ReportOptions& o = a.options;
  return {.command = "report",
          .positionals = {{.name = "PLAN", .take = Into(a.planPath)}},
          .options = {{.name = "--line-numbers", .take = Set(o.lineNumbers)},
                      {.name = "--precedents", .take = Set(o.precedents)},
                      {.name = "--costs", .take = Set(o.costs)},
                      {.name = "--resources", .take = Set(o.resources)},
                      {.name = "--notes", .take = Set(o.notes)},
                      {.name = "--manager", .take = Set(o.manager)},
                      {.name = "--key", .take = Set(o.uniqueKey)},
                      TodayOption(a.choices.today),
                      {.name = "--currency", .value = "SYMBOL", .take = Into(o.currency)},
                      DateTypeOption(o.format.dateType),
                      {.name = "--rtf", .value = "OUT", .take = Into(a.rtfPath)},
                      {.name = "-o", .value = "FILE.pdf", .take = Into(a.pdfPath), .alias = "--output"}}};
}

int RunReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ReportArguments a;
  if (const auto refused = ReadCommandLine(ReportLine(a), args, err)) return *refused;
  exchange::ReportOptions& options = a.options;
  const std::string& planPath = a.planPath;
  const std::string& rtfPath = a.rtfPath;
  const std::string& pdfPath = a.pdfPath;
  if (!rtfPath.empty() && !pdfPath.empty()) return Fail(err, "--rtf and -o cannot be given together");
  if (!pdfPath.empty() && !EndsWithPdf(pdfPath)) {
    return Fail(err, "the output file must end in .pdf: " + ShownName(pdfPath));
  }
#ifndef QUORVEL_CLI_DRAWS
  if (!pdfPath.empty()) return Fail(err, "this build of quorvel-cli cannot draw PDF files");
#endif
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
  options.calendarFloat = calculated.options.floatCalendarDays;

  const auto lines = exchange::BuildReport(*plan, options);
#ifdef QUORVEL_CLI_DRAWS
  if (!pdfPath.empty()) {
    int pageCount = 0;
    const auto bytes = DrawReportPdf(lines, plan->projectName, pageCount);
    if (!bytes) return Fail(err, "cannot draw the report");
    if (!files::WriteFileAtomically(pdfPath, *bytes)) return Fail(err, "cannot write " + ShownName(pdfPath));
    out << pageCount << " printed pages\n";
    return ExitOk;
  }
#endif
  if (rtfPath.empty()) {
    out << exchange::ReportText(lines);
    return ExitOk;
  }
  if (!files::WriteFileAtomically(rtfPath, exchange::WriteRtf(lines))) {
    return Fail(err, "cannot write " + ShownName(rtfPath));
  }
  return ExitOk;
}

const CommandRegistration kReport{{"report", UsageOf<ReportArguments, ReportLine>, RunReport}};

}  // namespace
}  // namespace cli
