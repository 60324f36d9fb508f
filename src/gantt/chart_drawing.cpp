/*
 * Paints a finished layout onto a canvas; the positions come from the layout and only small pixel
 * offsets are added here. DrawGantt fixes the stacking: rows, then link arrows, the reporting date
 * line, the axis and the legend, each covering what came before. Pen, brush and font are canvas
 * state that outlives a call, so a routine sets what it needs and puts back what a later step
 * relies on.
 */
#include "gantt/chart_drawing.h"

#include <algorithm>

#include "gfx/link_arrow.h"

namespace gantt {

using gfx::BrushStyle;
using gfx::Rect;

void DrawDiamond(gfx::Canvas& canvas, gfx::Point top, int size) {
  const int x = top.x;
  const int y = top.y;
  // With the top at (50, 10) and a size of 8 the points are (50, 10), (46, 14), (50, 18) and (54,
  // 14). An odd size loses its half pixel in the division.
  canvas.Polygon({{x, y}, {x - size / 2, y + size / 2}, {x, y + size}, {x + size / 2, y + size / 2}});
  canvas.Line({x, y}, {x, y + size});
}

namespace {

void DrawAxis(const Layout& layout, gfx::Canvas& canvas) {
  canvas.SetFont(AxisFont());
  canvas.SetBrushColour(gfx::White);
  // Drawn last, over a row that starts under it to stay level with the grid's.
  canvas.FillRect({0, 0, layout.width, HeaderHeight});
  for (const AxisText& label : layout.monthLabels) canvas.TextOut(label.at, label.text);
  for (const AxisText& label : layout.dayLabels) canvas.TextOut(label.at, label.text);
  const gfx::Colour working = layout.colours.Get(style::ColourWorkingDays);
  const gfx::Colour nonWorking = layout.colours.Get(style::ColourNonWorkingDays);
  for (const StripCell& cell : layout.strip) {
    canvas.SetBrushColour(cell.working ? working : nonWorking);
    canvas.FillRect(cell.rect);
  }
  canvas.SetBrushColour(gfx::White);
  if (layout.someLinksHidden) {
    canvas.SetFontColour(WarningText);
    canvas.TextOut({110, 1}, "SOME LINKS MAY BE HIDDEN");
    // Back to black, so that the warning's colour does not carry over into later text.
    canvas.SetFontColour(gfx::Black);
  }
}

// Against the underside of the live bar (of a group's band, just under its points), so
// it reads as that row's: where the work was planned to lie.
void DrawBaselineBar(const TaskBar& bar, gfx::Canvas& canvas) {
  const int top = bar.baseLine + (bar.header ? 2 : 4);
  canvas.SetPen({BaselineBar, 1, gfx::PenStyle::Solid});
  canvas.SetBrushColour(BaselineBar);
  // A finish no later than the start still leaves a mark: with both at column 100 the bar runs
  // from 102 to max(100, 101) + 3 = 104.
  canvas.Rectangle({bar.xBaselineStart + 2, top, std::max(bar.xBaselineFinish, bar.xBaselineStart + 1) + 3, top + 3});
}

// Paints one row from back to front: chain band, baseline, selection outline, then the parts of
// the bar and its label. A header row leaves early with its band and bold label, so nothing after
// that return applies to groups.
void DrawBar(const Layout& layout, const TaskBar& bar, gfx::Canvas& canvas) {
  const int y0 = bar.baseLine;
  if (bar.onChain) {
    // Across the whole row, within its height, so that it reads at any scale.
    canvas.SetBrushColour(ChainBand);
    canvas.FillRect({0, y0 - 11, layout.width, y0 + 5});
  }
  if (bar.baseline) DrawBaselineBar(bar, canvas);
  canvas.SetPen({gfx::Black, 1, gfx::PenStyle::Solid});
  canvas.SetFont(LabelFont());
  if (bar.header) {
    if (bar.summary) {
      // A black band over the group's span with a point down at each end.
      const int left = bar.xEarlyStart + 2;
      const int right = bar.xEarlyFinish + 3;
      canvas.SetBrushColour(gfx::Black);
      canvas.Rectangle({left, y0 - 9, right, y0 - 4});
      canvas.Polygon({{left, y0 - 4}, {left + 5, y0 - 4}, {left, y0 + 1}});
      canvas.Polygon({{right - 5, y0 - 4}, {right, y0 - 4}, {right, y0 + 1}});
    }
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontBold(true);
    canvas.TextOut(bar.labelAt, bar.label);
    canvas.SetFontBold(false);
    return;
  }
  // The outline reaches from the early start to the late finish, a little outside the bar. It
  // comes before the bar so that the bar's own parts stay on top.
  if (bar.selected) {
    canvas.SetPen({SelectedOutline, 2, gfx::PenStyle::Solid});
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.Rectangle({bar.xEarlyStart + 1, y0 - 11, bar.xLateFinish + 4, y0 + 6});
    canvas.SetPen({gfx::Black, 1, gfx::PenStyle::Solid});
  }
  // This must follow the selection block, whose closing SetPen sets the width back to 1.
  if (bar.emphasized) canvas.SetPenWidth(2);
  canvas.SetFontColour(bar.labelColour);
  // Holds for the outlines up to the return to black below, except where interfering float sets
  // its own colour.
  if (bar.fixedDate) canvas.SetPenColour(FixedDateOutline);

  // The part before the work starts is hollow; it is empty when work starts on the early start.
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.Rectangle({bar.xEarlyStart + 2, y0 - 10, bar.xStartFromFinish + 3, y0 + 4});
  canvas.SetBrushColour(layout.colours.Get(style::ColourRemainingBar));
  // Neighbouring parts overlap by one column. With columns 100, 130 and 190 for early start, work
  // start and early finish, the hollow part is 102 to 133 and this one 132 to 193.
  canvas.Rectangle({bar.xStartFromFinish + 2, y0 - 10, bar.xEarlyFinish + 3, y0 + 4});
  if (bar.lateStartBeforeWork) canvas.Rectangle({bar.xLateStart + 2, y0, bar.xStartFromFinish + 3, y0 + 4});

  if (!bar.negativeFloat) {
    canvas.SetBrushColour(layout.colours.Get(style::ColourFloatBar));
    if (layout.showFloat) {
      canvas.Rectangle({bar.xEarlyFinish + 2, y0 - 10, bar.xLateFinish + 2, y0 + 4});
      if (bar.interferingFloat) {
        canvas.SetPenColour(layout.colours.Get(style::ColourInterferingFloat));
        // Two thin strips inside the float bar, along its top and bottom, from the free finish to
        // the late finish.
        canvas.Rectangle({bar.xFreeFinish + 3, y0 - 9, bar.xLateFinish, y0 - 7});
        canvas.Rectangle({bar.xFreeFinish + 3, y0 + 1, bar.xLateFinish, y0 + 3});
      }
    }
  } else {
    canvas.SetBrushColour(layout.colours.Get(style::ColourNegativeFloatBar));
    // Negative float lies over the end of the remaining bar: a late finish at 160 and an early
    // finish at 190 give 162 to 192.
    if (layout.showFloat) canvas.Rectangle({bar.xLateFinish + 2, y0 - 10, bar.xEarlyFinish + 2, y0 + 4});
  }

  canvas.SetPenColour(gfx::Black);
  if (bar.completion) {
    canvas.SetBrushColour(layout.colours.Get(style::ColourCompletionBar));
    canvas.Rectangle({bar.xStartFromFinish + 2, y0 - 10, bar.xStartFromFinish + bar.completionWidth + 3, y0 + 4});
    if (bar.zeroDuration) DrawDiamond(canvas, {bar.xEarlyFinish + 2, y0 - 12}, DiamondSize);
  }
  canvas.SetBrushStyle(BrushStyle::Clear);
  // The clear brush leaves a completed event's fill from above visible, while one without progress
  // stays hollow.
  if (bar.zeroDuration) DrawDiamond(canvas, {bar.xEarlyFinish + 2, y0 - 12}, DiamondSize);
  canvas.TextOut(bar.labelAt, bar.label);
  // Undoes the emphasis width, which would otherwise pass to later outlines.
  canvas.SetPenWidth(1);
}

void DrawArrow(const LinkArrow& arrow, gfx::Canvas& canvas) {
  canvas.SetPen({arrow.colour, arrow.width, gfx::PenStyle::Solid});
  gfx::DrawArrow(canvas, {arrow.tail, arrow.tip, {arrow.barbs[0], arrow.barbs[1]}});
}

void DrawLegend(const Layout& layout, gfx::Canvas& canvas) {
  const int y = layout.legendTop;
  canvas.SetPen({gfx::Black, 1, gfx::PenStyle::Solid});
  for (const LegendBox& box : layout.legend) {
    canvas.SetBrushColour(layout.colours.Get(box.colourItem));
    canvas.Rectangle(box.rect);
  }
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.SetFont(LabelFont());
  // The texts follow in a second pass, because the boxes need a coloured brush and the texts a
  // clear one.
  for (const LegendBox& box : layout.legend) canvas.TextOut({box.rect.left + 4, y + 1}, box.text);
  canvas.TextOut({layout.legendDiamondX + 8, y + 1}, layout.zeroDurationText);
  DrawDiamond(canvas, {layout.legendDiamondX, y}, DiamondSize);
}

}  // namespace

void DrawGantt(const Layout& layout, gfx::Canvas& canvas) {
  canvas.SetBrushColour(gfx::White);
  canvas.FillRect({0, 0, layout.width, layout.height - 2});
  for (const TaskBar& bar : layout.bars) DrawBar(layout, bar, canvas);
  // After the whole run of bars, so that an arrow crossing other rows is not covered by them.
  for (const LinkArrow& arrow : layout.arrows) DrawArrow(arrow, canvas);
  if (layout.todayShown) {
    // The reporting date, dashed so that it reads as a line across the bars, not a bar.
    canvas.SetPen({TodayLine, 1, gfx::PenStyle::Dash});
    canvas.Line({layout.xToday, HeaderHeight + 4}, {layout.xToday, layout.legendTop});
    canvas.SetFont(AxisFont());
    // The colour is set after SetFont, since AxisFont carries a colour of its own.
    canvas.SetFontColour(TodayLine);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.TextOut({layout.xToday + 3, HeaderHeight + 5}, "Today");
    canvas.SetFontColour(gfx::Black);
  }
  DrawAxis(layout, canvas);
  DrawLegend(layout, canvas);
}

}  // namespace gantt
