// The arrows of the network: from the precedent's right edge to the dependent's left,
// which links the check boxes and class masks let through, and their pens.
#include <gtest/gtest.h>

#include <set>

#include "model/task_flags.h"
#include "network_fixture.h"

using pert::Output;

namespace {

// Gathers link numbers into a set, so a test compares which links have an arrow and not the order
// in which the layout lists them.
std::set<int> LinksDrawn(const pert::NetworkLayout& layout) {
  std::set<int> links;
  for (const pert::NetworkArrow& a : layout.arrows) links.insert(a.link);
  return links;
}

}  // namespace

TEST(NetworkLinksTest, ArrowRunsFromPrecedentRightEdgeToDependentLeftEdge) {
  NetworkFixture chart;
  const int b = chart.Task({"B", 2, 0}, {2, 2});
  const int a = chart.Task({"A", 2, 0}, {3, 4});
  chart.builder.Link(b, a);
  chart.Draw();
  const auto layout = chart.Lay();
  ASSERT_EQ(layout.arrows.size(), 1u);
  // The numbers fit a unit of 8 pixels: a column is 15 units and its box 12, so column 2 ends at
  // 240 and column 4 starts at 48 units, 384. Rows are 6 units apart, which puts the two ends at
  // 84 and 132.
  EXPECT_EQ(layout.arrows[0].arrow.tail, (gfx::Point{240, 84}));
  EXPECT_EQ(layout.arrows[0].arrow.tip, (gfx::Point{384, 132}));
  // The shaft out into the gap after B's column, along the gap above A's row and in
  // through the gap before A's column; two barbs and the circle round the tail.
  const auto lines = chart.canvas.CallsOf(gfx::CallKind::Polyline);
  ASSERT_EQ(lines.size(), 3u);
  // The upright parts run down the middle of the 24 pixel gaps between columns: 252 lies between
  // 240 and 264, 372 between 360 and 384.
  EXPECT_EQ(lines[0].points,
            (std::vector<gfx::Point>{{240, 84}, {252, 84}, {252, 108}, {372, 108}, {372, 132}, {384, 132}}));
  EXPECT_EQ(lines[1].points[0], (gfx::Point{384, 132}));
  EXPECT_LT(lines[1].points[1].x, 384);
  const auto circles = chart.canvas.CallsOf(gfx::CallKind::Ellipse);
  ASSERT_EQ(circles.size(), 1u);
  // The circle has the tail at its centre, 3 pixels to each side: 240 and 84 give 237 to 243 and
  // 81 to 87.
  EXPECT_EQ(circles[0].rect, (gfx::Rect{237, 81, 243, 87}));
}

// Each case changes the check boxes, the masks or the two tasks around a single link, number 1. A
// class missing from the select mask keeps the link out even when it is critical without float,
// whereas a class missing only from the show mask gives way to a zero float or to two critical
// tasks.
TEST(NetworkLinksTest, WhichLinksAreDrawn) {
  struct Case {
    const char* name;
    bool all, criticalOnly, selectedOnly;
    uint32_t linkClass;
    uint32_t showMask, selectMask;
    bool bothCritical;
    int totalFloat;
    int selectedRow;
    bool drawn;
  };
  const uint32_t all = model::LinkClassAll;
  const uint32_t specialA = 0x02;
  // Every class bit but this one, for a mask that leaves out just the class the link has.
  const uint32_t noA = all & ~specialA;
  const Case cases[] = {
      {"all dependencies", true, false, false, 1, all, all, false, 4, 0, true},
      {"nothing ticked: no arrow", false, false, false, 1, all, all, true, 0, 1, false},
      {"critical only, both critical", false, true, false, 1, all, all, true, 0, 0, true},
      {"critical only, not critical", false, true, false, 1, all, all, false, 0, 0, false},
      {"selected task's links", false, false, true, 1, all, all, false, 4, 2, true},
      {"another task selected", false, false, true, 1, all, all, false, 4, 3, false},
      {"hidden class", true, false, false, specialA, noA, all, false, 4, 0, false},
      {"hidden class, zero float: still drawn", true, false, false, specialA, noA, all, false, 0, 0, true},
      {"hidden class, critical: still drawn", true, false, false, specialA, noA, all, true, 4, 0, true},
      {"class not in use", true, false, false, specialA, all, noA, true, 0, 0, false},
      {"class 0 counts as regular", true, false, false, 0, 0, 0, false, 4, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NetworkFixture chart;
    const int b = chart.Task({"B", 2, c.totalFloat}, {2, 2});
    const int a = chart.Task({"A", 2, c.totalFloat}, {2, 3});
    // Row 3 has no link of its own. It is the row selected in the case where another task's
    // selection must not bring the arrow out.
    chart.Task({"C", 2, 0}, {3, 3});
    chart.builder.Link(b, a, 0, plans::NoLag, plans::NoLag, c.linkClass);
    // Set apart from the float, so a case can have zero float without critical tasks. The
    // critical-only cases both have zero float and differ in these flags alone.
    chart.Plan().tasks.critical[a] = chart.Plan().tasks.critical[b] = c.bothCritical;
    chart.Plan().linkShowMask = c.showMask;
    chart.Plan().linkSelectMask = c.selectMask;
    chart.options.allLinks = c.all;
    chart.options.criticalLinksOnly = c.criticalOnly;
    chart.options.selectedTaskLinks = c.selectedOnly;
    chart.options.selectedRow = c.selectedRow;
    EXPECT_EQ(LinksDrawn(chart.Lay()).count(1), c.drawn ? 1u : 0u);
  }
}

TEST(NetworkLinksTest, LinksWithoutTwoBoxesAreNotDrawn) {
  NetworkFixture chart;
  const int a = chart.Task({"A", 2, 0}, {2, 2});
  const int header = chart.Task({"Group", 0, 0, model::FlagHeader1}, {2, 3});
  const int b = chart.Task({"B", 2, 0}, {3, 3});
  chart.builder.Link(header, a);
  chart.builder.Link(a, b);
  chart.builder.Link(a, 999);
  // Links count from 1 in the order they were added: the first starts at a header row, the third
  // ends at a row the plan does not have, and only the second joins two boxes.
  EXPECT_EQ(LinksDrawn(chart.Lay()), (std::set<int>{2}));
}

TEST(NetworkLinksTest, PensByOutput) {
  struct Case {
    const char* name;
    Output output;
    uint32_t linkClass;
    bool critical;
    int totalFloat;
    // Whether the link under test is the one that sets the dependent's dates. On the screen a link
    // without float is drawn as critical only if it governs; on paper the colour does not depend
    // on it.
    bool governs;
    int colourItem;  // -1 for black
    int width;
  };
  const Case cases[] = {
      {"screen: class colour", Output::Screen, 0x04, false, 3, true, style::ColourSpecialA + 1, 1},
      {"screen: critical tasks, float left", Output::Screen, 1, true, 3, true, style::ColourMarginal, 1},
      {"screen: no float and governing", Output::Screen, 1, false, 0, true, style::ColourCritical, 2},
      {"screen: negative float", Output::Screen, 1, true, -2, true, style::ColourCritical, 2},
      {"screen: not governing", Output::Screen, 1, true, 0, false, style::ColourRegularLinks, 1},
      {"paper: black, whatever the class", Output::Paper, 0x04, false, 3, true, -1, 1},
      {"paper: critical tasks", Output::Paper, 1, true, 3, false, style::ColourMarginal, 1},
      {"paper: no float", Output::Paper, 1, false, 0, false, style::ColourCritical, 1},
      // Negative float is at least as critical as none, so it takes the critical colour too.
      {"picture: negative float", Output::Picture, 1, true, -2, true, style::ColourCritical, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NetworkFixture chart;
    const int b = chart.Task({"B", 2, c.totalFloat}, {2, 2});
    const int a = chart.Task({"A", 2, c.totalFloat}, {2, 3});
    chart.builder.Link(b, a, 0, plans::NoLag, plans::NoLag, c.linkClass);
    // A second link between the same tasks, so that a governing link of 2 names a link that
    // exists.
    chart.builder.Link(b, a);
    chart.Plan().tasks.critical[a] = chart.Plan().tasks.critical[b] = c.critical;
    chart.Plan().tasks.governingLink[a] = c.governs ? 1 : 2;
    chart.options.showCritical = true;
    chart.view.output = c.output;
    chart.view.pageRows = chart.view.pageColumns = 5;
    const auto layout = chart.Lay();
    ASSERT_FALSE(layout.arrows.empty());
    // The pens are read from the first arrow, which must belong to link 1, the one that was given
    // the case's class.
    ASSERT_EQ(layout.arrows[0].link, 1);
    const gfx::Colour colour = c.colourItem < 0 ? gfx::Black : chart.colours.Get(c.colourItem);
    EXPECT_EQ(layout.arrows[0].pen.colour, colour);
    EXPECT_EQ(layout.arrows[0].pen.width, c.width);
  }
}

TEST(NetworkLinksTest, ArrowsWhollyOutOfTheWindowAreLeftOut) {
  NetworkFixture chart;
  const int a = chart.Task({"A", 2, 0}, {2, 20});
  const int b = chart.Task({"B", 2, 0}, {2, 22});
  const int c = chart.Task({"C", 2, 0}, {2, 2});
  chart.builder.Link(a, b);
  chart.builder.Link(c, b);
  // Link 1 joins columns 20 and 22, both off to the right, so no part of it can show. Link 2 ends
  // in column 22 as well but starts in column 2, and that visible part keeps it.
  EXPECT_EQ(LinksDrawn(chart.Lay()), (std::set<int>{2}));
}
