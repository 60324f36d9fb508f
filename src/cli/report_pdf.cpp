/*
 * Draws report lines as a PDF by measuring the sheet, splitting the lines into pages that fit it
 * and drawing those in turn. All of this happens inside the callback, because the paper size and
 * the canvas that measures text are handed over only there. The caller receives the bytes as the
 * result and the number of pages through `pageCount`.
 */
#include "cli/report_pdf.h"

#include "exchange/report_pages.h"
#include "gfx/qt/picture_files.h"

namespace cli {

namespace {
constexpr int PrinterDotsPerInch = 300;
}

std::optional<std::string> DrawReportPdf(const std::vector<exchange::ReportLine>& lines, const std::string& projectName,
                                         int& pageCount) {
  // Held in a local so that it outlives the drawing in the next statement.
  const auto drawing = gfx::StartHeadlessDrawing();
  return gfx::DrawA4PortraitPdf(PrinterDotsPerInch, exchange::ReportPrintTitle(projectName),
                                [&](gfx::Canvas& canvas, const gfx::Paper& sheet) {
                                  const exchange::ReportPaper paper{sheet.width, sheet.height};
                                  const exchange::ReportPageGrid grid = exchange::MeasureReportPage(paper, canvas);
                                  const auto pages = exchange::PaginateReport(static_cast<int>(lines.size()), grid);
                                  for (const exchange::ReportPage& page : pages) {
                                    // The first page needs no call, so a report of three pages
                                    // makes two; calling it for page 1 as well would begin the PDF
                                    // with a blank sheet.
                                    if (page.number > 1) canvas.NewPage();
                                    exchange::DrawReportPage(lines, page, paper, grid, canvas);
                                  }
                                  // Written only at the end of the callback: if drawing does not
                                  // get this far, the caller's value stays as it was.
                                  pageCount = static_cast<int>(pages.size());
                                });
}

}  // namespace cli
