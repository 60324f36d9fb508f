// `why PLAN ROW [--late] [--format text|json]`: the chain of steps that fixed a task's
// dates, from its origin to the task.
#include <optional>

#include "cli/calculated_plan.h"
#include "cli/cli_command.h"
#include "cli/json_text.h"
#include "dates/date_format.h"
#include "schedule/driving_chain.h"

namespace cli {
namespace {

struct WhyArguments {
  std::string path;
  int row = 0;
  bool late = false;
  bool json = false;
  std::optional<int> dateType;
};

CommandLine WhyLine(WhyArguments& a) {
  return {.command = "why",
          .positionals = {{.name = "PLAN", .take = Into(a.path)},
                          {.name = "ROW",
                           .take =
                               [&a](const std::string& word) {
                                 const auto row = ReadNumber(word, 1, model::MaxTasks);
                                 if (row) a.row = *row;
                                 return std::string(row ? "" : "ROW takes a task row number");
                               }}},
          .options = {{.name = "--late", .take = Set(a.late)},
                      {.name = "--format", .value = "text|json", .take = [&a](const std::string& word) {
                         if (word != "text" && word != "json") return std::string("--format takes text or json");
                         a.json = word == "json";
                         return std::string();
                       }},
                      DateTypeOption(a.dateType)},
          .refusal = Refusal::Explained};
}

// What the step did, in words.
std::string StepText(const model::ProjectData& p, const schedule::ChainStep& s) {
  auto days = [](int64_t n, bool calendar) {
    return std::to_string(n) + (calendar ? " calendar day" : " working day") + (n == 1 ? "" : "s");
  };
  auto lagText = [&](int32_t lag) { return lag == 0 ? std::string("no lag") : "lag " + days(lag < 0 ? -int64_t{lag} : lag, lag >= 0); };
  switch (s.kind) {
    case schedule::StepKind::Link:
      return std::string(schedule::RelationName(s.relation)) + " link " + std::to_string(s.link) + " from row " +
             std::to_string(s.date == schedule::DateKind::EarlyStart || s.date == schedule::DateKind::EarlyFinish
                                ? p.links.precedent[s.link]
                                : p.links.dependent[s.link]) +
             ", " + lagText(s.lag);
    case schedule::StepKind::Duration:
      return "duration " + days(s.days, s.allDays);
    case schedule::StepKind::NonWorkingDays:
      return "moved over " + std::to_string(s.days) + " non-working day" + (s.days == 1 ? "" : "s");
    case schedule::StepKind::StartNotBefore: return "\"Can't start before\" date";
    case schedule::StepKind::FixedFinish: return "\"Fixed Finish\" date";
    case schedule::StepKind::GroupLink:
      return "link " + std::to_string(s.link) + " with a group row, whose own dates summarise its tasks";
    case schedule::StepKind::GroupSummary: {
      const bool start = s.date == schedule::DateKind::EarlyStart || s.date == schedule::DateKind::LateStart;
      return std::string("the group row takes the ") + (start ? "earliest " : "latest ") +
             schedule::DateKindName(s.date) + " of the tasks below it";
    }
    case schedule::StepKind::Open: return "no late date: nothing after the task ties it";
    default: return schedule::StepKindName(s.kind);
  }
}

int RunWhy(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  WhyArguments a;
  const CommandLine line = WhyLine(a);
  if (const auto refused = ReadCommandLine(line, args, err)) return *refused;

  CalculatedPlan calculated;
  const int code = OpenAndCalculate("why", a.path, {}, calculated, err);
  if (code != ExitOk) return code;
  const model::ProjectData& p = *calculated.plan;
  if (a.row > p.taskCount) {
    return line.Refuse(err, "the plan has " + std::to_string(p.taskCount) + " rows; there is no row " +
                                std::to_string(a.row));
  }

  dates::DateFormat format;
  auto date = [&](dates::DayNumber d) {
    if (d >= dates::OpenDate) return std::string();
    return a.dateType ? dates::FormatDayNumber(d, *a.dateType, format.names) : std::to_string(d);
  };
  const schedule::DateKind kinds[2] = {a.late ? schedule::DateKind::LateStart : schedule::DateKind::EarlyStart,
                                       a.late ? schedule::DateKind::LateFinish : schedule::DateKind::EarlyFinish};
  if (a.json) {
    out << "{\"row\":" << a.row << ",\"name\":" << JsonString(p.tasks.name[a.row]) << ",\"chains\":[";
    for (int k = 0; k < 2; ++k) {
      out << (k ? "," : "") << "{\"date\":" << JsonString(schedule::DateKindName(kinds[k]))
          << ",\"day\":" << JsonString(date(schedule::RecordedDate(p, a.row, kinds[k]))) << ",\"steps\":[";
      const auto chain = schedule::DrivingChain(p, a.row, kinds[k]);
      for (size_t i = 0; i < chain.size(); ++i) {
        const auto& s = chain[i];
        out << (i ? "," : "") << "{\"row\":" << s.task << ",\"name\":" << JsonString(p.tasks.name[s.task])
            << ",\"date\":" << JsonString(schedule::DateKindName(s.date)) << ",\"day\":" << JsonString(date(s.day))
            << ",\"kind\":" << JsonString(schedule::StepKindName(s.kind)) << ",\"link\":" << s.link;
        if (s.kind == schedule::StepKind::Link) {
          out << ",\"relation\":" << JsonString(schedule::RelationName(s.relation)) << ",\"lag\":" << s.lag;
        }
        out << ",\"days\":" << s.days << ",\"text\":" << JsonString(StepText(p, s)) << "}";
      }
      out << "]}";
    }
    out << "]}\n";
    return ExitOk;
  }

  out << "chain\tstep\trow\tname\tdate\tday\tkind\tlink\trelation\tlag\tdays\ttext\n";
  for (const auto kind : kinds) {
    const auto chain = schedule::DrivingChain(p, a.row, kind);
    for (size_t i = 0; i < chain.size(); ++i) {
      const auto& s = chain[i];
      const bool link = s.kind == schedule::StepKind::Link;
      out << schedule::DateKindName(kind) << '\t' << i + 1 << '\t' << s.task << '\t' << FieldText(p.tasks.name[s.task])
          << '\t' << schedule::DateKindName(s.date) << '\t' << date(s.day) << '\t' << schedule::StepKindName(s.kind)
          << '\t' << (s.link ? std::to_string(s.link) : "") << '\t' << (link ? schedule::RelationName(s.relation) : "")
          << '\t' << (link ? std::to_string(s.lag) : "") << '\t' << s.days << '\t' << StepText(p, s) << '\n';
    }
  }
  return ExitOk;
}

const CommandRegistration kWhy{{"why", UsageOf<WhyArguments, WhyLine>, RunWhy}};

}  // namespace
}  // namespace cli
