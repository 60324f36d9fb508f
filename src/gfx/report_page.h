#pragma once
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

// The printable size of one sheet, in device pixels.
struct Paper {
  int width = 0;
  int height = 0;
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
std::vector<PageText> FooterTexts(int number, int of, const Paper& paper, ReportUnits units);

// The frames of the header block, the footer and its page-number box, then their texts.
void DrawPageFrame(Canvas& canvas, const Paper& paper, ReportUnits units, const std::vector<PageText>& header,
                   const std::vector<PageText>& footer);

}  // namespace gfx
