#pragma once
#include <QFrame>

class QButtonGroup;
class QCheckBox;
class QLabel;

namespace app::ui {
class PlanSession;
}  // namespace app::ui

namespace schedule::ui {

// "Float and Criticality": which float marks a task critical, whether float counts
// calendar days, and the smallest float the last calculation found. The choices
// belong to the session (saved with the plan); a change asks for a recalculation.
class FloatPanel : public QFrame {
  Q_OBJECT
 public:
  static constexpr int ItemCount = 18;
  // The choice's items; their trailing spaces carry a side note across the items.
  static const char* const ItemTexts[ItemCount];

  FloatPanel(app::ui::PlanSession& session, QWidget* window);

  // Options > Float and Criticality Options ...
  void open();
  QButtonGroup* critType() const { return critType_; }
  QCheckBox* calendarFloat() const { return calendarFloat_; }
  QLabel* smallestFloat() const { return smallestFloat_; }

 private:
  // The boxes show the session's choices; setting them changes nothing.
  void showChoices();
  void choiceChanged();

  app::ui::PlanSession& session_;
  QButtonGroup* critType_ = nullptr;
  QCheckBox* calendarFloat_ = nullptr;
  QLabel* smallestFloat_ = nullptr;
};

}  // namespace schedule::ui
