// Arrows cut at a page's edges: what lies inside is kept exactly, what lies outside is gone.
#include "gfx/link_arrow.h"

#include <gtest/gtest.h>

#include "gfx/recording_canvas.h"

using gfx::Point;
using gfx::Rect;

// A cut end lands on the last pixel inside, so the level line from x 50 to 250 stops at 99, not at
// the rectangle's right side of 100.
TEST(LinkArrowTest, SegmentsAreCutAtTheAreaEdges) {
  const Rect area{0, 0, 100, 50};  // x 0..99, y 0..49
  struct Case {
    const char* name;
    Point from, to;
    bool kept;
    Point keptFrom, keptTo;
  };
  // The diagonal enters at (0, 0) and leaves at (49, 49), because y runs out at 49 long before x
  // reaches 99. The segment starting at y 50 is already outside, as the bottom side does not
  // belong to the area.
  const Case cases[] = {
      {"inside stays as it is", {10, 10}, {90, 40}, true, {10, 10}, {90, 40}},
      {"across the right edge", {50, 10}, {250, 10}, true, {50, 10}, {99, 10}},
      {"through both sides", {-100, 20}, {300, 20}, true, {0, 20}, {99, 20}},
      {"a slope from far above", {50, -1000}, {50, 25}, true, {50, 0}, {50, 25}},
      {"diagonal through the corner band", {-10, -10}, {60, 60}, true, {0, 0}, {49, 49}},
      {"wholly left", {-50, 10}, {-1, 40}, false, {}, {}},
      {"wholly below", {10, 50}, {90, 400}, false, {}, {}},
      {"far ends, missing the area", {-2000000, 1000}, {2000000, 1000}, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto cut = gfx::CutSegment(c.from, c.to, area);
    // A fatal check, since reading the points of an empty result below would be undefined.
    ASSERT_EQ(cut.has_value(), c.kept);
    if (!c.kept) continue;
    EXPECT_EQ(cut->first, c.keptFrom);
    EXPECT_EQ(cut->second, c.keptTo);
  }
}

TEST(LinkArrowTest, AnArrowIsDrawnOnlyWhereItCrossesTheArea) {
  const Rect area{0, 0, 100, 100};
  const gfx::Arrow inside = gfx::ArrowBetween({10, 50}, {90, 50});
  const gfx::Arrow leaving = gfx::ArrowBetween({50, 50}, {500, 50});
  const gfx::Arrow outside = gfx::ArrowBetween({200, 50}, {500, 50});
  struct Case {
    const char* name;
    gfx::Arrow arrow;
    size_t lines;
    size_t circles;
  };
  // The leaving arrow starts inside at x 50, so its circle stays, while both barbs sit at x 500
  // and vanish.
  const Case cases[] = {{"inside: shaft, barbs and circle", inside, 3, 1},
                        {"leaving: the shaft up to the edge and the circle", leaving, 1, 1},
                        {"outside: nothing", outside, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gfx::RecordingCanvas canvas;
    EXPECT_EQ(gfx::ArrowCrosses(c.arrow, area), c.lines > 0);
    gfx::DrawArrowWithin(canvas, c.arrow, area);
    EXPECT_EQ(canvas.CallsOf(gfx::CallKind::Polyline).size(), c.lines);
    EXPECT_EQ(canvas.CallsOf(gfx::CallKind::Ellipse).size(), c.circles);
  }
  gfx::RecordingCanvas whole;
  gfx::DrawArrow(whole, inside);
  gfx::RecordingCanvas cut;
  gfx::DrawArrowWithin(cut, inside, area);
  // An arrow wholly inside must give the same calls in the same order as the uncut drawing. Equal
  // lengths come first because the loop indexes both lists.
  ASSERT_EQ(cut.Calls().size(), whole.Calls().size());
  for (size_t k = 0; k < cut.Calls().size(); ++k) EXPECT_EQ(cut.Calls()[k].points, whole.Calls()[k].points);
}
