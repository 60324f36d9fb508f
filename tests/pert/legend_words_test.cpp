#include <gtest/gtest.h>

#include "network_fixture.h"

// The window hands the legend box its words in its own language: the box writes them,
// and the boxes on screen grow until the longer words fit, as they do for long dates.
TEST(PertLegendWordsTest, TheLegendTakesTheWordsItIsGivenAndTheBoxesFitThem) {
  const auto longer = [](const char* text) { return std::string("<<<<<<<<") + text + ">>>>>>>>"; };
  NetworkFixture english;
  english.view = pert::ReadableScreenView(4000, 3000, 8, 8, 0, 0, english.format, english.canvas);
  NetworkFixture other;
  other.options.legendText = longer;
  other.view = pert::ReadableScreenView(4000, 3000, 8, 8, 0, 0, other.format, other.canvas, pert::LegendTexts(longer));
  EXPECT_GT(other.view.unit, english.view.unit);

  const pert::NetworkLayout layout = other.Draw();
  EXPECT_EQ(layout.legend.texts.earlyStart, "<<<<<<<<Early Start>>>>>>>>");
  EXPECT_EQ(layout.legend.texts.name[0], "<<<<<<<<Task Name or Description>>>>>>>>");
  EXPECT_EQ(other.canvas.TextsEqualTo("<<<<<<<<Late Finish>>>>>>>>").size(), 1u);
  EXPECT_TRUE(other.canvas.TextsEqualTo("Late Finish").empty());
  // Without words of its own the legend is as written.
  EXPECT_EQ(english.Lay().legend.texts.lateFinish, "Late Finish");
}
