#include <gtest/gtest.h>

#include "gantt_fixture.h"

using namespace gantt;
using plans::Mon;

namespace {

std::vector<std::string> TextsOf(const std::vector<AxisText>& labels) {
  std::vector<std::string> texts;
  for (const AxisText& l : labels) texts.push_back(l.text);
  return texts;
}

}  // namespace

// The chart starts Monday 5 January 2026.
TEST(GanttAxisTest, DayNumbersAndMonthsAtTheScaleBoundaries) {
  struct Case {
    int scale;
    int width;
    std::vector<std::string> firstDays;  // the first day labels
    int step;                            // pixels between day labels
    std::vector<std::string> months;
  };
  const Case cases[] = {
      // A day number every day, and the first month named as there is room before February.
      {13, 400, {"5", "6", "7"}, 13, {"Jan 2026", "Feb 2026"}},
      {12, 400, {"5", "7", "9"}, 24, {"Jan 2026", "Feb 2026"}},
      // 1 March, the 56th column, is named only when it lies more than 26 pixels from the right edge.
      {7, 400, {"5", "7", "9"}, 14, {"Jan 2026", "Feb 2026"}},
      {6, 400, {"5", "8", "11"}, 18, {"Jan 2026", "Feb 2026", "Mar 2026"}},
      {5, 400, {"5", "8", "11"}, 15, {"Jan 2026", "Feb 2026", "Mar 2026"}},
      {4, 400, {"5", "10", "15"}, 20, {"Jan 2026", "Feb 2026", "Mar 2026", "Apr 2026"}},
      {3, 400, {"5", "10", "15"}, 15, {"Jan 2026", "Feb 2026", "Mar 2026", "Apr 2026", "May 2026"}},
      // Below three pixels a day January's 26 remaining days are too narrow for its name.
      {2, 400, {"5", "15", "25"}, 20, {"Feb 2026", "Mar 2026", "Apr 2026", "May 2026", "Jun 2026", "Jul 2026"}},
      // At one pixel a day only odd months are named, and a day number every 15th day.
      {1, 400, {"5", "20", "4"}, 15, {"Mar 2026", "May 2026", "Jul 2026", "Sep 2026", "Nov 2026", "Jan 2027"}},
  };
  for (const Case& c : cases) {
    GanttFixture chart;
    chart.Plan().ganttScale = c.scale;
    chart.view.width = c.width;
    const Layout layout = chart.Lay();
    const auto days = TextsOf(layout.dayLabels);
    ASSERT_GE(days.size(), c.firstDays.size()) << c.scale;
    EXPECT_EQ(std::vector<std::string>(days.begin(), days.begin() + c.firstDays.size()), c.firstDays) << c.scale;
    EXPECT_EQ(layout.dayLabels[0].at, (gfx::Point{1, 11})) << c.scale;
    EXPECT_EQ(layout.dayLabels[1].at.x - layout.dayLabels[0].at.x, c.step) << c.scale;
    EXPECT_EQ(TextsOf(layout.monthLabels), c.months) << c.scale;
    EXPECT_EQ(static_cast<int>(layout.strip.size()), c.width / c.scale + 1) << c.scale;
  }
}

TEST(GanttAxisTest, MonthLabelsSitOnTheFirstOfTheMonthClearOfTheRightEdge) {
  GanttFixture chart;
  chart.view.width = 13 * 57;  // 58 columns
  const Layout layout = chart.Lay();
  // 1 February is the 28th column; 1 March the 56th, too near the edge to be named.
  ASSERT_EQ(layout.monthLabels.size(), 2u);
  EXPECT_EQ(layout.monthLabels[0].at, (gfx::Point{1, 1}));
  EXPECT_EQ(layout.monthLabels[1].at, (gfx::Point{27 * 13 + 1, 1}));
  // Other names for the months.
  chart.format.names = dates::PresetNames(dates::NamePreset::French);
  chart.view.scrollDays = 27;  // starts on 1 February
  EXPECT_EQ(chart.Lay().monthLabels.at(0).text, "F\u00e9v 2026");
}

TEST(GanttAxisTest, WorkingDayStripFollowsTheCalendar) {
  GanttFixture chart;
  chart.Plan().workingDays.SetWorkingDay(Mon + 2, false);  // a holiday on Wednesday
  chart.Plan().workingDays.SetWorkingDay(Mon + 5, true);   // a working Saturday
  chart.Draw();
  const Layout layout = chart.Lay();
  const std::vector<bool> week = {true, true, false, true, true, true, false, true};
  for (size_t i = 0; i < week.size(); ++i) {
    EXPECT_EQ(layout.strip[i].working, week[i]) << i;
    const int left = static_cast<int>(i) * 13;
    EXPECT_EQ(layout.strip[i].rect, (gfx::Rect{left, 22, left + 13, 26})) << i;
  }
  const auto cells = chart.canvas.CallsOf(gfx::CallKind::FillRect);
  ASSERT_GT(cells.size(), 7u);
  // The first fill is the white background; the axis, drawn over the rows, fills its own
  // band white, then the strip's cells in their colours.
  EXPECT_EQ(cells[0].rect, (gfx::Rect{0, 0, 400, 198}));
  EXPECT_EQ(cells[0].brush.colour, gfx::White);
  EXPECT_EQ(cells[1].rect, (gfx::Rect{0, 0, 400, 22}));
  EXPECT_EQ(cells[1].brush.colour, gfx::White);
  EXPECT_EQ(cells[4].brush.colour, chart.colours.Get(style::ColourNonWorkingDays));
  EXPECT_EQ(cells[2].brush.colour, chart.colours.Get(style::ColourWorkingDays));
  // Days beyond the calendar count as working.
  chart.Plan().projectStart = dates::WorkingDayStore::LastConsultedDay + 1;
  for (const StripCell& cell : chart.Lay().strip) EXPECT_TRUE(cell.working);
}

// Each legend box holds its own text, however wide the font makes it, and the
// zero-duration sample follows the last box.
TEST(GanttAxisTest, LegendBoxesFitTheirTexts) {
  struct Case {
    bool showFloat;
    std::vector<std::string> texts;
  };
  const Case cases[] = {{true, {"% Done", "Remaining Duration", "Float", "Negative Float"}},
                        {false, {"% Done", "Remaining Duration"}}};
  for (const Case& c : cases) {
    GanttFixture chart;
    chart.options.showFloat = c.showFloat;
    chart.Draw();
    const int y = 200 - 18;
    std::vector<gfx::Rect> boxes;
    for (const auto& call : chart.canvas.CallsOf(gfx::CallKind::Rectangle)) boxes.push_back(call.rect);
    ASSERT_EQ(boxes.size(), c.texts.size()) << c.showFloat;
    int left = 0;
    for (size_t k = 0; k < c.texts.size(); ++k) {
      const auto texts = chart.canvas.TextsEqualTo(c.texts[k]);
      ASSERT_EQ(texts.size(), 1u) << c.texts[k];
      const gfx::Point at = texts[0].points[0];
      const int width = chart.canvas.TextWidth(texts[0].font, c.texts[k]);
      EXPECT_EQ(boxes[k].left, left) << c.texts[k];
      EXPECT_EQ(boxes[k].top, y);
      EXPECT_EQ(boxes[k].bottom, y + 16);
      EXPECT_GT(at.x, boxes[k].left) << c.texts[k];
      EXPECT_LT(at.x + width, boxes[k].right) << c.texts[k];
      EXPECT_EQ(at.y, y + 1);
      left = boxes[k].right;
    }
    const auto diamond = chart.canvas.CallsOf(gfx::CallKind::Polygon);
    ASSERT_EQ(diamond.size(), 1u);
    EXPECT_GT(diamond[0].points[0].x - DiamondSize / 2, left);
    const auto zero = chart.canvas.TextsEqualTo("Zero duration event");
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_GT(zero[0].points[0].x, diamond[0].points[0].x + DiamondSize / 2 - 2);
  }
}

// The reporting date gets a dashed line from the strip down to the legend, named "Today";
// a plan without one, or with it out of view, gets none.
TEST(GanttAxisTest, TodayLineAtTheReportingDate) {
  struct Case {
    dates::DayNumber today;
    bool drawn;
  };
  const Case cases[] = {{Mon + 5, true}, {0, false}, {Mon + 400, false}};
  for (const Case& c : cases) {
    GanttFixture chart;
    chart.Task({"A", 10, 0}, Mon);
    chart.Plan().today = c.today;
    chart.Draw();
    const auto label = chart.canvas.TextsEqualTo("Today");
    ASSERT_EQ(label.size(), c.drawn ? 1u : 0u) << c.today;
    if (!c.drawn) continue;
    const int x = GanttFixture::X(Mon + 5) + 2;
    bool line = false;
    for (const auto& call : chart.canvas.CallsOf(gfx::CallKind::Polyline)) {
      if (call.points.size() == 2 && call.points[0] == gfx::Point{x, 26} && call.points[1] == gfx::Point{x, 200 - 18}) {
        line = true;
        EXPECT_EQ(call.pen.style, gfx::PenStyle::Dash);
        EXPECT_EQ(call.pen.colour, TodayLine);
      }
    }
    EXPECT_TRUE(line);
  }
}

TEST(GanttAxisTest, NoTasksStillDrawsTheAxisAndLegend) {
  GanttFixture chart;
  const Layout layout = chart.Draw();
  EXPECT_TRUE(layout.bars.empty());
  EXPECT_FALSE(layout.strip.empty());
  EXPECT_EQ(chart.canvas.TextsEqualTo("Zero duration event").size(), 1u);
}
