#pragma once
#include <QFrame>

class QCheckBox;
class QPushButton;
class QTableView;
class QTextEdit;

namespace app::ui {
class PlanSession;
}  // namespace app::ui

namespace shell::ui {

// The tip of the day: one tip from the tip file at a time, a link to its help
// topic, and the stored choice to show a tip at start-up (Setup/TipOnStart). It opens
// clear of the columns of `keepClear` (the task grid).
class TipPanel : public QFrame {
  Q_OBJECT
 public:
  TipPanel(app::ui::PlanSession& session, const QString& tipFile, QWidget* window, const QTableView& keepClear);

  // Shows the next tip (Setup/LastTip says which).
  void showNextTip();
  bool showOnStart() const;

  QTextEdit* text() const { return text_; }
  QPushButton* detailsButton() const { return details_; }
  QCheckBox* onStartBox() const { return onStart_; }

 private:
  void place();

  app::ui::PlanSession& session_;
  const QTableView& keepClear_;
  QString tipFile_;
  int topic_ = 0;
  QTextEdit* text_;
  QPushButton* details_;
  QCheckBox* onStart_;
};

}  // namespace shell::ui
