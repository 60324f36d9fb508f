#pragma once
#include <QRect>

class QPainter;

namespace app::ui {
class PlanSession;
class StringGrid;

// A task grid cell's painting: the core decides colours and marks, this paints them.
bool PaintTaskGridCell(QPainter& painter, PlanSession& session, const StringGrid& grid, int col, int row,
                       const QRect& rect);

}  // namespace app::ui
