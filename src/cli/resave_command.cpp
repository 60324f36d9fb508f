// `resave IN OUT`: opens a plan and saves it under another name, as the program would.
#include <memory>

#include "cli/argument_readers.h"
#include "cli/cli_command.h"
#include "dates/system_today.h"
#include "files/project_file.h"
#include "model/project_data.h"

namespace cli {
namespace {

int RunResave(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
  if (args.size() != 2) {
    err << "usage: quorvel-cli resave IN OUT\n";
    return ExitError;
  }
  const std::string& in = args[0];
  const std::string& out = args[1];
  if (SameFile(in, out)) {
    err << "resave: the output " << out << " is the input file; choose another name\n";
    return ExitError;
  }
  // The undo list travels in a side file named from the plan's path; the output's must
  // not be the input's, or saving would write over it.
  const std::string inSide = files::UndoSideFileName(in);
  const std::string outSide = files::UndoSideFileName(out);
  if (SameFile(inSide, outSide)) {
    err << "resave: the output " << out << " would keep its undo list in " << outSide
        << ", which belongs to the input; choose another name\n";
    return ExitError;
  }
  auto plan = std::make_unique<model::ProjectData>();
  plan->SetStartupDefaults(dates::TodayFromSystemClock());
  const files::FileOutcome opened = files::OpenProject(in, *plan);
  if (!opened.ok) {
    err << opened.message << "\n";
    return ExitError;
  }
  if (opened.damaged) err << opened.caption << ": " << opened.message << "\n";
  const files::FileOutcome saved = files::SaveProject(out, *plan);
  if (!saved.ok) {
    err << saved.caption << ": " << out << ": " << saved.message << "\n";
    return ExitError;
  }
  return ExitOk;
}

const CommandRegistration kResave{{"resave", "resave IN OUT", RunResave}};

}  // namespace
}  // namespace cli
