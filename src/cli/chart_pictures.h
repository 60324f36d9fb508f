#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/chart_arguments.h"
#include "gfx/canvas.h"
#include "gfx/qt/picture_files.h"

// What the chart commands share in drawing: pages and pictures without a display.
namespace cli {

// The printer pages are laid out for: A4 portrait at 300 dots per inch.
constexpr int PrinterDotsPerInch = 300;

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
