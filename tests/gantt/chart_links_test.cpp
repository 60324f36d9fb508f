/*
 * These tests lay out links between a few tasks and check which arrows appear, where they run and
 * how they are coloured. Links are hidden by default, so a test that wants arrows clears hideLinks
 * before it calls Lay() or Draw(). Positions, colours and the set of links are read from the
 * layout's arrows; the recording canvas is consulted where the drawn lines, the circle or the
 * warning text matter. The two helpers reduce a layout to the part under test: TailsAndTips()
 * keeps the order and number of arrows, while LinksDrawn() keeps just the link numbers.
 */
#include <gtest/gtest.h>

#include <set>

#include "gantt_fixture.h"

using namespace gantt;
using gfx::Point;
using plans::Mon;
using plans::NoLag;

namespace {

std::vector<std::pair<Point, Point>> TailsAndTips(const Layout& layout) {
  std::vector<std::pair<Point, Point>> ends;
  for (const LinkArrow& a : layout.arrows) ends.emplace_back(a.tail, a.tip);
  return ends;
}

// A link with both a finish to finish and a start to start lag yields two arrows, and the set
// folds them into one entry.
std::set<int> LinksDrawn(const Layout& layout) {
  std::set<int> links;
  for (const LinkArrow& a : layout.arrows) links.insert(a.link);
  return links;
}

}  // namespace

// Row 1 runs Monday to Wednesday (x 4..30), row 2 Wednesday to Saturday (x 30..69).
TEST(GanttLinksTest, ArrowsForEachRelation) {
  // The expected ends show two rules. A finish to start lag in use suppresses the other two
  // relations; without it, the finish to finish arrow comes before the start to start one. The
  // size of a lag doesn't move an arrow: lags 0 and 2 both give (32, 42) to (32, 44), since the
  // ends follow the bars. The x values are the day columns plus 2, as in 30 + 2 = 32.
  struct Case {
    const char* name;
    bool downward;  // precedent above its dependent
    int32_t fs, ss, ff;
    std::vector<std::pair<Point, Point>> ends;  // tail, tip
  };
  // Downward: from the precedent's bar bottom (42) to the dependent's bar top (44);
  // upward: from the precedent's bar top (44) to the dependent's bar bottom (42).
  const Case cases[] = {
      {"finish to start", true, 0, NoLag, NoLag, {{{32, 42}, {32, 44}}}},
      {"start to start", true, NoLag, 0, NoLag, {{{6, 42}, {32, 44}}}},
      {"finish to finish", true, NoLag, NoLag, 0, {{{32, 42}, {71, 44}}}},
      {"finish to start wins over start to start", true, 2, -1, NoLag, {{{32, 42}, {32, 44}}}},
      {"finish to start wins over both", true, 0, 0, 0, {{{32, 42}, {32, 44}}}},
      {"finish to finish and start to start", true, NoLag, 0, 3, {{{32, 42}, {71, 44}}, {{6, 42}, {32, 44}}}},
      {"lag at the unused limit counts as unused", true, -65535, 0, NoLag, {{{6, 42}, {32, 44}}}},
      {"none in use", true, NoLag, NoLag, NoLag, {}},
      {"upward finish to start", false, 0, NoLag, NoLag, {{{71, 54 - 10}, {6, 38 + 4}}}},
      {"upward start to start", false, NoLag, 0, NoLag, {{{32, 44}, {6, 42}}}},
  };
  for (const Case& c : cases) {
    GanttFixture chart;
    chart.Task({"A", 2, 0}, Mon);
    chart.Task({"B", 3, 0}, Mon + 2);
    chart.options.hideLinks = false;
    if (c.downward) {
      chart.builder.Link(1, 2, c.fs, c.ss, c.ff);
    } else {
      // Swapping the ends makes the lower row the precedent: the arrow leaves row 2 at its bar
      // top, 54 - 10 = 44, and reaches row 1 at its bar bottom, 38 + 4 = 42.
      chart.builder.Link(2, 1, c.fs, c.ss, c.ff);
    }
    EXPECT_EQ(TailsAndTips(chart.Lay()), c.ends) << c.name;
  }
}

// The first barb lies on the left of someone travelling from tail to tip, the second on the right,
// so swapping them fails the test. Positions are cut to whole pixels, which makes some pairs
// uneven: about x 5 the barbs stand at 9 and 0, 4 pixels to one side and 5 to the other.
TEST(GanttLinksTest, ArrowHeadsPointBackAlongTheShaft) {
  struct Case {
    Point tail, tip;
    Point barbs[2];
  };
  const Case cases[] = {
      {{0, 0}, {100, 0}, {{91, -4}, {91, 4}}},   // rightward
      {{100, 0}, {0, 0}, {{8, 4}, {8, -4}}},     // leftward
      {{5, 0}, {5, 50}, {{9, 41}, {0, 41}}},     // straight down: tail above the tip
      {{5, 50}, {5, 0}, {{0, 8}, {9, 8}}},       // straight up
      {{0, 0}, {30, 40}, {{28, 30}, {20, 35}}},  // slanting down to the right
  };
  for (const Case& c : cases) {
    const LinkArrow arrow = ArrowBetween(c.tail, c.tip);
    EXPECT_EQ(arrow.barbs[0], c.barbs[0]) << c.tail.x << "," << c.tail.y << " to " << c.tip.x << "," << c.tip.y;
    EXPECT_EQ(arrow.barbs[1], c.barbs[1]) << c.tail.x << "," << c.tail.y << " to " << c.tip.x << "," << c.tip.y;
  }
}

TEST(GanttLinksTest, AnArrowIsAShaftTwoBarbsAndACircleAtItsTail) {
  GanttFixture chart;
  chart.Task({"A", 2, 0}, Mon);
  chart.Task({"B", 3, 0}, Mon + 2);
  chart.builder.Link(1, 2, NoLag, 0);
  chart.options.hideLinks = false;
  const Layout layout = chart.Draw();
  ASSERT_EQ(layout.arrows.size(), 1u);
  const LinkArrow& arrow = layout.arrows[0];
  std::vector<std::vector<Point>> lines;
  for (const auto& call : chart.canvas.CallsOf(gfx::CallKind::Polyline)) {
    // Grid lines are polylines too, so the arrow's own lines are picked by their first point.
    // Shaft and barbs are three separate lines, each starting at the tip.
    if (call.points[0] == arrow.tip) lines.push_back(call.points);
  }
  EXPECT_EQ(lines, (std::vector<std::vector<Point>>{
                       {arrow.tip, arrow.tail}, {arrow.tip, arrow.barbs[0]}, {arrow.tip, arrow.barbs[1]}}));
  const auto circles = chart.canvas.CallsOf(gfx::CallKind::Ellipse);
  ASSERT_EQ(circles.size(), 1u);
  // The circle reaches 3 pixels each way from the tail at (6, 42), the start of row 1 at its bar
  // bottom.
  EXPECT_EQ(circles[0].rect, (gfx::Rect{3, 39, 9, 45}));
  EXPECT_EQ(circles[0].pen.colour, chart.colours.Get(style::ColourRegularLinks));
}

// Link 1: row 1 to row 2, regular, both critical with zero float.
// Link 2: row 2 to row 3, Special A (class bit 1), row 3 with float.
// Link 3: row 3 to row 4, Special F, row 4 critical but governed by another link.
TEST(GanttLinksTest, ShowMaskSelectMaskAndCheckBoxesChooseTheLinks) {
  struct Case {
    const char* name;
    ChartOptions options;
    uint32_t showMask;
    uint32_t selectMask;
    std::set<int> links;
    bool warning;
  };
  ChartOptions all;
  all.hideLinks = false;
  ChartOptions hidden;  // "Hide all dependency links"
  // Copying an earlier set of options keeps its hideLinks = false. Sets built from hidden keep
  // links off, whatever filters are added.
  ChartOptions critOnly = all;
  critOnly.criticalLinksOnly = true;
  ChartOptions selected3 = all;
  selected3.selectedTaskLinks = true;
  selected3.selectedRow = 3;
  ChartOptions selected1 = selected3;
  selected1.selectedRow = 1;
  ChartOptions both = critOnly;
  both.selectedTaskLinks = true;
  both.selectedRow = 4;
  ChartOptions hiddenDespiteFilters = hidden;
  hiddenDespiteFilters.criticalLinksOnly = true;
  hiddenDespiteFilters.selectedTaskLinks = true;
  // Bit 0 stands for regular links and bits 1 to 6 for Special A to F, so clearing 0x02 from 0x7F
  // leaves 0x7D. The warning follows the show mask: it stays on when the selected task brings its
  // class A link back, and off when the select mask removes the link or all links are hidden.
  const uint32_t noA = 0x7F & ~0x02u;
  const Case cases[] = {
      {"all shown", all, 0x7F, 0x7F, {1, 2, 3}, false},
      {"hide all", hidden, 0x7F, 0x7F, {}, false},
      {"hide all wins over the filters", hiddenDespiteFilters, noA, 0x7F, {}, false},
      {"class A hidden", all, noA, 0x7F, {1, 3}, true},
      {"class A hidden but its task selected", selected3, noA, 0x7F, {2, 3}, true},
      {"class A not selected for the calculation", all, 0x7F, noA, {1, 3}, false},
      {"critical and marginal only", critOnly, 0x7F, 0x7F, {1}, false},
      {"selected task's links", selected1, 0x7F, 0x7F, {1}, false},
      {"either filter", both, 0x7F, 0x7F, {1, 3}, false},
      {"regular hidden: only class 0 and special links", all, 0x7E, 0x7F, {2, 3}, true},
  };
  for (const Case& c : cases) {
    GanttFixture chart;
    auto& t = chart.Plan().tasks;
    chart.Task({"A", 2, 0}, Mon);
    chart.Task({"B", 2, 0}, Mon + 2);
    chart.Task({"C", 2, 5}, Mon + 4);
    chart.Task({"D", 2, 0}, Mon + 6);
    for (int r : {1, 2, 4}) t.critical[r] = 1;
    chart.builder.Link(1, 2);
    chart.builder.Link(2, 3, 0, NoLag, NoLag, 0x02);
    chart.builder.Link(3, 4, 0, NoLag, NoLag, 0x40);
    // Link 3 is number 3, so a governing link of 9 marks row 4 as driven by something else.
    // Critical-only therefore leaves link 3 out, and selecting row 4 brings it back in the
    // either-filter case, as a link needs to pass just one of the two filters.
    t.governingLink[4] = 9;
    chart.Plan().linkShowMask = c.showMask;
    chart.Plan().linkSelectMask = c.selectMask;
    chart.options = c.options;
    chart.Draw();
    // Lay() has no Clear() of its own, unlike Draw(), so the texts recorded by the drawing can
    // still be searched below.
    const Layout layout = chart.Lay();
    EXPECT_EQ(LinksDrawn(layout), c.links) << c.name;
    EXPECT_EQ(layout.someLinksHidden, c.warning) << c.name;
    const auto warnings = chart.canvas.TextsEqualTo("SOME LINKS MAY BE HIDDEN");
    ASSERT_EQ(warnings.size(), c.warning ? 1u : 0u) << c.name;
    if (c.warning) {
      EXPECT_EQ(warnings[0].points[0], (Point{110, 1}));
      EXPECT_EQ(warnings[0].font.colour, WarningText);
    }
  }
}

TEST(GanttLinksTest, LinkColourAndWidthByClassAndFloat) {
  const style::ColourTable colours;
  struct Case {
    const char* name;
    bool showCritical;
    uint32_t linkClass;
    bool critical;  // both ends marked critical
    int totalFloat;
    bool governed;  // the dependent is governed by another link
    int32_t ff;
    gfx::Colour colour;
    int width;
  };
  // Special colours follow on from ColourSpecialA by class bit: 0x08 is bit 3, two after A's bit
  // 1, hence + 2. 0x0A has bits 1 and 3 set, and the higher one decides. Zero float gives the
  // critical colour and width 2 even without the critical marks, while float 2 with both ends
  // marked gives the marginal colour at width 1.
  const Case cases[] = {
      {"regular", false, 0x01, true, 0, false, NoLag, colours.Get(style::ColourRegularLinks), 1},
      {"class 0 draws as regular", false, 0, false, 3, false, NoLag, colours.Get(style::ColourRegularLinks), 1},
      {"special C", false, 0x08, false, 3, false, NoLag, colours.Get(style::ColourSpecialA + 2), 1},
      {"highest class bit decides", false, 0x0A, false, 3, false, NoLag, colours.Get(style::ColourSpecialA + 2), 1},
      {"marginal", true, 0x01, true, 2, false, NoLag, colours.Get(style::ColourMarginal), 1},
      {"zero float", true, 0x01, false, 0, false, NoLag, colours.Get(style::ColourCritical), 2},
      {"zero float but not the governing link", true, 0x01, true, 0, true, NoLag,
       colours.Get(style::ColourRegularLinks), 1},
      {"finish to finish always governs", true, 0x01, true, 0, true, 0, colours.Get(style::ColourCritical), 2},
  };
  for (const Case& c : cases) {
    GanttFixture chart;
    chart.Task({"A", 2, c.totalFloat}, Mon);
    chart.Task({"B", 2, c.totalFloat}, Mon + 2);
    chart.Plan().tasks.critical[1] = chart.Plan().tasks.critical[2] = c.critical ? 1 : 0;
    chart.builder.Link(1, 2, 0, NoLag, c.ff, c.linkClass);
    // The link under test is number 1, so 7 names a different one. A finish to start link then
    // loses its critical colour, but one that also has a finish to finish lag keeps it.
    if (c.governed) chart.Plan().tasks.governingLink[2] = 7;
    chart.options.hideLinks = false;
    chart.options.showCritical = c.showCritical;
    const Layout layout = chart.Lay();
    ASSERT_EQ(layout.arrows.size(), 1u) << c.name;
    EXPECT_EQ(layout.arrows[0].colour, c.colour) << c.name;
    EXPECT_EQ(layout.arrows[0].width, c.width) << c.name;
  }
}

TEST(GanttLinksTest, LinksNeedAnEndInTheWindowAndRealTasks) {
  GanttFixture chart;
  for (int r = 1; r <= 30; ++r) chart.Task({"T" + std::to_string(r), 1, 0}, Mon + r);
  chart.view.firstRow = 10;  // rows 11..19 shown
  chart.options.hideLinks = false;
  const int above = chart.builder.Link(1, 2);
  const int intoWindow = chart.builder.Link(5, 12);
  // Neither end is in the window, but rows 3 and 25 lie on opposite sides of it, so the arrow
  // passes through and is drawn. Links 1 to 2 and 20 to 28 stay wholly on one side and are left
  // out.
  const int across = chart.builder.Link(3, 25);
  const int below = chart.builder.Link(20, 28);
  const int empty = chart.builder.Link(0, 12);
  // Row 0 holds no task and row 4000 is past the 30 in the plan; both links are skipped even
  // though their other end, row 12, is shown.
  const int damaged = chart.builder.Link(12, 4000);
  (void)above, (void)below, (void)empty, (void)damaged;
  const Layout layout = chart.Lay();
  EXPECT_EQ(LinksDrawn(layout), (std::set<int>{intoWindow, across}));
  // Row 5 lies six rows above the window's first row.
  EXPECT_EQ(layout.arrows[0].tail.y, 16 * (5 - 10) + 22 + 4);
}
