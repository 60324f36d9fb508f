/*
 * Lays out and draws the block of texts and frames around a chart on a printed page. HeaderTexts
 * and FooterTexts only compute strings and positions; DrawPageFrame puts them on the canvas, and
 * needs the same paper and units as the footer texts for these to fall inside its boxes.
 */
#include "gfx/report_page.h"

#include <algorithm>

namespace gfx {

Font ReportFont() { return {"Courier New", 8, false, false, Black}; }
Font ReportHeaderFont() { return {"Arial", 9, true, false, Black}; }
Font ReportFooterFont() { return {"Arial", 7, false, false, Black}; }

ReportUnits MeasureReportUnits(const Canvas& metrics) {
  // At least 1 each, whatever the metrics give; a text height of 13 and a width of 6 make units of
  // 15 and 6.
  return {std::max(1, metrics.TextHeight(ReportFont(), "Wj") + 2), std::max(1, metrics.TextWidth(ReportFont(), "M"))};
}

namespace {

// The first `count` bytes of text, moved back to the start of a character.
size_t CharacterBoundary(const std::string& text, size_t count) {
  // Comes first so that text[count] below stays inside the text.
  if (count >= text.size()) return text.size();
  while (count > 0 && (static_cast<unsigned char>(text[count]) & 0xC0) == 0x80) --count;
  return count;
}

}  // namespace

std::vector<PageText> HeaderTexts(const std::vector<std::string>& lines, int charWidth, const Canvas& metrics) {
  std::vector<PageText> header;
  const int t = metrics.TextHeight(ReportHeaderFont(), "Wj");
  for (size_t k = 0; k < lines.size() && k < 5; ++k) {
    const std::string& line = lines[k];
    // Counted in bytes: a two-byte character over bytes 7 and 8 moves the cut back to 7.
    const size_t cut = CharacterBoundary(line, 8);
    const int y = static_cast<int>(k) * t + 10;
    header.push_back({{2 * charWidth, y}, line.substr(0, cut)});
    if (cut < line.size()) {
      header.push_back({{15 * charWidth, y}, line.substr(cut, CharacterBoundary(line, cut + 256) - cut)});
    }
  }
  return header;
}

std::vector<PageText> FooterTexts(int64_t number, int64_t of, const Paper& paper, ReportUnits units) {
  // Ten pixels below the footer frame's top: height 1000 and line unit 15 give 950, the frame
  // starting at 940.
  const int y = paper.height - 4 * units.lineHeight + 10;
  return {{{units.charWidth, y}, "Page: " + std::to_string(number) + " of " + std::to_string(of)},
          {{16 * units.charWidth, y}, "\"Day\" runs from 8:00 am until 7:59 am on following day."}};
}

void DrawPageFrame(Canvas& canvas, const Paper& paper, ReportUnits units, const std::vector<PageText>& header,
                   const std::vector<PageText>& footer) {
  const int h = units.lineHeight;
  canvas.SetPen({Black, 1, PenStyle::Solid});
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.Rectangle({0, 0, paper.width, 8 * h});
  canvas.Rectangle({0, paper.height - 4 * h, paper.width, paper.height});
  canvas.Rectangle({0, paper.height - 4 * h, 15 * units.charWidth, paper.height});
  canvas.SetFont(ReportFooterFont());
  for (const PageText& text : footer) canvas.TextOut(text.at, text.text);
  // TextOut takes no font, and HeaderTexts spaced its lines by this one.
  canvas.SetFont(ReportHeaderFont());
  for (const PageText& text : header) canvas.TextOut(text.at, text.text);
}

}  // namespace gfx
