/*
 * Paints a finished layout without deciding any place or colour of a box or arrow itself. Later
 * items cover earlier ones: background and empty slots, then the legend, the task boxes and last
 * the arrows. The font is set once before the first box, because DrawBox measures its centre cells
 * with whatever font the canvas holds.
 */
#include "pert/network_drawing.h"

namespace pert {

using gfx::BrushStyle;

void DrawBox(gfx::Canvas& canvas, const NetworkBox& box, int b) {
  const BoxTexts& texts = box.texts;
  const int x = box.at.x;
  const int y = box.at.y;
  const int h = x + 6 * b;
  // The centre cells follow their texts, so the same box can have a different split above and
  // below.
  const int m = canvas.TextWidth(texts.duration) + 3;
  const int o = canvas.TextWidth(texts.totalFloat) + 3;
  canvas.SetPen(box.pen);
  canvas.SetBrushColour(box.fill);
  canvas.SetFontColour(box.textColour);
  canvas.Rectangle({x, y, h, y + b + 2});
  canvas.Rectangle({h - 1, y, x + 12 * b, y + b + 2});
  // Drawn after both halves to cover the seam at h. A duration text 21 pixels wide makes m 24, and
  // the cell runs from h - 14 to h + 12.
  canvas.Rectangle({h - m / 2 - 2, y, h + m / 2, y + b + 2});
  canvas.Rectangle({x, y + b + 1, x + 12 * b, y + 4 * b + 2});
  canvas.Rectangle({x, y + 4 * b, h - o / 2, y + 5 * b + 2});
  canvas.Rectangle({h - o / 2 - 2, y + 4 * b, h + o / 2, y + 5 * b + 2});
  canvas.Rectangle({h + o / 2 - 1, y + 4 * b, x + 12 * b, y + 5 * b + 2});
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.TextOut({x + 2, y + 1}, texts.earlyStart);
  canvas.TextOut({h + m / 2 + 3, y + 1}, texts.earlyFinish);
  canvas.TextOut({h - m / 2, y + 1}, texts.duration);
  canvas.TextOut({x + 2, y + b + 2}, texts.name[0]);
  if (!texts.name[1].empty()) canvas.TextOut({x + 2, y + 2 * b + 1}, texts.name[1]);
  if (!texts.name[2].empty()) canvas.TextOut({x + 2, y + 3 * b}, texts.name[2]);
  canvas.TextOut({x + 2, y + 4 * b + 1}, texts.lateStart);
  canvas.TextOut({h - o / 2, y + 4 * b + 1}, texts.totalFloat);
  canvas.TextOut({h + o / 2 + 3, y + 4 * b + 1}, texts.lateFinish);
}

namespace {

// The legs, the barbs and the tail's circle; within `area` only when it is not empty.
void DrawRoutedArrow(gfx::Canvas& canvas, const NetworkArrow& arrow, const gfx::Rect& area) {
  const std::vector<gfx::Point> shaft = arrow.Shaft();
  const gfx::Point tip = arrow.arrow.tip;
  // An empty area means no cutting; LayoutNetwork leaves the band empty for the screen.
  if (area.Width() <= 0) {
    canvas.Polyline(shaft);
    canvas.Line(tip, arrow.arrow.barbs[0]);
    canvas.Line(tip, arrow.arrow.barbs[1]);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.Ellipse(arrow.TailCircle());
    return;
  }
  for (size_t k = 1; k < shaft.size(); ++k) {
    if (const auto part = gfx::CutSegment(shaft[k - 1], shaft[k], area)) canvas.Line(part->first, part->second);
  }
  for (const gfx::Point barb : arrow.arrow.barbs) {
    if (const auto part = gfx::CutSegment(tip, barb, area)) canvas.Line(part->first, part->second);
  }
  canvas.SetBrushStyle(BrushStyle::Clear);
  // The circle is not cut like the legs: it is drawn whole as soon as its square overlaps the
  // area.
  if (arrow.CircleReaches(area)) canvas.Ellipse(arrow.TailCircle());
}

}  // namespace

void DrawNetwork(const NetworkLayout& layout, gfx::Canvas& canvas) {
  const gfx::Pen black{gfx::Black, 1, gfx::PenStyle::Solid};
  canvas.SetPen(black);
  canvas.SetBrushColour(gfx::White);
  if (layout.output == Output::Screen) {
    canvas.FillRect({0, 0, layout.width, layout.height - 1});
    canvas.SetPenColour(SlotOutline);
    for (const gfx::Rect& slot : layout.cellSlots) canvas.Rectangle(slot);
  } else if (layout.output == Output::Picture) {
    canvas.FillRect({0, 0, layout.width, layout.height});
  }
  canvas.SetFont(layout.font);
  DrawBox(canvas, layout.legend, layout.unit);
  for (const NetworkBox& box : layout.boxes) DrawBox(canvas, box, layout.unit);
  for (const NetworkArrow& arrow : layout.arrows) {
    canvas.SetPen(arrow.pen);
    DrawRoutedArrow(canvas, arrow, layout.arrowBand);
  }
  // Boxes and arrows leave their own colours behind, so pen and font colour return to black. The
  // font and brush stay as last set.
  canvas.SetPen(black);
  canvas.SetFontColour(gfx::Black);
}

}  // namespace pert
