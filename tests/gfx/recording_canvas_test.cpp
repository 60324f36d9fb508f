/*
 * Checks a canvas that stores drawing calls in a list instead of painting them. The tests draw,
 * then read the list back whole, by kind or by text. A stored call carries the pen, brush and font
 * that were set when it was made, so a later setter must not alter earlier entries. Text is
 * measured with fixed metrics, so the expected sizes do not depend on installed fonts.
 */
#include "gfx/recording_canvas.h"

#include <gtest/gtest.h>

using namespace gfx;

TEST(RecordingCanvasTest, EachCallKeepsThePenBrushAndFontInForce) {
  RecordingCanvas canvas;
  canvas.SetPen({0x0000FF, 2, PenStyle::Solid});
  canvas.SetBrushColour(0x00FF00);
  canvas.Rectangle({1, 2, 10, 20});
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.SetPenWidth(1);
  canvas.Ellipse({0, 0, 6, 6});
  canvas.SetFont({"Arial", 10, true, false, 0xFF0000});
  canvas.TextOut({5, 7}, "Abc");

  const auto& calls = canvas.Calls();
  // The setters between the three shapes leave no entries of their own.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].kind, CallKind::Rectangle);
  EXPECT_EQ(calls[0].rect, (Rect{1, 2, 10, 20}));
  EXPECT_EQ(calls[0].pen, (Pen{0x0000FF, 2, PenStyle::Solid}));
  EXPECT_EQ(calls[0].brush, (Brush{0x00FF00, BrushStyle::Solid}));
  EXPECT_EQ(calls[1].kind, CallKind::Ellipse);
  // SetPenWidth(1) came after the rectangle, so call 0 keeps width 2 while the ellipse has width
  // 1.
  EXPECT_EQ(calls[1].pen.width, 1);
  EXPECT_EQ(calls[1].brush.style, BrushStyle::Clear);
  EXPECT_EQ(calls[2].kind, CallKind::Text);
  EXPECT_EQ(calls[2].text, "Abc");
  EXPECT_EQ(calls[2].points, (std::vector<Point>{{5, 7}}));
  EXPECT_TRUE(calls[2].font.bold);
  EXPECT_EQ(calls[2].font.colour, 0xFF0000u);
  // The text's box follows the fixed metrics: 3 characters at size 10.
  EXPECT_EQ(calls[2].rect, (Rect{5, 7, 5 + 22, 7 + 16}));
}

TEST(RecordingCanvasTest, ShapesClipAndPagesAreKeptInOrder) {
  RecordingCanvas canvas;
  canvas.SetClip({0, 0, 50, 50});
  canvas.Line({1, 1}, {9, 9});
  canvas.Polygon({{0, 0}, {4, 4}, {0, 8}});
  canvas.FillRect({0, 0, 3, 3});
  canvas.ClearClip();
  canvas.NewPage();
  canvas.Polyline({{0, 0}, {1, 0}, {1, 1}});

  std::vector<CallKind> kinds;
  for (const Call& call : canvas.Calls()) kinds.push_back(call.kind);
  // Line is stored as a Polyline of two points, so two Polyline entries are expected, the line
  // first. Clip changes and page breaks take their place among the shapes.
  EXPECT_EQ(kinds, (std::vector<CallKind>{CallKind::Clip, CallKind::Polyline, CallKind::Polygon, CallKind::FillRect,
                                          CallKind::ClearClip, CallKind::NewPage, CallKind::Polyline}));
  EXPECT_EQ(canvas.CallsOf(CallKind::Polyline)[0].points, (std::vector<Point>{{1, 1}, {9, 9}}));
  EXPECT_EQ(canvas.CallsOf(CallKind::Polyline)[1].points.size(), 3u);
  EXPECT_EQ(canvas.CallsOf(CallKind::Clip)[0].rect, (Rect{0, 0, 50, 50}));
  canvas.Clear();
  EXPECT_TRUE(canvas.Calls().empty());
}

TEST(RecordingCanvasTest, FixedMetricsScaleWithSizeAndCountCharacters) {
  struct Case {
    int size;
    const char* text;
    int width;
    int height;
  };
  // The widths fit characters * size * 3 / 4 and the heights size * 13 / 8, both rounded down once
  // for the whole text: "31" at size 7 is 42 / 4 = 10 wide and 91 / 8 = 11 high. Bytes are not
  // what counts, or the last case would be 30 wide instead of 18.
  const Case cases[] = {
      {8, "", 0, 13},     {8, "M", 6, 13},   {8, "MMM 9999 AAA", 72, 13},
      {16, "Wj", 24, 26}, {7, "31", 10, 11}, {8, "\xC3\xA9t\xC3\xA9", 18, 13},  // "été": three characters in five bytes
  };
  RecordingCanvas canvas;
  for (const Case& c : cases) {
    Font font;
    font.size = c.size;
    EXPECT_EQ(canvas.TextWidth(font, c.text), c.width) << c.text << " at " << c.size;
    EXPECT_EQ(canvas.TextHeight(font, c.text), c.height) << c.text << " at " << c.size;
  }
  // The current font is measured when none is named.
  canvas.SetFontSize(16);
  EXPECT_EQ(canvas.TextWidth("ab"), 24);
  EXPECT_EQ(canvas.TextHeight("ab"), 26);
}

TEST(RecordingCanvasTest, TextsAreFoundByContent) {
  RecordingCanvas canvas;
  canvas.TextOut({1, 1}, "Jan");
  canvas.TextOut({2, 2}, "Feb");
  canvas.TextOut({3, 3}, "Jan");
  // Matches come in drawing order, so index 1 is the text at (3, 3).
  ASSERT_EQ(canvas.TextsEqualTo("Jan").size(), 2u);
  EXPECT_EQ(canvas.TextsEqualTo("Jan")[1].points[0], (Point{3, 3}));
  EXPECT_TRUE(canvas.TextsEqualTo("Mar").empty());
}
