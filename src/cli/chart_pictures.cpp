#include "cli/chart_pictures.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "cli/argument_readers.h"
#include "cli/cli_command.h"
#include "cli/file_names.h"
#include "files/atomic_file.h"
#include "files/project_file.h"

namespace cli {

namespace {

// A PNG is never larger than this many pixels; a longer chart is cut at its right.
constexpr int64_t MaxPngPixels = 100'000'000;

}  // namespace

int ChartFailure(const std::string& command, std::ostream& err, const std::string& message) {
  err << command << ": " << message << "\n";
  return ExitError;
}

std::optional<Picture> PictureOf(const std::string& path) {
  const size_t dot = path.find_last_of('.');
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
          .positionals = {{.name = "PLAN", .take = Into(read.planPath)}},
          .options = {{.name = "-o",
                       .value = "FILE.pdf|FILE.svg|FILE.png",
                       .take = Into(read.outPath),
                       .required = true,
                       .alias = "--output"},
                      NumberOption("--scale", 1, maxScale, read.scale, scaleProblem),
                      DateTypeOption(read.format.dateType)}};
}

std::optional<ChartArguments> ReadChartArguments(CommandLine (*line)(ChartArguments&),
                                                 const std::vector<std::string>& args, std::ostream& err) {
  ChartArguments read;
  const CommandLine chartLine = line(read);
  const auto refuse = [&](const std::string& problem) {
    chartLine.Refuse(err, problem);
    return std::optional<ChartArguments>();
  };
  if (ReadCommandLine(chartLine, args, err)) return std::nullopt;
  const auto picture = PictureOf(read.outPath);
  if (!picture) return refuse("the output file must end in .pdf, .svg or .png: " + ShownName(read.outPath));
  read.picture = *picture;
  const std::string problem = OutputOverInputProblem(
      read.outPath, false,
      {{read.planPath, "the plan itself"}, {files::UndoSideFileOf(read.planPath), "the plan's undo list"}});
  if (!problem.empty()) return refuse(problem);
  return read;
}

std::optional<std::string> DrawChartPicture(Picture picture, int width, int height, const std::string& title,
                                            const DrawPicture& draw) {
  if (picture == Picture::Svg) {
    return gfx::DrawSvg(width, height, title, [&](gfx::Canvas& canvas) { draw(canvas, width, height); });
  }
  const int cut = static_cast<int>(std::min<int64_t>(width, MaxPngPixels / std::max(1, height)));
  return gfx::DrawPng(cut, height, [&](gfx::Canvas& canvas) { draw(canvas, cut, height); });
}

int WriteChartFile(const std::string& command, const std::string& path, const std::optional<std::string>& bytes,
                   std::ostream& err) {
  if (!bytes) return ChartFailure(command, err, "cannot draw the chart");
  if (!files::WriteFileAtomically(path, *bytes)) return ChartFailure(command, err, "cannot write " + ShownName(path));
  return ExitOk;
}

}  // namespace cli
