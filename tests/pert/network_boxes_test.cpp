// The boxes of the network: where they stand, what they hold and how they are coloured
// on screen, in the whole-diagram picture and on paper.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/task_flags.h"
#include "pert/chart_cells.h"
#include "network_fixture.h"

using gfx::CallKind;
using pert::GridCell;
using pert::Output;

// Cell (2, 3) starts at 120 * 3 - 96 = 264 across and 48 * 2 - 32 = 64 down. Scrolled by one row
// and two columns it shows as cell (1, 1), at (24, 16).
TEST(NetworkBoxesTest, BoxStandsInItsCellAndScrollsWithTheView) {
  NetworkFixture chart;
  const int t = chart.Task({"Frame", 3, 0}, {2, 3});
  auto layout = chart.Draw();
  ASSERT_NE(chart.BoxOf(layout, t), nullptr);
  EXPECT_EQ(chart.BoxOf(layout, t)->at, (gfx::Point{264, 64}));
  // The box spans 12 units across and 5 units and 2 pixels down.
  int left = 100000, top = 100000, right = -1, bottom = -1;
  for (const gfx::Call& call : chart.canvas.CallsOf(CallKind::Rectangle)) {
    // Slot outlines and whatever begins left of or above the box are skipped, which leaves out the
    // legend at x 24. The remaining rectangles together give the outer bounds of the box.
    if (call.pen.colour == pert::SlotOutline || call.rect.left < 264 || call.rect.top < 64) continue;
    left = std::min(left, call.rect.left);
    top = std::min(top, call.rect.top);
    right = std::max(right, call.rect.right);
    bottom = std::max(bottom, call.rect.bottom);
  }
  // At 8 pixels a unit, 264 + 12 * 8 = 360 and 64 + 5 * 8 + 2 = 106.
  EXPECT_EQ((gfx::Rect{left, top, right, bottom}), (gfx::Rect{264, 64, 360, 106}));
  const auto name = chart.canvas.TextsEqualTo("Frame ");
  ASSERT_EQ(name.size(), 1u);
  EXPECT_EQ(name[0].points[0], (gfx::Point{266, 74}));

  chart.view = pert::ScreenView(600, 400, 8, 1, 2);
  layout = chart.Lay();
  ASSERT_NE(chart.BoxOf(layout, t), nullptr);
  EXPECT_EQ(chart.BoxOf(layout, t)->at, (gfx::Point{24, 16}));
}

// A task gets no box when it is a header row, when its stored position is 0, or when its cell lies
// outside the view: column 40 is far beyond the five that show.
TEST(NetworkBoxesTest, OnlyPlacedTasksInViewHaveBoxes) {
  NetworkFixture chart;
  const int shown = chart.Task({"Shown", 1, 0}, {2, 2});
  const int header = chart.Task({"Group", 0, 0, model::FlagHeader1}, {3, 2});
  const int unplaced = chart.Task({"Unplaced", 1, 0}, {});
  // Overwrites the position that the fixture's Task has just stored.
  chart.Plan().tasks.pertPosition[unplaced] = 0;
  const int far = chart.Task({"Far right", 1, 0}, {2, 40});
  chart.Task({"Last", 1, 0}, {4, 4});
  const auto layout = chart.Lay();
  EXPECT_NE(chart.BoxOf(layout, shown), nullptr);
  EXPECT_EQ(chart.BoxOf(layout, header), nullptr);
  EXPECT_EQ(chart.BoxOf(layout, unplaced), nullptr);
  EXPECT_EQ(chart.BoxOf(layout, far), nullptr);
  // The two are the first and the last task.
  EXPECT_EQ(layout.boxes.size(), 2u);
}

// On screen the float colours the text, on paper the outline. Selection, carrying and emphasis
// change the look on screen; the paper and picture cases set some of these flags on purpose and
// expect them to have no effect.
TEST(NetworkBoxesTest, LooksByOutput) {
  struct Case {
    const char* name;
    Output output;
    plans::ScheduledTask task;
    bool selected, pickedUp;
    gfx::Pen pen;
    gfx::Colour text, fill;
  };
  style::ColourTable colours;
  const gfx::Colour critical = colours.Get(style::ColourCritical);
  const gfx::Colour marginal = colours.Get(style::ColourMarginal);
  const gfx::Pen plain{gfx::Black, 1, gfx::PenStyle::Solid};
  const Case cases[] = {
      {"screen: plain", Output::Screen, {"A", 3, 5}, false, false, plain, gfx::Black, gfx::White},
      {"screen: selected fills cyan", Output::Screen, {"A", 3, 5}, true, false, plain, gfx::Black, pert::SelectedFill},
      {"screen: picked up is grey",
       Output::Screen,
       {"A", 3, 5},
       false,
       true,
       {pert::PickedUpGrey, 1, gfx::PenStyle::Solid},
       pert::PickedUpGrey,
       gfx::White},
      {"screen: emphasised is thicker",
       Output::Screen,
       {"A", 3, 5, model::FlagEmphasized},
       false,
       false,
       {gfx::Black, 2, gfx::PenStyle::Solid},
       gfx::Black,
       gfx::White},
      {"screen: marginal float colours the text",
       Output::Screen,
       {"A", 3, 2},
       false,
       false,
       plain,
       marginal,
       gfx::White},
      {"screen: no float colours the text", Output::Screen, {"A", 3, 0}, false, false, plain, critical, gfx::White},
      {"screen: a zero-duration task is not thicker",
       Output::Screen,
       {"A", 0, 5},
       false,
       false,
       plain,
       gfx::Black,
       gfx::White},
      {"paper: float colours the outline",
       Output::Paper,
       {"A", 3, -1},
       true,
       true,
       {critical, 1, gfx::PenStyle::Solid},
       gfx::Black,
       gfx::White},
      {"paper: a zero-duration task is thicker",
       Output::Paper,
       {"A", 0, 2},
       false,
       false,
       {marginal, 3, gfx::PenStyle::Solid},
       gfx::Black,
       gfx::White},
      {"picture: emphasis is not thicker",
       Output::Picture,
       {"A", 1, 9, model::FlagEmphasized},
       true,
       false,
       plain,
       gfx::Black,
       gfx::White},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NetworkFixture chart;
    // With a threshold of 2, a float of 0 or -1 is critical, 2 is marginal, and 5 or 9 stays
    // black.
    chart.Plan().criticalThreshold = 2;
    const int t = chart.Task(c.task, {2, 2});
    chart.options.showCritical = true;
    // Row 0 stands for no task, so nothing is selected or carried in the cases that do not ask for
    // it.
    chart.options.selectedRow = c.selected ? t : 0;
    chart.options.pickedUp = c.pickedUp ? t : 0;
    chart.view.output = c.output;
    chart.view.pageRows = chart.view.pageColumns = 5;
    const auto layout = chart.Lay();
    const pert::NetworkBox* box = chart.BoxOf(layout, t);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->pen, c.pen);
    EXPECT_EQ(box->textColour, c.text);
    EXPECT_EQ(box->fill, c.fill);
  }
}

// A float of -4 would be critical, but the fixture's options are left as they are and do not ask
// for the colouring.
TEST(NetworkBoxesTest, WithoutCriticalColouringEveryBoxIsBlack) {
  NetworkFixture chart;
  const int t = chart.Task({"Late", 2, -4}, {2, 2});
  const auto layout = chart.Lay();
  EXPECT_EQ(chart.BoxOf(layout, t)->textColour, gfx::Black);
}

TEST(NetworkBoxesTest, EmptyCellsAreMarkedOnlyWhileABoxIsCarried) {
  NetworkFixture chart;
  chart.Task({"A", 1, 0}, {2, 2});
  const int b = chart.Task({"B", 1, 0}, {3, 4});
  // Slots are told from boxes by their pen colour alone. The chart is captured by reference, so
  // each call reads the latest drawing, and Draw clears the canvas first.
  auto slotsDrawn = [&chart] {
    std::vector<gfx::Rect> slots;
    for (const gfx::Call& call : chart.canvas.CallsOf(CallKind::Rectangle))
      if (call.pen.colour == pert::SlotOutline) slots.push_back(call.rect);
    return slots;
  };
  chart.Draw();
  EXPECT_TRUE(slotsDrawn().empty());

  chart.options.pickedUp = b;
  chart.Draw();
  const std::vector<gfx::Rect> slots = slotsDrawn();
  // Slots of 12 by 3 units centred in every empty cell, drawn before the boxes.
  ASSERT_FALSE(slots.empty());
  EXPECT_EQ(chart.canvas.CallsOf(CallKind::Rectangle).front().pen.colour, pert::SlotOutline);
  // The scan begins one cell outside the window, at row 0 and column 0: 12 * 8 = 96 pixels wide
  // and 3 * 8 = 24 high, ending just at the corner (0, 0).
  EXPECT_EQ(slots.front(), (gfx::Rect{-96, -24, 0, 0}));
  // The view is not scrolled, so screen cells and plan cells are the same here; the 8 must match
  // the scale of the view.
  const auto has = [&slots](GridCell cell) {
    return std::find(slots.begin(), slots.end(), pert::SlotOfScreenCell(cell, 8)) != slots.end();
  };
  EXPECT_TRUE(has({2, 3}));
  EXPECT_TRUE(has({5, 5}));
  // Where a box stands, even the carried one, nothing can be put down.
  EXPECT_FALSE(has({2, 2}));
  // This is the cell of the carried task itself.
  EXPECT_FALSE(has({3, 4}));

  // The picture for the clipboard has none, box in hand or not.
  chart.view.forCopy = true;
  // The task is still picked up, so only the copy flag can keep the slots away.
  chart.Draw();
  EXPECT_TRUE(slotsDrawn().empty());
}

// In a window 400 high the legend stands in the eighth row, at 48 * 8 - 32 = 352, and ends at 394;
// a row further down would end at 442.
TEST(NetworkBoxesTest, ScreenDrawsTheLegendAtTheLastRowThatFits) {
  NetworkFixture chart;
  chart.Task({"A", 1, 0}, {2, 2});
  chart.options.pickedUp = 1;
  chart.Draw();
  EXPECT_EQ(chart.canvas.TextsEqualTo("Task Name or Description").at(0).points[0], (gfx::Point{24 + 2, 352 + 10}));
  EXPECT_EQ(chart.canvas.TextsEqualTo("EarlyFinish").size(), 1u);

  // A window a few pixels short of a whole row keeps the legend's bottom in view.
  for (int height : {400, 390, 393, 60}) {
    const pert::NetworkView view = pert::ScreenView(600, height, 8, 0, 0);
    // The second value, 58, is where a box in the first row ends (16 + 42). A window lower than
    // that cannot hold even one row, so the limit does not drop below it.
    EXPECT_LE(view.legendAt.y + 5 * 8 + 2, std::max(height, 6 * 8 + 8 + 2)) << height;
    // At height 393 a legend at y 304 ends at 346, while the next row would end at 394, one pixel
    // too low.
    EXPECT_GT(view.legendAt.y + 6 * 8 + 5 * 8 + 2, height) << "the last row that fits, at " << height;
  }

  chart.view.output = Output::Picture;
  chart.Draw();
  // A task is still picked up here, yet the picture must show no slots.
  for (const gfx::Call& call : chart.canvas.CallsOf(CallKind::Rectangle)) EXPECT_NE(call.pen.colour, pert::SlotOutline);
}
