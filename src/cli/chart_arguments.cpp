/*
 * Turns a chart command's words into a ChartArguments, or into a refusal on the error stream,
 * without opening the plan. ChartLine builds a table whose readers write straight into the struct
 * being filled. ReadChartArguments parses with such a table first, since the picture kind and the
 * check against overwriting an input both depend on the paths that parsing fills in.
 */
#include "cli/chart_arguments.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "cli/argument_readers.h"
#include "cli/cli_command.h"
#include "cli/file_names.h"
#include "cli/standard_streams.h"
#include "files/project_file.h"

namespace cli {

int ChartFailure(const std::string& command, std::ostream& err, const std::string& message) {
  err << command << ": " << message << "\n";
  return ExitError;
}

std::optional<Picture> PictureOf(const std::string& path) {
  // The standard output has no extension to go by, so it gets PDF.
  if (IsStandardStream(path)) return Picture::Pdf;
  const size_t dot = path.find_last_of('.');
  // A slash after the last dot means the dot belongs to a directory: "out.d/chart" has no
  // extension and gives nothing, just as "chart" does.
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return std::nullopt;
  std::string ext = path.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == "pdf") return Picture::Pdf;
  if (ext == "svg") return Picture::Svg;
  if (ext == "png") return Picture::Png;
  return std::nullopt;
}

CommandLine ChartLine(const char* command, ChartArguments& read, int maxScale, const char* scaleProblem) {
  return {.command = command,
          .positionals = {{.name = "PLAN", .take = Into(read.planPath), .help = PlanHelp}},
          .options = {{.name = "-o",
                       .value = "FILE.pdf|FILE.svg|FILE.png",
                       .take = Into(read.outPath),
                       .required = true,
                       .alias = "--output",
                       .help = "the file to write, its kind by its ending; - writes PDF to the standard output"},
                      NumberOption("--scale", 1, maxScale, read.scale, scaleProblem,
                                   "pixels per day (Gantt) or the box unit (PERT) of a whole picture"),
                      NumberOption("--max-pages", 1, INT_MAX, read.maxPages,
                                   "--max-pages takes a whole number of pages, at least 1",
                                   "the most pages a printout may have (2000 without it)"),
                      DateTypeOption(read.format.dateType)}};
}

std::optional<ChartArguments> ReadChartArguments(CommandLine (*line)(ChartArguments&),
                                                 const std::vector<std::string>& args, std::ostream& err) {
  ChartArguments read;
  // The table writes into `read`, so `read` has to be declared first and outlive it.
  const CommandLine chartLine = line(read);
  const auto refuse = [&](const std::string& problem) {
    chartLine.Refuse(err, problem);
    return std::optional<ChartArguments>();
  };
  if (ReadCommandLine(chartLine, args, err)) return std::nullopt;
  const auto picture = PictureOf(read.outPath);
  if (!picture) return refuse("the output file must end in .pdf, .svg or .png: " + ShownName(read.outPath));
  read.picture = *picture;
  // The undo list's path is derived from the plan's, so an output naming either of the two is
  // refused before anything is drawn.
  const std::string problem = OutputOverInputProblem(
      read.outPath, false,
      {{read.planPath, "the plan itself"}, {files::UndoSideFileOf(read.planPath), "the plan's undo list"}});
  if (!problem.empty()) return refuse(problem);
  return read;
}

}  // namespace cli
