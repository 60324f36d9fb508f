// `report PLAN [options]`: the text report, or its Rich Text file with --rtf.
#include <memory>

#include "cli/calculated_plan.h"
#include "cli/cli_command.h"
#include "exchange/report_lines.h"
#include "exchange/rtf_writer.h"
#include "files/atomic_file.h"
#include "files/project_file.h"

namespace cli {
namespace {

constexpr const char* kUsage =
    "report PLAN [--line-numbers] [--precedents] [--costs] [--resources] [--notes] [--manager] [--key] "
    "[--today YYYY-MM-DD] [--currency SYMBOL] [--date-type N] [--rtf OUT]";

int Fail(std::ostream& err, const std::string& message) {
  err << "report: " << message << "\n";
  return ExitError;
}

int RunReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  exchange::ReportOptions options;
  std::string planPath, rtfPath;
  CalculationChoices choices;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--line-numbers") options.lineNumbers = true;
    else if (a == "--precedents") options.precedents = true;
    else if (a == "--costs") options.costs = true;
    else if (a == "--resources") options.resources = true;
    else if (a == "--notes") options.notes = true;
    else if (a == "--manager") options.manager = true;
    else if (a == "--key") options.uniqueKey = true;
    else if (a == "--currency" && hasValue) options.currency = args[++i];
    else if (a == "--rtf" && hasValue) rtfPath = args[++i];
    else if (a == "--today" && hasValue) {
      choices.today = ReadIsoDate(args[++i]);
      if (!choices.today) return Fail(err, TodayProblem(args[i]));
    } else if (a == "--date-type" && hasValue) {
      const auto dateType = ReadDateType(args[++i]);
      if (!dateType) return Fail(err, DateTypeProblem);
      options.format.dateType = *dateType;
    } else if (!a.empty() && a[0] != '-' && planPath.empty()) {
      planPath = a;
    } else {
      err << "usage: quorvel-cli " << kUsage << "\n";
      return ExitError;
    }
  }
  if (planPath.empty()) {
    err << "usage: quorvel-cli " << kUsage << "\n";
    return ExitError;
  }
  if (!rtfPath.empty()) {
    const std::string problem = OutputOverInputProblem(
        rtfPath, false, {{planPath, "the plan itself"}, {files::UndoSideFileName(planPath), "the plan's undo list"}});
    if (!problem.empty()) return Fail(err, problem);
  }

  CalculatedPlan calculated;
  const int code = OpenAndCalculate("report", planPath, choices, calculated, err);
  if (code != ExitOk) return code;
  const model::ProjectData* plan = calculated.plan.get();
  options.calendarFloat = calculated.options.floatCalendarDays;

  const auto lines = exchange::BuildReport(*plan, options);
  if (rtfPath.empty()) {
    out << exchange::ReportText(lines);
    return ExitOk;
  }
  if (!files::WriteFileAtomically(rtfPath, exchange::WriteRtf(lines))) return Fail(err, "cannot write " + rtfPath);
  return ExitOk;
}

const CommandRegistration kReport{{"report", kUsage, RunReport}};

}  // namespace
}  // namespace cli
