// `resources PLAN [--today YYYY-MM-DD] [--date-type N]`: daily use of every
// resource against its limit, and what each day costs, tab-separated.
// `--matrix` and `--costs` print the two clipboard texts instead.
#include "cli/calculated_plan.h"
#include "cli/cli_command.h"
#include "cli/plan_json.h"
#include "dates/date_format.h"
#include "exchange/resource_texts.h"

namespace cli {
namespace {

// dateType starts as the ISO form and may be unset to ask for day numbers, so its value alone
// cannot tell whether the option was given; dateTypeGiven records that.
struct ResourcesArguments {
  std::string path;
  CalculationChoices choices;
  std::optional<int> dateType = IsoDateType;
  bool matrix = false, costs = false, json = false, dateTypeGiven = false;
};

// The plan and its tasks, each resource with its daily use, and each day's cost.
void WriteResourcesJson(std::ostream& out, const CalculatedPlan& calculated, int days,
                        const std::optional<int>& dateType) {
  const model::ProjectData& p = *calculated.plan;
  const resources::ResourceUsage& u = *calculated.usage;
  JsonWriter json(out);
  json.BeginObject();
  WritePlanAndTasks(json, calculated, dateType);
  json.Key("resources").BeginArray();
  // Resources count from 1, and the cap keeps the index within MaxResources even when the plan
  // states a larger count.
  for (int r = 1; r <= std::min<int32_t>(p.resourceCount, model::MaxResources); ++r) {
    json.BeginObject();
    json.Key("resource").Number(r);
    json.Key("name").String(p.resources.name[r]);
    json.Key("costPerDay").Number(p.resources.costPerDay[r]);
    json.Key("limit").String(Fixed2(p.resources.limit[r]));
    json.Key("overLimit").Bool(u.ResourceOverLimit(r));
    json.Key("use").BeginArray();
    // Days count from 0, unlike resources, so entry 0 of "use" belongs to the project's first day
    // and the array is as long as "days" below.
    for (int d = 0; d < days; ++d) json.String(Fixed2(u.Use(r, d)));
    json.EndArray().EndObject();
  }
  json.EndArray();
  json.Key("days").BeginArray();
  for (int d = 0; d < days; ++d) {
    json.BeginObject().Key("day").Number(d).Key("date");
    // With a projectStart of 100, day 0 is dated 100 and day 4 is dated 104.
    WriteDate(json, p.projectStart + d, dateType);
    json.Key("overLimit").Bool(u.DayOverLimit(d));
    json.Key("dailyCost").Number(u.DailyCost(d)).Key("cumulativeCost").Number(u.CumulativeCost(d));
    json.EndObject();
  }
  json.EndArray().EndObject().End();
}

// orPrevious only changes how the usage line shows --costs; the table still accepts it together
// with --matrix, and RunResources refuses the pair. Noted wraps the date option so that asking for
// the default type differs from not asking.
CommandLine ResourcesLine(ResourcesArguments& a) {
  return {.command = "resources",
          .positionals = {{.name = "PLAN", .take = Into(a.path), .help = PlanHelp}},
          .options = {{.name = "--matrix",
                       .take = Set(a.matrix),
                       .help = "the resource use calendar, as the clipboard copy gives it"},
                      {.name = "--costs",
                       .take = Set(a.costs),
                       .orPrevious = true,
                       .help = "the cost incurrence calendar, as the clipboard copy gives it"},
                      TodayOption(a.choices.today),
                      Noted(DateTypeOption(a.dateType), a.dateTypeGiven),
                      JsonFormatOption("tsv", a.json)},
          .refusal = Refusal::Explained};
}

// Reads the words, calculates the plan and prints one of three forms: a clipboard text, JSON, or
// the tab-separated table.
int RunResources(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ResourcesArguments a;
  // Kept in a local, not passed on as a temporary, because the refusals after reading need it to
  // show the usage line.
  const CommandLine line = ResourcesLine(a);
  if (const auto refused = ReadCommandLine(line, args, err)) return *refused;
  if (a.matrix && a.costs) return line.Refuse(err, "--matrix and --costs print different texts; choose one");
  if (a.json && (a.matrix || a.costs)) return line.Refuse(err, "--matrix and --costs are texts; --format json is not");

  CalculatedPlan calculated;
  const int code = OpenAndCalculate("resources", a.path, a.choices, calculated, err);
  if (code != ExitOk) return code;
  const model::ProjectData& p = *calculated.plan;
  const resources::ResourceUsage& u = *calculated.usage;
  if (a.matrix || a.costs) {
    // Three cases: no --date-type gives 0, a type that was given is used as it is, and a request
    // for day numbers, which leaves dateType unset, falls back to the ISO form.
    dates::DateFormat textFormat;
    // The clipboard texts keep the window's first date format unless told otherwise.
    textFormat.dateType = a.dateTypeGiven ? a.dateType.value_or(IsoDateType) : 0;
    const exchange::DailyFigures figures = exchange::FiguresOf(u);
    out << (a.matrix ? exchange::ResourceUseMatrixText(p, p.latestFinish, figures, textFormat)
                     : exchange::CostCalendarText(p, p.latestFinish, figures, textFormat));
    return ExitOk;
  }

  // The days the schedule covers, as far as the daily figures reach.
  const int64_t span = static_cast<int64_t>(p.latestFinish) - p.projectStart + 1;
  // Both ends count: a start of 100 and a finish of 109 give a span of 10, days 0 to 9. A finish
  // before the start gives no days, and a span beyond the usage arrays is cut to their length. The
  // subtraction is done in 64 bits so that distant dates cannot overflow it.
  const int days = static_cast<int>(std::clamp<int64_t>(span, 0, resources::ResourceUsage::Days));
  // The same cap as in WriteResourcesJson, so the table and the JSON list the same resources.
  const int resourceRows = std::min<int32_t>(p.resourceCount, model::MaxResources);
  if (a.json) {
    WriteResourcesJson(out, calculated, days, a.dateType);
    return ExitOk;
  }
  out << "day\tdate\tresource\tname\tuse\tlimit\tover\tresourceOverLimit\tdayOverLimit\tdailyCost\tcumulativeCost\n";
  // One row for each day and resource, by day first: 3 days and 2 resources give 6 rows. The day's
  // costs and its over-limit mark are repeated on each of that day's rows, so adding up the
  // dailyCost column counts them several times. A plan without resources prints the header alone.
  for (int d = 0; d < days; ++d) {
    const dates::DayNumber day = p.projectStart + d;
    const std::string date = DateText(day, a.dateType);
    for (int r = 1; r <= resourceRows; ++r) {
      const int32_t use = u.Use(r, d);
      const int32_t limit = p.resources.limit[r];
      // In the "over" column a limit of 0 never counts as exceeded, and use equal to the limit is
      // still within it: with a limit of 100, a use of 100 gives 0 and 101 gives 1.
      out << d << '\t' << date << '\t' << r << '\t' << FieldText(p.resources.name[r]) << '\t' << Fixed2(use) << '\t'
          << Fixed2(limit) << '\t' << (limit != 0 && use > limit ? 1 : 0) << '\t' << (u.ResourceOverLimit(r) ? 1 : 0)
          << '\t' << (u.DayOverLimit(d) ? 1 : 0) << '\t' << u.DailyCost(d) << '\t' << u.CumulativeCost(d) << '\n';
    }
  }
  // Goes to `err` so that the table on `out` holds nothing but rows. A span of exactly Days fits
  // and gives no notice.
  if (span > resources::ResourceUsage::Days) {
    err << "resources: the plan runs " << span << " days; daily figures stop after " << resources::ResourceUsage::Days
        << "\n";
  }
  return ExitOk;
}

const CommandRegistration kResources{{"resources", UsageOf<ResourcesArguments, ResourcesLine>, RunResources,
                                      "daily use of every resource against its limit, and what each day costs"}};

}  // namespace
}  // namespace cli
