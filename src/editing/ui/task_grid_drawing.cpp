/*
 * Paints one cell of the task grid in two stages. It first gathers the palette, sizes and session
 * choices into a context, from which the core works out a style without touching Qt. It then
 * paints that style from back to front: background, grid lines, progress bar, text, frame, note
 * symbol and undo mark, so a later layer covers an earlier one.
 */
#include "editing/ui/task_grid_drawing.h"

#include <QPainter>

#include "app/ui/plan_session.h"
#include "app/ui/qt_colour.h"
#include "app/ui/string_grid.h"
#include "editing/task_cell_style.h"

namespace editing::ui {
bool PaintTaskGridCell(QPainter& painter, app::ui::PlanSession& session, const app::ui::StringGrid& grid, int col,
                       int row, const QRect& rect) {
  const model::ProjectData& plan = session.plan();
  editing::TaskCellContext context;
  context.currentRow = session.currentTask();
  context.gridColour = app::ui::FromQColor(grid.palette().base().color());
  context.fixedColour = app::ui::FromQColor(grid.palette().button().color());
  context.calendarFloat = session.choices().floatCalendarDays;
  context.cellWidth = rect.width();
  context.defaultRowHeight = grid.defaultRowHeight();
  const editing::TaskCellStyle style =
      editing::TaskGridCellStyle(plan, session.session().relations, session.display().colours(), col, row,
                                 grid.cell(col, row).toStdString(), context);

  // Pen, brush and font change below; the restore at the end keeps them from reaching the next
  // cell painted.
  painter.save();
  painter.fillRect(rect, app::ui::ToQColor(style.background));
  painter.setPen(grid.palette().mid().color());
  // Only the right and bottom edges are drawn; the neighbouring cells supply the other two.
  painter.drawLine(rect.topRight(), rect.bottomRight());
  painter.drawLine(rect.bottomLeft(), rect.bottomRight());
  if (style.progressWidth > 0)
    painter.fillRect(QRect(rect.left(), rect.top(), style.progressWidth, style.progressHeight),
                     app::ui::ToQColor(editing::ProgressBarColour));
  QFont font = grid.font();
  font.setBold(style.bold);
  painter.setFont(font);
  painter.setPen(app::ui::ToQColor(style.textColour));
  // Two pixels in from the left and one from the top, with the size cut to match: a cell of 80 by
  // 20 gives a text area of 78 by 19 that ends at the same edges.
  const QRect textRect(rect.left() + 2, rect.top() + 1, rect.width() - 2, rect.height() - 1);
  app::ui::DrawCellText(painter, textRect, Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(style.text));
  if (style.frame) {
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's size each way, so it is
    // shrunk by one to stay inside the cell.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
  }
  if (style.noteSymbol) {
    // A folded note: a small page with two text lines.
    const QColor green = app::ui::ToQColor(editing::NoteSymbolColour);
    const int x = rect.right() - editing::NoteSymbolRightOffset;
    const int y = rect.top() + 3;
    painter.setPen(green);
    painter.setBrush(Qt::NoBrush);
    // In a cell 20 pixels high the page covers pixels 3 to 16, which leaves three free above and
    // below.
    painter.drawRect(x, y, 7, rect.height() - 7);
    painter.drawLine(x + 2, y + 3, x + 5, y + 3);
    painter.drawLine(x + 2, y + 6, x + 5, y + 6);
  }
  if (style.undoMark) {
    // Set again because the frame or the note symbol may have changed the pen since the text.
    painter.setPen(app::ui::ToQColor(style.textColour));
    painter.drawText(QRect(rect.right() - editing::UndoMarkRightOffset, rect.top() + 1, editing::UndoMarkRightOffset,
                           rect.height() - 1),
                     Qt::AlignLeft | Qt::AlignVCenter, editing::UndoMarkText);
  }
  painter.restore();
  return true;
}

}  // namespace editing::ui
