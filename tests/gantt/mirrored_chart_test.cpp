#include <gtest/gtest.h>

#include "gantt_fixture.h"
#include "gfx/mirrored_canvas.h"

using gfx::CallKind;
using gfx::Rect;
using plans::Mon;

// Right to left, time runs from the right edge: the ordinary bar of the bars test
// (remaining work x 6..46, float 45..71 on the 400-pixel chart) lies at 400 - x, and
// the name after the bar ends where it began, reading as written.
TEST(MirroredGanttTest, BarsAndNamesLieOnTheOtherSide) {
  GanttFixture chart;
  chart.Task({"T1", 3, 2}, Mon);
  gfx::MirroredCanvas mirrored(chart.canvas, chart.view.width);
  const gantt::Layout layout =
      gantt::LayoutGantt(chart.Plan(), chart.view, chart.options, chart.colours, chart.format, mirrored);
  gantt::DrawGantt(layout, mirrored);

  const style::ColourTable colours;
  std::vector<Rect> remaining;
  std::vector<Rect> floats;
  for (const gfx::Call& call : chart.InRows(CallKind::Rectangle)) {
    if (call.brush.style != gfx::BrushStyle::Solid) continue;
    if (call.brush.colour == colours.Get(style::ColourRemainingBar)) remaining.push_back(call.rect);
    if (call.brush.colour == colours.Get(style::ColourFloatBar)) floats.push_back(call.rect);
  }
  EXPECT_EQ(remaining, (std::vector<Rect>{{400 - 46, 28, 400 - 6, 42}}));
  EXPECT_EQ(floats, (std::vector<Rect>{{400 - 71, 28, 400 - 45, 42}}));
  // Left of its bar now: its right edge where the left-to-right text starts (x 8).
  const auto labels = chart.canvas.TextsEqualTo("T1 ");
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].points[0].x + chart.canvas.TextWidth(labels[0].font, "T1 "), 400 - 8);
  EXPECT_EQ(labels[0].points[0].y, 28);
}

// Every shape lands on its mirror image and the drawing state goes along with it.
TEST(MirroredCanvasTest, EachCallLandsMirrored) {
  gfx::RecordingCanvas target;
  gfx::MirroredCanvas canvas(target, 100);
  canvas.SetPenColour(0x123456);
  canvas.SetBrushColour(0x654321);
  canvas.Rectangle({10, 5, 30, 15});
  canvas.FillRect({0, 0, 100, 1});
  canvas.Polyline({{0, 1}, {99, 2}});
  canvas.Polygon({{10, 0}, {20, 10}, {10, 20}});
  canvas.Ellipse({90, 0, 100, 10});
  canvas.SetClip({0, 0, 40, 50});
  canvas.TextOut({10, 3}, "abc");

  const auto& calls = target.Calls();
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[0].rect, (Rect{70, 5, 90, 15}));
  EXPECT_EQ(calls[0].pen.colour, 0x123456u);
  EXPECT_EQ(calls[0].brush.colour, 0x654321u);
  EXPECT_EQ(calls[1].rect, (Rect{0, 0, 100, 1}));
  EXPECT_EQ(calls[2].points, (std::vector<gfx::Point>{{99, 1}, {0, 2}}));
  EXPECT_EQ(calls[3].points, (std::vector<gfx::Point>{{89, 0}, {79, 10}, {89, 20}}));
  EXPECT_EQ(calls[4].rect, (Rect{0, 0, 10, 10}));
  EXPECT_EQ(calls[5].rect, (Rect{60, 0, 100, 50}));
  // Three characters of 6 pixels from x 10 cover 10..28; mirrored, 72..90.
  EXPECT_EQ(calls[6].points[0], (gfx::Point{72, 3}));
}
