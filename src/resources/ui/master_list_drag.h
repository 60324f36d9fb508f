#pragma once
#include <QObject>

class QTableWidget;
class QWidget;
class QTimer;

namespace resources::ui {

// Moving a master list row by drag and drop: a press on a name picks the row up,
// the list scrolls while the pointer is held past its top or bottom edge, and a
// release over another row asks for the move. A release off the rows moves nothing.
class MasterListDrag : public QObject {
  Q_OBJECT
 public:
  explicit MasterListDrag(QTableWidget& list);

  // The row picked up (1-based), 0 while no drag is on.
  int from() const { return from_; }
  // One step of the scroll toward the pointer; the drag's timer calls it.
  void scrollStep();

 signals:
  void pickedUp(int row);
  void dropped(int from, int to);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void end();

  QTableWidget& list_;
  QWidget* viewport_;
  QTimer* scroll_ = nullptr;
  int from_ = 0;
  int pointerY_ = 0;
};

}  // namespace resources::ui
