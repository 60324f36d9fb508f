/*
 * Finds a place for a box beside a rectangle it must not cover, and measures how much of a grid
 * its columns fill. PlaceClearOf() cuts the strip on each side of the rectangle, tests whether the
 * box fits and positions it there.
 */
#include "shell/ui/clear_placement.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

namespace shell::ui {
namespace {

enum class Side { Right, Left, Below, Above };

QRect Strip(Side side, const QRect& area, const QRect& avoid) {
  switch (side) {
    // QRect's right() and bottom() are the last pixels inside, hence the steps of 1. With an area
    // of x 0 to 99 and avoid at 30 to 59, the right strip is 60 to 99, 40 wide.
    case Side::Right: return QRect(QPoint(avoid.right() + 1, area.top()), area.bottomRight()) & area;
    case Side::Left: return QRect(area.topLeft(), QPoint(avoid.left() - 1, area.bottom())) & area;
    case Side::Below: return QRect(QPoint(area.left(), avoid.bottom() + 1), area.bottomRight()) & area;
    case Side::Above: return QRect(area.topLeft(), QPoint(area.right(), avoid.top() - 1)) & area;
  }
  return {};
}

// The box in `strip` as close to `avoid` as it goes.
QRect Beside(Side side, const QRect& strip, const QRect& avoid, QSize size) {
  // The box lines up with the top of avoid unless it would run past the strip. With a strip of 0
  // to 99, a height of 40 and avoid at 80, the top becomes 60. The size must fit the strip, or the
  // clamp bounds would cross; callers check this with Holds().
  const int top = std::clamp(avoid.top(), strip.top(), strip.bottom() - size.height() + 1);
  const int left = std::clamp(avoid.left(), strip.left(), strip.right() - size.width() + 1);
  switch (side) {
    case Side::Right: return QRect(QPoint(strip.left(), top), size);
    case Side::Left: return QRect(QPoint(strip.right() - size.width() + 1, top), size);
    case Side::Below: return QRect(QPoint(left, strip.top()), size);
    case Side::Above: return QRect(QPoint(left, strip.bottom() - size.height() + 1), size);
  }
  return {};
}

bool Holds(const QRect& strip, QSize size) { return strip.width() >= size.width() && strip.height() >= size.height(); }

}  // namespace

QRect PlaceClearOf(QSize size, QSize minimum, const QRect& area, const QRect& avoid) {
  constexpr Side sides[] = {Side::Right, Side::Left, Side::Below, Side::Above};
  for (Side side : sides) {
    const QRect strip = Strip(side, area, avoid);
    if (Holds(strip, size)) return Beside(side, strip, avoid, size);
  }
  // Reached only when no side takes the full size, so a whole box above wins over a cut one on the
  // right. A 50 by 40 box in a 40 by 100 strip becomes 40 by 40.
  for (Side side : sides) {
    const QRect strip = Strip(side, area, avoid);
    if (Holds(strip, minimum)) return Beside(side, strip, avoid, size.boundedTo(strip.size()));
  }
  return {};
}

QRect GridColumnsArea(const QTableView& grid) {
  const QWidget& view = *grid.viewport();
  // The columns' total width less what is scrolled off to the left. A length of 500 at offset 120
  // leaves 380, which the clamp below cuts to 300 in a viewport that wide.
  const int shown = grid.horizontalHeader()->length() - grid.horizontalHeader()->offset();
  const int right = view.mapTo(&grid, QPoint(std::clamp(shown, 0, view.width()), 0)).x() + grid.frameWidth();
  return QRect(grid.mapToGlobal(QPoint(0, 0)), QSize(std::min(right, grid.width()), grid.height()));
}

}  // namespace shell::ui
