#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/canvas.h"

// What every printed chart page shares: the report fonts, the sheet's size and the
// header block of project texts.
namespace gfx {

// Fonts keep their point size on paper, so that text is as large as on screen.
Font ReportFont();  // sets the line and character units
Font ReportHeaderFont();
Font ReportFooterFont();

// The charts' own pixel sizes (the Gantt chart's pixels per day, the PERT box unit) are
// counted at this resolution and grow with the paper's, so that a chart prints as large
// on a printer of any resolution as in the PDF files.
constexpr int ChartDotsPerInch = 300;

// Printouts of more pages are drawn only when the user asks for them by number.
constexpr int64_t PageLimit = 2000;

// The printable size of one sheet, in device pixels, and how the chart is spread over sheets.
struct Paper {
  int width = 0;
  int height = 0;
  int dotsPerInch = ChartDotsPerInch;
  int pagesWide = 0;  // the chart fitted to this many pages across; 0 for as its scale gives
  // Chart pixels in this paper's pixels.
  int64_t Scaled(int64_t pixels) const { return pixels * dotsPerInch / ChartDotsPerInch; }
};

struct PageText {
  Point at;
  std::string text;
};

// The line unit h (the report font's "Wj" plus two) and the character unit u (its "M").
struct ReportUnits {
  int lineHeight = 1;
  int charWidth = 1;
};
ReportUnits MeasureReportUnits(const Canvas& metrics);

// The first five of the report's header lines, each as its caption (the first eight
// characters) at 2 u and its value at 15 u, one header-font line apart from y = 10.
std::vector<PageText> HeaderTexts(const std::vector<std::string>& lines, int charWidth, const Canvas& metrics);

// The footer's first line: "Page: n of m" at u and the length of a day at 16 u.
std::vector<PageText> FooterTexts(int64_t number, int64_t of, const Paper& paper, ReportUnits units);

// The frames of the header block, the footer and its page-number box, then their texts.
void DrawPageFrame(Canvas& canvas, const Paper& paper, ReportUnits units, const std::vector<PageText>& header,
                   const std::vector<PageText>& footer);

}  // namespace gfx
