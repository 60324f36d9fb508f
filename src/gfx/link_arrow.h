#pragma once
#include <array>

#include "gfx/canvas.h"

namespace gfx {

// The arrow both charts draw for a precedence link: a shaft from the tail (with its
// circle) to the tip (with its two barbs).
struct Arrow {
  Point tail;
  Point tip;
  std::array<Point, 2> barbs;
};

// Two 10-pixel barbs at the tip, half a radian either side of the shaft, pointing back
// toward the tail.
Arrow ArrowBetween(Point tail, Point tip);

// The shaft and barbs with the current pen, and a 3-pixel circle round the tail; the
// brush is left clear.
void DrawArrow(Canvas& canvas, const Arrow& arrow);

}  // namespace gfx
