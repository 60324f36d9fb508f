/*
 * Lays the report out in units of its fixed-pitch font and draws it page by page.
 * MeasureReportPage turns fonts and paper height into a grid, PaginateReport cuts the lines after
 * the header block into index ranges with that grid, and DrawReportPage gives one range to a
 * PageDrawer. Both steps need the same grid, because the drawer places rows by lineHeight and does
 * not check that they stay above the footer band. Each page takes its header, column heading and
 * footer notes from the full line list, so callers pass the whole report, not one page's part.
 */
#include "exchange/report_pages.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "exchange/text_columns.h"

namespace exchange {

// MeasureReportPage takes the line and character units from this font and WriteRun prints with it,
// so a new face or size moves the whole layout.
gfx::Font ReportFont() { return {"Courier New", 8, false, false, gfx::Black}; }
gfx::Font ReportHeaderFont() { return {"Arial", 9, true, false, gfx::Black}; }
gfx::Font ReportFooterFont() { return {"Arial", 7, false, false, gfx::Black}; }

namespace {

// The heading band and the header block above the body, the footer band below it.
constexpr int LinesAboveBody = 9;
constexpr int LinesBelowBody = 4;
constexpr int HeaderLabelChars = 8;
constexpr int HeaderBlockLines = 5;  // company, project, author, account, date
constexpr int ColumnHeadingLine = 6;
constexpr int BodyLeft = 20;
constexpr int ProgressColumn = 46;  // in character units

// Also true for bold lines that belong to no task, so DrawBody tests the task number as well
// before it draws a progress circle.
bool StartsTask(const ReportLine& line) { return line.kind == KindBold || line.kind == KindTaskMain; }

// Writes `text` from `at` in the body font with the given style; returns where it ends.
int WriteRun(gfx::Canvas& canvas, gfx::Point at, const std::string& text, bool bold, bool italic) {
  gfx::Font font = ReportFont();
  font.bold = bold;
  font.italic = italic;
  canvas.SetFont(font);
  canvas.TextOut(at, text);
  return at.x + canvas.TextWidth(text);
}

void WriteLine(gfx::Canvas& canvas, gfx::Point at, const ReportLine& line) {
  if (line.bold || line.boldPrefix <= 0) {
    WriteRun(canvas, at, line.text, line.bold, line.italic);
    return;
  }
  // boldPrefix counts characters but head.size() counts bytes, so the rest is cut at the byte
  // length of the head: a prefix of 2 splits "Éa b" after 3 bytes.
  const std::string head = CutChars(line.text, static_cast<size_t>(line.boldPrefix));
  const int x = WriteRun(canvas, at, head, true, line.italic);
  if (head.size() < line.text.size()) WriteRun(canvas, {x, at.y}, line.text.substr(head.size()), false, line.italic);
}

// Keeps references to its arguments, so they must outlive it; DrawReportPage uses it as a
// temporary within one call.
class PageDrawer {
 public:
  PageDrawer(const std::vector<ReportLine>& lines, const ReportPage& page, const ReportPaper& paper,
             const ReportPageGrid& grid, gfx::Canvas& canvas)
      : lines_(lines), page_(page), paper_(paper), grid_(grid), canvas_(canvas) {}

  void Draw() {
    canvas_.SetPen({gfx::Black, 1, gfx::PenStyle::Solid});
    canvas_.SetBrushStyle(gfx::BrushStyle::Clear);
    DrawBands();
    DrawFooter();
    DrawHeader();
    DrawBody();
  }

 private:
  int H() const { return grid_.lineHeight; }
  int U() const { return grid_.charWidth; }
  int FooterY(int k) const { return paper_.height - k * H() + 10; }

  void DrawBands() {
    const int w = paper_.width;
    const int bottom = paper_.height;
    canvas_.Rectangle({0, 0, w, bottom});
    canvas_.Rectangle({0, 7 * H(), w, 9 * H()});
    canvas_.Rectangle({0, bottom - LinesBelowBody * H(), w, bottom});
    canvas_.Rectangle({0, bottom - LinesBelowBody * H(), 15 * U(), bottom});
  }

  // The marks are looked for in the whole report, not in this page's range, so all its pages carry
  // the same notes.
  void DrawFooter() {
    canvas_.SetFont(ReportFooterFont());
    canvas_.TextOut({U(), FooterY(4)}, "Page:");
    canvas_.TextOut({7 * U(), FooterY(4)}, std::to_string(page_.number));
    canvas_.TextOut({16 * U(), FooterY(4)}, "\"Day\" runs from 8:00 am until 7:59 am on following day.");
    canvas_.TextOut({16 * U(), FooterY(3)},
                    "+ against a duration indicates that the activity occurs on all days, not only \"working days\".");
    // The notes explain marks only some reports carry.
    const bool precedents = std::any_of(lines_.begin(), lines_.end(), [](const ReportLine& line) {
      return line.kind == KindPrecedent && line.task > 0;
    });
    if (precedents) {
      canvas_.TextOut({16 * U(), FooterY(2)}, "* against a precedent indicates that it is the governing precedent.");
    }
    const bool progress = std::any_of(lines_.begin(), lines_.end(),
                                      [](const ReportLine& line) { return line.task > 0 && line.percent > 0; });
    if (progress) {
      const char* note = "Indicates % complete";
      const int x = paper_.width - 4 - canvas_.TextWidth(note);
      canvas_.TextOut({x, FooterY(3)}, note);
      const int d = std::max(1, H() - 5);
      DrawProgressCircle(canvas_, {x - d - U() / 2, FooterY(3)}, d, 25);
    }
  }

  void DrawHeader() {
    canvas_.SetFont(ReportHeaderFont());
    const int count = std::min<int>(HeaderBlockLines, static_cast<int>(lines_.size()));
    for (int i = 0; i < count; ++i) {
      const std::string& text = lines_[i].text;
      const std::string label = CutChars(text, HeaderLabelChars);
      const int y = i * grid_.headerLineHeight + 10;
      canvas_.TextOut({2 * U(), y}, label);
      if (label.size() < text.size()) canvas_.TextOut({15 * U(), y}, text.substr(label.size()));
    }
    if (static_cast<int>(lines_.size()) > ColumnHeadingLine) {
      WriteRun(canvas_, {BodyLeft, 7 * H() + 10}, lines_[ColumnHeadingLine].text, true, false);
    }
  }

  void DrawBody() {
    // n counts rows on this page while i runs through the report. After the loop n is the number
    // of rows drawn, which places the closing rule under the last one.
    int n = 0;
    for (int i = page_.firstLine; i < page_.endLine && i < static_cast<int>(lines_.size()); ++i, ++n) {
      const ReportLine& line = lines_[i];
      const int top = (n + LinesAboveBody) * H();
      if (StartsTask(line)) {
        canvas_.SetPen({gfx::Black, 1, gfx::PenStyle::Solid});
        canvas_.Line({0, top - 1}, {paper_.width, top - 1});
      }
      WriteLine(canvas_, {BodyLeft, top + 2}, line);
      if (StartsTask(line) && line.task > 0 && line.percent > 0) {
        DrawProgressCircle(canvas_, {ProgressColumn * U(), top + 2}, std::max(1, H() - 5), line.percent);
      }
    }
    if (page_.number == page_.of) {
      canvas_.SetPen({gfx::Black, 1, gfx::PenStyle::Solid});
      const int y = (n + LinesAboveBody) * H();
      canvas_.Line({0, y}, {paper_.width, y});
    }
  }

  const std::vector<ReportLine>& lines_;
  const ReportPage& page_;
  const ReportPaper& paper_;
  const ReportPageGrid& grid_;
  gfx::Canvas& canvas_;
};

}  // namespace

ReportPageGrid MeasureReportPage(const ReportPaper& paper, const gfx::Canvas& metrics) {
  ReportPageGrid grid;
  // The lower bound of 1 also protects the division below. Height 1000 and line height 20 give 50
  // lines, less 13 for the bands: 37 body lines.
  grid.lineHeight = std::max(1, metrics.TextHeight(ReportFont(), "Wj") + 2);
  grid.charWidth = std::max(1, metrics.TextWidth(ReportFont(), "M"));
  grid.headerLineHeight = std::max(1, metrics.TextHeight(ReportHeaderFont(), "Wj"));
  // Paper too short for the bands still takes a line a page, so that printing ends.
  grid.linesPerPage = std::max(1, paper.height / grid.lineHeight - (LinesAboveBody + LinesBelowBody));
  return grid;
}

std::vector<ReportPage> PaginateReport(int lineCount, const ReportPageGrid& grid) {
  const int perPage = std::max(1, grid.linesPerPage);
  const int first = std::min(std::max(0, lineCount), ReportHeaderLines);
  const int body = std::max(0, lineCount - first);
  // Rounds up, with one page as the minimum. For 100 lines at 37 a page the body has 92, so (92 +
  // 36) / 37 = 3 pages: [8, 45), [45, 82) and [82, 100).
  const int count = std::max(1, (body + perPage - 1) / perPage);
  std::vector<ReportPage> pages;
  pages.reserve(static_cast<size_t>(count));
  for (int p = 0; p < count; ++p) {
    ReportPage page;
    page.number = p + 1;
    page.of = count;
    page.firstLine = first + p * perPage;
    page.endLine = std::min(lineCount, page.firstLine + perPage);
    pages.push_back(page);
  }
  return pages;
}

std::string ReportPrintTitle(const std::string& projectName) { return "Quorvel: " + projectName; }

void DrawReportPage(const std::vector<ReportLine>& lines, const ReportPage& page, const ReportPaper& paper,
                    const ReportPageGrid& grid, gfx::Canvas& canvas) {
  PageDrawer(lines, page, paper, grid, canvas).Draw();
}

void DrawProgressCircle(gfx::Canvas& canvas, gfx::Point at, int d, int percent) {
  const gfx::Rect bounds{at.x, at.y, at.x + d, at.y + d};
  canvas.SetPen({gfx::Black, 1, gfx::PenStyle::Solid});
  canvas.SetBrushStyle(gfx::BrushStyle::Clear);
  canvas.Ellipse(bounds);
  const int p = std::clamp(percent, 0, 100);
  if (p == 0) return;
  canvas.SetBrushColour(gfx::Black);
  if (p == 100) {
    canvas.Ellipse(bounds);
  } else {
    const double r = d / 2.0;
    const double cx = at.x + r;
    const double cy = at.y + r;
    // Each percent is 3.6 degrees, so 25 sweeps a quarter turn, in 10 steps of 9 degrees. Angle 0
    // is the top of the circle, and as y grows downwards, adding the sine and subtracting the
    // cosine runs clockwise.
    const double sweep = p * 3.6 * std::numbers::pi / 180.0;
    // One point every few degrees keeps the arc round at any size a page uses.
    const int steps = std::max(2, p * 36 / 100 + 1);
    std::vector<gfx::Point> wedge{{static_cast<int>(std::lround(cx)), static_cast<int>(std::lround(cy))}};
    for (int s = 0; s <= steps; ++s) {
      const double a = sweep * s / steps;
      wedge.push_back(
          {static_cast<int>(std::lround(cx + r * std::sin(a))), static_cast<int>(std::lround(cy - r * std::cos(a)))});
    }
    canvas.Polygon(wedge);
  }
  // Back to the clear brush that Draw sets for the page.
  canvas.SetBrushStyle(gfx::BrushStyle::Clear);
}

}  // namespace exchange
