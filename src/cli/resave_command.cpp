// `resave IN OUT`: opens a plan and saves it under another name, as the program would.
#include <memory>

#include "cli/argument_readers.h"
#include "cli/calculated_plan.h"
#include "cli/cli_command.h"
#include "cli/file_names.h"
#include "cli/option_parser.h"
#include "cli/standard_streams.h"
#include "dates/system_today.h"
#include "files/project_file.h"
#include "model/project_data.h"

namespace cli {
namespace {

struct ResaveArguments {
  std::string in, out;
};

CommandLine ResaveLine(ResaveArguments& a) {
  return {.command = "resave",
          .positionals = {{.name = "IN", .take = Into(a.in), .help = "the plan to read, - for the standard input"},
                          {.name = "OUT", .take = Into(a.out), .help = "the plan to write, - for the standard output"}},
          .words = PositionalWords::Any};
}

int RunResave(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
  ResaveArguments a;
  if (const auto refused = ReadCommandLine(ResaveLine(a), args, err)) return *refused;
  const std::string& in = a.in;
  const std::string& out = a.out;
  // The undo list travels in a side file named from the plan's path: neither the output
  // nor its side file may be the input or the input's side file.
  const std::string problem =
      OutputOverInputProblem(out, true, {{in, "the input file"}, {files::UndoSideFileOf(in), "the input's undo list"}});
  if (!problem.empty()) {
    err << "resave: " << problem << "\n";
    return ExitError;
  }
  auto plan = std::make_unique<model::ProjectData>();
  plan->SetStartupDefaults(dates::TodayFromSystemClock());
  const std::string read = ReadablePath(in);
  const files::FileOutcome opened = files::OpenProject(read, *plan);
  if (!opened.ok) {
    err << AboutInput(opened.RefusalText(), read, in) << "\n";
    return ExitError;
  }
  ReportOpenWarnings(opened, read, err);
  const files::FileOutcome saved = SavePlan(out, *plan);
  if (!saved.ok) {
    err << saved.RefusalCaption() << ": " << ShownName(out) << ": " << WithShownName(saved.RefusalText(), out) << "\n";
    return ExitError;
  }
  return ExitOk;
}

const CommandRegistration kResave{
    {"resave", UsageOf<ResaveArguments, ResaveLine>, RunResave, "write a plan again in the current format"}};

}  // namespace
}  // namespace cli
