/*
 * Draws charts into byte strings in memory and hands them to WriteChartFile as a last step, so a
 * failure while drawing leaves the output untouched. Missing bytes stand for a failed drawing and
 * are reported there. Printed pages are counted on the real paper before they are drawn, which
 * lets a printout that is too long be refused.
 */
#include "cli/chart_pictures.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "cli/cli_command.h"
#include "cli/file_names.h"
#include "cli/standard_streams.h"
#include "files/atomic_file.h"

namespace cli {

namespace {

// A PNG is never larger than this many pixels; a longer chart is cut at its right.
constexpr int64_t MaxPngPixels = 100'000'000;

}  // namespace

std::optional<std::string> DrawChartPicture(Picture picture, int width, int height, const std::string& title,
                                            const DrawPicture& draw) {
  if (picture == Picture::Svg) {
    return gfx::DrawSvg(width, height, title, [&](gfx::Canvas& canvas) { draw(canvas, width, height); });
  }
  // The height is kept and the width gives way: at height 2000 the limit is 50000, so a width of
  // 60000 is drawn as 50000. The max keeps a height of zero from dividing by zero.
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
  // Bytes without `drawn` mean the callback stopped at the page limit. Without bytes the drawing
  // itself failed, which WriteChartFile reports below.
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
