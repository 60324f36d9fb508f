#pragma once
#include <QFrame>

class QTableWidget;

namespace app::ui {
class PlanSession;
}

namespace schedule::ui {

// The chain of task spread changes that can still be taken back, newest first.
class UndoChainPanel : public QFrame {
  Q_OBJECT
 public:
  UndoChainPanel(app::ui::PlanSession& session, QWidget* parent);

  void open();
  QTableWidget* grid() const { return grid_; }

 signals:
  void closed();

 private:
  void fill();
  // The newest entry of the current task becomes the grid's current line.
  void selectEntryOfCurrentTask();

  app::ui::PlanSession& session_;
  QTableWidget* grid_ = nullptr;
  bool fillQueued_ = false;
};

}  // namespace schedule::ui
