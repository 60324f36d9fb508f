/*
 * Computes the barb points of a link arrow from its two ends, and draws the arrow on a canvas.
 */
#include "gfx/link_arrow.h"

#include <cmath>

namespace gfx {

Arrow ArrowBetween(Point tail, Point tip) {
  Arrow arrow{tail, tip, {}};
  float angle;
  if (tail.x == tip.x) {
    angle = tail.y < tip.y ? 1.5707964f : 4.712389f;
  } else {
    angle = std::atan(static_cast<float>(tail.y - tip.y) / static_cast<float>(tail.x - tip.x));
  }
  // atan cannot tell left from right, so the sign turns the barbs back to the tail. Tail (0, 0)
  // and tip (20, 0) give angle 0 and barbs (11, -4) and (11, 4), truncated toward zero.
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

}  // namespace gfx
