#pragma once
#include <QTableView>

namespace resources::ui {
class ResourceScheduleModel;

// A view of the resource schedule: use cells on white with over-limit use in red, the
// resource titles on the "Resource Panels" colour, the dates with a strip of their
// working-day colour, "Date" in the corner, and the current cell outlined in black.
class ScheduleGridView : public QTableView {
  Q_OBJECT
 public:
  // `outlineInset` pulls the current cell's outline in from the cell's edges.
  ScheduleGridView(ResourceScheduleModel& model, int columnWidth, int outlineInset, QWidget* parent);

  ResourceScheduleModel& scheduleModel() const { return model_; }
  // Makes the cell of `row` and `column` current and scrolls it into view; an index
  // outside the grid is brought inside it. Nothing happens in an empty grid.
  void showCell(int row, int column);

 signals:
  // The left button went down on a cell, which is now current.
  void cellPressed(const QModelIndex& index);
  // The right button went down on the day of `row`, in a cell or on its date.
  void dayRightPressed(int row);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void paintCorner(QWidget& corner) const;

  ResourceScheduleModel& model_;
  QWidget* corner_ = nullptr;  // the button where the headers meet
};

}  // namespace resources::ui
