#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "dates/date_format.h"
#include "dates/day_number.h"
#include "gantt/chart_layout.h"
#include "gfx/canvas.h"
#include "gfx/report_page.h"
#include "model/project_data.h"
#include "style/colour_items.h"

// The printed Gantt chart: the grid of pages the whole plan is spread over, days across
// and rows down, and the drawing of one page. All sizes are device pixels of the paper.
namespace gantt {

using gfx::ReportFont;
using gfx::ReportFooterFont;
using gfx::ReportHeaderFont;
gfx::Font PrinterBarFont();  // row labels and the legend
gfx::Font PrinterDateFont();

using Paper = gfx::Paper;

// What the printout shows beyond the chart's own check boxes.
struct PrintOptions {
  ChartOptions chart;
  bool calendarFloat = false;  // "Float is Calendar Days", named in the footer note
};

struct PageGrid {
  int lineHeight = 1;  // h: the report font's line, plus two
  int charWidth = 1;   // u: the report font's "M"
  int64_t across = 0;  // pages side by side, dividing the days
  int64_t down = 0;    // pages one below the other, dividing the rows
  int rowsPerPage = 1;
  dates::DayNumber firstDay = 0;  // the project start
  int span = 1;                   // days from the project start to the last one printed
  int daysPerPage = 1;
  int pixelsPerDay = 1;
  int64_t PageCount() const { return across * down; }
};

// The pages a print of the plan would take, as the Gantt window shows them; no tasks give
// none. The day range is not widened for names here: that never changes the pages across.
// The chart's pixels per day are counted at the charts' resolution, and its days run
// from the project start to the last late finish within the dates a calendar holds;
// fitted to pages across, the days are spread over that many (at least a pixel a day).
PageGrid CountGanttPages(const model::ProjectData& plan, const Paper& paper, const gfx::Canvas& metrics);

// The grid of the printout itself: as counted, with the days widened until the longest
// name written from its bar's start fits on the last page.
PageGrid PrintGanttGrid(const model::ProjectData& plan, const Paper& paper, const gfx::Canvas& metrics);

using PageText = gfx::PageText;

// One sheet of the printout and what it holds.
struct GanttPage {
  int64_t number = 0;  // 1-based, down the first column of pages first
  int64_t of = 0;
  int64_t column = 0;  // which days: 0-based, across
  int64_t rank = 0;    // which rows: 0-based, down
  dates::DayNumber firstDay = 0;
  int dayCount = 0;  // columns of days on the sheet
  int firstRow = 0;  // task rows firstRow..lastRow
  int lastRow = 0;
  std::vector<PageText> header;  // the project texts, a caption and its value per line
  std::vector<PageText> footer;  // page number and notes
  bool legendFloat = true;       // the legend names the float bars
};

// The report's header lines when no report has been built: company, project, author,
// account, the date of Today, and a blank line.
std::vector<std::string> DefaultHeaderLines(const model::ProjectData& plan, const dates::DateFormat& format);

// Every page of the printout in print order. `headerLines` are the report's first lines.
std::vector<GanttPage> LayoutGanttPages(const model::ProjectData& plan, const PageGrid& grid, const Paper& paper,
                                        const PrintOptions& options, const std::vector<std::string>& headerLines,
                                        const gfx::Canvas& metrics);

// Draws one page of the printout: the rows whose bars or labels reach into its days, and
// the parts of links that cross the sheet; the caller starts each page after the first.
void DrawGanttPage(const model::ProjectData& plan, const PageGrid& grid, const GanttPage& page, const Paper& paper,
                   const PrintOptions& options, const style::ColourTable& colours, const dates::DateFormat& format,
                   gfx::Canvas& canvas);

// The whole printout, every page in print order with a new page between them; the
// number of pages drawn.
int64_t DrawGanttPrintout(const model::ProjectData& plan, const Paper& paper, const PrintOptions& options,
                      const std::vector<std::string>& headerLines, const style::ColourTable& colours,
                      const dates::DateFormat& format, gfx::Canvas& canvas);

}  // namespace gantt
