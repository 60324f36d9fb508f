/*
 * Small plans are drawn through the chart fixture, and the recorded canvas calls, or the layout
 * itself, are compared with pixel positions worked out by hand. A test adds its tasks, adjusts
 * plan fields, options or the view, then calls Draw() or Lay(); the adjustments must come first,
 * because both calls read that state as they run. ShapesOf() reduces recorded rectangles to
 * comparable values, after InRows() has dropped calls that start above y 26 or in the bottom 18
 * pixels, which keeps the axis and the legend out. At the fixture's scale day d stands at x 4 + 13
 * (d - Monday), and row 1 has its base line at 38.
 */
#include <gtest/gtest.h>

#include <functional>

#include "gantt_fixture.h"
#include "model/task_flags.h"

using namespace gantt;
using gfx::BrushStyle;
using gfx::CallKind;
using gfx::Rect;
using plans::Mon;

namespace {

// A rectangle as drawn: where, its fill (or none) and its outline.
struct Shape {
  Rect rect;
  bool filled;
  gfx::Colour brush;
  gfx::Colour pen;
  int width;
  bool operator==(const Shape&) const = default;
};

// googletest prints a mismatched Shape through this operator. It finds it by argument-dependent
// lookup, so the operator has to stay in the same namespace as Shape.
std::ostream& operator<<(std::ostream& out, const Shape& s) {
  out << "(" << s.rect.left << "," << s.rect.top << "," << s.rect.right << "," << s.rect.bottom << ") ";
  // std::dec after each colour restores the stream, or the pen width and the next shape's
  // coordinates would be printed in hexadecimal.
  if (s.filled) out << "brush " << std::hex << s.brush << std::dec;
  else out << "hollow";
  return out << " pen " << std::hex << s.pen << std::dec << "/" << s.width;
}

std::vector<Shape> ShapesOf(const std::vector<gfx::Call>& calls) {
  std::vector<Shape> shapes;
  for (const gfx::Call& c : calls) {
    // A brush that isn't solid gets colour 0 here, so two hollow shapes compare equal whatever
    // colour their brushes still carry.
    const bool filled = c.brush.style == BrushStyle::Solid;
    shapes.push_back({c.rect, filled, filled ? c.brush.colour : 0, c.pen.colour, c.pen.width});
  }
  return shapes;
}

}  // namespace

// One task: early start Monday, 3 days, 2 days of float; the tweak makes it the kind to test.
TEST(GanttBarsTest, BarExtentsForEachKindOfTask) {
  const style::ColourTable colours;
  const gfx::Colour R = colours.Get(style::ColourRemainingBar);
  const gfx::Colour F = colours.Get(style::ColourFloatBar);
  const gfx::Colour N = colours.Get(style::ColourNegativeFloatBar);
  const gfx::Colour I = colours.Get(style::ColourInterferingFloat);
  const gfx::Colour C = colours.Get(style::ColourCompletionBar);
  const gfx::Colour K = gfx::Black;
  const gfx::Colour P = FixedDateOutline;
  // Early start x 4, work start x 4, early finish x 43, late finish x 69; bar band 28..42.
  const Shape hollow{{6, 28, 7, 42}, false, 0, K, 1};
  // Edges are offset from the day columns: the bar starts 2 pixels after the work start (4 + 2 =
  // 6) and ends 3 after the early finish (43 + 3 = 46). The float bar uses 2 at both ends, 45 and
  // 71, so it overlaps this bar by a pixel.
  const Shape remaining{{6, 28, 46, 42}, true, R, K, 1};
  const Shape floatBar{{45, 28, 71, 42}, true, F, K, 1};

  using Tweak = std::function<void(model::ProjectData&, int, ChartOptions&)>;
  struct Case {
    const char* name;
    Tweak tweak;
    std::vector<Shape> shapes;
  };
  // Shapes are listed in drawing order, and the vector comparison checks that order too. It
  // matters because a later rectangle paints over an earlier one.
  const Case cases[] = {
      {"ordinary", [](auto&, int, auto&) {}, {hollow, remaining, floatBar}},
      {"finish-to-finish task starts its work a day late: hollow front part",
       [](model::ProjectData& p, int r, auto&) { p.tasks.startFromFinish[r] = Mon + 1; },
       {{{6, 28, 20, 42}, false, 0, K, 1}, {{19, 28, 46, 42}, true, R, K, 1}, floatBar}},
      {"late start before the work start: lower half-bar",
       [](model::ProjectData& p, int r, auto&) {
         p.tasks.startFromFinish[r] = Mon + 1;
         // The late start is at x 4 and the work start at x 17, so the extra bar runs from 4 + 2 =
         // 6 to 17 + 3 = 20. Its top is the base line, 38, instead of 28.
         p.tasks.lateStart[r] = Mon;
       },
       {{{6, 28, 20, 42}, false, 0, K, 1},
        {{19, 28, 46, 42}, true, R, K, 1},
        {{6, 38, 20, 42}, true, R, K, 1},
        floatBar}},
      {"negative float from the late finish to the early finish",
       [](model::ProjectData& p, int r, auto&) {
         p.tasks.lateFinish[r] = Mon + 1;
         p.tasks.lateStart[r] = Mon;
         // This limit lies before the late finish, yet no interfering stripes are expected beside
         // the negative float bar, which runs from 17 + 2 = 19 to 43 + 2 = 45.
         p.tasks.freeFinishLimit[r] = Mon;
       },
       {hollow, remaining, {{19, 28, 45, 42}, true, N, K, 1}}},
      {"negative float with float hidden",
       [](model::ProjectData& p, int r, ChartOptions& o) {
         p.tasks.lateFinish[r] = Mon + 1;
         p.tasks.lateStart[r] = Mon;
         o.showFloat = false;
       },
       {hollow, remaining}},
      {"interfering float from the free finish limit to the late finish",
       [](model::ProjectData& p, int r, auto&) { p.tasks.freeFinishLimit[r] = Mon + 4; },
       {hollow, remaining, floatBar, {{59, 29, 69, 31}, true, F, I, 1}, {{59, 39, 69, 41}, true, F, I, 1}}},
      {"no free float: interfering over the whole float bar",
       [](model::ProjectData& p, int r, auto&) { p.tasks.freeFinishLimit[r] = 0; },
       {hollow, remaining, floatBar, {{46, 29, 69, 31}, true, F, I, 1}, {{46, 39, 69, 41}, true, F, I, 1}}},
      {"float hidden hides interfering float too",
       [](model::ProjectData& p, int r, ChartOptions& o) {
         // With float shown, a limit of 0 gives stripes from 43 + 3 = 46, as in the case above, so
         // their absence here is due to showFloat.
         p.tasks.freeFinishLimit[r] = 0;
         o.showFloat = false;
       },
       {hollow, remaining}},
      {"emphasized: wider pen for the whole row",
       [](model::ProjectData& p, int r, auto&) { p.tasks.flags[r] |= model::FlagEmphasized; },
       {{{6, 28, 7, 42}, false, 0, K, 2}, {{6, 28, 46, 42}, true, R, K, 2}, {{45, 28, 71, 42}, true, F, K, 2}}},
      {"fixed finish: purple outlines",
       [](model::ProjectData& p, int r, auto&) { p.tasks.flags[r] |= model::FlagFixedFinish; },
       {{{6, 28, 7, 42}, false, 0, P, 1}, {{6, 28, 46, 42}, true, R, P, 1}, {{45, 28, 71, 42}, true, F, P, 1}}},
      {"can't start before: purple outlines",
       [](model::ProjectData& p, int r, auto&) { p.tasks.flags[r] |= model::FlagStartNotBefore; },
       {{{6, 28, 7, 42}, false, 0, P, 1}, {{6, 28, 46, 42}, true, R, P, 1}, {{45, 28, 71, 42}, true, F, P, 1}}},
      {"selected row: cyan outline round the early start to the late finish",
       [](auto&, int r, ChartOptions& o) { o.selectedRow = r; },
       {{{5, 27, 73, 44}, false, 0, SelectedOutline, 2}, hollow, remaining, floatBar}},
      {"half done: completion over half the work, from the work start x 4",
       [](model::ProjectData& p, int r, auto&) { p.tasks.percentComplete[r] = 50; },
       {hollow, remaining, floatBar, {{6, 28, 4 + 19 + 3, 42}, true, C, K, 1}}},
      {"emphasized and done, with fixed finish: completion outlined black and wide",
       [](model::ProjectData& p, int r, auto&) {
         p.tasks.flags[r] |= model::FlagEmphasized | model::FlagFixedFinish;
         // Completion spans 39 * 100 / 100 = 39 pixels of work. At 50 percent the half pixel is
         // dropped: 39 * 50 / 100 = 19.
         p.tasks.percentComplete[r] = 100;
       },
       {{{6, 28, 7, 42}, false, 0, P, 2},
        {{6, 28, 46, 42}, true, R, P, 2},
        {{45, 28, 71, 42}, true, F, P, 2},
        {{6, 28, 4 + 39 + 3, 42}, true, C, K, 2}}},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh fixture, since the tweaks change the plan and options in place and
    // would otherwise carry over into the next case.
    GanttFixture chart;
    const int row = chart.Task({"T1", 3, 2}, Mon);
    c.tweak(chart.Plan(), row, chart.options);
    chart.Draw();
    EXPECT_EQ(ShapesOf(chart.InRows(CallKind::Rectangle)), c.shapes) << c.name;
    const auto labels = chart.canvas.TextsEqualTo("T1 ");
    // ASSERT rather than EXPECT, because labels[0] is read next; a failure here ends the whole
    // test, not just this case. The label starts 4 pixels right of the early start column, level
    // with the bar top.
    ASSERT_EQ(labels.size(), 1u) << c.name;
    EXPECT_EQ(labels[0].points[0], (gfx::Point{8, 28})) << c.name;
    // The pen goes back to width 1 after an emphasized row: the legend is drawn thin.
    EXPECT_EQ(chart.canvas.Calls().back().pen.width, 1) << c.name;
  }
}

// A task of no duration is drawn as a hollow diamond. Once it is started, even at 1 percent, a
// solid diamond in the completion colour comes first and the hollow one is drawn over it at the
// same points.
TEST(GanttBarsTest, ZeroDurationTaskIsADiamondFilledWhenStarted) {
  struct Case {
    int percent;
    std::vector<bool> filled;  // the diamonds drawn, in order
  };
  const Case cases[] = {{0, {false}}, {1, {true, false}}, {100, {true, false}}};
  for (const Case& c : cases) {
    GanttFixture chart;
    const int row = chart.Task({"M", 0, 0}, Mon + 1);
    chart.Plan().tasks.percentComplete[row] = static_cast<int8_t>(c.percent);
    chart.Draw();
    const auto diamonds = chart.InRows(CallKind::Polygon);
    ASSERT_EQ(diamonds.size(), c.filled.size()) << c.percent;
    for (size_t k = 0; k < diamonds.size(); ++k) {
      // Early finish at x 17: the top point at (19, 26), 17 pixels high.
      EXPECT_EQ(diamonds[k].points, (std::vector<gfx::Point>{{19, 26}, {11, 34}, {19, 43}, {27, 34}}));
      EXPECT_EQ(diamonds[k].brush.style == BrushStyle::Solid, c.filled[k]) << c.percent << " diamond " << k;
      if (c.filled[k]) {
        EXPECT_EQ(diamonds[k].brush.colour, chart.colours.Get(style::ColourCompletionBar));
      }
    }
    // Each diamond has its vertical line from top to bottom point.
    int verticals = 0;
    // Other polylines may cross the rows, so a line counts only if its two points match the
    // diamond's top and bottom exactly.
    for (const auto& line : chart.InRows(CallKind::Polyline)) {
      if (line.points == std::vector<gfx::Point>{{19, 26}, {19, 43}}) ++verticals;
    }
    EXPECT_EQ(verticals, static_cast<int>(c.filled.size())) << c.percent;
  }
}

TEST(GanttBarsTest, HeaderRowsAreBoldLabelsWithoutBars) {
  GanttFixture chart;
  const int header = chart.builder.Header(2);
  chart.Plan().tasks.name[header] = "Phase";
  chart.Plan().tasks.earlyStart[header] = Mon + 2;
  chart.Plan().tasks.lateFinish[header] = Mon + 9;
  // Negative float, showCritical and the selection would each change how an ordinary task is
  // drawn. For a header the label must stay black and no rectangle may appear, not even the
  // selection outline.
  chart.Plan().tasks.totalFloat[header] = -3;
  chart.options.showCritical = true;
  chart.options.selectedRow = header;
  chart.Draw();
  EXPECT_TRUE(chart.InRows(CallKind::Rectangle).empty());
  EXPECT_TRUE(chart.InRows(CallKind::Polygon).empty());
  const auto labels = chart.canvas.TextsEqualTo("Phase ");
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].points[0], (gfx::Point{GanttFixture::X(Mon + 2) + 4, 28}));
  EXPECT_TRUE(labels[0].font.bold);
  EXPECT_EQ(labels[0].font.colour, gfx::Black);
  EXPECT_EQ(labels[0].brush.style, BrushStyle::Clear);
  // Bold is for the header only.
  EXPECT_FALSE(chart.canvas.TextsEqualTo("Zero duration event")[0].font.bold);
}

TEST(GanttBarsTest, LabelTextAndColourByFloat) {
  const style::ColourTable colours;
  const gfx::Colour critical = colours.Get(style::ColourCritical);
  const gfx::Colour marginal = colours.Get(style::ColourMarginal);
  struct Case {
    bool rowNumbers;
    bool showCritical;
    int threshold;
    int totalFloat;
    const char* text;
    gfx::Colour colour;
  };
  // With colours on, float of 0 or less is critical, float from 1 up to the threshold is marginal,
  // and anything above is black. For threshold 3 that makes 0 critical, 3 marginal and 4 black.
  const Case cases[] = {
      {false, false, 0, 0, "T1 ", gfx::Black},     // colours off
      {true, false, 0, 0, "[1] T1 ", gfx::Black},  // row numbers
      {false, true, 0, 0, "T1 ", critical},        //
      {false, true, 0, -4, "T1 ", critical},       //
      {false, true, 0, 1, "T1 ", gfx::Black},      //
      {false, true, 3, 3, "T1 ", marginal},        // at the threshold
      {false, true, 3, 0, "T1 ", critical},        // critical wins over marginal
      {false, true, 3, 4, "T1 ", gfx::Black},      //
  };
  for (const Case& c : cases) {
    GanttFixture chart;
    chart.Task({"T1", 2, c.totalFloat}, Mon);
    chart.Plan().criticalThreshold = c.threshold;
    chart.options.showRowNumbers = c.rowNumbers;
    chart.options.showCritical = c.showCritical;
    chart.Draw();
    const auto labels = chart.canvas.TextsEqualTo(c.text);
    ASSERT_EQ(labels.size(), 1u) << c.text << " float " << c.totalFloat;
    EXPECT_EQ(labels[0].font.colour, c.colour) << c.text << " float " << c.totalFloat;
  }
}

TEST(GanttBarsTest, OnlyTheRowsInTheWindowAreDrawn) {
  GanttFixture chart;
  for (int r = 1; r <= 30; ++r) chart.Task({"T" + std::to_string(r), 1, 0}, Mon + r);
  // firstRow counts the rows scrolled away, so the first bar is row 11. Base lines count from the
  // window's top: row 11 is at 16 * 1 + 22 = 38 and row 19, the ninth, at 166.
  chart.view.firstRow = 10;
  const Layout layout = chart.Lay();
  ASSERT_EQ(layout.bars.size(), 9u);
  EXPECT_EQ(layout.bars.front().row, 11);
  EXPECT_EQ(layout.bars.front().baseLine, 38);
  EXPECT_EQ(layout.bars.back().row, 19);
  EXPECT_EQ(layout.bars.back().baseLine, 16 * 9 + 22);
  // Scrolled past the end, the window shows the last rows.
  chart.view.firstRow = 500;
  // The 500 is held to 30 - 9 = 21 rows scrolled away, which puts row 22 first.
  EXPECT_EQ(chart.Lay().bars.front().row, 22);
}

TEST(GanttBarsTest, DatesOutOfReachAndABadScaleDrawSafely) {
  GanttFixture chart;
  const int open = chart.Task({"Open", 2, 0}, Mon);
  chart.Plan().tasks.lateFinish[open] = dates::OpenDate;
  chart.Plan().tasks.percentComplete[open] = 100;
  chart.Plan().tasks.earlyFinish[open] = dates::OpenDate;
  const int undated = chart.builder.Task(3);  // never calculated: every date 0
  // A scale of 0 would put every day on one column; the layout raises it to 1.
  chart.Plan().ganttScale = 0;
  const Layout layout = chart.Draw();
  EXPECT_EQ(layout.scale, 1);
  ASSERT_EQ(layout.bars.size(), 2u);
  // A column that wrapped round to a negative number would fail this check, so it also guards the
  // pixel arithmetic against overflow.
  EXPECT_GT(layout.bars[0].xLateFinish, layout.width);
  EXPECT_GT(layout.bars[0].completionWidth, layout.width);
  // Date 0 lies long before the plan's start, so the undated task gets a column left of the chart
  // but still keeps its bar entry.
  EXPECT_LT(layout.bars[1].xEarlyStart, 0);
  EXPECT_EQ(layout.bars[1].row, undated);
}
