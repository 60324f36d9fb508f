#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace app::ui {

// The task rows the task grid shows, for the views that show the same rows beside it:
// the task row at the top and the height of a row. The grid publishes both; a view that
// scrolls asks here and the grid follows, so neither knows the other.
class SharedRows : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  int topRow() const { return topRow_; }
  int rowHeight() const { return rowHeight_; }
  // Both emit only on a change, so a follower that sets back what it got stops there.
  void setTopRow(int row);
  void setRowHeight(int height);
  // The widget whose top edge is the top row's top, so that a view in the same window
  // can stand its rows level with the grid's.
  QWidget* rowsArea() const { return rowsArea_; }
  void setRowsArea(QWidget* area) { rowsArea_ = area; }

 signals:
  void topRowChanged(int row);
  void rowHeightChanged(int height);

 private:
  int topRow_ = 1;
  int rowHeight_ = 16;
  QPointer<QWidget> rowsArea_;
};

}  // namespace app::ui
