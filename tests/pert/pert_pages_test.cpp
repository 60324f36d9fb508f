// The printed network: how many pages across and down, which cells each page holds, and
// the header, footer and legend around the boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "network_fixture.h"
#include "pert/pert_pages.h"

using pert::PertPageGrid;

namespace {

// Report font lines are 15 pixels (h) and "M" 6 pixels (u) on the recording canvas; at
// scale 8 the unit P is 32, so a column takes 480 pixels and a row 192.
const gfx::Paper paper{2020, 3000};  // 4 columns, 13 rows a page

// A placement with its extent alone and no box positions, which is all that counting the pages
// takes.
pert::Placement Reaching(int largestRow, int largestColumn) {
  pert::Placement placement;
  placement.largestRow = largestRow;
  placement.largestColumn = largestColumn;
  return placement;
}

}  // namespace

TEST(PertPagesTest, PagesAcrossAndDown) {
  struct Case {
    const char* name;
    int largestRow, largestColumn;
    int across, down;
  };
  // Cells are counted from row 2 and column 2. Column 9 therefore makes 8 columns, two pages of 4,
  // and column 10 makes 9, which spill onto a third. Row 14 makes 13 rows and still fits. An
  // extent of 0 must give one page, not none.
  const Case cases[] = {
      {"columns 2-5 fit one page", 3, 5, 1, 1}, {"up to column 9: columns 2-5 and 6-9", 3, 9, 2, 1},
      {"column 10 needs a third", 3, 10, 3, 1}, {"rows 2-14 fit one page", 14, 2, 1, 1},
      {"row 15 needs a second", 15, 2, 1, 2},   {"no boxes: one page with the legend", 0, 0, 1, 1},
  };
  gfx::RecordingCanvas metrics;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PertPageGrid grid = pert::CountPertPages(Reaching(c.largestRow, c.largestColumn), 8, paper, metrics);
    // The fourth box ends at 4 x 480 = 1920 of the 2020 pixels, and a fifth would end at 2400.
    // Down the sheet, 14 rows would end at 2842, and the legend's 162 pixels with the footer's 60
    // would bring that to 3064, over 3000.
    EXPECT_EQ(grid.columnsPerPage, 4);
    EXPECT_EQ(grid.rowsPerPage, 13);
    EXPECT_EQ(grid.across, c.across);
    EXPECT_EQ(grid.down, c.down);
    EXPECT_EQ(grid.PageCount(), c.across * c.down);
  }
}

// Holds the page's order from top to bottom, header, boxes, legend, footer, for ordinary sheets
// and for absurd pairings. At scale 100000 on a 300 by 400 sheet the unit has to shrink far below
// the scale's own for a single box to fit: with lines of 15 pixels, no unit above 17 leaves room
// for one row and the legend.
TEST(PertPagesTest, BoxesLegendAndFooterNeverOverlap) {
  gfx::RecordingCanvas metrics;
  for (const gfx::Paper sheet : {paper, gfx::Paper{2480, 3508}, gfx::Paper{4960, 7016}, gfx::Paper{300, 400}}) {
    for (int scale : {1, 2, 8, 13, 40, 100000}) {
      SCOPED_TRACE(std::to_string(sheet.width) + " x " + std::to_string(sheet.height) + " at " + std::to_string(scale));
      const PertPageGrid grid = pert::CountPertPages(Reaching(2, 2), scale, sheet, metrics);
      EXPECT_GE(grid.columnsPerPage, 1);
      EXPECT_GE(grid.rowsPerPage, 1);
      const int p = grid.unit;
      const int h = grid.lineHeight;
      // Boxes start below a header of 8 lines. Cells are counted from 1 within the page, so the
      // cell at rowsPerPage and columnsPerPage is the last one the page holds.
      const pert::BoxGeometry geometry(p, {0, 8 * h});
      const gfx::Rect lastRow = geometry.BoxRect({grid.rowsPerPage, grid.columnsPerPage});
      EXPECT_LE(lastRow.right, sheet.width);
      EXPECT_LT(lastRow.bottom, grid.legendTop);
      // The legend is one box high, 5 units and 2 pixels, and must end above the 4 lines kept for
      // the footer.
      EXPECT_LE(grid.legendTop + 5 * p + 2, sheet.height - 4 * h);
      // The scale sets the upper limit of the unit: fitting a sheet may make boxes smaller but
      // never larger.
      EXPECT_LE(p, 4 * scale);
    }
  }
}

TEST(PertPagesTest, EachPageHoldsItsOwnCells) {
  NetworkFixture chart;
  // The task on the second page is added first, so a page can only be right if it goes by the
  // cells and not by the order of the rows.
  const int t = chart.Task({"Roof", 2, 0}, {6, 7});
  const int first = chart.Task({"Start", 2, 0}, {2, 2});
  const PertPageGrid grid = pert::CountPertPages(Reaching(6, 9), 8, paper, chart.canvas);
  const auto pages = pert::LayoutPertPages(chart.Plan(), grid, paper, chart.options, {}, chart.canvas);
  ASSERT_EQ(pages.size(), 2u);
  const auto onFirst = pert::LayoutNetwork(chart.Plan(), pert::PageView(grid, pages[0], paper), chart.options,
                                           chart.colours, chart.format, chart.canvas);
  const auto onSecond = pert::LayoutNetwork(chart.Plan(), pert::PageView(grid, pages[1], paper), chart.options,
                                            chart.colours, chart.format, chart.canvas);
  EXPECT_EQ(chart.BoxOf(onFirst, t), nullptr);
  // Ends the test if the box is missing, since the next check reads through the pointer.
  ASSERT_NE(chart.BoxOf(onFirst, first), nullptr);
  EXPECT_EQ(chart.BoxOf(onFirst, first)->at, (gfx::Point{3 * 32, 8 * 15 + 6 * 32 - 4 * 32}));
  // Column 7 is the second of the page's columns 6-9, row 6 the fifth of rows 2-14.
  ASSERT_NE(chart.BoxOf(onSecond, t), nullptr);
  EXPECT_EQ(chart.BoxOf(onSecond, t)->at, (gfx::Point{15 * 32 * 2 - 12 * 32, 8 * 15 + 6 * 32 * 5 - 4 * 32}));
  EXPECT_EQ(chart.BoxOf(onSecond, first), nullptr);
  // The second page has a legend too, with its left edge at 3 units, 96, in line with the page's
  // first column of boxes.
  EXPECT_EQ(onSecond.legend.at, (gfx::Point{96, grid.legendTop}));
}

TEST(PertPagesTest, FooterNotesEachOnTheirOwnLine) {
  NetworkFixture chart;
  chart.Plan().criticalThreshold = 3;
  chart.options.criticalLinksOnly = true;
  chart.options.calendarFloat = true;
  const PertPageGrid grid = pert::CountPertPages(Reaching(3, 9), 8, paper, chart.canvas);
  const auto pages =
      pert::LayoutPertPages(chart.Plan(), grid, paper, chart.options, {"Company:Acme", "Project:House"}, chart.canvas);
  ASSERT_EQ(pages.size(), 2u);
  std::set<int> lines;
  std::vector<std::string> texts;
  for (const gfx::PageText& text : pages[1].footer) {
    // Packs the point where a text starts into one number, which is unique while x stays below
    // 10000; the sheet is 2020 wide. Two texts starting at the same point would make the set
    // smaller than the footer.
    lines.insert(text.at.y * 10000 + text.at.x);
    texts.push_back(text.text);
  }
  EXPECT_EQ(lines.size(), pages[1].footer.size());
  // Reading with at() throws if the footer is empty, so back() below is never called on an empty
  // vector.
  EXPECT_EQ(texts.at(0), "Page: 2 of 2");
  EXPECT_EQ(texts.back(),
            "Only critical dependencies are shown.  \"Critical\" is float not greater than 3 calendar days.");
  // Each heading is split at its colon into a label and a value, so two headings give four texts
  // and the last is the second one's value.
  ASSERT_EQ(pages[1].header.size(), 4u);
  EXPECT_EQ(pages[1].header[3].text, "House");

  chart.options.criticalLinksOnly = false;
  const auto plain = pert::LayoutPertPages(chart.Plan(), grid, paper, chart.options, {}, chart.canvas);
  // With the option off, its note is no longer among the footer's texts.
  EXPECT_EQ(plain[0].footer.size(), 3u);
}

TEST(PertPagesTest, DrawnPageKeepsArrowsOutOfHeaderAndFooter) {
  NetworkFixture chart;
  const int a = chart.Task({"A", 2, 0}, {2, 2});
  const int b = chart.Task({"B", 2, 0}, {2, 7});
  chart.builder.Link(a, b);
  const PertPageGrid grid = pert::CountPertPages(Reaching(2, 7), 8, paper, chart.canvas);
  const auto pages = pert::LayoutPertPages(chart.Plan(), grid, paper, chart.options, {}, chart.canvas);
  ASSERT_EQ(pages.size(), 2u);
  for (const pert::PertPage& page : pages) {
    // The canvas keeps adding to its record, so without this the second page's counts would
    // include the first page's calls.
    chart.canvas.Clear();
    pert::DrawPertPage(chart.Plan(), grid, page, paper, chart.options, chart.colours, chart.format, chart.canvas);
    const auto clips = chart.canvas.CallsOf(gfx::CallKind::Clip);
    ASSERT_EQ(clips.size(), 1u);
    // The clip spans the full width, so arrows can run to the sheet's side edges, but only from y
    // 120, below the header, to 2940, above the footer.
    EXPECT_EQ(clips[0].rect, (gfx::Rect{0, 8 * 15, paper.width, paper.height - 4 * 15}));
    // The link leaves the first page and enters the second: each page draws its part of
    // the arrow, the circle at the tail on the first, the shaft from the sheet's edge and
    // the barbs on the second.
    EXPECT_EQ(chart.canvas.CallsOf(gfx::CallKind::Ellipse).size(), page.number == 1 ? 1u : 0u);
    const auto lines = chart.canvas.CallsOf(gfx::CallKind::Polyline);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const gfx::Call& c) { return c.points[0].x == 0; }),
              page.number == 1 ? 0 : 1);
    EXPECT_EQ(chart.canvas.TextsEqualTo("Page: " + std::to_string(page.number) + " of 2").size(), 1u);
  }
}

namespace {

// Draws the first page of the network's printout alone and gives its calls.
std::vector<gfx::Call> FirstPageCalls(NetworkFixture& chart) {
  const pert::Placement placement = pert::PlaceBoxes(chart.Plan());
  const PertPageGrid grid = pert::CountPertPages(placement, 8, paper, chart.canvas);
  // The page is made by hand with just its number and the page count, leaving the rest at its
  // defaults, so that no other page is laid out.
  pert::PertPage first;
  first.number = 1;
  first.of = grid.PageCount();
  // Leaves only the calls made by drawing the page itself.
  chart.canvas.Clear();
  pert::DrawPertPage(chart.Plan(), grid, first, paper, chart.options, chart.colours, chart.format, chart.canvas,
                     placement.positions);
  return chart.canvas.Calls();
}

}  // namespace

TEST(PertPagesTest, APageDrawsWhatCrossesItHoweverLargeTheNetworkAroundIt) {
  size_t drawnWithoutMore = 0;
  // The run without extra tasks has to come first, because it sets the count the other two are
  // compared with.
  for (const int more : {0, 60, 900}) {
    SCOPED_TRACE(std::to_string(more) + " tasks off the page");
    NetworkFixture chart;
    const int a = chart.Task({"A", 2, 0}, {2, 2});
    const int b = chart.Task({"B", 2, 0}, {3, 3});
    const int far = chart.Task({"Far", 2, 0}, {40, 300});
    chart.builder.Link(a, b);
    chart.builder.Link(b, far);  // crosses the first page on its way out
    // Boxes below and right of the first page's rows 2-14 and columns 2-5, each linked to the one before.
    for (int k = 0; k < more; ++k) {
      // Fills 30 rows and then moves three columns to the right: k = 31 gives row 21, column 5.
      // The rows start at 20, so none of these boxes reaches the first page.
      const int row = chart.Task({"T" + std::to_string(k), 1, 0}, {20 + k % 30, 2 + k / 30 * 3});
      if (k > 0 && k % 30 != 0) chart.builder.Link(row - 1, row);
    }
    const std::vector<gfx::Call> calls = FirstPageCalls(chart);
    if (more == 0) drawnWithoutMore = calls.size();
    // Compares the number of calls and not their content, as the extra tasks reach row 49 and so
    // change the total in the page number's text.
    EXPECT_EQ(calls.size(), drawnWithoutMore);
  }
}

TEST(PertPagesTest, BoxesKeepTheirSizeOnPaperOfAnyResolution) {
  gfx::RecordingCanvas metrics;
  for (const int dpi : {300, 600, 1200}) {
    SCOPED_TRACE(dpi);
    // The sheet grows with the resolution, so it stays the same size on paper. The unit must grow
    // by the same factor, 32, 64 and 128, or the number of columns on a page would change.
    const int k = dpi / 300;
    const gfx::Paper sheet{2020 * k, 3000 * k, dpi};
    const PertPageGrid grid = pert::CountPertPages(Reaching(3, 9), 8, sheet, metrics);
    EXPECT_EQ(grid.unit, 32 * k);
    EXPECT_EQ(grid.columnsPerPage, 4);
    EXPECT_EQ(grid.across, 2);
    EXPECT_EQ(grid.down, 1);
  }
}

TEST(PertPagesTest, FittedToPagesAcrossTheBoxesShrinkNeverGrow) {
  struct Case {
    const char* name;
    int largestColumn;
    // The number of pages the width is to be fitted to; 0 leaves the size to the scale.
    int pagesWide;
    int across;
    int unit;
  };
  // Column 13 makes 12 columns, which take 3 pages at the scale's own size. On one page the unit
  // becomes 2020 / 180 = 11, rounded down so that 12 columns of 165 pixels make 1980 and still
  // fit. Four columns already fit one page at 32, so allowing three pages enlarges nothing.
  const Case cases[] = {
      {"as the scale gives", 13, 0, 3, 32},
      {"twelve columns on one page", 13, 1, 1, 2020 / (15 * 12)},
      {"twelve columns on two pages", 13, 2, 2, 2020 / (15 * 6)},
      {"a small network keeps its size", 5, 3, 1, 32},
  };
  gfx::RecordingCanvas metrics;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gfx::Paper sheet = paper;
    sheet.pagesWide = c.pagesWide;
    const PertPageGrid grid = pert::CountPertPages(Reaching(3, c.largestColumn), 8, sheet, metrics);
    EXPECT_EQ(grid.across, c.across);
    EXPECT_EQ(grid.unit, c.unit);
  }
}

TEST(PertPagesTest, AFarBoxIsCountedNotLaidOut) {
  gfx::RecordingCanvas metrics;
  const PertPageGrid grid = pert::CountPertPages(Reaching(pert::MaxGridIndex, pert::MaxGridIndex), 8, paper, metrics);
  // Counting from cell 2 leaves one fewer than the index, and adding 3 before dividing by 4 rounds
  // up to whole pages. The rows below do the same with 12 and 13.
  EXPECT_EQ(grid.across, (pert::MaxGridIndex - 1 + 3) / 4);
  EXPECT_EQ(grid.down, (pert::MaxGridIndex - 1 + 12) / 13);
  // The count is given in full and not cut at the limit, so a caller can tell from it that the
  // network is too large to print.
  EXPECT_GT(grid.PageCount(), gfx::PageLimit);
}
