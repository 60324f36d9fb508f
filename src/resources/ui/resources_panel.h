#pragma once
#include <QFrame>
#include <vector>

class QButtonGroup;
class QListWidget;
class QPushButton;
class QTableView;
class QTableWidget;
class QTableWidgetItem;

namespace app::ui {
class PlanSession;
}

namespace resources::ui {
class MasterListDrag;
class ResourceScheduleModel;
class ResourceSchedulePanel;

// The resource panel: the master list and the resources of the current task beside
// the resource schedule. Every change is an undoable step of the session.
class ResourcesPanel : public QFrame {
  Q_OBJECT
 public:
  explicit ResourcesPanel(app::ui::PlanSession& session, QWidget* parent);

  void open();

  // File > Load and Save Master Resource List.
  void loadList();
  void saveList();

  QTableWidget* masterList() const { return masterList_; }
  MasterListDrag& masterListDrag() const { return *drag_; }
  QTableWidget* assigned() const { return assigned_; }
  QPushButton* addButton() const { return add_; }
  QPushButton* assignButton() const { return assign_; }
  QPushButton* removeButton() const { return remove_; }
  ResourceSchedulePanel& schedulePanel() const { return *schedulePanel_; }
  QTableView* scheduleGrid() const;
  QTableView* costGrid() const;
  QListWidget* usersList() const;
  QButtonGroup* usersMode() const;
  QPushButton* closeButton() const { return close_; }
  ResourceScheduleModel& scheduleModel() const;

  // The master list row selected, 0 when there are no resources.
  int selectedResource() const;

 signals:
  void closed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void addResource();
  void masterCellEdited(QTableWidgetItem* item);
  void deleteSelectedResource();
  void moveResource(int from, int to);
  void assignSelected();
  void amountEdited(QTableWidgetItem* item);
  void removeSelected();
  void chooseResource(int row);
  // The master list follows the resource of the assigned-grid line pressed.
  void assignedLinePressed(int line);
  // The assigned-grid line of `resource` becomes current, when the task has one.
  void showAssignedLineOf(int resource);
  // The schedule or another panel chose a resource: the master list follows.
  void followChoice();

  // Refills the grids from the plan once the event that changed it has returned.
  void queueRefill();
  void refill();
  void fillMasterList();
  void fillAssigned();
  void updateCaptions();
  int selectedAssignment() const;
  // The calculation follows a change of the resources at the next tick.
  void requestRecalculation();

  app::ui::PlanSession& session_;
  QTableWidget* masterList_ = nullptr;
  QTableWidget* assigned_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* assign_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* close_ = nullptr;
  ResourceSchedulePanel* schedulePanel_ = nullptr;
  MasterListDrag* drag_ = nullptr;
  int assignedTask_ = -1;  // the task the assigned grid last showed
  bool filling_ = false;
  bool refillQueued_ = false;
  QString listFolder_;
};

}  // namespace resources::ui
