#pragma once
#include <QPoint>
#include <QRect>
#include <QString>

class QKeyEvent;
class QPainter;
class QPushButton;
class QLabel;
class QWidget;
class TQuorvelF1;

namespace app::ui {
class StringGrid;

// The task grid: its refresh, row selection, in-place editing, keys, mouse,
// right-click menu captions, tooltips and cell drawing.
class TaskGridPanel {
 public:
  static constexpr int ShortHeight = 116;

  TaskGridPanel(TQuorvelF1& main, QWidget* parent);

  QWidget* widget() const { return box_; }
  StringGrid* grid() const { return grid_; }
  int currentRow() const;
  // Gives the grid the focus and makes (col, row) current; row selection follows a change.
  void makeCurrent(int row, int col = 1);
  bool tall() const;

  // The grid's rows from the task table, without refreshing the panels that follow it.
  void writeRows();
  void UpdateTaskList();
  // Row selection: runs at every click on a cell and every change of the current cell.
  void TaskGridClick();
  void TaskGridSetEditText(int col, int row, const QString& text);
  bool TaskGridKeyDown(QKeyEvent& event);
  void TaskGridMouseDown(Qt::MouseButton button, const QPoint& pos);
  void TaskGridMouseMove(const QPoint& pos);
  void TaskGridExit();
  bool TaskGridDrawCell(QPainter& painter, int col, int row, const QRect& rect, bool selected);
  void PopupMenu1Popup();
  void ToggleTaskGridSizeClick();

 private:
  void setUpGrid();
  void buildHeader(QWidget* parent);
  void showPopup(const QPoint& pos);

  TQuorvelF1& main_;
  QWidget* box_ = nullptr;
  StringGrid* grid_ = nullptr;
  QPushButton* toggleSize_ = nullptr;
  bool inRowSelection_ = false;
};

}  // namespace app::ui
