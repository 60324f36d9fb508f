#pragma once
#include <array>
#include <optional>
#include <utility>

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

// The part of the segment inside `area` (right and bottom exclusive), or nothing.
std::optional<std::pair<Point, Point>> CutSegment(Point from, Point to, const Rect& area);

// Whether any part of the arrow, its circle included, lies inside `area`.
bool ArrowCrosses(const Arrow& arrow, const Rect& area);

// The parts of the arrow inside `area`, as DrawArrow draws them: the shaft and barbs cut
// at its edges, the circle when it reaches in. A page drawn this way holds only what
// crosses it, however far the arrow's ends lie.
void DrawArrowWithin(Canvas& canvas, const Arrow& arrow, const Rect& area);

}  // namespace gfx
