#pragma once
#include <QFrame>
#include <array>

#include "editing/link_editing.h"

class QCheckBox;

namespace app::ui {
class PlanSession;
}  // namespace app::ui

namespace schedule::ui {

// "Select active links": which link classes the calculation uses and which the
// charts hide. The boxes show the plan's masks; a click changes them as one
// undoable step and the dates follow after a pause.
class LinkSelectPanel : public QFrame {
  Q_OBJECT
 public:
  LinkSelectPanel(app::ui::PlanSession& session, QWidget* window);

  void open();
  // The boxes as the plan's masks say; a class's "Hide" box is enabled only while it is used.
  void showMasks();

  QCheckBox* useBox(int linkClass) const { return use_[linkClass]; }
  QCheckBox* hideBox(int linkClass) const { return hide_[linkClass]; }

 private:
  void applyBoxes();
  void enableHideBoxes();

  app::ui::PlanSession& session_;
  std::array<QCheckBox*, editing::LinkClassCount> use_{};
  std::array<QCheckBox*, editing::LinkClassCount> hide_{};
};

}  // namespace schedule::ui
