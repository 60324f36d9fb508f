// `schedule PLAN [options]`: every computed column of the task rows, tab-separated.
#include <memory>

#include "cli/calculated_plan.h"
#include "cli/cli_command.h"
#include "dates/date_format.h"

namespace cli {
namespace {

constexpr const char* kUsage =
    "schedule PLAN [--today YYYY-MM-DD] [--crit-type N] [--float-calendar-days 0|1] [--auto-update 0|1] "
    "[--date-type N] [--project]";

// Prints the specific problem first when there is one, then the usage line, and returns the
// failure code for the caller to pass on.
int Usage(std::ostream& err, const std::string& problem = "") {
  if (!problem.empty()) err << "schedule: " << problem << "\n";
  err << "usage: quorvel-cli " << kUsage << "\n";
  return ExitError;
}

// Arguments become calculation choices and a date style; the plan is then calculated and printed
// either as project totals or as one row per task. A repeated option overwrites its earlier value,
// but a second plan name is refused.
int RunSchedule(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CalculationChoices choices;
  // Affects printing only and is not passed to OpenAndCalculate, unlike the values in `choices`.
  std::optional<int> dateType;
  bool project = false;
  std::string path;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--project") {
      project = true;
    } else if (a == "--today" && hasValue) {
      choices.today = ReadIsoDate(args[++i]);
      if (!choices.today) return Usage(err, TodayProblem(args[i]));
    } else if (a == "--crit-type" && hasValue) {
      // An out-of-range or unreadable number comes back empty, so 18 stops here with a message
      // instead of reaching the calculation.
      choices.critType = ReadNumber(args[++i], 0, 17);
      if (!choices.critType) return Usage(err, "--crit-type takes 0 to 17");
    } else if ((a == "--float-calendar-days" || a == "--auto-update") && hasValue) {
      // Both switches share this branch. `a` is a reference to the option's own element, so it
      // still names the option after the index moves to the value, and it decides which choice
      // receives the flag: "--auto-update 0" stores false in autoUpdate.
      const auto flag = ReadNumber(args[++i], 0, 1);
      if (!flag) return Usage(err, a + " takes 0 or 1");
      (a == "--auto-update" ? choices.autoUpdate : choices.floatCalendarDays) = *flag == 1;
    } else if (a == "--date-type" && hasValue) {
      dateType = ReadDateType(args[++i]);
      if (!dateType) return Usage(err, DateTypeProblem);
    } else if (!a.empty() && a[0] != '-' && path.empty()) {
      path = a;
    } else {
      return Usage(err, "unexpected argument '" + a + "'");
    }
  }
  if (path.empty()) return Usage(err);

  CalculatedPlan calculated;
  const int code = OpenAndCalculate("schedule", path, choices, calculated, err);
  if (code != ExitOk) return code;
  const model::ProjectData& p = *calculated.plan;

  dates::DateFormat format;
  // Day 2453365 prints as "2453365" without --date-type and as "2004-12-25" with type 6. With a
  // date type, reserved days print as a single space; without one their raw number shows.
  auto date = [&](dates::DayNumber d) {
    return dateType ? dates::FormatDayNumber(d, *dateType, format.names) : std::to_string(d);
  };

  // The totals replace the task table, one name and value per line, and come partly from the plan
  // and partly from the calculation result.
  if (project) {
    out << "taskCount\t" << p.taskCount << "\n"
        << "linkCount\t" << p.linkCount << "\n"
        << "resourceCount\t" << p.resourceCount << "\n"
        << "assignmentCount\t" << p.assignmentCount << "\n"
        << "projectStart\t" << date(p.projectStart) << "\n"
        << "latestFinish\t" << date(p.latestFinish) << "\n"
        << "totalCost\t" << calculated.result.totalCost << "\n"
        << "earnedValue\t" << calculated.result.earnedValue << "\n"
        << "smallestFloat\t" << p.smallestFloat << "\n"
        << "criticalThreshold\t" << p.criticalThreshold << "\n";
    return ExitOk;
  }

  // These 17 headings must keep the order of the values written in the loop below. Both starts
  // come before both finishes, so the early and late dates of a task are not side by side.
  out << "row\tname\tduration\tflags\tearlyStart\tlateStart\tearlyFinish\tlateFinish\ttotalFloat\tcritical\t"
         "statusNumber\tgoverningLink\twbsCode\tcost\tpercentComplete\tstartFromFinish\tfreeFinishLimit\n";
  const auto& t = p.tasks;
  // Task rows are numbered from 1, so the loop includes taskCount itself and the printed row
  // number is also the array index.
  for (int i = 1; i <= p.taskCount; ++i) {
    // The int{} around critical and percentComplete makes them print as numbers, since a stream
    // writes a byte-sized character type as a character.
    out << i << '\t' << FieldText(t.name[i]) << '\t' << t.duration[i] << '\t' << t.flags[i] << '\t'
        << date(t.earlyStart[i]) << '\t' << date(t.lateStart[i]) << '\t' << date(t.earlyFinish[i]) << '\t'
        << date(t.lateFinish[i]) << '\t' << t.totalFloat[i] << '\t' << int{t.critical[i]} << '\t' << t.statusNumber[i]
        << '\t' << t.governingLink[i] << '\t' << FieldText(t.wbsCode[i]) << '\t' << t.cost[i] << '\t'
        << int{t.percentComplete[i]} << '\t' << date(t.startFromFinish[i]) << '\t' << date(t.freeFinishLimit[i])
        << '\n';
  }
  return ExitOk;
}

const CommandRegistration kSchedule{{"schedule", kUsage, RunSchedule}};

}  // namespace
}  // namespace cli
