/*
 * Paints a finished Layout onto a canvas and works out no dates of its own; the columns come ready
 * in each TaskBar and LinkArrow, and only small pixel offsets are added here. DrawGantt runs the
 * steps from back to front, so arrows lie over the bars and the legend over both. The canvas keeps
 * its pen, brush and font between calls, so each helper sets what it needs before drawing.
 */
#include "gantt/chart_drawing.h"

#include "gfx/link_arrow.h"

namespace gantt {

using gfx::BrushStyle;
using gfx::Rect;

// Halves are whole pixels: size 17 puts the side points 8 pixels left and right of the top point
// and 8 below it, and the bottom point 17 below.
void DrawDiamond(gfx::Canvas& canvas, gfx::Point top, int size) {
  const int x = top.x;
  const int y = top.y;
  canvas.Polygon({{x, y}, {x - size / 2, y + size / 2}, {x, y + size}, {x + size / 2, y + size / 2}});
  canvas.Line({x, y}, {x, y + size});
}

namespace {

void DrawAxis(const Layout& layout, gfx::Canvas& canvas) {
  canvas.SetFont(AxisFont());
  canvas.SetBrushColour(gfx::White);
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
    canvas.SetFontColour(gfx::Black);
  }
}

// Later shapes cover earlier ones, so the order matters: selection frame, hollow lead-in,
// remaining work, float, completion, diamond, and the label on top.
void DrawBar(const Layout& layout, const TaskBar& bar, gfx::Canvas& canvas) {
  const int y0 = bar.baseLine;
  canvas.SetPen({gfx::Black, 1, gfx::PenStyle::Solid});
  canvas.SetFont(LabelFont());
  // A header row is only a bold caption. Its layout fills no column but the early start, so it
  // must return before the bar shapes below use the others.
  if (bar.header) {
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontBold(true);
    canvas.TextOut({bar.xEarlyStart + 4, y0 - 10}, bar.label);
    canvas.SetFontBold(false);
    return;
  }
  if (bar.selected) {
    canvas.SetPen({SelectedOutline, 2, gfx::PenStyle::Solid});
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.Rectangle({bar.xEarlyStart + 1, y0 - 11, bar.xLateFinish + 4, y0 + 6});
    canvas.SetPen({gfx::Black, 1, gfx::PenStyle::Solid});
  }
  // The wider pen stays in force for all shapes of this row until the width is put back at the
  // end.
  if (bar.emphasized) canvas.SetPenWidth(2);
  canvas.SetFontColour(bar.labelColour);
  if (bar.fixedDate) canvas.SetPenColour(FixedDateOutline);

  // The part before the work starts is hollow; it is empty when work starts on the early start.
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.Rectangle({bar.xEarlyStart + 2, y0 - 10, bar.xStartFromFinish + 3, y0 + 4});
  canvas.SetBrushColour(layout.colours.Get(style::ColourRemainingBar));
  canvas.Rectangle({bar.xStartFromFinish + 2, y0 - 10, bar.xEarlyFinish + 3, y0 + 4});
  // Covers only the bottom 4 pixels of the 14-pixel bar, so the hollow lead-in stays visible above
  // it.
  if (bar.lateStartBeforeWork) canvas.Rectangle({bar.xLateStart + 2, y0, bar.xStartFromFinish + 3, y0 + 4});

  // With negative float the late finish lies left of the early finish, so the bar's ends swap and
  // it covers the tail of the remaining work.
  if (!bar.negativeFloat) {
    canvas.SetBrushColour(layout.colours.Get(style::ColourFloatBar));
    if (layout.showFloat) {
      canvas.Rectangle({bar.xEarlyFinish + 2, y0 - 10, bar.xLateFinish + 2, y0 + 4});
      if (bar.interferingFloat) {
        canvas.SetPenColour(layout.colours.Get(style::ColourInterferingFloat));
        // Two strips, each 2 pixels high, run along the top and bottom inside the float bar, from
        // the free finish to the late finish.
        canvas.Rectangle({bar.xFreeFinish + 3, y0 - 9, bar.xLateFinish, y0 - 7});
        canvas.Rectangle({bar.xFreeFinish + 3, y0 + 1, bar.xLateFinish, y0 + 3});
      }
    }
  } else {
    canvas.SetBrushColour(layout.colours.Get(style::ColourNegativeFloatBar));
    if (layout.showFloat) canvas.Rectangle({bar.xLateFinish + 2, y0 - 10, bar.xEarlyFinish + 2, y0 + 4});
  }

  // Drops the fixed-date or interfering-float pen colour, so completion and diamond are outlined
  // in black.
  canvas.SetPenColour(gfx::Black);
  if (bar.completion) {
    canvas.SetBrushColour(layout.colours.Get(style::ColourCompletionBar));
    canvas.Rectangle({bar.xStartFromFinish + 2, y0 - 10, bar.xStartFromFinish + bar.completionWidth + 3, y0 + 4});
    // This diamond is filled with the completion colour; the one drawn below with a clear brush
    // leaves that fill and repeats the outline.
    if (bar.zeroDuration) DrawDiamond(canvas, {bar.xEarlyFinish + 2, y0 - 12}, DiamondSize);
  }
  canvas.SetBrushStyle(BrushStyle::Clear);
  if (bar.zeroDuration) DrawDiamond(canvas, {bar.xEarlyFinish + 2, y0 - 12}, DiamondSize);
  canvas.TextOut({bar.xEarlyStart + 4, y0 - 10}, bar.label);
  canvas.SetPenWidth(1);
}

void DrawArrow(const LinkArrow& arrow, gfx::Canvas& canvas) {
  canvas.SetPen({arrow.colour, arrow.width, gfx::PenStyle::Solid});
  gfx::DrawArrow(canvas, {arrow.tail, arrow.tip, {arrow.barbs[0], arrow.barbs[1]}});
}

void DrawLegend(const Layout& layout, gfx::Canvas& canvas) {
  const int y = layout.legendTop;
  canvas.SetPen({gfx::Black, 1, gfx::PenStyle::Solid});
  struct Box {
    int item;
    int left;
    int right;
  };
  const Box boxes[] = {{style::ColourCompletionBar, 0, 43},
                       {style::ColourRemainingBar, 43, 138},
                       {style::ColourFloatBar, 138, 164},
                       {style::ColourNegativeFloatBar, 164, 240}};
  // The two float boxes come last in the table, so leaving float out just shortens the loop and
  // the caption.
  const int shown = layout.showFloat ? 4 : 2;
  for (int k = 0; k < shown; ++k) {
    canvas.SetBrushColour(layout.colours.Get(boxes[k].item));
    canvas.Rectangle({boxes[k].left, y, boxes[k].right, y + 16});
  }
  canvas.SetBrushStyle(BrushStyle::Clear);
  // Setting the font again also replaces the label colour left by the last row.
  canvas.SetFont(LabelFont());
  canvas.TextOut({4, y + 1},
                 layout.showFloat ? "% Done Remaining Duration Float Negative Float" : "% Done Remaining Duration");
  canvas.TextOut({260, y + 1}, "Zero duration event");
  // Centred on 252, the diamond spans 244 to 260, between the last box, which ends at 240, and its
  // caption.
  DrawDiamond(canvas, {252, y}, DiamondSize);
}

}  // namespace

void DrawGantt(const Layout& layout, gfx::Canvas& canvas) {
  canvas.SetBrushColour(gfx::White);
  canvas.FillRect({0, 0, layout.width, layout.height - 2});
  DrawAxis(layout, canvas);
  for (const TaskBar& bar : layout.bars) DrawBar(layout, bar, canvas);
  for (const LinkArrow& arrow : layout.arrows) DrawArrow(arrow, canvas);
  DrawLegend(layout, canvas);
}

}  // namespace gantt
