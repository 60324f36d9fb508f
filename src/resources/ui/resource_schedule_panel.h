#pragma once
#include <QWidget>
#include <vector>

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;

namespace app::ui {
class PlanSession;
}

namespace resources::ui {
class CostCalendarModel;
class ResourceScheduleBigPanel;
class ResourceScheduleModel;
class ScheduleGridView;

// The daily use of every resource, the cost of each day and the users of the chosen
// resource, with the clipboard copies and the enlarged schedule. It follows the plan
// and the chosen resource through the session.
class ResourceSchedulePanel : public QWidget {
  Q_OBJECT
 public:
  ResourceSchedulePanel(app::ui::PlanSession& session, QWidget* parent);

  // Re-reads the figures of the last calculation; the chosen cell stays current.
  void refill();
  // Scrolls the schedule to its current cell.
  void showCurrentCell();

  ScheduleGridView* scheduleGrid() const { return schedule_; }
  QTableView* costGrid() const { return costs_; }
  QListWidget* usersList() const { return users_; }
  QButtonGroup* usersMode() const { return usersMode_; }
  QLabel* usedOnLabel() const { return usedOn_; }
  QPushButton* enlargeButton() const { return enlarge_; }
  ResourceScheduleBigPanel& bigPanel() const { return *big_; }
  ResourceScheduleModel& scheduleModel() const { return *scheduleModel_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void cellPressed(const QModelIndex& index);
  // "is used on" names the day of the schedule's current row.
  void showUsedOn();
  void offerDayFlip(int row);
  void userChosen(int line, bool focusTaskGrid);
  void followChoice();
  void fillUsers();
  // "on any date by:" names the chosen resource.
  void captionUsersMode();
  void queueRefill();

  app::ui::PlanSession& session_;
  ScheduleGridView* schedule_ = nullptr;
  QTableView* costs_ = nullptr;
  QPushButton* copyUse_ = nullptr;
  QPushButton* copyCosts_ = nullptr;
  QPushButton* enlarge_ = nullptr;
  QListWidget* users_ = nullptr;
  QLabel* usedOn_ = nullptr;
  QButtonGroup* usersMode_ = nullptr;
  ResourceScheduleModel* scheduleModel_ = nullptr;
  CostCalendarModel* costModel_ = nullptr;
  ResourceScheduleBigPanel* big_ = nullptr;
  std::vector<int> userTasks_;
  bool refillQueued_ = false;
};

}  // namespace resources::ui
