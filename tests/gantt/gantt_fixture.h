#pragma once
#include <memory>

#include "dates/date_format.h"
#include "gantt/chart_drawing.h"
#include "gantt/chart_layout.h"
#include "gfx/recording_canvas.h"
#include "style/colour_items.h"
#include "support/plan_builder.h"

// A chart of a small plan starting Monday, 400 x 200 pixels (nine rows) at 13 pixels a
// day, so a day d is at column 4 + 13 (d - Monday) and row i has its base line at 16 i + 22.
struct GanttFixture {
  plans::PlanBuilder builder{plans::Mon};
  gantt::ChartOptions options;
  gantt::ChartView view{400, 200, 0, 0};
  style::ColourTable colours;
  dates::DateFormat format;
  gfx::RecordingCanvas canvas;

  model::ProjectData& Plan() { return builder.Plan(); }
  static int X(dates::DayNumber d) { return 4 + 13 * (d - plans::Mon); }

  // A calculated task whose work starts on its early start and whose free float is all of it.
  int Task(const plans::ScheduledTask& task, dates::DayNumber earlyStart) {
    const int row = plans::AddScheduledTask(Plan(), task, earlyStart);
    Plan().tasks.startFromFinish[row] = earlyStart;
    Plan().tasks.freeFinishLimit[row] = Plan().tasks.lateFinish[row];
    return row;
  }
  gantt::Layout Lay() { return gantt::LayoutGantt(Plan(), view, options, colours, format, canvas); }
  gantt::Layout Draw() {
    canvas.Clear();
    gantt::Layout layout = Lay();
    gantt::DrawGantt(layout, canvas);
    return layout;
  }
  // Calls of one kind drawn between the axis and the legend.
  std::vector<gfx::Call> InRows(gfx::CallKind kind) const {
    std::vector<gfx::Call> found;
    for (const gfx::Call& call : canvas.CallsOf(kind)) {
      const int top =
          kind == gfx::CallKind::Rectangle || kind == gfx::CallKind::Text ? call.rect.top : call.points.at(0).y;
      if (top >= 26 && top < view.height - 18) found.push_back(call);
    }
    return found;
  }
};
