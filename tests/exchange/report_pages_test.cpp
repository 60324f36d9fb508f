/*
 * Follows report lines from page measurement through pagination to drawing. MeasureReportPage
 * turns paper size and font metrics into a grid, PaginateReport cuts the lines after the header
 * into page ranges, and DrawReportPage paints one range with the header and footer bands. Drawing
 * goes to a recording canvas, so the tests look up calls by exact position, text or shape. The
 * same grid has to serve pagination and drawing, or lines would fall outside their band.
 */
#include "exchange/report_pages.h"

#include <gtest/gtest.h>

#include "gfx/recording_canvas.h"

using namespace exchange;

namespace {

// The recording canvas measures the body font 6 pixels a character and 13 a line, so a
// line of print is 15 pixels (h) and a character unit 6 (u).
constexpr int H = 15;
// Expected positions are written as multiples of H and U so that they can be read as rows and
// columns of print.
constexpr int U = 6;

// The canvas only supplies font metrics here; nothing is drawn on it. The width stays at 800, so a
// test varies the height alone.
ReportPageGrid GridFor(int paperHeight) {
  const gfx::RecordingCanvas metrics;
  return MeasureReportPage({800, paperHeight}, metrics);
}

// Builds a report with the eight header lines PaginateReport expects, then one line per task. Body
// line i has index 7 + i, so "Task 1" is at 8.
std::vector<ReportLine> Report(int bodyLines) {
  std::vector<ReportLine> lines = {
      {"Company:Acme Ltd", KindBold, 0, true},
      {"Project:Shed", KindBold, 0, true},
      {"Author: Ann", KindBold, 0, true},
      {"Account:42", KindBold, 0, true},
      {"Date:   2005-01-03", KindBold, 0, true},
      {" ", KindBold, 0, true},
      {"       Task Name/Description", KindContinuation, 0, false},
      {"       -----------------", KindContinuation, 0, false},
  };
  for (int i = 1; i <= bodyLines; ++i) lines.push_back({"   Task " + std::to_string(i), KindTaskMain, i, false});
  return lines;
}

// Returns everything drawn at exactly this point, so comparing with a one-element list also proves
// that no second text was painted over the first.
std::vector<std::string> TextsAt(const gfx::RecordingCanvas& canvas, gfx::Point at) {
  std::vector<std::string> texts;
  for (const gfx::Call& call : canvas.CallsOf(gfx::CallKind::Text)) {
    if (call.points.front() == at) texts.push_back(call.text);
  }
  return texts;
}

// Horizontal lines across the page, by their height.
std::vector<int> RulesAcross(const gfx::RecordingCanvas& canvas, int width) {
  std::vector<int> ys;
  for (const gfx::Call& call : canvas.CallsOf(gfx::CallKind::Polyline)) {
    // Only level two-point lines from the left edge to the full width count, which leaves out
    // shorter lines and upright ones.
    if (call.points.size() == 2 && call.points[0].x == 0 && call.points[1].x == width &&
        call.points[0].y == call.points[1].y) {
      ys.push_back(call.points[0].y);
    }
  }
  return ys;
}

}  // namespace

// Whole lines on the paper less 13 for the bands, and at least 1: 300 pixels are 20 lines, leaving
// 7, and 314 still hold only 20. A height of 150 would give 10 - 13 = -3, which is raised to 1.
TEST(ReportPagesTest, LinesPerPageLeaveRoomForTheBandsOnAnyPaper) {
  struct Case {
    int paperHeight;
    int linesPerPage;
  } cases[] = {
      {20 * H, 7},                    // thirteen lines of bands and header
      {20 * H + 14, 7},               // part of a line does not count
      {100 * H, 87},    {10 * H, 1},  // too short for the bands: still one line a page, so printing ends
      {0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paperHeight);
    const ReportPageGrid grid = GridFor(c.paperHeight);
    EXPECT_EQ(grid.lineHeight, H);
    EXPECT_EQ(grid.charWidth, U);
    EXPECT_EQ(grid.linesPerPage, c.linesPerPage);
  }
}

TEST(ReportPagesTest, BodyLinesFillPagesAfterTheHeader) {
  // perPage counts body lines only, since the header is repeated outside it: 16 lines are 8 of
  // header and 8 of body, which split as 7 and 1. The body starts at 8 or at the line count if
  // that is smaller, so a short report gives an empty range on a single page.
  struct Case {
    int lineCount;
    int perPage;
    std::vector<std::pair<int, int>> pages;  // [first, end) of each page's body lines
  } cases[] = {
      {8, 7, {{8, 8}}},  // a header alone still prints its page
      {9, 7, {{8, 9}}},
      {15, 7, {{8, 15}}},
      {16, 7, {{8, 15}, {15, 16}}},
      {30, 7, {{8, 15}, {15, 22}, {22, 29}, {29, 30}}},
      {11, 1, {{8, 9}, {9, 10}, {10, 11}}},
      {0, 7, {{0, 0}}},
      {5, 7, {{5, 5}}},  // shorter than a header: nothing is taken for the body
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lineCount) + " lines, " + std::to_string(c.perPage) + " a page");
    ReportPageGrid grid;
    // Pagination needs nothing from the grid but linesPerPage, so these cases do without a canvas.
    grid.linesPerPage = c.perPage;
    const auto pages = PaginateReport(c.lineCount, grid);
    ASSERT_EQ(pages.size(), c.pages.size());
    for (size_t p = 0; p < pages.size(); ++p) {
      EXPECT_EQ(pages[p].number, static_cast<int>(p) + 1);
      EXPECT_EQ(pages[p].of, static_cast<int>(pages.size()));
      EXPECT_EQ(pages[p].firstLine, c.pages[p].first);
      EXPECT_EQ(pages[p].endLine, c.pages[p].second);
    }
  }
}

TEST(ReportPagesTest, EveryPageRepeatsTheHeaderAndNumbersItself) {
  // Ten body lines at 7 a page put tasks 1 to 7 on the first page and 8 to 10 on the second.
  const auto lines = Report(10);
  const ReportPaper paper{800, 20 * H};
  const ReportPageGrid grid = GridFor(paper.height);
  const auto pages = PaginateReport(static_cast<int>(lines.size()), grid);
  ASSERT_EQ(pages.size(), 2u);
  const int headerLine = 14;  // the header font's line on the recording canvas
  for (const ReportPage& page : pages) {
    SCOPED_TRACE(page.number);
    gfx::RecordingCanvas canvas;
    DrawReportPage(lines, page, paper, grid, canvas);
    // The eight-character label and its value are drawn as separate texts at columns 2 and 15, so
    // the padding inside the label does not place the value.
    EXPECT_EQ(TextsAt(canvas, {2 * U, 10}), std::vector<std::string>{"Company:"});
    EXPECT_EQ(TextsAt(canvas, {15 * U, 10}), std::vector<std::string>{"Acme Ltd"});
    // The date is the fifth header line, so its top is 4 x 14 + 10 = 66; these rows step by the
    // header font's 14 pixels and not by H.
    EXPECT_EQ(TextsAt(canvas, {15 * U, 4 * headerLine + 10}), std::vector<std::string>{"2005-01-03"});
    const auto heading = canvas.TextsEqualTo("       Task Name/Description");
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(heading[0].points.front(), (gfx::Point{20, 7 * H + 10}));
    // The heading is printed bold although its report line is not marked bold.
    EXPECT_TRUE(heading[0].font.bold);
    EXPECT_EQ(TextsAt(canvas, {7 * U, paper.height - 4 * H + 10}),
              std::vector<std::string>{std::to_string(page.number)});
    // The page's first body line sits under the heading band.
    EXPECT_EQ(TextsAt(canvas, {20, 9 * H + 2}),
              std::vector<std::string>{lines[static_cast<size_t>(page.firstLine)].text});
    // Task 8 is the first line of page two, so it has to be missing from page one and present on
    // the other.
    EXPECT_TRUE(canvas.TextsEqualTo("   Task 8").empty() == (page.number == 1));
  }
}

TEST(ReportPagesTest, RulesMarkEachTaskAndCloseTheLastPageOnly) {
  auto lines = Report(3);
  // Index 9 is just after task 1, which makes the body task 1, its continuation, task 2 and task
  // 3.
  lines.insert(lines.begin() + 9, ReportLine{"       continuation", KindContinuation, 1, false});
  const ReportPaper paper{800, 20 * H};
  const ReportPageGrid grid = GridFor(paper.height);
  ReportPageGrid onePerPage = grid;
  // Three lines a page split the four body lines into [8, 11) and [11, 12); line height and
  // character width stay as measured.
  onePerPage.linesPerPage = 3;
  const auto pages = PaginateReport(static_cast<int>(lines.size()), onePerPage);
  ASSERT_EQ(pages.size(), 2u);

  gfx::RecordingCanvas first;
  DrawReportPage(lines, pages[0], paper, onePerPage, first);
  // Task 1, its continuation, task 2: rules above the two task lines only.
  EXPECT_EQ(RulesAcross(first, paper.width), (std::vector<int>{9 * H - 1, 11 * H - 1}));

  gfx::RecordingCanvas last;
  DrawReportPage(lines, pages[1], paper, onePerPage, last);
  // Task 3 has its own rule at 9 x 15 - 1 = 134, and the closing rule lies one row below at 150.
  // The first page has no closing rule because the report continues.
  EXPECT_EQ(RulesAcross(last, paper.width), (std::vector<int>{9 * H - 1, 10 * H}));
}

TEST(ReportPagesTest, StylesNotesAndProgressFollowTheLines) {
  auto lines = Report(0);
  ReportLine emphasised{"   Emphasised task", KindBold, 1, true};
  emphasised.percent = 50;
  ReportLine manager{"                                                 Cost: $5", KindContinuation, 1, false};
  // The first 45 characters go out bold and the rest plain, as two texts. The second starts at 20
  // + 45 x 6 = 290, so the split leaves no gap or overlap.
  manager.boldPrefix = 45;
  ReportLine precedent{"          Earliest start: finish of ", KindPrecedent, 1, false, true};
  lines.insert(lines.end(), {emphasised, manager, precedent});
  const ReportPaper paper{800, 40 * H};
  const ReportPageGrid grid = GridFor(paper.height);
  gfx::RecordingCanvas canvas;
  DrawReportPage(lines, PaginateReport(static_cast<int>(lines.size()), grid).front(), paper, grid, canvas);

  const auto boldHead = canvas.TextsEqualTo(manager.text.substr(0, 45));
  ASSERT_EQ(boldHead.size(), 1u);
  EXPECT_TRUE(boldHead[0].font.bold);
  const auto plainTail = canvas.TextsEqualTo(manager.text.substr(45));
  ASSERT_EQ(plainTail.size(), 1u);
  EXPECT_FALSE(plainTail[0].font.bold);
  EXPECT_EQ(plainTail[0].points.front().x, 20 + 45 * U);
  EXPECT_TRUE(canvas.TextsEqualTo(precedent.text).at(0).font.italic);
  EXPECT_EQ(canvas.TextsEqualTo("* against a precedent indicates that it is the governing precedent.").size(), 1u);
  EXPECT_EQ(canvas.TextsEqualTo("Indicates % complete").size(), 1u);
  // The task's progress circle: its outline at column 46 and a wedge of half the circle.
  bool circle = false;
  for (const gfx::Call& call : canvas.CallsOf(gfx::CallKind::Ellipse)) {
    // At column 46 of the first body row the circle spans 276 to 286 across and 137 to 147 down.
    // The exact rectangle is needed because the footer's sample also draws an ellipse.
    circle = circle || call.rect == gfx::Rect{46 * U, 9 * H + 2, 46 * U + H - 5, 9 * H + 2 + H - 5};
  }
  EXPECT_TRUE(circle);
  EXPECT_EQ(canvas.CallsOf(gfx::CallKind::Polygon).size(), 2u);  // the task's and the footer's sample

  // Without precedent lines or progress, the footer leaves both notes out.
  gfx::RecordingCanvas plain;
  const auto tasks = Report(2);
  DrawReportPage(tasks, PaginateReport(static_cast<int>(tasks.size()), grid).front(), paper, grid, plain);
  EXPECT_TRUE(plain.TextsEqualTo("* against a precedent indicates that it is the governing precedent.").empty());
  EXPECT_TRUE(plain.TextsEqualTo("Indicates % complete").empty());
  EXPECT_TRUE(plain.CallsOf(gfx::CallKind::Ellipse).empty());
}

// At 0 or below only the outline is drawn, and at 100 or above a second ellipse fills the circle.
// Between them a wedge polygon does it, even at 99.
TEST(ReportPagesTest, ProgressWedgeGrowsClockwiseFromTwelve) {
  struct Case {
    int percent;
    size_t polygons;
    size_t ellipses;
  } cases[] = {{0, 0, 1}, {-5, 0, 1}, {25, 1, 1}, {99, 1, 1}, {100, 0, 2}, {250, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    gfx::RecordingCanvas canvas;
    DrawProgressCircle(canvas, {0, 0}, 20, c.percent);
    EXPECT_EQ(canvas.CallsOf(gfx::CallKind::Polygon).size(), c.polygons);
    EXPECT_EQ(canvas.CallsOf(gfx::CallKind::Ellipse).size(), c.ellipses);
    // Without a polygon there is no wedge to inspect, and front() on the empty list would be
    // invalid.
    if (c.polygons == 0) continue;
    const auto wedge = canvas.CallsOf(gfx::CallKind::Polygon).front().points;
    EXPECT_EQ(wedge.front(), (gfx::Point{10, 10}));  // the centre
    EXPECT_EQ(wedge[1], (gfx::Point{10, 0}));        // twelve o'clock
    if (c.percent == 25) {
      // A size of 20 puts the centre at (10, 10), so a quarter turn clockwise from (10, 0) ends at
      // (20, 10).
      EXPECT_EQ(wedge.back(), (gfx::Point{20, 10}));  // three o'clock
    }
  }
}
