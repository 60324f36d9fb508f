#pragma once
#include <string>
#include <vector>

#include "exchange/report_lines.h"
#include "gfx/canvas.h"

// The printed report: the report's lines spread over pages, each page repeating the
// header block and the column heading, and the drawing of one page. Sizes are device
// pixels of the paper; the preview draws the same pages on the screen.
namespace exchange {

// Fonts keep their point size on paper.
gfx::Font ReportFont();  // the body, fixed pitch; sets the line and character units
gfx::Font ReportHeaderFont();
gfx::Font ReportFooterFont();

struct ReportPaper {
  int width = 0;
  int height = 0;
};

// The units of a printout on one paper.
struct ReportPageGrid {
  int lineHeight = 1;        // h: the report font's line, plus two
  int charWidth = 1;         // u: the report font's "M"
  int headerLineHeight = 1;  // lines of the header block
  int linesPerPage = 1;      // body lines under the heading band and above the footer band
};

ReportPageGrid MeasureReportPage(const ReportPaper& paper, const gfx::Canvas& metrics);

// One sheet: the body lines [firstLine, endLine) of the report, under the header block.
struct ReportPage {
  int number = 0;  // from 1
  int of = 0;
  int firstLine = 0;
  int endLine = 0;
};

// Every page of a report of `lineCount` lines, the first ReportHeaderLines of which are
// the header printed on every page. A report with no body lines still prints one page.
std::vector<ReportPage> PaginateReport(int lineCount, const ReportPageGrid& grid);

// The print job's title.
std::string ReportPrintTitle(const std::string& projectName);

// Draws one page; the caller starts each page after the first.
void DrawReportPage(const std::vector<ReportLine>& lines, const ReportPage& page, const ReportPaper& paper,
                    const ReportPageGrid& grid, gfx::Canvas& canvas);

// A progress circle of diameter `d` with its top left at `at`: a black wedge of
// `percent` clockwise from twelve o'clock inside the circle's outline.
void DrawProgressCircle(gfx::Canvas& canvas, gfx::Point at, int d, int percent);

}  // namespace exchange
