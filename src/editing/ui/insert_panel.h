#pragma once
#include <QFrame>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace app::ui {
class PlanSession;
}  // namespace app::ui

namespace editing::ui {
class RowCommands;

// "Add new row": the task definition assistance. The new row is in the plan from
// the moment its place is chosen; every field typed here is written to it at once.
class InsertPanel : public QFrame {
  Q_OBJECT
 public:
  InsertPanel(app::ui::PlanSession& session, RowCommands& rows, QWidget* parent);

  // The Insert key: only the choice of place, nothing inserted yet.
  void openSmall();
  // The Down arrow on the last row: a new row below it at once.
  void openBelowLastRow();
  // The first row of a new plan, prepared already.
  void openForFirstRow();
  // OK and X: the new row stays.
  void finish();
  // Remove: the new row and its link go.
  void removeRow();
  // The option was turned off.
  void closeForOptionOff();
  // The panel floats over `area` (the precedence details, idle while it shows).
  void setAnchor(QWidget* area) { anchor_ = area; }

  int newRow() const { return newRow_; }
  QButtonGroup* location() const { return location_; }
  QLineEdit* nameBox() const { return name_; }
  QLineEdit* durationBox() const { return duration_; }
  QButtonGroup* rowType() const { return type_; }
  QButtonGroup* dayType() const { return dayType_; }
  QCheckBox* precedentBox() const { return precedent_; }
  QComboBox* precedents() const { return precedents_; }
  QPushButton* addAnotherButton() const { return addAnother_; }

 signals:
  // The Gantt window is arranged beside the panel while it is open, and put back after.
  void arrangementWanted();
  void arrangementDone();
  // The administrative details show while a row is being defined.
  void adminPanelWanted(bool show);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void showPanel(bool full);
  void closePanel(bool restore);
  void addAnother();
  void chooseLocation(bool below);
  // Adds the next row in the chosen direction; false when refused.
  bool insertRow(bool below);
  void showNewRow();
  void rebuildPrecedents();
  void onPrecedentTicked(bool ticked);
  void onPrecedentChosen(int index);
  void updatePrecedentEnabled();
  void onNameEdited(const QString& text);
  void onDurationEdited(const QString& text);
  void placeOnScreen();

  app::ui::PlanSession& session_;
  RowCommands& rows_;
  QWidget* anchor_ = nullptr;
  int newRow_ = 0;
  bool below_ = true;
  // The precedent of the link "Start after finish of" made; 0 while unticked.
  int linkedPrecedent_ = 0;
  bool arranged_ = false;

  QLabel* newRowLabel_ = nullptr;
  QButtonGroup* location_ = nullptr;
  QLabel* reference_ = nullptr;
  QPushButton* hideSmall_ = nullptr;
  // The full panel's X, which finishes as OK does.
  QPushButton* closeFull_ = nullptr;
  QWidget* full_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLineEdit* duration_ = nullptr;
  QButtonGroup* dayType_ = nullptr;
  QButtonGroup* type_ = nullptr;
  QCheckBox* precedent_ = nullptr;
  QComboBox* precedents_ = nullptr;
  QPushButton* addAnother_ = nullptr;
};

}  // namespace editing::ui
