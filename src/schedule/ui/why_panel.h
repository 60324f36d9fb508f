#pragma once
#include <QFrame>

class QCheckBox;
class QRadioButton;
class QTreeWidget;

namespace app::ui {
class PlanSession;
}

namespace schedule::ui {

// Why the current task's dates are what they are: for its start and its finish, the
// steps of the chain that fixed each, from the project start, a constraint or the
// project finish to the task, as the last calculation recorded them. It follows the
// current task; a step's task is a link that makes that task current (a click or
// Return), and the step before the task's own is current, so Return walks the chain
// back. The chain can be picked out on the Gantt chart.
class WhyPanel : public QFrame {
  Q_OBJECT
 public:
  WhyPanel(app::ui::PlanSession& session, QWidget* parent);

  void open();
  QTreeWidget* steps() const { return steps_; }
  QRadioButton* lateDates() const { return late_; }
  QCheckBox* highlight() const { return highlight_; }

 signals:
  void closed();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void queueFill();
  void fill();
  // The chart follows the box while the panel is open, and draws no chain once it is closed.
  void tellHighlight();

  app::ui::PlanSession& session_;
  QRadioButton* early_ = nullptr;
  QRadioButton* late_ = nullptr;
  QCheckBox* highlight_ = nullptr;
  QTreeWidget* steps_ = nullptr;
  bool fillQueued_ = false;
};

}  // namespace schedule::ui
