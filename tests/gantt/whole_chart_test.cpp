/*
 * Checks that WholeChartView makes a picture large enough for the whole chart. Each case builds a
 * plan through the fixture, takes the view from it, draws on a recording canvas and compares the
 * recorded labels and bars with the size of the view. A plan too long for this has to stop at
 * MaxPictureWidth.
 */
#include "gantt/whole_chart.h"

#include <gtest/gtest.h>

#include "gantt_fixture.h"

using namespace gantt;
using plans::Mon;

namespace {

TEST(WholeChartView, ShowsEveryRowAndEveryLabelInFull) {
  struct Case {
    const char* what;
    int tasks;
    int scale;
    const char* lastName;
    bool rowNumbers;
  };
  const Case cases[] = {
      {"no tasks: the legend alone", 0, 13, "", false},
      {"a few tasks", 3, 13, "Finish", false},
      {"a long name near the end", 5, 13, "A name much longer than the chart is wide, written past its end", false},
      {"row numbers widen the labels", 12, 1, "Roof", true},
      {"a full plan", 1000, 2, "Hand over", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GanttFixture f;
    f.Plan().ganttScale = c.scale;
    f.options.showRowNumbers = c.rowNumbers;
    for (int r = 1; r <= c.tasks; ++r) {
      // The start moves on by a day every three rows: rows 1 and 2 start on Mon, rows 3 to 5 a day
      // later and row 1000 on Mon + 333.
      f.Task({r == c.tasks ? c.lastName : "T", 2, 1}, Mon + r / 3);
    }
    // Scale, options and tasks must be set before this call, because the view is worked out from
    // them.
    f.view = WholeChartView(f.Plan(), f.options, f.canvas);
    const Layout layout = f.Draw();
    EXPECT_EQ(static_cast<int>(layout.bars.size()), c.tasks);
    for (const gfx::Call& text : f.canvas.CallsOf(gfx::CallKind::Text)) {
      if (text.font.size != LabelFont().size) continue;  // the date axis runs to the edge
      EXPECT_LE(text.rect.right, f.view.width) << text.text;
      EXPECT_LE(text.rect.bottom, f.view.height) << text.text;
    }
    for (const TaskBar& bar : layout.bars) EXPECT_LT(bar.xLateFinish, f.view.width);
  }
}

TEST(WholeChartView, AVeryLongPlanIsCutAtTheLargestPicture) {
  GanttFixture f;
  f.Task({"Forever", 30000, 0}, Mon);
  EXPECT_EQ(WholeChartView(f.Plan(), f.options, f.canvas).width, MaxPictureWidth);
}

}  // namespace
