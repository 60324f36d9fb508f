#pragma once
#include <QRect>

class QPainter;
class TQuorvelF1;

namespace app::ui {
class StringGrid;

// TaskGridDrawCell's painting: the core decides colours and marks, this paints them.
bool PaintTaskGridCell(QPainter& painter, TQuorvelF1& main, const StringGrid& grid, int col, int row,
                       const QRect& rect);

}  // namespace app::ui
