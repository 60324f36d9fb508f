// `check PLAN [--format text|json] [--threshold NAME=VALUE]...`: the schedule health
// check. Exits 0 when every check passes and 1 when one fails, so a pipeline can hold
// a plan to it.
#include <cstdio>
#include <cstdlib>

#include "cli/calculated_plan.h"
#include "cli/cli_command.h"
#include "cli/json_writer.h"
#include "schedule/health_check.h"

namespace cli {
namespace {

// Differs from ExitError and ExitCircle, so a script can tell a plan that fails a check from one
// that could not be opened or calculated.
constexpr int ExitCheckFailed = 1;

// Filled by CheckLine's readers. Of the choices only `today` has an option here; the others stay
// unset.
struct CheckArguments {
  std::string path;
  bool json = false;
  CalculationChoices choices;
  schedule::HealthThresholds thresholds;
};

// Gives the problem to show, or an empty string once the threshold is set.
std::string ReadThreshold(schedule::HealthThresholds& thresholds, const std::string& word) {
  const auto equals = word.find('=');
  const std::string name = word.substr(0, equals);
  std::string names;
  for (const auto& n : schedule::HealthThresholdNames()) names += (names.empty() ? "" : ", ") + n;
  if (equals == std::string::npos) return "--threshold takes NAME=VALUE, NAME one of " + names;
  const std::string text = word.substr(equals + 1);
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The number must use up the whole text, so "5x" is refused while "1e3" counts as 1000. The
  // range is tested in the negated form because NaN fails every comparison and is refused that way
  // too.
  if (text.empty() || end != text.c_str() + text.size() || !(value >= 0 && value <= 1e6)) {
    return "--threshold " + name + " takes a number from 0 to 1000000";
  }
  // The name is looked up after the number is read, so a word wrong in both is refused for its
  // number.
  if (!schedule::SetHealthThreshold(thresholds, name, value)) {
    return "--threshold: no threshold is called \"" + name + "\"; they are " + names;
  }
  return {};
}

CommandLine CheckLine(CheckArguments& a) {
  return {.command = "check",
          .positionals = {{.name = "PLAN", .take = Into(a.path), .help = PlanHelp}},
          .options = {JsonFormatOption("text", a.json),
                      {.name = "--threshold",
                       .value = "NAME=VALUE",
                       .take = [&a](const std::string& word) { return ReadThreshold(a.thresholds, word); },
                       .help = "changes one threshold, as often as needed: missing-logic=5, lags=5, ..."},
                      TodayOption(a.choices.today)},
          .refusal = Refusal::Explained};
}

// Four significant digits without trailing zeros: 5.0 gives "5", 12.3456 gives "12.35" and 123456
// gives "1.235e+05".
std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", v);
  return text;
}

int RunCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CheckArguments a;
  if (const auto refused = ReadCommandLine(CheckLine(a), args, err)) return *refused;

  CalculatedPlan calculated;
  const int code = OpenAndCalculate("check", a.path, a.choices, calculated, err);
  if (code != ExitOk) return code;
  const auto checks =
      schedule::CheckScheduleHealth(*calculated.plan, *calculated.usage, calculated.options, a.thresholds);
  // Starts true, so an empty list of checks passes.
  bool passed = true;
  for (const auto& c : checks) passed = passed && c.passed;

  // Spaces between the row numbers keep the whole list inside one tab-separated field.
  auto rows = [](const std::vector<int>& tasks) {
    std::string text;
    for (int r : tasks) text += (text.empty() ? "" : " ") + std::to_string(r);
    return text;
  };
  // Both formats carry the same checks, but a base of 0 is written as a number in JSON and left
  // blank in the text table.
  if (a.json) {
    JsonWriter json(out);
    json.BeginObject().Key("passed").Bool(passed).Key("checks").BeginArray();
    for (const auto& c : checks) {
      json.BeginObject().Key("name").String(c.name).Key("title").String(c.title).Key("count").Number(c.count);
      json.Key("base").Number(c.base).Key("value").Decimal(c.value);
      json.Key("comparison").String(schedule::ComparisonSymbol(c.comparison)).Key("threshold").Decimal(c.threshold);
      json.Key("passed").Bool(c.passed).Key("tasks").BeginArray();
      for (int r : c.tasks) json.Number(r);
      json.EndArray().Key("note").String(c.note).EndObject();
    }
    json.EndArray().EndObject().End();
  } else {
    out << "check\ttitle\tcount\tof\tvalue\tthreshold\tresult\ttasks\tnote\n";
    for (const auto& c : checks) {
      out << c.name << '\t' << c.title << '\t' << c.count << '\t' << (c.base ? std::to_string(c.base) : "") << '\t'
          << Number(c.value) << '\t' << schedule::ComparisonSymbol(c.comparison) << ' ' << Number(c.threshold) << '\t'
          << (c.passed ? "pass" : "FAIL") << '\t' << rows(c.tasks) << '\t' << c.note << '\n';
    }
  }
  // A failed check changes only the exit code; the report above is written in full either way.
  return passed ? ExitOk : ExitCheckFailed;
}

// Constructed during static initialisation, which puts the command into the table before main
// runs.
const CommandRegistration kCheck{{"check", UsageOf<CheckArguments, CheckLine>, RunCheck,
                                  "the schedule health check; exit status 1 when a check fails"}};

}  // namespace
}  // namespace cli
