#include <gtest/gtest.h>

#include "gantt_fixture.h"

using plans::Mon;

// The window hands the legend its words in its own language; each box is as wide as its
// word there, and the chart drawn of it writes them.
TEST(GanttLegendWordsTest, TheLegendTakesTheWordsItIsGivenAndFitsThem) {
  GanttFixture chart;
  chart.Task({"T1", 3, 2}, Mon);
  chart.options.legendText = [](const char* text) { return std::string("<") + text + ">"; };
  const gantt::Layout layout = chart.Draw();
  ASSERT_EQ(layout.legend.size(), 4u);
  EXPECT_EQ(layout.legend[0].text, "<% Done>");
  EXPECT_EQ(layout.legend[3].text, "<Negative Float>");
  // 8 characters of 6 pixels, and 4 on either side.
  EXPECT_EQ(layout.legend[0].rect.Width(), 8 * 6 + 8);
  EXPECT_EQ(chart.canvas.TextsEqualTo("<Zero duration event>").size(), 1u);
  EXPECT_TRUE(chart.canvas.TextsEqualTo("Zero duration event").empty());
  EXPECT_EQ(gantt::LegendWidth(chart.canvas, chart.options),
            layout.legendDiamondX + 8 + chart.canvas.TextWidth(gantt::LabelFont(), "<Zero duration event>"));
}
