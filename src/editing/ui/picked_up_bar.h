#pragma once
#include <QCoreApplication>
#include <QFrame>

class QLabel;

namespace app::ui {
class PlanSession;
}

namespace editing::ui {

// The bar under the task grid while a row is picked up: the row's name and what to do
// with it. It shows and hides with the session's picked-up row.
class PickedUpBar : public QFrame {
  Q_DECLARE_TR_FUNCTIONS(editing::ui::PickedUpBar)

 public:
  PickedUpBar(app::ui::PlanSession& session, QWidget* parent);

  QLabel* nameLabel() const { return name_; }

 private:
  QLabel* name_;
};

}  // namespace editing::ui
