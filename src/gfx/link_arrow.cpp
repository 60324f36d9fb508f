/*
 * Computes link arrows as plain points and draws them whole or cut to an area. ArrowBetween
 * settles the barbs once, and the other functions work from the finished Arrow. CutSegment carries
 * the clipped path: ArrowCrosses and DrawArrowWithin both apply it to the shaft and the barbs and
 * share one overlap test for the circle, so they agree on what reaches an area.
 */
#include "gfx/link_arrow.h"

#include <algorithm>
#include <cmath>

namespace gfx {

Arrow ArrowBetween(Point tail, Point tip) {
  Arrow arrow{tail, tip, {}};
  float angle;
  // A vertical shaft would divide by zero, so its angle is given outright; two equal points also
  // end up here.
  if (tail.x == tip.x) {
    angle = tail.y < tip.y ? 1.5707964f : 4.712389f;
  } else {
    angle = std::atan(static_cast<float>(tail.y - tip.y) / static_cast<float>(tail.x - tip.x));
  }
  // atan covers only half a turn, so the sign turns the barbs back to the tail's side. From (0, 0)
  // to (100, 0) the angle is 0 and the factor -10, which puts the barbs at (91, -4) and (91, 4).
  const float toward = tip.x < tail.x ? 10.0f : -10.0f;
  const float sides[2] = {angle + 0.5f, angle - 0.5f};
  for (int k = 0; k < 2; ++k) {
    arrow.barbs[k] = {static_cast<int>(tip.x + toward * std::cos(sides[k])),
                      static_cast<int>(tip.y + toward * std::sin(sides[k]))};
  }
  return arrow;
}

void DrawArrow(Canvas& canvas, const Arrow& arrow) {
  canvas.Line(arrow.tip, arrow.tail);
  canvas.Line(arrow.tip, arrow.barbs[0]);
  canvas.Line(arrow.tip, arrow.barbs[1]);
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.Ellipse({arrow.tail.x - 3, arrow.tail.y - 3, arrow.tail.x + 3, arrow.tail.y + 3});
}

std::optional<std::pair<Point, Point>> CutSegment(Point from, Point to, const Rect& area) {
  // The clamp in `at` also relies on this, as its lower bound must not exceed its upper.
  if (area.right <= area.left || area.bottom <= area.top) return std::nullopt;
  // Liang and Barsky: the segment's parameter range inside each pair of edges.
  const double x0 = from.x, y0 = from.y;
  const double dx = static_cast<double>(to.x) - from.x, dy = static_cast<double>(to.y) - from.y;
  const double left = area.left, right = area.right - 1, top = area.top, bottom = area.bottom - 1;
  double enter = 0.0, leave = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
  for (int k = 0; k < 4; ++k) {
    // Parallel to this edge: the segment lies wholly beyond it or is not limited by it.
    if (p[k] == 0.0) {
      if (q[k] < 0.0) return std::nullopt;
      continue;
    }
    // From (0, 5) to (20, 5) in the area (5, 0, 10, 10), the left edge gives enter = 0.25 and the
    // right edge, at 9, leave = 0.45: the part from (5, 5) to (9, 5).
    const double t = q[k] / p[k];
    if (p[k] < 0.0) enter = std::max(enter, t);
    else leave = std::min(leave, t);
    if (enter > leave) return std::nullopt;
  }
  const auto at = [&](double t) {
    const int x = static_cast<int>(std::lround(x0 + t * dx));
    const int y = static_cast<int>(std::lround(y0 + t * dy));
    return Point{std::clamp(x, area.left, area.right - 1), std::clamp(y, area.top, area.bottom - 1)};
  };
  // An end that was not cut is returned as given.
  return std::pair{enter == 0.0 ? from : at(enter), leave == 1.0 ? to : at(leave)};
}

namespace {

// The same bounds as in DrawArrow; the two must change together.
Rect CircleOf(const Arrow& arrow) {
  return {arrow.tail.x - 3, arrow.tail.y - 3, arrow.tail.x + 3, arrow.tail.y + 3};
}

bool Overlaps(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

bool ArrowCrosses(const Arrow& arrow, const Rect& area) {
  return CutSegment(arrow.tip, arrow.tail, area) || CutSegment(arrow.tip, arrow.barbs[0], area) ||
         CutSegment(arrow.tip, arrow.barbs[1], area) || Overlaps(CircleOf(arrow), area);
}

void DrawArrowWithin(Canvas& canvas, const Arrow& arrow, const Rect& area) {
  for (const Point end : {arrow.tail, arrow.barbs[0], arrow.barbs[1]}) {
    if (const auto part = CutSegment(arrow.tip, end, area)) canvas.Line(part->first, part->second);
  }
  canvas.SetBrushStyle(BrushStyle::Clear);
  // Drawn whole, so part of the circle may fall outside `area`.
  if (Overlaps(CircleOf(arrow), area)) canvas.Ellipse(CircleOf(arrow));
}

}  // namespace gfx
