#pragma once
#include <QFrame>

class QLabel;
class QPushButton;

namespace app::ui {
class PlanSession;
}

namespace resources::ui {
class ResourceScheduleModel;
class ScheduleGridView;

// The resource schedule enlarged over the window's client area. It opens at the
// resource and day the resource panels have chosen, and a press on a cell or closing
// it makes its cell their choice.
class ResourceScheduleBigPanel : public QFrame {
  Q_OBJECT
 public:
  ResourceScheduleBigPanel(app::ui::PlanSession& session, ResourceScheduleModel& model, QWidget* window);

  void open();
  // The model was refilled: the current cell is put back.
  void showChosenCell();

  ScheduleGridView* grid() const { return grid_; }
  QPushButton* closeButton() const { return close_; }

 private:
  void close();

  app::ui::PlanSession& session_;
  ScheduleGridView* grid_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace resources::ui
