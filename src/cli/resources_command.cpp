// `resources PLAN [--today YYYY-MM-DD] [--date-type N]`: daily use of every
// resource against its limit, and what each day costs, tab-separated.
// `--matrix` and `--costs` print the two clipboard texts instead.
#include "cli/calculated_plan.h"
#include "cli/cli_command.h"
#include "dates/date_format.h"
#include "exchange/resource_texts.h"

namespace cli {
namespace {

struct ResourcesArguments {
  std::string path;
  CalculationChoices choices;
  std::optional<int> dateType;
  bool matrix = false, costs = false;
};

CommandLine ResourcesLine(ResourcesArguments& a) {
  return {.command = "resources",
          .positionals = {{.name = "PLAN", .take = Into(a.path)}},
          .options = {{.name = "--matrix", .take = Set(a.matrix)},
                      {.name = "--costs", .take = Set(a.costs), .orPrevious = true},
                      TodayOption(a.choices.today),
                      DateTypeOption(a.dateType)},
          .refusal = Refusal::Explained};
}

int RunResources(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ResourcesArguments a;
  const CommandLine line = ResourcesLine(a);
  if (const auto refused = ReadCommandLine(line, args, err)) return *refused;
  if (a.matrix && a.costs) return line.Refuse(err, "--matrix and --costs print different texts; choose one");

  CalculatedPlan calculated;
  const int code = OpenAndCalculate("resources", a.path, a.choices, calculated, err);
  if (code != ExitOk) return code;
  const model::ProjectData& p = *calculated.plan;
  const resources::ResourceUsage& u = *calculated.usage;
  const dates::DateFormat format;
  if (a.matrix || a.costs) {
    dates::DateFormat textFormat;
    textFormat.dateType = a.dateType.value_or(0);
    const exchange::DailyFigures figures = exchange::FiguresOf(u);
    out << (a.matrix ? exchange::ResourceUseMatrixText(p, p.latestFinish, figures, textFormat)
                     : exchange::CostCalendarText(p, p.latestFinish, figures, textFormat));
    return ExitOk;
  }

  // The days the schedule covers, as far as the daily figures reach.
  const int64_t span = static_cast<int64_t>(p.latestFinish) - p.projectStart + 1;
  const int days = static_cast<int>(std::clamp<int64_t>(span, 0, resources::ResourceUsage::Days));
  const int resourceRows = std::min<int32_t>(p.resourceCount, model::MaxResources);
  out << "day\tdate\tresource\tname\tuse\tlimit\tover\tresourceOverLimit\tdayOverLimit\tdailyCost\tcumulativeCost\n";
  for (int d = 0; d < days; ++d) {
    const dates::DayNumber day = p.projectStart + d;
    const std::string date = a.dateType ? dates::FormatDayNumber(day, *a.dateType, format.names) : std::to_string(day);
    for (int r = 1; r <= resourceRows; ++r) {
      const int32_t use = u.Use(r, d);
      const int32_t limit = p.resources.limit[r];
      out << d << '\t' << date << '\t' << r << '\t' << FieldText(p.resources.name[r]) << '\t' << Fixed2(use) << '\t'
          << Fixed2(limit) << '\t' << (limit != 0 && use > limit ? 1 : 0) << '\t' << (u.ResourceOverLimit(r) ? 1 : 0)
          << '\t' << (u.DayOverLimit(d) ? 1 : 0) << '\t' << u.DailyCost(d) << '\t' << u.CumulativeCost(d) << '\n';
    }
  }
  if (span > resources::ResourceUsage::Days) {
    err << "resources: the plan runs " << span << " days; daily figures stop after " << resources::ResourceUsage::Days
        << "\n";
  }
  return ExitOk;
}

const CommandRegistration kResources{{"resources", UsageOf<ResourcesArguments, ResourcesLine>, RunResources}};

}  // namespace
}  // namespace cli
