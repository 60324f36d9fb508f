// The whole diagram as one picture: unit 13 whatever the window's scale, every box from
// the first cell, the legend clear of the boxes, and the picture just large enough.
#include <gtest/gtest.h>

#include "network_fixture.h"
#include "pert/whole_network.h"

TEST(WholeNetworkTest, EveryBoxInsideAndTheLegendBelowThem) {
  NetworkFixture chart;
  chart.Plan().pertScale = 30;
  for (int level = 1; level <= 4; ++level) {
    for (int k = 0; k < level; ++k) {
      const int t = chart.Task({"T", 1, 0}, {});
      chart.Plan().tasks.pertPosition[t] = 0;
      chart.Plan().tasks.statusNumber[t] = level;
    }
  }
  const pert::Placement placement = pert::PlaceBoxes(chart.Plan());
  pert::ApplyPlacement(chart.Plan(), placement);
  chart.view = pert::WholeNetworkView(placement);
  EXPECT_EQ(chart.view.unit, 13);
  const auto layout = chart.Lay();
  ASSERT_EQ(layout.boxes.size(), 10u);
  const gfx::Rect legend{layout.legend.at.x, layout.legend.at.y, layout.legend.at.x + 12 * 13,
                         layout.legend.at.y + 5 * 13 + 2};
  for (const pert::NetworkBox& box : layout.boxes) {
    const gfx::Rect r{box.at.x, box.at.y, box.at.x + 12 * 13, box.at.y + 5 * 13 + 2};
    EXPECT_GT(r.left, 0);
    EXPECT_GT(r.top, 0);
    EXPECT_LE(r.right, layout.width);
    EXPECT_LT(r.bottom, legend.top);
  }
  EXPECT_EQ(layout.boxes.front().at, (gfx::Point{3 * 13, 2 * 13}));
  EXPECT_LE(legend.bottom, layout.height);
  // The last column's box ends three units from the right edge.
  EXPECT_EQ(layout.width, 15 * 13 * 4 + 3 * 13);
  EXPECT_TRUE(layout.cellSlots.empty());
}

// A box at the grid's far corner lies beyond the largest picture: the arrow to it is drawn
// up to the picture's edge, never out to the box.
TEST(WholeNetworkTest, ArrowsToBoxesBeyondThePictureStopAtItsEdge) {
  NetworkFixture chart;
  const int near = chart.Task({"Near", 1, 0}, {2, 2});
  const int far = chart.Task({"Far", 1, 0}, {pert::MaxGridIndex, pert::MaxGridIndex});
  chart.builder.Link(near, far);
  const pert::Placement placement = pert::PlaceBoxes(chart.Plan());
  chart.view = pert::WholeNetworkView(placement);
  ASSERT_EQ(chart.view.width, pert::MaxPictureSide);
  const auto layout = chart.Draw();
  EXPECT_EQ(layout.boxes.size(), 1u);
  const auto lines = chart.canvas.CallsOf(gfx::CallKind::Polyline);
  ASSERT_FALSE(lines.empty());
  for (const gfx::Call& line : lines) {
    for (const gfx::Point& p : line.points) {
      EXPECT_TRUE(p.x >= 0 && p.x < layout.width && p.y >= 0 && p.y < layout.height) << p.x << ", " << p.y;
    }
  }
}
