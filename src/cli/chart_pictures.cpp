#include "cli/chart_pictures.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <new>

#include "cli/argument_readers.h"
#include "cli/cli_command.h"
#include "cli/file_names.h"
#include "cli/standard_streams.h"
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
  if (IsStandardStream(path)) return Picture::Pdf;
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

int WritePrintedPages(const std::string& command, const ChartArguments& read, const std::string& title,
                      const CountPages& count, const gfx::DrawPages& draw, std::ostream& out, std::ostream& err) {
  const int64_t allowed = read.maxPages ? *read.maxPages : gfx::PageLimit;
  int64_t pages = 0;
  bool drawn = false;
  std::optional<std::string> bytes;
  try {
    bytes = gfx::DrawA4PortraitPdf(PrinterDotsPerInch, title, [&](gfx::Canvas& canvas, const gfx::Paper& paper) {
      pages = count(canvas, paper);
      if (pages > allowed) return;
      draw(canvas, paper);
      drawn = true;
    });
  } catch (const std::bad_alloc&) {
    return ChartFailure(command, err, "not enough memory to draw the printout; nothing was written");
  }
  if (bytes && !drawn) {
    return ChartFailure(command, err,
                        "the printout would take " + std::to_string(pages) + " pages, more than " +
                            std::to_string(allowed) + "; nothing was written (--max-pages " + std::to_string(pages) +
                            " prints them all)");
  }
  const int written = WriteChartFile(command, read.outPath, bytes, err);
  if (written != ExitOk) return written;
  // The pages themselves may be on the standard output.
  (IsStandardStream(read.outPath) ? err : out) << pages << " printed pages\n";
  return ExitOk;
}

int WriteChartFile(const std::string& command, const std::string& path, const std::optional<std::string>& bytes,
                   std::ostream& err) {
  if (!bytes) return ChartFailure(command, err, "cannot draw the chart");
  if (!WriteOutput(path, *bytes)) return ChartFailure(command, err, "cannot write " + ShownName(path));
  return ExitOk;
}

}  // namespace cli
