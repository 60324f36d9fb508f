#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/option_parser.h"
#include "dates/date_format.h"
#include "gfx/canvas.h"
#include "gfx/qt/picture_files.h"

// What the chart commands share: their arguments, the picture kind chosen by the output
// file's extension, and the drawing of pages and pictures without a display.
namespace cli {

// The printer pages are laid out for: A4 portrait at 300 dots per inch.
constexpr int PrinterDotsPerInch = 300;

enum class Picture { Pdf, Svg, Png };

// The picture kind an output file's extension names, in any case.
std::optional<Picture> PictureOf(const std::string& path);

struct ChartArguments {
  std::string planPath;
  std::string outPath;
  Picture picture = Picture::Pdf;
  std::optional<int> scale;
  std::optional<int> maxPages;  // more pages than gfx::PageLimit are printed only when allowed
  dates::DateFormat format;
};

// "PLAN -o FILE.pdf|FILE.svg|FILE.png [--scale N] [--max-pages N] [--date-type N]" with the
// scale in 1..maxScale.
CommandLine ChartLine(const char* command, ChartArguments& read, int maxScale, const char* scaleProblem);

// Reads the words by the command's `line`, then the picture kind from the output's extension.
// A problem is written to `err` and gives nothing; so does an output that would write over
// the plan or its undo list.
std::optional<ChartArguments> ReadChartArguments(CommandLine (*line)(ChartArguments&),
                                                 const std::vector<std::string>& args, std::ostream& err);

// Writes "command: message" and gives the error exit code.
int ChartFailure(const std::string& command, std::ostream& err, const std::string& message);

// The SVG or PNG bytes of a `width` x `height` picture; a PNG is cut at its right where it
// would hold more pixels than a picture file should. `draw` is given the size drawn.
using DrawPicture = std::function<void(gfx::Canvas& canvas, int width, int height)>;
std::optional<std::string> DrawChartPicture(Picture picture, int width, int height, const std::string& title,
                                            const DrawPicture& draw);

// The printed pages as a PDF file: `count` gives the pages on the paper, and `draw` draws
// them unless they are more than --max-pages (or gfx::PageLimit) allows. Writes
// "N printed pages" to `out`; a printout too long, or one that runs out of memory, is
// refused with a message and nothing is written. The result is the exit code.
using CountPages = std::function<int64_t(gfx::Canvas& metrics, const gfx::Paper& paper)>;
int WritePrintedPages(const std::string& command, const ChartArguments& read, const std::string& title,
                      const CountPages& count, const gfx::DrawPages& draw, std::ostream& out, std::ostream& err);

// Writes the bytes whole or not at all; the result is the exit code.
int WriteChartFile(const std::string& command, const std::string& path, const std::optional<std::string>& bytes,
                   std::ostream& err);

}  // namespace cli
