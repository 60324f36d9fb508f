#pragma once
#include <QRect>

class QPainter;

namespace app::ui {
class PlanSession;
class StringGrid;
}  // namespace app::ui

namespace editing::ui {

// A task grid cell's painting: the core decides colours and marks, this paints them.
bool PaintTaskGridCell(QPainter& painter, app::ui::PlanSession& session, const app::ui::StringGrid& grid, int col,
                       int row, const QRect& rect);

}  // namespace editing::ui
