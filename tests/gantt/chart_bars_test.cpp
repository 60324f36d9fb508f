/*
 * Draws small plans on a canvas that records its calls and compares bars, diamonds, labels and
 * arrows with pixel positions worked out by hand. A test adds its tasks, then changes plan, view
 * or options, and only then calls Draw or Lay, which read that state as it is at the call. Draw
 * clears the recording, lays out, draws and returns the layout, so a check can use either the
 * recorded calls or the computed positions. InRows keeps only calls that begin between axis and
 * legend, so what the legend draws does not enter the shape comparisons.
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
  // Zero for a hollow shape: the colour an unfilled brush still carries cannot be seen, so it must
  // not decide a comparison.
  gfx::Colour brush;
  gfx::Colour pen;
  int width;
  // Used on whole vectors, this also checks how many shapes were drawn and in which order, so a
  // bar painted under its neighbour instead of over it fails.
  bool operator==(const Shape&) const = default;
};

// Lets a failed comparison print readable shapes. Each hex colour is followed by a return to
// decimal, or the pen width and the next shape's coordinates would come out in hex.
std::ostream& operator<<(std::ostream& out, const Shape& s) {
  out << "(" << s.rect.left << "," << s.rect.top << "," << s.rect.right << "," << s.rect.bottom << ") ";
  if (s.filled) out << "brush " << std::hex << s.brush << std::dec;
  else out << "hollow";
  return out << " pen " << std::hex << s.pen << std::dec << "/" << s.width;
}

std::vector<Shape> ShapesOf(const std::vector<gfx::Call>& calls) {
  std::vector<Shape> shapes;
  for (const gfx::Call& c : calls) {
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
  // Work bars run from start x + 2 to finish x + 3, here 4 + 2 = 6 and 43 + 3 = 46.
  const Shape remaining{{6, 28, 46, 42}, true, R, K, 1};
  // A float bar ends at x + 2, not x + 3: 69 + 2 = 71. It starts at 43 + 2 = 45, one pixel inside
  // the work bar, and is drawn after it.
  const Shape floatBar{{45, 28, 71, 42}, true, F, K, 1};

  using Tweak = std::function<void(model::ProjectData&, int, ChartOptions&)>;
  // The tweak runs once the task is in the plan and before the drawing; its int is the task's row,
  // the index into the plan's task arrays. The shapes are the complete list expected between axis
  // and legend.
  struct Case {
    const char* name;
    Tweak tweak;
    std::vector<Shape> shapes;
  };
  const Case cases[] = {
      {"ordinary", [](auto&, int, auto&) {}, {hollow, remaining, floatBar}},
      {"finish-to-finish task starts its work a day late: hollow front part",
       [](model::ProjectData& p, int r, auto&) { p.tasks.startFromFinish[r] = Mon + 1; },
       {{{6, 28, 20, 42}, false, 0, K, 1}, {{19, 28, 46, 42}, true, R, K, 1}, floatBar}},
      {"late start before the work start: lower half-bar",
       [](model::ProjectData& p, int r, auto&) {
         // Work starts at x 17 and the late start is at x 4, so the extra bar runs from 4 + 2 to
         // 17 + 3. It covers only y 38 to 42, from the base line to the foot of the band.
         p.tasks.startFromFinish[r] = Mon + 1;
         p.tasks.lateStart[r] = Mon;
       },
       {{{6, 28, 20, 42}, false, 0, K, 1},
        {{19, 28, 46, 42}, true, R, K, 1},
        {{6, 38, 20, 42}, true, R, K, 1},
        floatBar}},
      {"negative float from the late finish to the early finish",
       [](model::ProjectData& p, int r, auto&) {
         // The late finish, x 17, now lies before the early finish, x 43, so the bar spans 17 + 2
         // to 43 + 2 and replaces the ordinary float bar. The late start equals the work start,
         // which keeps the lower half-bar out of this case.
         p.tasks.lateFinish[r] = Mon + 1;
         p.tasks.lateStart[r] = Mon;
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
         // With float shown, a limit of 0 starts the interfering stripes at the early finish, 43 +
         // 3 = 46, whereas a limit at x 56 starts them at 59. Hiding float must remove the stripes
         // along with the bar beneath them.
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
         // A fixed date turns the other outlines purple but leaves the completion bar's black,
         // while emphasis widens all of them. Completion is measured on the 39 pixels of work: 100
         // percent ends at 4 + 39 + 3 = 46, and 50 percent takes 19 whole pixels.
         p.tasks.flags[r] |= model::FlagEmphasized | model::FlagFixedFinish;
         p.tasks.percentComplete[r] = 100;
       },
       {{{6, 28, 7, 42}, false, 0, P, 2},
        {{6, 28, 46, 42}, true, R, P, 2},
        {{45, 28, 71, 42}, true, F, P, 2},
        {{6, 28, 4 + 39 + 3, 42}, true, C, K, 2}}},
  };
  for (const Case& c : cases) {
    // A fresh chart for each case, because the tweaks change both the plan and the options.
    GanttFixture chart;
    const int row = chart.Task({"T1", 3, 2}, Mon);
    c.tweak(chart.Plan(), row, chart.options);
    chart.Draw();
    // The selection outline starts at y 27, above the bar band, and still passes InRows, which
    // accepts tops from 26 up to but not including 182.
    EXPECT_EQ(ShapesOf(chart.InRows(CallKind::Rectangle)), c.shapes) << c.name;
    const auto labels = chart.canvas.TextsEqualTo("T1 ");
    // Stops here if the name is missing, since the next check reads the first label.
    ASSERT_EQ(labels.size(), 1u) << c.name;
    EXPECT_EQ(labels[0].points[0], (gfx::Point{8, 28})) << c.name;
    // The pen goes back to width 1 after an emphasized row: the legend is drawn thin.
    EXPECT_EQ(chart.canvas.Calls().back().pen.width, 1) << c.name;
  }
}

// A day at x 17 puts the diamond's centre line at 19, with 8 pixels to either side. One percent is
// already enough to count as started; the filled diamond is then drawn first and a hollow one over
// it at the same points.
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
    // The loop below indexes the expected list by diamond number, so the counts must agree first.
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
    for (const auto& line : chart.InRows(CallKind::Polyline)) {
      if (line.points == std::vector<gfx::Point>{{19, 26}, {19, 43}}) ++verticals;
    }
    EXPECT_EQ(verticals, static_cast<int>(c.filled.size())) << c.percent;
  }
}

// The header gets an early start and a late finish but no early finish, and the late finish alone
// must not produce a bar. Its name still goes at the early start: day Mon + 2 is x 30, so the
// label is at 34.
TEST(GanttBarsTest, HeaderRowsAreBoldLabelsWithoutTaskBars) {
  GanttFixture chart;
  const int header = chart.builder.Header(2);
  chart.Plan().tasks.name[header] = "Phase";
  chart.Plan().tasks.earlyStart[header] = Mon + 2;
  chart.Plan().tasks.lateFinish[header] = Mon + 9;
  // Float of -3 with critical colours on would colour a task's name; a header's must stay black.
  chart.Plan().tasks.totalFloat[header] = -3;
  chart.options.showCritical = true;
  // Selecting a task row adds an outline rectangle, so the empty rectangle list below also shows
  // that a header gets none.
  chart.options.selectedRow = header;
  chart.Draw();
  // No summary dates yet (the finish is not after the start): the label alone.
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

// A group row with summary dates draws a black band over them with a point down at
// each end, and writes its name after the band.
TEST(GanttBarsTest, GroupRowsGetSummaryBarsFromTheirSummaryDates) {
  GanttFixture chart;
  const int header = chart.builder.Header(1);
  chart.Plan().tasks.name[header] = "Phase";
  chart.Plan().tasks.earlyStart[header] = Mon + 2;
  chart.Plan().tasks.earlyFinish[header] = Mon + 9;
  chart.Task({"Inside", 7, 0}, Mon + 2);
  chart.Draw();
  const int left = GanttFixture::X(Mon + 2) + 2;
  const int right = GanttFixture::X(Mon + 9) + 3;
  // Reads the whole canvas and takes the first rectangle, so the band has to be drawn before the
  // bar of the task in row 2 and before the legend.
  const auto summary = ShapesOf(chart.canvas.CallsOf(CallKind::Rectangle));
  ASSERT_FALSE(summary.empty());
  // The days at x 30 and x 121 give a band from 30 + 2 = 32 to 121 + 3 = 124, and from y 29 to 34
  // above the base line at 38.
  EXPECT_EQ(summary[0], (Shape{{left, 38 - 9, right, 38 - 4}, true, gfx::Black, gfx::Black, 1}));
  const auto ends = chart.canvas.CallsOf(CallKind::Polygon);
  ASSERT_GE(ends.size(), 2u);
  EXPECT_EQ(ends[0].points[0], (gfx::Point{left, 34}));
  EXPECT_EQ(ends[1].points[1], (gfx::Point{right, 34}));
  const auto labels = chart.canvas.TextsEqualTo("Phase ");
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_GT(labels[0].points[0].x, right);
  EXPECT_TRUE(labels[0].font.bold);
}

// Names beside the bars start after everything their row draws, so no name lies over a
// bar, its float or its diamond, in its own row or, being one row high, in any other.
TEST(GanttBarsTest, NamesBesideBarsCoverNoBar) {
  struct Case {
    const char* name;
    int duration;
    int totalFloat;
    bool showFloat;
  };
  const Case cases[] = {{"plain", 3, 0, true}, {"float shown", 3, 4, true}, {"float hidden", 3, 4, false},
                        {"milestone", 0, 0, true}};
  for (const Case& c : cases) {
    GanttFixture chart;
    chart.options.namesBesideBars = true;
    chart.options.showFloat = c.showFloat;
    // With 4 days of float shown, the float bar ends at day Mon + 8, x 108 + 2 = 110, so the name
    // has to start there or later. With float hidden only the work bar, ending at 59, is in its
    // way.
    chart.Task({"Long task name", c.duration, c.totalFloat}, Mon + 1);
    chart.Task({"Next", 2, 0}, Mon + 2);
    chart.Draw();
    // Every bar, float part and diamond, as the rectangle it covers.
    std::vector<Rect> covered;
    for (const auto& call : chart.InRows(CallKind::Rectangle)) covered.push_back(call.rect);
    for (const auto& call : chart.InRows(CallKind::Polygon)) {
      // The right and bottom edges lie one past the last point, to match the rectangles, whose
      // right and bottom edges are not part of them.
      Rect box{call.points[0].x, call.points[0].y, call.points[0].x + 1, call.points[0].y + 1};
      for (const gfx::Point& p : call.points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x + 1);
        box.bottom = std::max(box.bottom, p.y + 1);
      }
      covered.push_back(box);
    }
    for (const char* text : {"Long task name ", "Next "}) {
      const auto labels = chart.canvas.TextsEqualTo(text);
      ASSERT_EQ(labels.size(), 1u) << c.name;
      const int x = labels[0].points[0].x;
      const int width = chart.canvas.TextWidth(labels[0].font, text);
      const int y = labels[0].points[0].y;
      for (const Rect& r : covered) {
        // Names are 14 pixels high, and shapes that merely touch do not overlap. A diamond in row
        // 1 covers y 26 to 43, so its box ends at 44, exactly where a name in row 2 begins.
        const bool sameRow = r.top < y + 14 && r.bottom > y;
        const bool across = r.left < x + width && r.right > x;
        EXPECT_FALSE(sameRow && across) << c.name << " " << text;
      }
    }
    // A name left of its bar would also cover nothing, so this rules that out.
    EXPECT_GE(chart.canvas.TextsEqualTo("Long task name ")[0].points[0].x, GanttFixture::X(Mon + 1) + 4) << c.name;
  }
  // Without the option the name stays on its bar.
  GanttFixture chart;
  chart.Task({"On", 3, 0}, Mon + 1);
  chart.Draw();
  EXPECT_EQ(chart.canvas.TextsEqualTo("On ")[0].points[0], (gfx::Point{GanttFixture::X(Mon + 1) + 4, 28}));
}

// Rows as tall as the task grid's keep their bars centred and their links on them.
TEST(GanttBarsTest, TallerSharedRowsSpaceTheBars) {
  GanttFixture chart;
  chart.view.rowHeight = 24;
  chart.view.height = 300;
  const int a = chart.Task({"A", 2, 0}, Mon);
  const int b = chart.Task({"B", 2, 0}, Mon + 2);
  chart.builder.Link(a, b);
  chart.options.hideLinks = false;
  const Layout layout = chart.Draw();
  ASSERT_EQ(layout.bars.size(), 2u);
  EXPECT_EQ(layout.bars[0].baseLine, 22 + 24 - 4);
  EXPECT_EQ(layout.bars[1].baseLine, 22 + 48 - 4);
  ASSERT_EQ(layout.arrows.size(), 1u);
  EXPECT_EQ(layout.arrows[0].tail.y, layout.bars[0].baseLine + 4);
  EXPECT_EQ(layout.arrows[0].tip.y, layout.bars[1].baseLine - 10);
  // The rows under a point follow the same height.
  EXPECT_EQ(RowAtY(28 + 24 + 1, 0, 2, 24), 2);
  EXPECT_EQ(RowAtY(28 + 23, 0, 2, 24), 1);
  // A first row further down than a full chart allows is kept, as the grid may show it.
  chart.view.firstRow = 1;
  EXPECT_EQ(chart.Lay().bars.at(0).row, 2);
}

// The threshold separates marginal from ordinary: with 3, a float of 3 is marginal and 4 is black.
// Zero or negative float is critical at any threshold used here, and with colours off every name
// is black.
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
  chart.view.firstRow = 10;
  const Layout layout = chart.Lay();
  ASSERT_EQ(layout.bars.size(), 9u);
  EXPECT_EQ(layout.bars.front().row, 11);
  EXPECT_EQ(layout.bars.front().baseLine, 38);
  EXPECT_EQ(layout.bars.back().row, 19);
  EXPECT_EQ(layout.bars.back().baseLine, 16 * 9 + 22);
  // Scrolled past the end, the chart starts at the last row, as a grid scrolled there would.
  chart.view.firstRow = 500;
  EXPECT_EQ(chart.Lay().bars.front().row, 30);
  EXPECT_EQ(chart.Lay().bars.size(), 1u);
}

// Both rows must stay in the layout although their dates lie far outside the chart. Only the side
// on which a coordinate leaves the chart is checked, not its exact value. A scale of 0 is raised
// to 1 pixel a day.
TEST(GanttBarsTest, DatesOutOfReachAndABadScaleDrawSafely) {
  GanttFixture chart;
  const int open = chart.Task({"Open", 2, 0}, Mon);
  chart.Plan().tasks.lateFinish[open] = dates::OpenDate;
  chart.Plan().tasks.percentComplete[open] = 100;
  chart.Plan().tasks.earlyFinish[open] = dates::OpenDate;
  const int undated = chart.builder.Task(3);  // never calculated: every date 0
  chart.Plan().ganttScale = 0;
  const Layout layout = chart.Draw();
  EXPECT_EQ(layout.scale, 1);
  ASSERT_EQ(layout.bars.size(), 2u);
  EXPECT_GT(layout.bars[0].xLateFinish, layout.width);
  EXPECT_GT(layout.bars[0].completionWidth, layout.width);
  EXPECT_LT(layout.bars[1].xEarlyStart, 0);
  EXPECT_EQ(layout.bars[1].row, undated);
}
