#pragma once
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <string>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace app::ui {
class PlanSession;
}  // namespace app::ui

namespace editing::ui {
class RowCommands;
class TaskDatePanel;
class TaskDetailCommands;

// The row options under the task grid: row type, day type, the date
// constraint boxes and, beside them (or under them in a narrow column), the date
// panel of a constrained task. They
// follow the current task; setting them from code only shows the task's state.
class TaskOptionsPanel : public QObject {
  Q_OBJECT
 public:
  TaskOptionsPanel(app::ui::PlanSession& session, RowCommands& rows, TaskDetailCommands& details, QWidget* parent);

  QWidget* widget() const { return box_; }
  QButtonGroup* rowType() const { return rowType_; }
  QButtonGroup* dayType() const { return dayType_; }
  QGroupBox* rowTypeBox() const { return rowTypeBox_; }
  QGroupBox* dayTypeBox() const { return dayTypeBox_; }
  QCheckBox* fixedDate() const { return fixedDate_; }
  QCheckBox* constrainedStart() const { return constrainedStart_; }
  QCheckBox* autoUpdate() const { return autoUpdate_; }
  TaskDatePanel* datePanel() const { return datePanel_; }
  QPushButton* nextEmphTask() const { return nextEmph_; }
  // The row of buttons above the "Row N options" caption.
  QBoxLayout* buttonRow() const { return buttonRow_; }

  // Shows the row type of a task's flags without acting on it.
  void showRowType(uint32_t flags);
  void showDayType(int index);
  // Mirrors the current task's flags and the automatic progress choice into the
  // controls without running their handlers; the date panel shows for a constraint.
  void mirror(uint32_t flags);
  // Controls that only make sense for a task, not for a group/header row.
  void enableForTask(bool task);
  // "Next Emph. Task": the next emphasised task down (or up) from the current row, wrapping round.
  void goToNextEmphasised(bool upward);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Left button searches down; the right button or Shift searches up.
  struct NextEmphFilter : QObject {
    TaskOptionsPanel* panel = nullptr;
    bool eventFilter(QObject* watched, QEvent* event) override;
  };

  // The current task's row type, day type, constraints and captions.
  void showCurrentTask();
  void fitCaptionWidths();
  // "Row n is a:", "Row n duration uses:" and "Row n options" over the task options.
  static std::array<QString, 3> captionsFor(int row);
  void showCaptions(const std::array<QString, 3>& captions);
  // A constraint box clicked: acted on once the click has returned, for the task it was clicked for.
  void constraintClicked(bool fixedFinish, bool ticked);

  app::ui::PlanSession& session_;
  RowCommands& rows_;
  TaskDetailCommands& details_;
  NextEmphFilter nextEmphFilter_;
  QWidget* box_ = nullptr;
  QBoxLayout* buttonRow_ = nullptr;
  QLabel* rowOptions_ = nullptr;
  QPushButton* nextEmph_ = nullptr;
  QGroupBox* rowTypeBox_ = nullptr;
  QGroupBox* dayTypeBox_ = nullptr;
  QButtonGroup* rowType_ = nullptr;
  QButtonGroup* dayType_ = nullptr;
  QCheckBox* fixedDate_ = nullptr;
  QCheckBox* constrainedStart_ = nullptr;
  QCheckBox* autoUpdate_ = nullptr;
  TaskDatePanel* datePanel_ = nullptr;
};

}  // namespace editing::ui
