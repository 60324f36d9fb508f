#pragma once
#include <QFrame>
#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace app::ui {
class PlanSession;
}  // namespace app::ui

namespace editing::ui {
class TaskDetailCommands;

// The current task's administrative details: cost code, unique key, manager,
// notes and a one-time event cost. Every keystroke is stored (the key when its
// box is left); the boxes follow the task without storing anything themselves.
class AdminPanel : public QFrame {
  Q_OBJECT
 public:
  AdminPanel(app::ui::PlanSession& session, TaskDetailCommands& details, QWidget* parent);

  // "Admin" on the tool bar and X.
  void open();
  QPushButton* closeButton() const { return close_; }
  // Event cost boxes belong to tasks, not to group/header rows.
  void enableForTask(bool task);

  QLabel* taskLabel() const { return taskLabel_; }
  QLabel* wbsLabel() const { return wbsLabel_; }
  QLineEdit* costCode() const { return costCode_; }
  QLineEdit* uniqueKey() const { return uniqueKey_; }
  QLineEdit* manager() const { return manager_; }
  QPlainTextEdit* notes() const { return notes_; }
  QLineEdit* eventCost() const { return eventCost_; }
  QLineEdit* eventDescription() const { return eventDescription_; }
  QLabel* forLabel() const { return forLabel_; }
  QCheckBox* useWbs() const { return useWbs_; }

 signals:
  void closed();

 private:
  enum Box { CostCodeBox, ManagerBox, EventDescriptionBox, UniqueKeyBox, EventCostBox, NotesBox, BoxCount };

  // Loads the boxes from the current task; `reload` replaces every box, otherwise
  // a box is set only when the plan's value moved since the box last showed it,
  // so a box being typed in keeps its caret and a refused text stays visible.
  void loadTask(bool reload);
  // The plan's value behind each box, in the form the box last showed.
  std::array<std::string, BoxCount> planValues() const;
  void showEventDescription();
  // The key is checked as its box is left; a refusal is told after the focus moved.
  void leaveUniqueKey();

  app::ui::PlanSession& session_;
  TaskDetailCommands& details_;
  QPushButton* close_ = nullptr;
  QLabel* taskLabel_ = nullptr;
  QLabel* wbsLabel_ = nullptr;
  QLineEdit* costCode_ = nullptr;
  QLineEdit* uniqueKey_ = nullptr;
  QLineEdit* manager_ = nullptr;
  QPlainTextEdit* notes_ = nullptr;
  QLabel* eventCostLabel_ = nullptr;
  QLineEdit* eventCost_ = nullptr;
  QLabel* forLabel_ = nullptr;
  QLineEdit* eventDescription_ = nullptr;
  QCheckBox* useWbs_ = nullptr;
  bool task_ = true;
  bool keyRefusalShowing_ = false;
  // The box whose keystroke is being stored, -1 for none.
  int typingBox_ = -1;
  int shownRow_ = 0;
  std::array<std::string, BoxCount> shown_;
};

}  // namespace editing::ui
