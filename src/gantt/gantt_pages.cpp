/*
 * Splits the Gantt chart into a grid of printed sheets and draws them one by one. The text sizes
 * of the target canvas and the plan's dates give a page grid first, which is then stretched so
 * that long names fit. From that grid each page gets its first day, its rows, header and footer,
 * and a drawer paints rows, links, frame, axis and legend from these values alone. Page and grid
 * belong together: the page says where it starts, the grid how large a day and a line are. Pages
 * run down the rows first, then across the days.
 */
#include "gantt/gantt_pages.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "dates/working_day_store.h"
#include "gantt/chart_drawing.h"
#include "gantt/chart_window.h"
#include "gfx/link_arrow.h"
#include "model/link_rules.h"
#include "model/task_flags.h"

namespace gantt {

using dates::DayNumber;
using gfx::BrushStyle;
using gfx::Point;
using gfx::Rect;

gfx::Font PrinterBarFont() { return {"Arial", 8, false, false, gfx::Black}; }
gfx::Font PrinterDateFont() { return {"Arial", 7, false, false, gfx::Black}; }

namespace {

constexpr gfx::Colour NonWorkingGrey = 0x808080;

// h is the height of a text line and u the width of a character, both in canvas pixels; nearly
// every vertical position on the page is a multiple of h.
struct Geometry {
  int h;
  int u;
  // Sixteen lines are kept back from the rows, and each row counts as two lines. With h = 50 and a
  // height of 3200, (3200 - 800) / 50 = 48 lines give 24 rows. The minimum of 1 keeps tiny paper
  // from causing a division by zero when the pages down are counted.
  int Rows(const Paper& paper) const { return std::max(1, ((paper.height - 16 * h) / h) / 2); }
};

Geometry Measure(const gfx::Canvas& metrics) {
  const gfx::ReportUnits units = gfx::MeasureReportUnits(metrics);
  return {units.lineHeight, units.charWidth};
}

// Rows are numbered from 1, and the clamp keeps a damaged count from indexing past the task
// arrays.
int TaskCount(const model::ProjectData& plan) { return std::clamp(plan.taskCount, 0, model::MaxTasks); }

// Days outside the calendar's years are no plan's: a damaged date prints no further.
DayNumber WithinCalendar(int64_t day) {
  using Store = dates::WorkingDayStore;
  // The argument has 64 bits so that a sum of a date and a text width is clamped before it is
  // narrowed.
  return static_cast<DayNumber>(std::clamp<int64_t>(day, Store::CalendarBaseDay, Store::LastConsultedDay));
}

// Counts both end days, so a last day nine days after the first gives 10. A last day before the
// first, as in a plan without tasks, gives 1, never 0. firstDay must already lie within the
// calendar.
int64_t SpanTo(int64_t lastDay, DayNumber firstDay) {
  return std::max<int64_t>(1, static_cast<int64_t>(WithinCalendar(lastDay)) - firstDay + 1);
}

// Days per page and pixels per day once the pages across are fixed.
void FitDays(PageGrid& grid, int64_t span, const Paper& paper) {
  // Needs across to be at least 1. For example, a span of 90 days on 3 pages of 1000 pixels gives
  // 30 days per page and 1000 / 30 = 33 pixels per day. A day never gets narrower than one pixel.
  grid.span = static_cast<int>(std::min<int64_t>(span, INT32_MAX));
  grid.daysPerPage = static_cast<int>(std::clamp<int64_t>(span / grid.across, 1, INT32_MAX));
  grid.pixelsPerDay = std::max(1, paper.width / grid.daysPerPage);
}

// The start of a name's text in the day columns of the page.
class PageColumns {
 public:
  PageColumns(DayNumber firstDay, int q) : firstDay_(firstDay), q_(q) {}
  int X(DayNumber d) const {
    // Everything is shifted a third of a day to the right: at 30 pixels per day, two days after
    // the first day is 10 + 60 = 70. Days before the page give negative columns, which lets a bar
    // continue from the page to its left. The clamp leaves room to add small offsets in int
    // without overflow.
    const int64_t x = q_ / 3 + (static_cast<int64_t>(d) - firstDay_) * q_;
    return static_cast<int>(std::clamp<int64_t>(x, -Reach, Reach));
  }

 private:
  static constexpr int64_t Reach = 1000000;
  int64_t firstDay_;
  int64_t q_;
};

std::string RowLabel(const model::ProjectData& plan, int row, bool showRowNumbers) {
  const std::string& name = plan.tasks.name[row];
  return showRowNumbers ? "[" + std::to_string(row) + "] " + name + " " : name + " ";
}

}  // namespace

PageGrid CountGanttPages(const model::ProjectData& plan, const Paper& paper, const gfx::Canvas& metrics) {
  PageGrid grid;
  const Geometry g = Measure(metrics);
  grid.lineHeight = g.h;
  grid.charWidth = g.u;
  grid.firstDay = WithinCalendar(plan.projectStart);
  grid.rowsPerPage = g.Rows(paper);
  const int tasks = TaskCount(plan);
  const int64_t span = SpanTo(LatestLateFinish(plan), grid.firstDay);
  const int64_t width = std::max(1, paper.width);
  // Matters only when no number of pages across is chosen, and then only to find that number. With
  // 100 days, 40 pixels per day and a width of 1000, 4000 / 1000 + 1 = 5 pages; FitDays then
  // spreads the days over them, 20 per page at 50 pixels.
  const int64_t dayWidth = std::max<int64_t>(1, paper.Scaled(std::max(1, plan.ganttScale)));
  // Fitted, the pages across are as many as chosen, unless the days would get narrower than a pixel.
  grid.across = paper.pagesWide > 0 ? std::max<int64_t>(paper.pagesWide, (span + width - 1) / width)
                                    : span * dayWidth / width + 1;
  // Rounds up: 50 tasks at 24 rows per page take (50 + 23) / 24 = 3 pages. Without tasks this is
  // 0, and the page loops then produce no page at all.
  grid.down = (tasks + grid.rowsPerPage - 1) / grid.rowsPerPage;
  FitDays(grid, span, paper);
  return grid;
}

PageGrid PrintGanttGrid(const model::ProjectData& plan, const Paper& paper, const gfx::Canvas& metrics) {
  // The pages across and down stay as counted here; the rounds below change only the span, the
  // days per page and the pixels per day.
  PageGrid grid = CountGanttPages(plan, paper, metrics);
  const auto& t = plan.tasks;
  int64_t lastDay = LatestLateFinish(plan);
  // Each widening makes the days wider, so the names need fewer of them: three rounds settle it.
  for (int round = 0; round < 3; ++round) {
    for (int r = 1; r <= TaskCount(plan); ++r) {
      // The day on which the row's name ends at the current day width. At 20 pixels per day a name
      // of 400 pixels reaches 20 days past its start; if the longer span brings the width down to
      // 16 pixels, the next round finds 25 days. lastDay only grows, so no earlier name loses its
      // room.
      const int64_t end =
          static_cast<int64_t>(t.earlyStart[r]) + metrics.TextWidth(ReportFont(), t.name[r]) / grid.pixelsPerDay;
      lastDay = std::max(lastDay, end);
    }
    FitDays(grid, SpanTo(lastDay, grid.firstDay), paper);
  }
  return grid;
}

std::vector<std::string> DefaultHeaderLines(const model::ProjectData& plan, const dates::DateFormat& format) {
  // The date comes from the plan's own today, not from the system clock.
  return {"Company:" + plan.companyName,    "Project:" + plan.projectName,          "Author: " + plan.projectAuthor,
          "Account:" + plan.projectAccount, "Date:   " + format.Format(plan.today), " "};
}

namespace {

GanttPage PageAt(const model::ProjectData& plan, const PageGrid& grid, const Paper& paper, const PrintOptions& options,
                 const std::vector<PageText>& header, int64_t column, int64_t rank) {
  const int h = grid.lineHeight;
  const int u = grid.charWidth;
  GanttPage page;
  // With 3 pages down, the top page of the second column is 1 * 3 + 0 + 1 = 4. Callers must loop
  // over columns outside and ranks inside to get the pages in this order.
  page.number = column * grid.down + rank + 1;
  page.of = grid.PageCount();
  page.column = column;
  page.rank = rank;
  // Multiplying before dividing keeps the rounding from adding up: 101 days on 3 pages start at
  // days 0, 33 and 67, not 66.
  page.firstDay = grid.firstDay + static_cast<DayNumber>(column * grid.span / grid.across);
  // Whole day columns that fit the paper, which can be more than daysPerPage because the pixels
  // per day were rounded down: 300 days on 1000 pixels get 3 pixels each, so 333 columns fit and
  // the last ones appear again on the next page.
  page.dayCount = std::max(1, paper.width / grid.pixelsPerDay);
  page.firstRow = static_cast<int>(rank * grid.rowsPerPage + 1);
  // The last page down may be short: with 50 tasks and 24 rows per page, the third page holds rows
  // 49 to 50.
  page.lastRow = std::min(TaskCount(plan), page.firstRow + grid.rowsPerPage - 1);
  page.header = header;
  page.footer = gfx::FooterTexts(page.number, page.of, paper, {h, u});
  if (options.chart.criticalLinksOnly) {
    char note[160];
    // calendarFloat changes only the wording here. The longest possible note stays well under the
    // buffer's 160 bytes.
    std::snprintf(note, sizeof note,
                  "Only critical dependencies are shown.  \"Critical\" is float not greater than %d %s days.",
                  plan.criticalThreshold, options.calendarFloat ? "calendar" : "working");
    page.footer.push_back({{16 * u, paper.height - 3 * h + 10}, note});
  }
  page.legendFloat = options.chart.showFloat;
  return page;
}

}  // namespace

std::vector<GanttPage> LayoutGanttPages(const model::ProjectData& plan, const PageGrid& grid, const Paper& paper,
                                        const PrintOptions& options, const std::vector<std::string>& headerLines,
                                        const gfx::Canvas& metrics) {
  std::vector<GanttPage> pages;
  // The header is measured once and copied into every page.
  const std::vector<PageText> header = gfx::HeaderTexts(headerLines, grid.charWidth, metrics);
  for (int64_t a = 0; a < grid.across; ++a) {
    for (int64_t d = 0; d < grid.down; ++d) pages.push_back(PageAt(plan, grid, paper, options, header, a, d));
  }
  return pages;
}

namespace {

// Keeps references to all it is given, so those objects must outlive it. It also relies on the
// canvas keeping its pen, brush and font between calls: each drawing step sets what it needs and
// puts back the bold and the text colour it changed.
class PageDrawer {
 public:
  PageDrawer(const model::ProjectData& plan, const PageGrid& grid, const GanttPage& page, const Paper& paper,
             const PrintOptions& options, const style::ColourTable& colours, const dates::DateFormat& format,
             gfx::Canvas& canvas)
      : plan_(plan),
        grid_(grid),
        page_(page),
        paper_(paper),
        options_(options),
        colours_(colours),
        format_(format),
        canvas_(canvas),
        columns_(page.firstDay, grid.pixelsPerDay),
        h_(grid.lineHeight) {}

  void Draw() {
    canvas_.SetPen({gfx::Black, 1, gfx::PenStyle::Solid});
    canvas_.SetBrushColour(gfx::White);
    // The white sheet has to come first, since it would cover anything drawn before it. Frame,
    // axis and legend follow the rows and links, so they lie on top of bars and arrows that run
    // into the margins.
    canvas_.Rectangle({0, 0, paper_.width, paper_.height});
    canvas_.SetFont(PrinterBarFont());
    for (int row = page_.firstRow; row <= page_.lastRow; ++row) {
      if (RowReachesPage(row)) DrawRow(row);
    }
    if (!options_.chart.hideLinks) DrawLinks();
    gfx::DrawPageFrame(canvas_, paper_, {h_, grid_.charWidth}, page_.header, page_.footer);
    DrawAxis();
    DrawLegend();
    canvas_.SetPen({gfx::Black, 1, gfx::PenStyle::Solid});
    // The border is drawn again over everything else; a filled brush here would wipe out the
    // finished page.
    canvas_.SetBrushStyle(BrushStyle::Clear);
    canvas_.Rectangle({0, 0, paper_.width, paper_.height});
  }

 private:
  // Base line of a plan row, which may lie off this page's rows.
  int BaseLine(int row) const {
    // i is 1 for the page's first row and 0 or less for rows on earlier pages. With h = 50 and a
    // first row of 25, row 25 lies at 550 + 98 = 648 and row 20 at 550 - 392 = 158. Links use such
    // places outside the page.
    const int64_t i = static_cast<int64_t>(row) - (page_.firstRow - 1);
    return static_cast<int>(11 * h_ + 2 * (h_ - 1) * i);
  }
  int X(DayNumber d) const { return columns_.X(d); }

  void Band(int from, int to, int y) { canvas_.Rectangle({from, y - h_ / 2, to, y + 4}); }

  // Whether anything of the row's bar, diamond or label falls within the page's days.
  bool RowReachesPage(int row) const {
    const auto& t = plan_.tasks;
    const int xStart = X(t.earlyStart[row]);
    gfx::Font font = PrinterBarFont();
    // Header names are drawn bold, so they have to be measured bold too.
    font.bold = model::IsHeader(t.flags[row]);
    const int labelWidth = canvas_.TextWidth(font, RowLabel(plan_, row, options_.chart.showRowNumbers));
    const int xWork = X(t.startFromFinish[row]);
    const int edges[] = {xStart, xWork, xWork + CompletionWidth(row), X(t.earlyFinish[row]), X(t.lateFinish[row]),
                         X(std::max(t.freeFinishLimit[row], t.earlyFinish[row]))};
    // The edges are not in a fixed order: with negative float the late finish lies left of the
    // early finish. The extremes of all of them are therefore taken.
    const int left = *std::min_element(std::begin(edges), std::end(edges));
    // The diamond of a zero-duration task stands a line's height round its finish.
    const int right = std::max(*std::max_element(std::begin(edges), std::end(edges)) + h_ + 4, xStart + 4 + labelWidth);
    return right >= 0 && left - h_ < paper_.width;
  }

  int CompletionWidth(int row) const {
    const auto& t = plan_.tasks;
    const int64_t work = static_cast<int64_t>(t.earlyFinish[row]) - t.startFromFinish[row];
    // Multiplying by the pixels before dividing by 100 keeps parts of a day: 10 days at 40% and 30
    // pixels per day give 10 * 40 * 30 / 100 = 120 pixels.
    return static_cast<int>(
        std::clamp<int64_t>(work * t.percentComplete[row] * grid_.pixelsPerDay / 100, -1000000, 1000000));
  }

  void DrawRow(int row) {
    const auto& t = plan_.tasks;
    const int y = BaseLine(row);
    const std::string label = RowLabel(plan_, row, options_.chart.showRowNumbers);
    canvas_.SetFont(PrinterBarFont());
    // A header row shows only its name, in bold and without a bar; the bold is switched off again
    // before the next row.
    if (model::IsHeader(t.flags[row])) {
      canvas_.SetBrushStyle(BrushStyle::Clear);
      canvas_.SetFontBold(true);
      canvas_.TextOut({X(t.earlyStart[row]) + 4, y + 2}, label);
      canvas_.SetFontBold(false);
      return;
    }
    canvas_.SetPen({gfx::Black, 1, gfx::PenStyle::Solid});
    const int xStart = X(t.earlyStart[row]);
    const int xWork = X(t.startFromFinish[row]);
    const int xFinish = X(t.earlyFinish[row]);
    const int xLate = X(t.lateFinish[row]);
    canvas_.SetBrushStyle(BrushStyle::Clear);
    // An empty band from the early start to the start counted back from the finish; the coloured
    // remaining work follows it. Later bands are painted over earlier ones, so their order
    // matters.
    Band(xStart + 2, xWork + 3, y);
    canvas_.SetBrushColour(colours_.Get(style::ColourRemainingBar));
    Band(xWork + 2, xFinish + 3, y);
    const bool showFloat = options_.chart.showFloat;
    // Negative float is laid back over the end of the remaining bar, from the late to the early
    // finish: a late finish two days before the early one covers the last two days. Otherwise
    // float extends to the right, from the early to the late finish.
    if (t.lateFinish[row] < t.earlyFinish[row]) {
      canvas_.SetBrushColour(colours_.Get(style::ColourNegativeFloatBar));
      if (showFloat) Band(xLate + 2, xFinish + 2, y);
    } else {
      canvas_.SetBrushColour(colours_.Get(style::ColourFloatBar));
      if (showFloat) {
        Band(xFinish + 2, xLate + 2, y);
        const DayNumber freeFinish = std::max(t.freeFinishLimit[row], t.earlyFinish[row]);
        if (freeFinish < t.lateFinish[row]) {
          // A thin strip inside the float band marks the part after the free finish. With h = 50
          // it runs from 20 to 15 pixels above the base line.
          canvas_.Rectangle({X(freeFinish) + 3, y - h_ * 4 / 10, xLate, y - h_ * 3 / 10});
        }
      }
    }
    const bool zeroDuration = t.duration[row] == 0;
    // Paper shows no sliver of completion for a task barely begun.
    if (t.percentComplete[row] >= 2) {
      canvas_.SetBrushColour(colours_.Get(style::ColourCompletionBar));
      Band(xWork + 2, xWork + CompletionWidth(row) + 3, y);
      if (zeroDuration) DrawDiamond(canvas_, {xFinish + 2, y - h_ / 2}, h_);
    }
    canvas_.SetBrushStyle(BrushStyle::Clear);
    // Drawn with a clear brush, so a diamond already filled with the completion colour keeps its
    // fill.
    if (zeroDuration) DrawDiamond(canvas_, {xFinish + 2, y - h_ / 2}, h_);
    if (options_.chart.showCritical) {
      // The second test overrides the first: with a threshold of 5, a float of 3 gets the marginal
      // colour, and 0 or -2 the critical one.
      if (t.totalFloat[row] <= plan_.criticalThreshold) canvas_.SetFontColour(colours_.Get(style::ColourMarginal));
      if (t.totalFloat[row] <= 0) canvas_.SetFontColour(colours_.Get(style::ColourCritical));
    }
    canvas_.TextOut({xStart + 4, y + 2}, label);
    canvas_.SetFontColour(gfx::Black);
  }

  // A link is drawn at its rows' places relative to the page, so a link to a row on
  // another page runs out of the row area; only its part on the sheet is drawn.
  void DrawLinks() {
    const gfx::Rect sheet{0, 0, paper_.width, paper_.height};
    const int linkCount = std::clamp(plan_.linkCount, 0, model::MaxLinks);
    for (int n = 1; n <= linkCount; ++n) {
      const LinkLook look = LookOfLink(plan_, n, options_.chart, colours_);
      if (!look.shown) continue;
      gfx::Pen pen{look.classColour, 1, gfx::PenStyle::Solid};
      if (options_.chart.showCritical) {
        // The zero-float test comes last so that its colour wins when both apply.
        if (look.critical) pen = {colours_.Get(style::ColourMarginal), 3, gfx::PenStyle::Solid};
        if (look.zeroFloat) pen = {colours_.Get(style::ColourCritical), 3, gfx::PenStyle::Solid};
      }
      const int a = plan_.links.dependent[n];
      const int b = plan_.links.precedent[n];
      // When the precedent is above, the arrow leaves 4 pixels below its base line, at the bottom
      // of its band, and ends 10 pixels above the dependent's. Otherwise it runs upward, with the
      // two offsets exchanged.
      const int tailY = b < a ? BaseLine(b) + 4 : BaseLine(b) - 10;
      const int tipY = b < a ? BaseLine(a) - 10 : BaseLine(a) + 4;
      for (const LinkEnds& ends : EndsOfLink(plan_, n)) {
        const LinkArrow arrow = ArrowBetween({X(ends.from) + 2, tailY}, {X(ends.to) + 2, tipY});
        const gfx::Arrow shape{arrow.tail, arrow.tip, {arrow.barbs[0], arrow.barbs[1]}};
        if (!gfx::ArrowCrosses(shape, sheet)) continue;
        canvas_.SetPen(pen);
        gfx::DrawArrowWithin(canvas_, shape, sheet);
      }
    }
  }

  void DrawAxis() {
    canvas_.SetFont(PrinterDateFont());
    canvas_.SetBrushColour(gfx::White);
    const int q = grid_.pixelsPerDay;
    // Day numbers are written every dayStep days so that they do not touch: a sample width of 45
    // pixels at 30 pixels per day gives 45 / 30 + 1 = 2, every second day.
    const int dayStep = canvas_.TextWidth("331") / q + 1;
    const int monthWidth = canvas_.TextWidth("MMM 9999   ");
    // How many 31-day months one caption covers. A caption of 200 pixels at 2 pixels per day gives
    // 200 / 62 = 3 and a step of 4, so only April, August and December are named. From a ratio of
    // 2 on, day numbers are left out.
    const int monthRatio = monthWidth / (31 * q);
    const int monthStep = monthRatio + 1;
    const int columns = page_.dayCount;
    // The loop names a month only on its first day, so a page that starts in mid-month gets its
    // caption here, if the rest of the month has room for it.
    if (canvas_.TextWidth("MMM 9999 AAA") < (31 - dates::DayOfMonth(page_.firstDay)) * q) {
      const dates::CivilDate c = dates::CivilFromDayNumber(page_.firstDay);
      canvas_.TextOut({1, 8 * h_}, dates::MonthYearCaption(c.month, c.year, format_.names));
    }
    for (int j = 1; j <= columns; ++j) {
      const DayNumber day = page_.firstDay + j - 1;
      const int x = (j - 1) * q + 1;
      const dates::CivilDate c = dates::CivilFromDayNumber(day);
      if (monthRatio <= 1 && (j - 1) % dayStep == 0) canvas_.TextOut({x, 9 * h_}, std::to_string(c.day));
      if (c.day == 1) {
        const bool crowded = monthWidth >= 31 * q && c.month % monthStep != 0;
        // Leaves out a caption that would start too close to the right edge: at 2 pixels per day
        // the last 26 / 2 = 13 days and the column before them get none.
        if (j < columns - 26 / q && !crowded) {
          canvas_.TextOut({x, 8 * h_}, dates::MonthYearCaption(c.month, c.year, format_.names));
        }
        // When captions are thinned out, the line of a month that counts for one starts higher,
        // beside its caption.
        const int top = monthStep >= 3 && c.month % monthStep == 0 ? 8 * h_ : 10 * h_;
        canvas_.SetPen({gfx::Black, 1, gfx::PenStyle::Solid});
        canvas_.Line({x, top}, {x, paper_.height - 4 * h_});
      }
      canvas_.SetBrushColour(plan_.workingDays.IsWorkingDay(day) ? gfx::White : NonWorkingGrey);
      // Each cell ends where the next one begins, so the working-day strip has no gaps.
      canvas_.FillRect({x, 10 * h_, j * q + 1, 10 * h_ + 10});
    }
  }

  void DrawLegend() {
    // The font has to be set before the widths are taken, as the measuring calls below name no
    // font.
    canvas_.SetFont(PrinterBarFont());
    canvas_.SetPen({gfx::Black, 1, gfx::PenStyle::Solid});
    const int y = paper_.height - 6 * h_;
    auto width = [this](const char* text) { return canvas_.TextWidth(text); };
    struct Box {
      int item;
      int left;
      int right;
    };
    // Each edge is the width of the caption's words up to that point, so a box stands over its own
    // words. A changed word has to be changed in all these strings and in the caption below.
    const Box boxes[] = {
        {style::ColourCompletionBar, 1, width("% Done ")},
        {style::ColourRemainingBar, width("% Done "), width("% Done Remaining Duration ")},
        {style::ColourFloatBar, width("% Done Remaining Duration "), width("% Done Remaining Duration Float ")},
        {style::ColourNegativeFloatBar, width("% Done Remaining Duration Float "),
         width("% Done Remaining Duration Float Negative Float ")}};
    // Without float only the first two boxes are drawn, so the two float boxes must stay last in
    // the array.
    const int shown = page_.legendFloat ? 4 : 2;
    for (int k = 0; k < shown; ++k) {
      canvas_.SetBrushColour(colours_.Get(boxes[k].item));
      canvas_.Rectangle({boxes[k].left, y, boxes[k].right, y + h_});
    }
    canvas_.SetBrushColour(gfx::White);
    canvas_.TextOut({4, y + h_},
                    page_.legendFloat ? "% Done Remaining Duration Float Negative Float" : "% Done Remaining Duration");
    // Measured from the full caption even when float is hidden, so the diamond and its text keep
    // their place.
    DrawDiamond(canvas_, {width("% Done Remaining Duration Float Negative Float Zer"), y}, h_);
    canvas_.TextOut({width("% Done Remaining Duration Float Negative Float Ze"), y + h_}, "Zero duration event");
  }

  const model::ProjectData& plan_;
  const PageGrid& grid_;
  const GanttPage& page_;
  const Paper& paper_;
  const PrintOptions& options_;
  const style::ColourTable& colours_;
  const dates::DateFormat& format_;
  gfx::Canvas& canvas_;
  PageColumns columns_;
  int h_;
};

}  // namespace

void DrawGanttPage(const model::ProjectData& plan, const PageGrid& grid, const GanttPage& page, const Paper& paper,
                   const PrintOptions& options, const style::ColourTable& colours, const dates::DateFormat& format,
                   gfx::Canvas& canvas) {
  // The page must have been made from this same grid; otherwise its first day and row would not
  // match the sizes used to draw them.
  PageDrawer(plan, grid, page, paper, options, colours, format, canvas).Draw();
}

int64_t DrawGanttPrintout(const model::ProjectData& plan, const Paper& paper, const PrintOptions& options,
                          const std::vector<std::string>& headerLines, const style::ColourTable& colours,
                          const dates::DateFormat& format, gfx::Canvas& canvas) {
  // The canvas that is drawn on also does the measuring, so the grid fits the printer's own text
  // sizes.
  const PageGrid grid = PrintGanttGrid(plan, paper, canvas);
  const std::vector<PageText> header = gfx::HeaderTexts(headerLines, grid.charWidth, canvas);
  // One page at a time, so that memory does not grow with the page count.
  for (int64_t a = 0; a < grid.across; ++a) {
    for (int64_t d = 0; d < grid.down; ++d) {
      const GanttPage page = PageAt(plan, grid, paper, options, header, a, d);
      // The canvas already stands on its first page, so a new one is started only from the second
      // page on.
      if (page.number > 1) canvas.NewPage();
      DrawGanttPage(plan, grid, page, paper, options, colours, format, canvas);
    }
  }
  return grid.PageCount();
}

}  // namespace gantt
