#pragma once
#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;

namespace app::ui {
class PlanSession;
}

namespace schedule::ui {

// Changes the current task's duration while its resource-days stay: three
// proposals from its floats, a duration of the user's choosing, and taking back
// the last change, which the undo list keeps with the plan.
class TaskSpreadPanel : public QFrame {
  Q_OBJECT
 public:
  TaskSpreadPanel(app::ui::PlanSession& session, QWidget* parent);

  void open();
  // Fills the panel for the current task from the last calculation.
  void prepare();
  // Enables the proposals, the change and the take-back for the plan as it is now.
  void updateButtons();

  QLineEdit* newDuration() const { return newDuration_; }
  QPushButton* changeButton() const { return change_; }
  QPushButton* takeBackButton() const { return takeBack_; }
  QPushButton* frontButton() const { return front_; }
  QPushButton* freeButton() const { return free_; }
  QPushButton* totalButton() const { return total_; }
  QPushButton* closeButton() const { return close_; }

 signals:
  void closed();

 private:
  void apply();
  void propose(int duration);
  void takeBack();
  QString dayText(int day) const;

  app::ui::PlanSession& session_;
  QLabel* taskName_ = nullptr;
  QLabel* oldDuration_ = nullptr;
  QLabel* frontLabel_ = nullptr;
  QLabel* freeLabel_ = nullptr;
  QLabel* totalLabel_ = nullptr;
  QLabel* noTotalFloat_ = nullptr;
  QLabel* noFreeFloat_ = nullptr;
  QLineEdit* newDuration_ = nullptr;
  QPushButton* change_ = nullptr;
  QPushButton* takeBack_ = nullptr;
  QPushButton* front_ = nullptr;
  QPushButton* free_ = nullptr;
  QPushButton* total_ = nullptr;
  QPushButton* close_ = nullptr;
  int frontDuration_ = 0, freeDuration_ = 0, totalDuration_ = 0;
};

}  // namespace schedule::ui
