#pragma once
#include <QFrame>

#include "dates/day_number.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace app::ui {
class CalendarPageWidget;
class DateEntry;
class PlanSession;
}  // namespace app::ui

namespace files::ui {

// "Project Details:": the four project texts, the start date and, after New, where
// the first tasks come from. Opened by New and by "Change Project Details and Options ...".
class ProjectDetailsPanel : public QFrame {
  Q_OBJECT
 public:
  enum Source { Manual = 0, FromFile = 1, FromClipboard = 2 };

  ProjectDetailsPanel(app::ui::PlanSession& session, QWidget* parent);

  // After New: with the choice of the task source, the company box taking the keys.
  void showForNewPlan();
  // Later changes: the month of the project start shown, no source choice.
  void showForChange();
  // OK and X.
  void finish();

  QLineEdit* company() const { return company_; }
  QLineEdit* projectName() const { return project_; }
  QLineEdit* author() const { return author_; }
  QLineEdit* account() const { return account_; }
  // The project start picker: the plan's working days, the start in white.
  app::ui::CalendarPageWidget* startDate() const { return calendar_; }
  // The project start typed in the chosen date format.
  app::ui::DateEntry* startEntry() const { return startEntry_; }
  QPushButton* showStartButton() const { return showStart_; }
  QGroupBox* sourceChoice() const { return sourceBox_; }
  QCheckBox* useAssistance() const { return useAssistance_; }
  QPushButton* clearProgress() const { return clearProgress_; }
  // "Clear % completions" is offered while the panel shows and some task has progress.
  void enableClearProgress();
  Source source() const;
  // The file "Import tasks from file" chose; empty after a cancelled dialog.
  QString importFileName() const { return importFileName_; }

 private:
  void showAt(int left);
  void setProjectStart(dates::DayNumber day);
  // The boxes show the plan's texts; a box being typed in keeps its cursor.
  void readPlan();
  // "Import tasks from file": the file is chosen at once and remembered as "TaskFile".
  void chooseImportFile();

  app::ui::PlanSession& session_;
  QLineEdit* company_;
  QLineEdit* project_;
  QLineEdit* author_;
  QLineEdit* account_;
  app::ui::CalendarPageWidget* calendar_;
  app::ui::DateEntry* startEntry_;
  QPushButton* showStart_;
  QGroupBox* sourceBox_;
  QButtonGroup* sources_;
  QCheckBox* useAssistance_;
  // Opened by New: OK may start the assistance for the first row.
  bool forNewPlan_ = false;
  QPushButton* clearProgress_ = nullptr;
  QString importFileName_;
};

}  // namespace files::ui
