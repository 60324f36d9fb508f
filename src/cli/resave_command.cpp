// `resave IN OUT`: opens a plan and saves it under another name, as the program would.
#include <memory>

#include "cli/argument_readers.h"
#include "cli/calculated_plan.h"
#include "cli/cli_command.h"
#include "cli/file_names.h"
#include "cli/option_parser.h"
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
          .positionals = {{.name = "IN", .take = Into(a.in)}, {.name = "OUT", .take = Into(a.out)}},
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
  const files::FileOutcome opened = files::OpenProject(in, *plan);
  if (!opened.ok) {
    err << WithShownName(opened.RefusalText(), in) << "\n";
    return ExitError;
  }
  ReportOpenWarnings(opened, in, err);
  const files::FileOutcome saved = files::SaveProject(out, *plan);
  if (!saved.ok) {
    err << saved.RefusalCaption() << ": " << ShownName(out) << ": " << WithShownName(saved.RefusalText(), out) << "\n";
    return ExitError;
  }
  return ExitOk;
}

const CommandRegistration kResave{{"resave", UsageOf<ResaveArguments, ResaveLine>, RunResave}};

}  // namespace
}  // namespace cli
