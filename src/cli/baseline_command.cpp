// `baseline PLAN [--today YYYY-MM-DD]`: "Save Baseline" for a plan file. Only the
// baseline's side file is written; the plan file stays as it is, byte for byte.
#include <cerrno>
#include <cstring>

#include "cli/calculated_plan.h"
#include "cli/cli_command.h"
#include "cli/file_names.h"
#include "files/atomic_file.h"
#include "files/baseline_side_file.h"
#include "schedule/baseline.h"

namespace cli {
namespace {

struct BaselineArguments {
  std::string path;
  CalculationChoices choices;
};

CommandLine BaselineLine(BaselineArguments& a) {
  return {
      .command = "baseline",
      .positionals = {{.name = "PLAN", .take = Into(a.path), .help = "the plan file (.QVL) to keep a baseline beside"}},
      .options = {TodayOption(a.choices.today)},
      .refusal = Refusal::Explained};
}

int RunBaseline(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  BaselineArguments a;
  const CommandLine line = BaselineLine(a);
  if (const auto refused = ReadCommandLine(line, args, err)) return *refused;
  if (a.path == "-")
    return line.Refuse(err, "the baseline is kept beside a plan file, so the standard input will not do");
  CalculatedPlan calculated;
  const int code = OpenAndCalculate("baseline", a.path, a.choices, calculated, err);
  if (code != ExitOk) return code;
  // Stamped with the plan file as it is on disk, which the calculation leaves alone.
  std::string image;
  if (!files::ReadFilePrefix(a.path, size_t{64} * 1024 * 1024, image)) {
    err << "baseline: " << ShownName(a.path) << ": the plan file cannot be read again\n";
    return ExitError;
  }
  model::ProjectData& plan = *calculated.plan;
  schedule::TakeBaseline(plan);
  const std::string side = files::BaselineSideFileOf(a.path);
  if (!files::WriteFileAtomically(side,
                                  files::BaselineSideFileImage(plan, files::StampOfPlanImage(image), std::nullopt))) {
    err << "baseline: " << ShownName(side) << ": cannot be written: " << std::strerror(errno) << "\n";
    return ExitError;
  }
  out << "Baseline of " << plan.taskCount << " rows saved in " << ShownName(side) << "\n";
  return ExitOk;
}

const CommandRegistration kBaseline{{"baseline", UsageOf<BaselineArguments, BaselineLine>, RunBaseline,
                                     "keeps each task's dates, duration and cost as the plan's baseline"}};

}  // namespace
}  // namespace cli
