/*
 * Spreads the placed network over sheets of paper and draws them. CountPertPages turns paper, font
 * and scale into a grid of whole cells, LayoutPertPages makes one record per sheet with its number
 * and texts, and PageView turns such a record into the cell offsets the network layout takes.
 * DrawPertPrintout runs the steps in that order on one canvas, so measuring and drawing share the
 * same font metrics. The same grid has to reach every step, or the boxes, legend and frame would
 * no longer line up.
 */
#include "pert/pert_pages.h"

#include <algorithm>
#include <cstdio>

#include "pert/network_drawing.h"

namespace pert {

namespace {

// Rounds up: with 8 cells per page a largest index of 9 uses 8 cells and takes one page, while 10
// takes two. An index of 0 or 1 still gives one page. `perPage` must be at least 1.
int PagesFor(int largest, int perPage) {
  // Row 1 and column 1 stay empty, so a page's first cell is the second of its span.
  const int used = std::max(0, largest - 1);
  return std::max(1, (used + perPage - 1) / perPage);
}

}  // namespace

PertPageGrid CountPertPages(const Placement& placement, int scale, const gfx::Paper& paper,
                            const gfx::Canvas& metrics) {
  PertPageGrid grid;
  const gfx::ReportUnits units = gfx::MeasureReportUnits(metrics);
  const int h = units.lineHeight;
  // A scale too large for one box on the sheet prints smaller rather than off the paper.
  const int fitsAcross = paper.width / 15;
  // One row of boxes takes 6 units and the legend band 8, hence 14; a unit within this bound
  // leaves room for one whole row.
  const int fitsDown = (paper.height - 12 * h - 4) / 14;
  // On a tiny sheet the two limits can be zero or negative. The outer max keeps the unit at 1 or
  // more, as it is a divisor below.
  const int p = std::max(1, std::min({UnitOfScale(4 * std::max(1, scale)), fitsAcross, fitsDown}));
  grid.unit = p;
  grid.lineHeight = h;
  grid.charWidth = units.charWidth;
  grid.columnsPerPage = std::max(1, paper.width / (15 * p));
  // The legend takes the band above the footer, a unit clear of both the boxes and the footer.
  grid.legendTop = paper.height - 4 * h - 6 * p - 2;
  // For a height of 1200, h = 20 and p = 8 this is (1200 - 240 - 64 - 4) / 48 = 18 rows.
  grid.rowsPerPage = std::max(1, (paper.height - 12 * h - 8 * p - 4) / (6 * p));
  grid.across = PagesFor(placement.largestColumn, grid.columnsPerPage);
  grid.down = PagesFor(placement.largestRow, grid.rowsPerPage);
  return grid;
}

std::vector<PertPage> LayoutPertPages(const model::ProjectData& plan, const PertPageGrid& grid, const gfx::Paper& paper,
                                      const NetworkOptions& options, const std::vector<std::string>& headerLines,
                                      const gfx::Canvas& metrics) {
  std::vector<PertPage> pages;
  const int h = grid.lineHeight;
  const int u = grid.charWidth;
  const int total = grid.PageCount();
  const std::vector<gfx::PageText> header = gfx::HeaderTexts(headerLines, u, metrics);
  int number = 0;
  // With two pages across and three down, page 4 is the top of the second column.
  for (int a = 0; a < grid.across; ++a) {
    for (int d = 0; d < grid.down; ++d) {
      PertPage page;
      page.number = ++number;
      page.of = total;
      page.column = a;
      page.rank = d;
      page.header = header;
      page.footer = gfx::FooterTexts(page.number, total, paper, {h, u});
      page.footer.push_back({{16 * u, paper.height - 3 * h + 10},
                             "+ against a duration indicates elapsed days rather than working days."});
      if (options.criticalLinksOnly) {
        char note[160];
        std::snprintf(note, sizeof note,
                      "Only critical dependencies are shown.  \"Critical\" is float not greater than %d %s days.",
                      plan.criticalThreshold, options.calendarFloat ? "calendar" : "working");
        page.footer.push_back({{16 * u, paper.height - 2 * h + 10}, note});
      }
      pages.push_back(std::move(page));
    }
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
  // The first cell shown is the one after the offset: with 18 rows per page, rank 0 starts at row
  // 2 and rank 1, with offset 19, at row 20.
  view.rowOffset = page.rank * grid.rowsPerPage + 1;
  view.columnOffset = page.column * grid.columnsPerPage + 1;
  view.pageRows = grid.rowsPerPage;
  view.pageColumns = grid.columnsPerPage;
  view.legendAt = {3 * grid.unit, grid.legendTop};
  return view;
}

void DrawPertPage(const model::ProjectData& plan, const PertPageGrid& grid, const PertPage& page,
                  const gfx::Paper& paper, const NetworkOptions& options, const style::ColourTable& colours,
                  const dates::DateFormat& format, gfx::Canvas& canvas) {
  const int h = grid.lineHeight;
  const gfx::Pen black{gfx::Black, 1, gfx::PenStyle::Solid};
  canvas.SetPen(black);
  canvas.SetBrushColour(gfx::White);
  // Fills the whole sheet, so it has to come before the network and the frame.
  canvas.Rectangle({0, 0, paper.width, paper.height});

  // Arrows to boxes on other pages run out of the chart band, never over the header or footer.
  canvas.SetClip({0, 8 * h, paper.width, paper.height - 4 * h});
  const NetworkLayout layout = LayoutNetwork(plan, PageView(grid, page, paper), options, colours, format, canvas);
  DrawNetwork(layout, canvas);
  // The header and footer lie outside the clip, so it is lifted before the frame is drawn.
  canvas.ClearClip();

  gfx::DrawPageFrame(canvas, paper, {h, grid.charWidth}, page.header, page.footer);
}

int DrawPertPrintout(const model::ProjectData& plan, const Placement& placement, const gfx::Paper& paper,
                     const NetworkOptions& options, const std::vector<std::string>& headerLines,
                     const style::ColourTable& colours, const dates::DateFormat& format, gfx::Canvas& canvas) {
  // The page count rests on `placement`, but DrawPertPage gets only the plan, so both must hold
  // the same positions.
  const PertPageGrid grid = CountPertPages(placement, plan.pertScale, paper, canvas);
  const std::vector<PertPage> pages = LayoutPertPages(plan, grid, paper, options, headerLines, canvas);
  for (const PertPage& page : pages) {
    if (page.number > 1) canvas.NewPage();
    DrawPertPage(plan, grid, page, paper, options, colours, format, canvas);
  }
  return static_cast<int>(pages.size());
}

}  // namespace pert
