#include "gfx/report_page.h"

#include <algorithm>

namespace gfx {

Font ReportFont() { return {"Courier New", 8, false, false, Black}; }
Font ReportHeaderFont() { return {"Arial", 9, true, false, Black}; }
Font ReportFooterFont() { return {"Arial", 7, false, false, Black}; }

ReportUnits MeasureReportUnits(const Canvas& metrics) {
  return {std::max(1, metrics.TextHeight(ReportFont(), "Wj") + 2), std::max(1, metrics.TextWidth(ReportFont(), "M"))};
}

namespace {

// The first `count` bytes of text, moved back to the start of a character.
size_t CharacterBoundary(const std::string& text, size_t count) {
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
    const size_t cut = CharacterBoundary(line, 8);
    const int y = static_cast<int>(k) * t + 10;
    header.push_back({{2 * charWidth, y}, line.substr(0, cut)});
    if (cut < line.size()) {
      header.push_back({{15 * charWidth, y}, line.substr(cut, CharacterBoundary(line, cut + 256) - cut)});
    }
  }
  return header;
}

}  // namespace gfx
