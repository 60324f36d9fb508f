// `schedule PLAN [options]`: every computed column of the task rows, tab-separated.
#include <memory>

#include "cli/calculated_plan.h"
#include "cli/cli_command.h"
#include "cli/plan_json.h"
#include "dates/date_format.h"
#include "schedule/baseline.h"

namespace cli {
namespace {

// The date type starts as ISO, so plain dates appear unless --date-type changes it. The three
// switches choose the form of the output, not how the plan is calculated.
struct ScheduleArguments {
  std::string path;
  CalculationChoices choices;
  std::optional<int> dateType = IsoDateType;
  bool project = false, json = false, baseline = false;
};

// A switch with three states: `target` stays unset when the option is absent, which the
// calculation can tell apart from an explicit 0. The closure keeps the `name` pointer and a
// reference to `target`, so both must outlive the table; the names passed below are string
// literals.
Option OnOffOption(const char* name, std::optional<bool>& target) {
  return {.name = name, .value = "0|1", .take = [name, &target](const std::string& word) {
            // Anything but a number from 0 to 1 gives no flag, and the returned text becomes the
            // refusal. For "1" the target becomes true, for "0" false, and the empty string
            // reports success.
            const auto flag = ReadNumber(word, 0, 1);
            if (!flag) return name + std::string(" takes 0 or 1");
            target = *flag == 1;
            return std::string();
          }};
}

// The first four options change how the plan is calculated and go into a.choices; the others only
// change what is printed.
CommandLine ScheduleLine(ScheduleArguments& a) {
  return {
      .command = "schedule",
      .positionals = {{.name = "PLAN", .take = Into(a.path), .help = PlanHelp}},
      .options = {TodayOption(a.choices.today),
                  NumberOption("--crit-type", 0, 17, a.choices.critType, "--crit-type takes 0 to 17",
                               "the criticality rule, as the float options panel numbers it"),
                  OnOffOption("--float-calendar-days", a.choices.floatCalendarDays),
                  OnOffOption("--auto-update", a.choices.autoUpdate),
                  DateTypeOption(a.dateType),
                  JsonFormatOption("tsv", a.json),
                  {.name = "--project", .take = Set(a.project), .help = "the project totals instead of the task rows"},
                  {.name = "--baseline",
                   .take = Set(a.baseline),
                   .help = "also the baseline and the start and finish variance in working days"}},
      .refusal = Refusal::Explained};
}

// Six headings, each led by its tab so that they can be appended to the fixed header. Their number
// and order must match what BaselineColumns writes.
constexpr const char* BaselineHeader =
    "\tbaselineStart\tbaselineFinish\tbaselineDuration\tbaselineCost\tstartVariance\tfinishVariance";

// The row's baseline and how far its early dates lie from it in working days; empty without one.
template <typename Date>
std::string BaselineColumns(const model::ProjectData& p, int row, const Date& date) {
  const auto variance = schedule::VarianceFromBaseline(p, row);
  // Six tabs make six empty cells, so a row without a baseline has as many columns as its
  // neighbours.
  if (!variance) return "\t\t\t\t\t\t";
  const auto& t = p.tasks;
  // The leading tab continues the row already begun; `date` has to return a std::string for this
  // chain of + to join text.
  return '\t' + date(t.baselineStart[row]) + '\t' + date(t.baselineFinish[row]) + '\t' +
         std::to_string(t.baselineDuration[row]) + '\t' + std::to_string(t.baselineCost[row]) + '\t' +
         std::to_string(variance->start) + '\t' + std::to_string(variance->finish);
}

// Calculates the plan, then prints the first form that applies: JSON, the project totals, or the
// task table.
int RunSchedule(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ScheduleArguments a;
  if (const auto refused = ReadCommandLine(ScheduleLine(a), args, err)) return *refused;

  CalculatedPlan calculated;
  const int code = OpenAndCalculate("schedule", a.path, a.choices, calculated, err);
  if (code != ExitOk) return code;
  const model::ProjectData& p = *calculated.plan;

  auto date = [&](dates::DayNumber d) { return DateText(d, a.dateType); };
  // Tested first, so --project and --baseline make no difference to JSON: it holds the totals and
  // the tasks together, with a baseline wherever a task has one.
  if (a.json) {
    JsonWriter json(out);
    json.BeginObject();
    WritePlanAndTasks(json, calculated, a.dateType);
    json.EndObject().End();
    return ExitOk;
  }

  // The totals are printed one to a line as name, tab, value, and no task rows follow.
  if (a.project) {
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

  // Seventeen columns, or 23 with --baseline. The order is fixed a second time by the row loop
  // below, so a column added here has to be added there in the same place.
  out << "row\tname\tduration\tflags\tearlyStart\tlateStart\tearlyFinish\tlateFinish\ttotalFloat\tcritical\t"
         "statusNumber\tgoverningLink\twbsCode\tcost\tpercentComplete\tstartFromFinish\tfreeFinishLimit"
      << (a.baseline ? BaselineHeader : "") << "\n";
  const auto& t = p.tasks;
  for (int i = 1; i <= p.taskCount; ++i) {
    // Names and WBS codes pass through FieldText because they are free text inside a tab-separated
    // row. The int{} around critical and percentComplete makes them print as numbers; a char-sized
    // value would otherwise reach the stream as a character.
    out << i << '\t' << FieldText(t.name[i]) << '\t' << t.duration[i] << '\t' << t.flags[i] << '\t'
        << date(t.earlyStart[i]) << '\t' << date(t.lateStart[i]) << '\t' << date(t.earlyFinish[i]) << '\t'
        << date(t.lateFinish[i]) << '\t' << t.totalFloat[i] << '\t' << int{t.critical[i]} << '\t' << t.statusNumber[i]
        << '\t' << t.governingLink[i] << '\t' << FieldText(t.wbsCode[i]) << '\t' << t.cost[i] << '\t'
        << int{t.percentComplete[i]} << '\t' << date(t.startFromFinish[i]) << '\t' << date(t.freeFinishLimit[i]);
    // Added before the newline and under the same condition as the header's extra columns, so that
    // header and rows stay equally wide.
    if (a.baseline) out << BaselineColumns(p, i, date);
    out << '\n';
  }
  return ExitOk;
}

const CommandRegistration kSchedule{{"schedule", UsageOf<ScheduleArguments, ScheduleLine>, RunSchedule,
                                     "every computed column of the task rows, tab-separated"}};

}  // namespace
}  // namespace cli
