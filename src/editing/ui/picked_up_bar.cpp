/*
 * Shows the name of the picked-up row between two fixed texts, driven entirely by the session's
 * pickedUpChanged signal.
 */
#include "editing/ui/picked_up_bar.h"

#include <QHBoxLayout>
#include <QLabel>

#include "app/ui/plan_session.h"

namespace editing::ui {

PickedUpBar::PickedUpBar(app::ui::PlanSession& session, QWidget* parent) : QFrame(parent) {
  setObjectName("PickedUpPanel");
  setFrameShape(QFrame::Box);
  setStyleSheet("#PickedUpPanel { background:#FFFFC0; }");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 1, 4, 1);
  layout->addWidget(new QLabel(tr("You have picked up:"), this));
  name_ = new QLabel(this);
  name_->setObjectName("PickedUpLabel");
  layout->addWidget(name_);
  layout->addWidget(new QLabel(tr("Please click on a new row location for it."), this));
  layout->addStretch(1);
  hide();
  // The bar starts hidden and does not ask for the current state, so it must exist before a row is
  // picked up. The text is set first, so the bar never appears with the previous name.
  connect(&session, &app::ui::PlanSession::pickedUpChanged, this, [this](bool pickedUp, const QString& name) {
    name_->setText(name);
    setVisible(pickedUp);
  });
}

}  // namespace editing::ui
