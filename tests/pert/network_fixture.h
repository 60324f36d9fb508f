#pragma once
#include "dates/date_format.h"
#include "gfx/recording_canvas.h"
#include "pert/box_positions.h"
#include "pert/network_drawing.h"
#include "pert/network_layout.h"
#include "style/colour_items.h"
#include "support/plan_builder.h"

// A network in a 600 x 400 window at scale 8: cell (r, c) has its box at
// (120 c - 96, 48 r - 32), 96 wide and 42 high; five columns and eight rows show.
struct NetworkFixture {
  plans::PlanBuilder builder{plans::Mon};
  pert::NetworkOptions options;
  pert::NetworkView view = pert::ScreenView(600, 400, 8, 0, 0);
  style::ColourTable colours;
  dates::DateFormat format;
  gfx::RecordingCanvas canvas;

  model::ProjectData& Plan() { return builder.Plan(); }
  int Task(const plans::ScheduledTask& task, pert::GridCell cell) {
    const int row = plans::AddScheduledTask(Plan(), task, plans::Mon);
    Plan().tasks.pertPosition[row] = pert::PositionWord(cell);
    Plan().tasks.statusNumber[row] = 1;
    return row;
  }
  pert::NetworkLayout Lay() { return pert::LayoutNetwork(Plan(), view, options, colours, format, canvas); }
  pert::NetworkLayout Draw() {
    canvas.Clear();
    pert::NetworkLayout layout = Lay();
    pert::DrawNetwork(layout, canvas);
    return layout;
  }
  const pert::NetworkBox* BoxOf(const pert::NetworkLayout& layout, int task) const {
    for (const pert::NetworkBox& box : layout.boxes) {
      if (box.task == task) return &box;
    }
    return nullptr;
  }
};
