#pragma once
#include <QRect>
#include <QSize>

class QTableView;

namespace shell::ui {

// Where a box of `size` goes inside `area` without covering `avoid`: beside it on the
// right, on the left, below or above it, the first of these that holds the box whole,
// next to `avoid`. When none does, the first that holds `minimum`, the box cut to fit
// it; an empty rect when none holds even that.
QRect PlaceClearOf(QSize size, QSize minimum, const QRect& area, const QRect& avoid);

// The part of `grid` its columns cover, from its top to its bottom, in global coordinates.
QRect GridColumnsArea(const QTableView& grid);

}  // namespace shell::ui
