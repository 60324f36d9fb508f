#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "dates/date_format.h"
#include "gfx/canvas.h"
#include "gfx/report_page.h"
#include "model/project_data.h"
#include "pert/box_positions.h"
#include "pert/network_layout.h"
#include "style/colour_items.h"

// The printed network: the grid of pages the boxes are spread over, columns across and
// rows down, and the drawing of one page. All sizes are device pixels of the paper.
namespace pert {

struct PertPageGrid {
  int unit = 1;        // P: four times the chart's scale, also the box font's line
  int lineHeight = 1;  // h: the report font's line, plus two
  int charWidth = 1;   // u: the report font's "M"
  int columnsPerPage = 1;
  int rowsPerPage = 1;
  int64_t across = 1;
  int64_t down = 1;
  int legendTop = 0;  // the legend box stands under the last row of boxes, above the footer
  int64_t PageCount() const { return across * down; }
};

// The pages a print of the placed boxes takes: every page holds whole cells, at least one
// across and one down (the unit shrinks below four times the scale when even one would
// not fit the sheet), and a plan without boxes still prints one page with its legend.
// The unit is four times the scale at the charts' resolution, so the boxes keep their size
// on any paper; fitted to pages across, it shrinks until the columns fit them.
PertPageGrid CountPertPages(const Placement& placement, int scale, const gfx::Paper& paper, const gfx::Canvas& metrics);

// One sheet of the printout and what it holds besides the boxes.
struct PertPage {
  int64_t number = 0;  // 1-based, down the first column of pages first
  int64_t of = 0;
  int64_t column = 0;  // which grid columns: 0-based, across
  int64_t rank = 0;    // which grid rows: 0-based, down
  std::vector<gfx::PageText> header;
  std::vector<gfx::PageText> footer;
};

// Every page of the printout in print order. `headerLines` are the report's first lines.
std::vector<PertPage> LayoutPertPages(const model::ProjectData& plan, const PertPageGrid& grid, const gfx::Paper& paper,
                                      const NetworkOptions& options, const std::vector<std::string>& headerLines,
                                      const gfx::Canvas& metrics);

// The view of one page: the cells it holds, under the header block; arrows are kept to the
// band between the header and the footer.
NetworkView PageView(const PertPageGrid& grid, const PertPage& page, const gfx::Paper& paper);

// Draws one page of the printout, the boxes at `positions` (by task row) or, when empty,
// at the plan's own; the caller starts each page after the first. Only the boxes of the
// page and the parts of arrows that cross it are drawn.
void DrawPertPage(const model::ProjectData& plan, const PertPageGrid& grid, const PertPage& page,
                  const gfx::Paper& paper, const NetworkOptions& options, const style::ColourTable& colours,
                  const dates::DateFormat& format, gfx::Canvas& canvas, std::span<const int32_t> positions = {});

// The whole printout of the placed boxes on a canvas with pages of `paper`, a new page
// before each but the first; returns the pages drawn. The plan's own positions are not
// read, so a network never shown prints as placed.
int64_t DrawPertPrintout(const model::ProjectData& plan, const Placement& placement, const gfx::Paper& paper,
                         const NetworkOptions& options, const std::vector<std::string>& headerLines,
                         const style::ColourTable& colours, const dates::DateFormat& format, gfx::Canvas& canvas);

}  // namespace pert
