#pragma once
#include <QFrame>
#include <array>

#include "editing/link_editing.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace app::ui {
class PlanSession;
}  // namespace app::ui

namespace editing::ui {

// The precedent panel: the task whose precedent is added or edited, the tasks
// that may become that precedent, the class of the link and its relations with
// their lags. It floats at the window's left over the precedence area. A new
// link enters the plan only with OK, as one undoable step.
class AddPrecedentPanel : public QFrame {
  Q_OBJECT
 public:
  AddPrecedentPanel(app::ui::PlanSession& session, QWidget* window);

  // Opens on `edited` with its top left corner at `at` (window coordinates, kept
  // inside the window). When no task can be chosen, says so and stays closed.
  bool open(const editing::EditedLink& edited, const QPoint& at);
  bool isOpen() const { return isVisible(); }
  const editing::EditedLink& edited() const { return edited_; }
  // The panel is open on a link not in the plan yet, for `task`.
  bool addingFor(int task) const { return isOpen() && edited_.link == 0 && edited_.dependent == task; }

  // OK: applies the inputs; Cancel: leaves the plan as it is.
  void accept();
  void cancel();
  // OK is enabled exactly while a task is chosen.
  void updateOkButton();

  QListWidget* tasks() const { return tasks_; }
  QPushButton* okButton() const { return ok_; }

 signals:
  // The panel closed; `applied` when OK changed the plan.
  void closed(bool applied);

 private:
  void build();
  // Shows `input` after the overlap rules.
  void showInputs(editing::LinkEditInput input);
  editing::LinkEditInput readInputs() const;
  // The overlap rules after one of its boxes was clicked.
  void overlapClicked(bool startToStartBox);
  void showClassColour();
  void finish(bool applied);

  app::ui::PlanSession& session_;
  editing::EditedLink edited_;
  QLabel* taskNumber_ = nullptr;
  QLabel* taskName_ = nullptr;
  QListWidget* tasks_ = nullptr;
  QGroupBox* classGroup_ = nullptr;
  QButtonGroup* classes_ = nullptr;
  QCheckBox* workingDays_ = nullptr;
  QCheckBox* overlap_ = nullptr;
  QLabel* finishToStartLabel_ = nullptr;
  QLineEdit* finishToStart_ = nullptr;
  QCheckBox* startToStartBox_ = nullptr;
  QLineEdit* startToStart_ = nullptr;
  QCheckBox* finishToFinishBox_ = nullptr;
  QLineEdit* finishToFinish_ = nullptr;
  QLabel* overlapRule_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace editing::ui
