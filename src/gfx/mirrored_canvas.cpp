/*
 * Flips coordinates and passes each drawing on to the target canvas. The setters inherited from
 * Canvas are not virtual and change only this object, so Target() copies pen, brush and font
 * across before each shape or text. Clipping needs none of them and goes straight to the target.
 */
#include "gfx/mirrored_canvas.h"

namespace gfx {

Canvas& MirroredCanvas::Target() {
  target_.SetPen(GetPen());
  target_.SetBrush(GetBrush());
  target_.SetFont(GetFont());
  return target_;
}

std::vector<Point> MirroredCanvas::Mirror(const std::vector<Point>& points) const {
  std::vector<Point> mirrored;
  mirrored.reserve(points.size());
  for (const Point& p : points) mirrored.push_back({MirrorX(p.x), p.y});
  return mirrored;
}

void MirroredCanvas::Rectangle(const Rect& rect) { Target().Rectangle(Mirror(rect)); }
void MirroredCanvas::FillRect(const Rect& rect) { Target().FillRect(Mirror(rect)); }
void MirroredCanvas::Polyline(const std::vector<Point>& points) { Target().Polyline(Mirror(points)); }
void MirroredCanvas::Polygon(const std::vector<Point>& points) { Target().Polygon(Mirror(points)); }
void MirroredCanvas::Ellipse(const Rect& bounds) { Target().Ellipse(Mirror(bounds)); }
void MirroredCanvas::SetClip(const Rect& rect) { target_.SetClip(Mirror(rect)); }

void MirroredCanvas::TextOut(Point at, std::string_view text) {
  // Text 30 wide at x = 10 on a width of 200 starts at 160.
  const int width = target_.TextWidth(GetFont(), text);
  Target().TextOut({width_ - at.x - width, at.y}, text);
}

}  // namespace gfx
