// `why PLAN ROW [--late] [--format text|json]`: the chain of steps that fixed a task's
// dates, from its origin to the task.
#include <optional>

#include "cli/calculated_plan.h"
#include "cli/cli_command.h"
#include "cli/json_writer.h"
#include "schedule/driving_chain.h"

namespace cli {
namespace {

// `row` 0 means not yet read, since accepted rows start at 1. Dates are ISO by default in both the
// table and the JSON.
struct WhyArguments {
  std::string path;
  int row = 0;
  bool late = false;
  bool json = false;
  std::optional<int> dateType = IsoDateType;
};

CommandLine WhyLine(WhyArguments& a) {
  return {.command = "why",
          .positionals = {{.name = "PLAN", .take = Into(a.path), .help = PlanHelp},
                          {.name = "ROW",
                           .take =
                               [&a](const std::string& word) {
                                 // The plan is not open while words are parsed, so only the
                                 // program's own limit is checked here; RunWhy compares the row
                                 // with the plan.
                                 const auto row = ReadNumber(word, 1, model::MaxTasks);
                                 if (row) a.row = *row;
                                 // An empty string accepts the word, and any other text is the
                                 // reason for refusing it.
                                 return std::string(row ? "" : "ROW takes a task row number");
                               },
                           .help = "the task row whose dates to explain"}},
          .options = {{.name = "--late",
                       .take = Set(a.late),
                       .help = "the late start and finish, from the project finish back to the task"},
                      JsonFormatOption("text", a.json),
                      DateTypeOption(a.dateType)},
          .refusal = Refusal::Explained};
}

int RunWhy(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  WhyArguments a;
  // The line is kept in a variable because a row beyond the plan is refused through it after
  // parsing. It refers to `a`, which is therefore declared first.
  const CommandLine line = WhyLine(a);
  if (const auto refused = ReadCommandLine(line, args, err)) return *refused;

  CalculatedPlan calculated;
  const int code = OpenAndCalculate("why", a.path, {}, calculated, err);
  if (code != ExitOk) return code;
  const model::ProjectData& p = *calculated.plan;
  // This must precede every use of `a.row` as an index. With 12 rows in the plan, row 12 passes
  // and row 15 is refused.
  if (a.row > p.taskCount) {
    return line.Refuse(
        err, "the plan has " + std::to_string(p.taskCount) + " rows; there is no row " + std::to_string(a.row));
  }

  // An open date is written as empty text, because OpenDate is a marker and not a real day.
  auto date = [&](dates::DayNumber d) { return d >= dates::OpenDate ? std::string() : DateText(d, a.dateType); };
  // Two chains are reported, the start's and then the finish's; --late switches both together.
  const schedule::DateKind kinds[2] = {a.late ? schedule::DateKind::LateStart : schedule::DateKind::EarlyStart,
                                       a.late ? schedule::DateKind::LateFinish : schedule::DateKind::EarlyFinish};
  if (a.json) {
    JsonWriter json(out);
    json.BeginObject().Key("row").Number(a.row).Key("name").String(p.tasks.name[a.row]).Key("chains").BeginArray();
    for (const auto kind : kinds) {
      json.BeginObject().Key("date").String(schedule::DateKindName(kind));
      // This day is the one recorded in the plan for the task, while each step below carries a day
      // of its own.
      json.Key("day").String(date(schedule::RecordedDate(p, a.row, kind))).Key("steps").BeginArray();
      for (const auto& s : schedule::DrivingChain(p, a.row, kind)) {
        json.BeginObject().Key("row").Number(s.task).Key("name").String(p.tasks.name[s.task]);
        json.Key("date").String(schedule::DateKindName(s.date)).Key("day").String(date(s.day));
        json.Key("kind").String(schedule::StepKindName(s.kind)).Key("link").Number(s.link);
        // Relation and lag are present only for link steps, so a reader of the JSON must expect
        // the keys to be missing. The "link" key is written for every step.
        if (s.kind == schedule::StepKind::Link) {
          json.Key("relation").String(schedule::RelationName(s.relation)).Key("lag").Number(s.lag);
        }
        json.Key("days").Number(s.days).Key("text").String(schedule::StepText(s)).EndObject();
      }
      json.EndArray().EndObject();
    }
    json.EndArray().EndObject().End();
    return ExitOk;
  }

  out << "chain\tstep\trow\tname\tdate\tday\tkind\tlink\trelation\tlag\tdays\ttext\n";
  for (const auto kind : kinds) {
    const auto chain = schedule::DrivingChain(p, a.row, kind);
    // Steps are numbered from 1 within each chain, so chains of three and two steps give 1, 2, 3,
    // 1, 2. The first column tells the chains apart.
    for (size_t i = 0; i < chain.size(); ++i) {
      const auto& s = chain[i];
      const bool link = s.kind == schedule::StepKind::Link;
      // Cells that do not apply stay empty but keep their tabs, so each row has the same twelve
      // columns as the heading. A link of 0 is left blank here, though the JSON writes the 0.
      out << schedule::DateKindName(kind) << '\t' << i + 1 << '\t' << s.task << '\t' << FieldText(p.tasks.name[s.task])
          << '\t' << schedule::DateKindName(s.date) << '\t' << date(s.day) << '\t' << schedule::StepKindName(s.kind)
          << '\t' << (s.link ? std::to_string(s.link) : "") << '\t' << (link ? schedule::RelationName(s.relation) : "")
          << '\t' << (link ? std::to_string(s.lag) : "") << '\t' << s.days << '\t' << schedule::StepText(s) << '\n';
    }
  }
  return ExitOk;
}

const CommandRegistration kWhy{
    {"why", UsageOf<WhyArguments, WhyLine>, RunWhy, "the chain of links and steps that fixed a task's dates"}};

}  // namespace
}  // namespace cli
