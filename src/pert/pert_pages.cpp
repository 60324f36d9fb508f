/*
 * Splits a placed PERT network over a grid of paper pages and draws them. CountPertPages comes
 * first: it fixes the box unit and the cells per page from the paper, the report font and the
 * placement. The grid it returns then drives the page numbers, the view of a page and the drawing,
 * so these agree on which cells a page holds. The printout can be drawn page after page on one
 * canvas, or its pages laid out as a list and drawn singly through DrawPertPage.
 */
#include "pert/pert_pages.h"

#include <algorithm>
#include <cstdio>

#include "pert/network_drawing.h"

namespace pert {

namespace {

// Rounds up and gives at least one page. With 5 cells a page, a largest index of 11 uses 10 cells
// and takes 2 pages, 12 takes 3, and 0 or 1 still takes 1.
int64_t PagesFor(int largest, int perPage) {
  // Row 1 and column 1 stay empty, so a page's first cell is the second of its span.
  const int64_t used = std::max(0, largest - 1);
  return std::max<int64_t>(1, (used + perPage - 1) / perPage);
}

PertPage PageAt(const model::ProjectData& plan, const PertPageGrid& grid, const gfx::Paper& paper,
                const NetworkOptions& options, const std::vector<gfx::PageText>& header, int64_t column,
                int64_t rank) {
  const int h = grid.lineHeight;
  const int u = grid.charWidth;
  PertPage page;
  // With 3 pages down, column 1 and rank 0 is page 4: numbers run down one column of pages before
  // moving across, in step with the loops that call this.
  page.number = column * grid.down + rank + 1;
  page.of = grid.PageCount();
  page.column = column;
  page.rank = rank;
  page.header = header;
  page.footer = gfx::FooterTexts(page.number, page.of, paper, {h, u});
  page.footer.push_back(
      {{16 * u, paper.height - 3 * h + 10}, "+ against a duration indicates elapsed days rather than working days."});
  if (options.criticalLinksOnly) {
    char note[160];
    std::snprintf(note, sizeof note,
                  "Only critical dependencies are shown.  \"Critical\" is float not greater than %d %s days.",
                  plan.criticalThreshold, options.calendarFloat ? "calendar" : "working");
    page.footer.push_back({{16 * u, paper.height - 2 * h + 10}, note});
  }
  return page;
}

}  // namespace

// Settles the unit before the counts, which are worked out from it. Twelve lines of the height are
// kept from the boxes: eight above them, where PageView puts its origin, and four below its arrow
// band.
PertPageGrid CountPertPages(const Placement& placement, int scale, const gfx::Paper& paper,
                            const gfx::Canvas& metrics) {
  PertPageGrid grid;
  const gfx::ReportUnits units = gfx::MeasureReportUnits(metrics);
  const int h = units.lineHeight;
  // A scale too large for one box on the sheet prints smaller rather than off the paper.
  const int fitsAcross = paper.width / 15;
  // One row of boxes takes 6 units and the legend band 8, so 14 units must fit beside the twelve
  // lines.
  const int fitsDown = (paper.height - 12 * h - 4) / 14;
  int64_t p = paper.Scaled(UnitOfScale(4 * std::max(1, scale)));
  if (paper.pagesWide > 0) {
    const int64_t columns = std::max(1, placement.largestColumn - 1);
    // Fitting 7 columns to 2 pages wide needs 4 a page; on paper 3000 wide a column may then take
    // 750, which limits the unit to 50.
    const int64_t perPage = (columns + paper.pagesWide - 1) / paper.pagesWide;
    p = std::min<int64_t>(p, paper.width / (15 * perPage));
  }
  // Kept at 1 or more, since the sizes below are divided by the unit.
  p = std::max<int64_t>(1, std::min<int64_t>({p, fitsAcross, fitsDown}));
  grid.unit = static_cast<int>(p);
  grid.lineHeight = h;
  grid.charWidth = units.charWidth;
  grid.columnsPerPage = std::max(1, paper.width / (15 * grid.unit));
  // The legend takes the band above the footer, a unit clear of both the boxes and the footer.
  grid.legendTop = paper.height - 4 * h - 6 * grid.unit - 2;
  grid.rowsPerPage = std::max(1, (paper.height - 12 * h - 8 * grid.unit - 4) / (6 * grid.unit));
  grid.across = PagesFor(placement.largestColumn, grid.columnsPerPage);
  grid.down = PagesFor(placement.largestRow, grid.rowsPerPage);
  return grid;
}

std::vector<PertPage> LayoutPertPages(const model::ProjectData& plan, const PertPageGrid& grid, const gfx::Paper& paper,
                                      const NetworkOptions& options, const std::vector<std::string>& headerLines,
                                      const gfx::Canvas& metrics) {
  std::vector<PertPage> pages;
  const std::vector<gfx::PageText> header = gfx::HeaderTexts(headerLines, grid.charWidth, metrics);
  for (int64_t a = 0; a < grid.across; ++a) {
    for (int64_t d = 0; d < grid.down; ++d) pages.push_back(PageAt(plan, grid, paper, options, header, a, d));
  }
  return pages;
}

NetworkView PageView(const PertPageGrid& grid, const PertPage& page, const gfx::Paper& paper) {
  NetworkView view;
  view.width = paper.width;
  view.height = paper.height;
  view.unit = grid.unit;
  view.output = Output::Paper;
  view.origin = {0, 8 * grid.lineHeight};
  // Pages beyond the grid's last cell hold none.
  view.rowOffset = static_cast<int>(std::min<int64_t>(page.rank * grid.rowsPerPage + 1, MaxGridIndex + 1));
  view.columnOffset = static_cast<int>(std::min<int64_t>(page.column * grid.columnsPerPage + 1, MaxGridIndex + 1));
  view.pageRows = grid.rowsPerPage;
  view.pageColumns = grid.columnsPerPage;
  view.legendAt = {3 * grid.unit, grid.legendTop};
  view.arrowBand = {0, 8 * grid.lineHeight, paper.width, paper.height - 4 * grid.lineHeight};
  return view;
}

void DrawPertPage(const model::ProjectData& plan, const PertPageGrid& grid, const PertPage& page,
                  const gfx::Paper& paper, const NetworkOptions& options, const style::ColourTable& colours,
                  const dates::DateFormat& format, gfx::Canvas& canvas, std::span<const int32_t> positions) {
  const int h = grid.lineHeight;
  const gfx::Pen black{gfx::Black, 1, gfx::PenStyle::Solid};
  canvas.SetPen(black);
  canvas.SetBrushColour(gfx::White);
  canvas.Rectangle({0, 0, paper.width, paper.height});

  // Arrows to boxes on other pages run out of the chart band, never over the header or footer.
  NetworkView view = PageView(grid, page, paper);
  view.positions = positions;
  canvas.SetClip(view.arrowBand);
  const NetworkLayout layout = LayoutNetwork(plan, view, options, colours, format, canvas);
  DrawNetwork(layout, canvas);
  canvas.ClearClip();

  // Drawn after the clip is lifted, as the header and footer lie outside the arrow band.
  gfx::DrawPageFrame(canvas, paper, {h, grid.charWidth}, page.header, page.footer);
}

int64_t DrawPertPrintout(const model::ProjectData& plan, const Placement& placement, const gfx::Paper& paper,
                         const NetworkOptions& options, const std::vector<std::string>& headerLines,
                         const style::ColourTable& colours, const dates::DateFormat& format, gfx::Canvas& canvas) {
  const PertPageGrid grid = CountPertPages(placement, plan.pertScale, paper, canvas);
  // The header is the same on each page, so its texts are made once.
  const std::vector<gfx::PageText> header = gfx::HeaderTexts(headerLines, grid.charWidth, canvas);
  // One page at a time, so that memory does not grow with the page count.
  for (int64_t a = 0; a < grid.across; ++a) {
    for (int64_t d = 0; d < grid.down; ++d) {
      const PertPage page = PageAt(plan, grid, paper, options, header, a, d);
      if (page.number > 1) canvas.NewPage();
      DrawPertPage(plan, grid, page, paper, options, colours, format, canvas, placement.positions);
    }
  }
  return grid.PageCount();
}

}  // namespace pert
