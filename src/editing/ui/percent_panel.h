#pragma once
#include <QFrame>

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace app::ui {
class PlanSession;
}  // namespace app::ui

namespace editing::ui {
class TaskDetailCommands;

// The percent complete update panel: the current task's percent in steps of 5,
// "Mark all tasks as on time" and "Clear all percent completions".
class PercentPanel : public QFrame {
  Q_OBJECT
 public:
  static constexpr int Items = 21;

  PercentPanel(app::ui::PlanSession& session, TaskDetailCommands& details, QWidget* parent);

  void open();
  // The percent group belongs to tasks, not to group/header rows.
  void enableForTask(bool task);

  QButtonGroup* percents() const { return percents_; }
  QGroupBox* percentBox() const { return box_; }
  QPushButton* allOnTime() const { return allOnTime_; }
  QPushButton* clearAll() const { return clearAll_; }
  QPushButton* closeButton() const { return close_; }

 signals:
  void closed();

 protected:
  // The arrows move among the percents without choosing one: each choice is an edit
  // that sends the keyboard back to the grid. Space chooses.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Selects the item of the current task's percent; none for a group row or a
  // percent beyond 100.
  void showPercent();

  app::ui::PlanSession& session_;
  TaskDetailCommands& details_;
  QGroupBox* box_ = nullptr;
  QButtonGroup* percents_ = nullptr;
  QPushButton* allOnTime_ = nullptr;
  QPushButton* clearAll_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace editing::ui
