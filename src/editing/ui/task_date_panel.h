#pragma once
#include <QFrame>

class QCheckBox;
class QPushButton;

namespace app::ui {
class CalendarPageWidget;
class DateEntry;
class PlanSession;
}  // namespace app::ui

namespace editing::ui {
class TaskDetailCommands;

// The date panel beside the task options: the task date page on which the
// current task's fixed date is picked or typed, "Show" and its own "Automatically
// update progress" box. It shows while the current task has a date constraint.
class TaskDatePanel : public QFrame {
  Q_OBJECT
 public:
  TaskDatePanel(app::ui::PlanSession& session, TaskDetailCommands& details, QWidget* parent);

  app::ui::CalendarPageWidget* calendar() const { return calendar_; }
  app::ui::DateEntry* dateEntry() const { return entry_; }
  QPushButton* showButton() const { return show_; }
  QCheckBox* autoUpdate() const { return autoUpdate_; }

  // The page turns to the month of the current task's date, marked in white.
  void showTaskMonth();
  // Shows the program's choice without acting on it.
  void mirrorAutoUpdate(bool on);

 private:
  // The clicked day is stored once the page's click has returned; a refused day
  // is told after that.
  void pickDay(int row, int day);
  void markTaskDate();

  app::ui::PlanSession& session_;
  TaskDetailCommands& details_;
  app::ui::CalendarPageWidget* calendar_ = nullptr;
  app::ui::DateEntry* entry_ = nullptr;
  QPushButton* show_ = nullptr;
  QCheckBox* autoUpdate_ = nullptr;
};

}  // namespace editing::ui
