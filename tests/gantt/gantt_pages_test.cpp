/*
 * Counts, lays out and draws the printed chart on sheets of many sizes and checks the page grid,
 * the page order and what lands on each page. CountGanttPages gives the number of pages,
 * PrintGanttGrid the grid used for printing, LayoutGanttPages turns that grid into pages and
 * DrawGanttPage draws one of them. The grid has to come from the same plan and paper as the calls
 * that follow it. The recording canvas supplies the text metrics throughout and keeps the drawing
 * calls that the content tests read back.
 */
#include "gantt/gantt_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "dates/working_day_store.h"
#include "gfx/recording_canvas.h"
#include "support/plan_builder.h"

using namespace gantt;
using gfx::CallKind;
using plans::Mon;

namespace {

// With the recording canvas's metrics the report font gives a line h of 15 and a
// character u of 6, so a sheet of height H holds ((H - 240) / 15) / 2 row pairs.
constexpr Paper Small{600, 800};       // 18 rows
// (600 - 240) / 15 is 24 lines, and a row takes two of them.
constexpr Paper Wide{800, 600};        // 12 rows
constexpr Paper TwentyFive{600, 990};  // 25 rows
constexpr Paper A4At300{2480, 3508};   // 108 rows
// (250 - 240) / 15 is 0 row pairs, so this sheet relies on the grid's minimum of one row a page.
constexpr Paper Tiny{5, 250};          // less than a day and a row pair

// `tasks` one-day tasks in a row from Monday, then one more whose late finish makes the
// chart `span` days long.
std::unique_ptr<model::ProjectData> Chain(int tasks, int span, int scale) {
  plans::PlanBuilder builder(Mon);
  auto& plan = builder.Plan();
  plan.ganttScale = scale;
  // Stops one short because the task named Last is part of the count: 60 tasks are T1 to T59 and
  // Last in row 60.
  for (int r = 1; r < tasks; ++r) {
    // The remainder brings the starts back to Monday before they reach the last task's day, so any
    // number of tasks fits the span. Spans of 1 or 2 skip it, as the divisor would be negative or
    // zero.
    plans::AddScheduledTask(plan, {"T" + std::to_string(r), 1, 0}, Mon + (span > 2 ? r % (span - 2) : 0));
  }
  if (tasks > 0) plans::AddScheduledTask(plan, {"Last", 1, 0}, Mon + span - 2);
  // Monday itself counts as a day, hence the - 1. With no tasks this writes entry 0, which belongs
  // to no row, as rows start at 1.
  plan.tasks.lateFinish[plan.taskCount] = Mon + span - 1;
  // The plan is reached through a reference from the local builder, so the caller gets a copy of
  // its own.
  return std::make_unique<model::ProjectData>(plan);
}

struct PrintedPages {
  PageGrid grid;
  std::vector<GanttPage> pages;
  gfx::RecordingCanvas canvas;
};

// Goes through the steps of a complete print with one canvas. New pages are started only between
// sheets, so a plan of n pages records n - 1 of them, and a plan without pages draws nothing.
void Print(const model::ProjectData& plan, const Paper& paper, const PrintOptions& options, PrintedPages& out) {
  out.grid = PrintGanttGrid(plan, paper, out.canvas);
  out.pages = LayoutGanttPages(plan, out.grid, paper, options, DefaultHeaderLines(plan, {}), out.canvas);
  for (const GanttPage& page : out.pages) {
    if (page.number > 1) out.canvas.NewPage();
    DrawGanttPage(plan, out.grid, page, paper, options, {}, {}, out.canvas);
  }
}

// Recognises row labels by font and by a leading T, which leaves out the task named Last; tests
// look for that one separately.
std::vector<std::string> RowLabelsDrawn(const gfx::RecordingCanvas& canvas) {
  std::vector<std::string> labels;
  for (const gfx::Call& c : canvas.CallsOf(CallKind::Text)) {
    if (c.font.name == "Arial" && c.font.size == 8 && c.text.rfind("T", 0) == 0) labels.push_back(c.text);
  }
  return labels;
}

// Pages across are span times scale divided by the sheet width, plus one: 46 * 13 = 598 on a 598
// pixel sheet gives 2, and 45 * 13 = 585 gives 1. Pages down are rounded up, so 61 rows at 12 a
// page take 6. Without tasks there are no pages down, yet days, pixels and rows per page must
// still be at least 1.
TEST(GanttPageGrid, PagesAcrossAndDown) {
  struct Case {
    const char* what;
    int tasks;
    int span;
    int scale;
    Paper paper;
    int across;
    int down;
  };
  const Case cases[] = {
      {"no tasks print nothing", 0, 1, 13, Small, 1, 0},
      {"a small plan on one sheet", 3, 10, 13, Small, 1, 1},
      {"a chart exactly one sheet wide takes two", 3, 46, 13, {598, 800}, 2, 1},
      {"one day short of a sheet takes one", 3, 45, 13, {598, 800}, 1, 1},
      {"long plan at the default scale", 5, 200, 13, Small, 5, 1},
      {"halving the scale roughly halves the pages across", 5, 200, 6, Small, 3, 1},
      {"rows fill whole pages down", 60, 30, 13, Wide, 1, 5},
      {"a partial last page down", 61, 30, 13, Wide, 1, 6},
      {"25 rows a page, 60 tasks", 60, 30, 13, TwentyFive, 1, 3},
      {"full plan on A4 at 300 dpi", 1000, 400, 13, A4At300, 3, 10},
      {"full plan at scale 1", 1000, 400, 1, A4At300, 1, 10},
      {"a day wider than the sheet still prints", 2, 3, 40, Tiny, 25, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto plan = Chain(c.tasks, c.span, c.scale);
    gfx::RecordingCanvas metrics;
    const PageGrid grid = CountGanttPages(*plan, c.paper, metrics);
    EXPECT_EQ(grid.across, c.across);
    EXPECT_EQ(grid.down, c.down);
    EXPECT_EQ(grid.PageCount(), c.across * c.down);
    EXPECT_GE(grid.daysPerPage, 1);
    EXPECT_GE(grid.pixelsPerDay, 1);
    EXPECT_GE(grid.rowsPerPage, 1);
  }
}

// The count is made without printing, so it has to match what printing then produces. The cases
// run from no pages at all to several hundred.
TEST(GanttPageGrid, CountEqualsPagesPrintedAndNumbered) {
  struct Case {
    int tasks;
    int span;
    int scale;
    Paper paper;
  };
  const Case cases[] = {{0, 1, 13, Small},        {1, 1, 13, Small},     {60, 30, 13, TwentyFive}, {61, 300, 13, Wide},
                        {1000, 400, 13, A4At300}, {200, 900, 30, Small}, {7, 3, 40, Tiny}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tasks) + " tasks over " + std::to_string(c.span) + " days");
    const auto plan = Chain(c.tasks, c.span, c.scale);
    gfx::RecordingCanvas metrics;
    const int counted = CountGanttPages(*plan, c.paper, metrics).PageCount();
    PrintedPages printed;
    Print(*plan, c.paper, {}, printed);
    ASSERT_EQ(static_cast<int>(printed.pages.size()), counted);
    // With no pages, counted - 1 would be -1, while the canvas records no page breaks.
    EXPECT_EQ(static_cast<int>(printed.canvas.CallsOf(CallKind::NewPage).size()), std::max(0, counted - 1));
    for (int n = 1; n <= counted; ++n) {
      // Exactly one hit for each number shows that no page is missing, repeated or wrongly
      // numbered.
      const std::string number = "Page: " + std::to_string(n) + " of " + std::to_string(counted);
      EXPECT_EQ(printed.canvas.TextsEqualTo(number).size(), 1u) << number;
    }
  }
}

// Numbers run down a column before moving to the next: with 3 pages down, column 4 and rank 2 give
// 4 * 3 + 2 + 1 = 15. The last page of each column holds only rows 51 to 60.
TEST(GanttPageGrid, PagesRunDownTheFirstColumnOfDaysFirst) {
  const auto plan = Chain(60, 200, 13);
  gfx::RecordingCanvas metrics;
  const PageGrid grid = PrintGanttGrid(*plan, TwentyFive, metrics);
  const auto pages = LayoutGanttPages(*plan, grid, TwentyFive, {}, {}, metrics);
  ASSERT_EQ(grid.across, 5);
  ASSERT_EQ(grid.down, 3);
  struct Expected {
    int number, column, rank, firstRow, lastRow;
  };
  const Expected expected[] = {
      {1, 0, 0, 1, 25}, {2, 0, 1, 26, 50}, {3, 0, 2, 51, 60}, {4, 1, 0, 1, 25}, {15, 4, 2, 51, 60}};
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.number);
    const GanttPage& page = pages.at(e.number - 1);
    EXPECT_EQ(page.number, e.number);
    EXPECT_EQ(page.of, 15);
    EXPECT_EQ(page.column, e.column);
    EXPECT_EQ(page.rank, e.rank);
    EXPECT_EQ(page.firstRow, e.firstRow);
    EXPECT_EQ(page.lastRow, e.lastRow);
    // Multiplies before dividing, so rounding does not build up over the columns. With a span of
    // 203 over 5 pages, column 2 starts at day 81, not at 2 * 40 = 80. The grid's own span is used
    // because names can make it longer than the plan's.
    EXPECT_EQ(page.firstDay, Mon + e.column * grid.span / grid.across);
  }
}

// Printing makes room for a long name by fitting more days on each page, at fewer pixels a day if
// need be. The number of pages stays the same, or it would no longer agree with the count, which
// ignores names.
TEST(GanttPageGrid, LongNameWidensTheDaysButNotThePagesAcross) {
  auto plan = Chain(5, 100, 13);
  gfx::RecordingCanvas metrics;
  const PageGrid counted = CountGanttPages(*plan, Small, metrics);
  const PageGrid before = PrintGanttGrid(*plan, Small, metrics);
  plan->tasks.name[plan->taskCount] = std::string(300, 'N');
  const PageGrid after = PrintGanttGrid(*plan, Small, metrics);
  EXPECT_EQ(before.across, counted.across);
  EXPECT_EQ(after.across, before.across);
  EXPECT_GT(after.span, before.span);
  EXPECT_GT(after.daysPerPage, before.daysPerPage);
  EXPECT_LE(after.pixelsPerDay, before.pixelsPerDay);
  EXPECT_EQ(CountGanttPages(*plan, Small, metrics).PageCount(), counted.PageCount());
}

TEST(GanttPageContent, RowsHeaderAndFooterOfAPage) {
  auto plan = Chain(60, 30, 13);
  plan->companyName = "Acme Builders";
  plan->criticalThreshold = 3;
  PrintOptions options;
  options.chart.criticalLinksOnly = true;
  options.calendarFloat = true;
  PrintedPages printed;
  // Lays out all three pages but draws only the last, so each text is expected once and rows of
  // the other pages would show up as extra labels.
  printed.grid = PrintGanttGrid(*plan, TwentyFive, printed.canvas);
  printed.pages =
      LayoutGanttPages(*plan, printed.grid, TwentyFive, options, DefaultHeaderLines(*plan, {}), printed.canvas);
  ASSERT_EQ(printed.pages.size(), 3u);
  DrawGanttPage(*plan, printed.grid, printed.pages[2], TwentyFive, options, {}, {}, printed.canvas);

  std::vector<std::string> expectedLabels;
  // Labels are drawn with a trailing space and expected in row order.
  for (int r = 51; r < 60; ++r) expectedLabels.push_back("T" + std::to_string(r) + " ");
  EXPECT_EQ(RowLabelsDrawn(printed.canvas), expectedLabels);  // and "Last " for row 60
  EXPECT_EQ(printed.canvas.TextsEqualTo("Last ").size(), 1u);

  const int u = 6;
  const int h = 15;
  const auto company = printed.canvas.TextsEqualTo("Company:");
  ASSERT_EQ(company.size(), 1u);
  EXPECT_EQ(company[0].points.at(0), (gfx::Point{2 * u, 10}));
  EXPECT_TRUE(company[0].font.bold);
  const auto name = printed.canvas.TextsEqualTo("Acme Builders");
  ASSERT_EQ(name.size(), 1u);
  EXPECT_EQ(name[0].points.at(0).x, 15 * u);

  const auto note = printed.canvas.TextsEqualTo(
      "Only critical dependencies are shown.  \"Critical\" is float not greater than 3 calendar days.");
  ASSERT_EQ(note.size(), 1u);
  // The critical threshold of 3 and the calendar float option both appear in the wording of this
  // note. It stands three lines above the sheet's foot: 990 - 45 + 10 = 955.
  EXPECT_EQ(note[0].points.at(0), (gfx::Point{16 * u, TwentyFive.height - 3 * h + 10}));
  EXPECT_EQ(printed.canvas.TextsEqualTo("Page: 3 of 3").size(), 1u);
  EXPECT_EQ(printed.canvas.TextsEqualTo("\"Day\" runs from 8:00 am until 7:59 am on following day.").size(), 1u);
}

// The cases fit a cut after at most eight bytes: "Project:" is exactly eight and "Author: "
// reaches eight with its space. In the last one the é takes bytes eight and nine, so the cut moves
// back to seven. A line that ends within the caption gives one text, not a second empty one.
TEST(GanttPageContent, HeaderLinesAreCutAtTheCaption) {
  struct Case {
    std::string line;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"Project:Bridge", {"Project:", "Bridge"}},
      {"Date:", {"Date:"}},
      {"Author: Zoë", {"Author: ", "Zoë"}},
      // A caption longer than eight bytes is not cut inside a character.
      {"Abcdefgé:x", {"Abcdefg", "é:x"}},
  };
  auto plan = Chain(1, 1, 13);
  gfx::RecordingCanvas metrics;
  const PageGrid grid = PrintGanttGrid(*plan, Small, metrics);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto pages = LayoutGanttPages(*plan, grid, Small, {}, {c.line}, metrics);
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::string> texts;
    for (const PageText& t : pages[0].header) texts.push_back(t.text);
    EXPECT_EQ(texts, c.texts);
  }
}

TEST(GanttPageContent, CompletionShowsFromTwoPercentOnPaper) {
  struct Case {
    int percent;
    bool completionDrawn;
  };
  const Case cases[] = {{0, false}, {1, false}, {2, true}, {100, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    auto plan = Chain(1, 10, 13);
    // Gives the only task five days of work, from its early start to its early finish, for the
    // percentage to apply to.
    plan->tasks.duration[1] = 5;
    plan->tasks.startFromFinish[1] = plan->tasks.earlyStart[1];
    plan->tasks.earlyFinish[1] = plan->tasks.earlyStart[1] + 5;
    plan->tasks.percentComplete[1] = c.percent;
    const style::ColourTable colours;
    PrintedPages printed;
    Print(*plan, Small, {}, printed);
    bool drawn = false;
    for (const gfx::Call& call : printed.canvas.CallsOf(CallKind::Rectangle)) {
      // Only rectangles starting above y 800 - 90 = 710 count, so one of the same colour at the
      // foot of the sheet cannot pass for the task's bar.
      drawn |= call.brush.style == gfx::BrushStyle::Solid &&
               call.brush.colour == colours.Get(style::ColourCompletionBar) && call.rect.top < Small.height - 6 * 15;
    }
    EXPECT_EQ(drawn, c.completionDrawn);
  }
}

// The calls of each printed page, split at the new pages.
std::vector<std::vector<gfx::Call>> CallsByPage(const gfx::RecordingCanvas& canvas) {
  // Starts with one empty list, so n page breaks give n + 1 lists and list k holds the calls of
  // page k + 1. The breaks themselves are dropped.
  std::vector<std::vector<gfx::Call>> pages(1);
  for (const gfx::Call& c : canvas.Calls()) {
    if (c.kind == CallKind::NewPage) pages.emplace_back();
    else pages.back().push_back(c);
  }
  return pages;
}

size_t CountOf(const std::vector<gfx::Call>& calls, CallKind kind) {
  return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [kind](const gfx::Call& c) { return c.kind == kind; }));
}

TEST(GanttPageContent, LinksRunFromRowsOnOtherPages) {
  auto plan = Chain(40, 30, 13);
  plans::AddLink(*plan, 1, 30);
  PrintOptions options;
  options.chart.hideLinks = false;
  PrintedPages printed;
  Print(*plan, TwentyFive, options, printed);
  ASSERT_EQ(printed.pages.size(), 2u);
  const auto pages = CallsByPage(printed.canvas);
  ASSERT_EQ(pages.size(), 2u);
  // The arrow's circle at its tail is drawn on the first page, where row 1 is; the second
  // page draws the shaft from the sheet's top edge down to row 30, and the barbs.
  const int h = 15;
  const auto circles = printed.canvas.CallsOf(CallKind::Ellipse);
  ASSERT_EQ(circles.size(), 1u);
  // A row's base line is 11 lines down plus 28 pixels for each row on its page: row 1 is at 165 +
  // 28 = 193, and the link leaves 4 pixels below it, at 197.
  EXPECT_EQ(circles[0].rect.top + 3, 11 * h + 2 * (h - 1) * 1 + 4);
  EXPECT_EQ(CountOf(pages[0], CallKind::Ellipse), 1u);
  // Row 30 is the fifth row of page two, so its base line is at 165 + 140 = 305 and the arrow's
  // tip 10 pixels above it, at 295.
  const int tipY = 11 * h + 2 * (h - 1) * (30 - 25) - 10;
  std::vector<gfx::Call> shafts;
  for (const gfx::Call& c : pages[1]) {
    // The shaft and both barbs are recorded from the tip outwards, which is how they are told from
    // other two-point lines.
    if (c.kind == CallKind::Polyline && c.points.size() == 2 && c.points[0].y == tipY) shafts.push_back(c);
  }
  ASSERT_EQ(shafts.size(), 3u);  // the shaft and two barbs
  EXPECT_EQ(shafts[0].points[1].y, 0);

  options.chart.hideLinks = true;
  PrintedPages hidden;
  Print(*plan, TwentyFive, options, hidden);
  EXPECT_TRUE(hidden.canvas.CallsOf(CallKind::Ellipse).empty());
}

// Compares the number of calls for page one, not their contents, since the page total printed on
// it grows with the plan. The case without extra rows must run first: the other two are measured
// against its call count and grid.
TEST(GanttPageContent, APageDrawsWhatCrossesItHoweverLargeThePlanAroundIt) {
  PrintOptions options;
  options.chart.hideLinks = false;
  size_t drawnWithoutMore = 0;
  PageGrid firstGrid;
  for (const int more : {0, 100, 900}) {
    SCOPED_TRACE(std::to_string(more) + " rows below the first page");
    auto plan = Chain(30, 30, 13);
    plans::AddLink(*plan, 1, 3);
    plans::AddLink(*plan, 2, 28);  // leaves the first page's rows
    // From row 41 on, every row's base line lies below the first sheet.
    for (int k = 0; k < more; ++k) {
      const int row = plans::AddScheduledTask(*plan, {"X", 1, 0}, Mon + k % 10);
      // Links join only rows from 41 on: row 42 gets the link from 41, and row 43 those from 42
      // and 41. The link count is checked again before the second, because the first may have used
      // the last place.
      if (row > 41 && plan->linkCount < model::MaxLinks) plans::AddLink(*plan, row - 1, row);
      if (row > 42 && plan->linkCount < model::MaxLinks) plans::AddLink(*plan, row - 2, row, plans::NoLag, 0, 1);
    }
    gfx::RecordingCanvas canvas;
    const PageGrid grid = PrintGanttGrid(*plan, TwentyFive, canvas);
    if (more == 0) firstGrid = grid;
    // The extra tasks start within the first ten days, so the chart gets no longer. Were the days
    // or columns to change, the call counts could not be compared.
    ASSERT_EQ(grid.pixelsPerDay, firstGrid.pixelsPerDay);
    ASSERT_EQ(grid.across, firstGrid.across);
    GanttPage first = LayoutGanttPages(*plan, grid, TwentyFive, options, {}, canvas).front();
    DrawGanttPage(*plan, grid, first, TwentyFive, options, {}, {}, canvas);
    if (more == 0) drawnWithoutMore = canvas.Calls().size();
    EXPECT_EQ(canvas.Calls().size(), drawnWithoutMore);
  }
}

// T1 to T19 start within 19 days of Monday while the chart runs over five pages of about 40 days
// each. A label drawn on a page must therefore have some part between its left and right edges,
// counting 6 pixels a character.
TEST(GanttPageContent, RowsWhollyInOtherDaysAreLeftOut) {
  auto plan = Chain(20, 200, 13);
  PrintedPages printed;
  Print(*plan, TwentyFive, {}, printed);
  ASSERT_EQ(printed.grid.across, 5);
  const auto pages = CallsByPage(printed.canvas);
  for (size_t n = 0; n < pages.size(); ++n) {
    const GanttPage& page = printed.pages[n];
    for (const gfx::Call& c : pages[n]) {
      if (c.kind != CallKind::Text || c.text.rfind("T", 0) != 0 || c.font.size != 8) continue;
      // A label is written from its bar's start, so it starts before the page's right edge.
      EXPECT_LT(c.points[0].x, TwentyFive.width) << c.text << " on page " << page.number;
      EXPECT_GT(c.points[0].x + 6 * static_cast<int>(c.text.size()), 0) << c.text << " on page " << page.number;
    }
  }
}

TEST(GanttPageGrid, DaysKeepTheirWidthOnPaperOfAnyResolution) {
  const auto plan = Chain(5, 200, 13);
  gfx::RecordingCanvas metrics;
  for (const int dpi : {300, 600, 1200}) {
    SCOPED_TRACE(dpi);
    const int k = dpi / 300;
    // Width, height and resolution grow together, so the paper's real size is unchanged. The
    // pixels for a day must grow with them, or 1200 dpi would need fewer pages across than 300.
    const PageGrid grid = CountGanttPages(*plan, {Small.width * k, Small.height * k, dpi}, metrics);
    EXPECT_EQ(grid.across, 5);
  }
}

// A requested number of pages across overrides the scale, both to squeeze and to stretch; 0 leaves
// the scale in charge. The limit is one pixel a day: 2000 days on 600 pixel sheets need 2000 / 600
// + 1 = 4 pages although one was asked for.
TEST(GanttPageGrid, FittedToPagesAcross) {
  struct Case {
    const char* what;
    int span;
    int pagesWide;
    int across;
  };
  const Case cases[] = {
      {"as the scale gives", 200, 0, 5},
      {"two pages wide", 200, 2, 2},
      {"stretched over more pages than the scale needs", 20, 3, 3},
      {"never narrower than a pixel a day", 2000, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto plan = Chain(5, c.span, 13);
    Paper sheet = Small;
    sheet.pagesWide = c.pagesWide;
    gfx::RecordingCanvas metrics;
    const PageGrid grid = CountGanttPages(*plan, sheet, metrics);
    EXPECT_EQ(grid.across, c.across);
    PrintedPages printed;
    Print(*plan, sheet, {}, printed);
    EXPECT_EQ(static_cast<int64_t>(printed.pages.size()), grid.PageCount());
  }
}

// The latest date need not be in the last row, so a middle one is damaged. The chart must end at
// the last day the calendar consults rather than at the date itself.
TEST(GanttPageGrid, DamagedDatesPrintNoFurtherThanTheCalendarReaches) {
  auto plan = Chain(3, 10, 13);
  plan->tasks.lateFinish[2] = INT32_MAX;
  gfx::RecordingCanvas metrics;
  const PageGrid late = CountGanttPages(*plan, A4At300, metrics);
  const int64_t calendarDays = dates::WorkingDayStore::LastConsultedDay - Mon + 1;
  EXPECT_EQ(late.across, calendarDays * 13 / A4At300.width + 1);
  // The damaged late finish stays in place, so the chart now covers the calendar from its base day
  // to its last, and the page count must remain bounded.
  plan->projectStart = INT32_MIN;
  const PageGrid early = CountGanttPages(*plan, A4At300, metrics);
  EXPECT_EQ(early.firstDay, dates::WorkingDayStore::CalendarBaseDay);
  EXPECT_GT(early.PageCount(), 0);
  EXPECT_LT(early.PageCount(), 1000);
}

}  // namespace
