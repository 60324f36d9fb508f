/*
 * Turns a grid of "use" and "Hide" boxes, one row per link class, into the plan's two link masks
 * and back. A click updates which Hide boxes are enabled, then applyBoxes writes the masks through
 * a session edit on a later turn of the event loop. In the other direction, planChanged and open
 * call showMasks, so the boxes follow changes made elsewhere.
 */
#include "schedule/ui/link_select_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "app/ui/floating_panel.h"
#include "app/ui/plan_session.h"

namespace schedule::ui {

LinkSelectPanel::LinkSelectPanel(app::ui::PlanSession& session, QWidget* window) : QFrame(window), session_(session) {
  setObjectName("LinkSelectPanel");
  const auto [layout, close] = app::ui::SetUpFloatingPanel(*this, tr("Select active links"), "LinkSelClose");
  auto* boxes = new QGridLayout;
  for (int k = 0; k < editing::LinkClassCount; ++k) {
    // Class 0 is the regular links and the rest are lettered from A: k = 1 gives 'A' + 1 - 1, so
    // its boxes are named "LinkSelA" and "LinkShowA".
    const QString letter = k == 0 ? QString("0") : QString(QChar('A' + k - 1));
    use_[k] = new QCheckBox(k == 0 ? tr("Regular Links") : tr("Special Links ") + letter, this);
    use_[k]->setObjectName("LinkSel" + letter);
    hide_[k] = new QCheckBox(tr("Hide"), this);
    hide_[k]->setObjectName("LinkShow" + letter);
    boxes->addWidget(use_[k], k, 0);
    boxes->addWidget(hide_[k], k, 1);
    // The change reaches the plan, and so every view, once the click has returned.
    for (QCheckBox* box : {use_[k], hide_[k]}) {
      connect(box, &QCheckBox::clicked, this, [this] {
        enableHideBoxes();
        QTimer::singleShot(0, this, &LinkSelectPanel::applyBoxes);
      });
    }
  }
  // The user cannot switch the regular links here; the box still shows the mask, and its Hide box
  // stays usable while it is checked.
  use_[0]->setEnabled(false);
  layout->addLayout(boxes);
  adjustSize();
  hide();

  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  connect(&session_, &app::ui::PlanSession::planChanged, this, &LinkSelectPanel::showMasks);
  showMasks();
}

void LinkSelectPanel::open() {
  showMasks();
  show();
  raise();
}

void LinkSelectPanel::showMasks() {
  const model::ProjectData& plan = session_.plan();
  const editing::LinkClassBoxes boxes = editing::BoxesFromMasks(plan.linkSelectMask, plan.linkShowMask);
  for (int k = 0; k < editing::LinkClassCount; ++k) {
    // Keeps signals quiet while the boxes are set from the plan, so that showing the masks cannot
    // be taken for a change.
    const QSignalBlocker blockUse(use_[k]);
    const QSignalBlocker blockHide(hide_[k]);
    use_[k]->setChecked(boxes.use[k]);
    hide_[k]->setChecked(boxes.hide[k]);
  }
  enableHideBoxes();
}

void LinkSelectPanel::enableHideBoxes() {
  for (int k = 0; k < editing::LinkClassCount; ++k) hide_[k]->setEnabled(use_[k]->isChecked());
}

// Reads all the boxes at the time it runs, not the one clicked. A disabled Hide box keeps its
// mark, and that mark is passed on too.
void LinkSelectPanel::applyBoxes() {
  editing::LinkClassBoxes boxes;
  for (int k = 0; k < editing::LinkClassCount; ++k) {
    boxes.use[k] = use_[k]->isChecked();
    boxes.hide[k] = hide_[k]->isChecked();
  }
  // Boxes that leave the masks as they were ask for no calculation, and make no step.
  session_.edit(
      QT_TRANSLATE_NOOP("app::ui::EditSteps", "Select Links"),
      [boxes](model::ProjectData& plan) {
        // The masks now in the plan are handed in along with the boxes, and the result is compared
        // with them before anything is written.
        const editing::LinkMasks masks = editing::MasksFromBoxes(boxes, {plan.linkSelectMask, plan.linkShowMask});
        if (masks.select == plan.linkSelectMask && masks.show == plan.linkShowMask) return true;
        plan.linkSelectMask = masks.select;
        plan.linkShowMask = masks.show;
        plan.recalcNeeded = 1;
        return true;
      },
      {.recalc = app::ui::Recalc::AfterPause});
}

}  // namespace schedule::ui
