/*
 * Shows the schedule model in a second, larger grid that stays hidden until it is opened. Opening
 * shows the panel and then moves to the session's chosen cell; a press, or the current cell at
 * closing, goes back to the session as the new choice. The model is shared and belongs to the
 * caller, so this panel never refills it.
 */
#include "resources/ui/resource_schedule_big_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ui/plan_session.h"
#include "resources/ui/resource_schedule_model.h"
#include "resources/ui/schedule_grid_view.h"

namespace resources::ui {

ResourceScheduleBigPanel::ResourceScheduleBigPanel(app::ui::PlanSession& session, ResourceScheduleModel& model,
                                                   QWidget* window)
    : QFrame(window), session_(session) {
  setObjectName("ResourceCalendarPanelBig");
  setWindowTitle(tr("Resource Schedule"));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addStretch(1);
  top->addWidget(new QLabel(tr("Click to return to main display"), this));
  close_ = new QPushButton(tr("X"), this);
  close_->setObjectName("CloseResourceCalendarPanelBig");
  close_->setFixedWidth(24);
  close_->setToolTip(tr("Return to main display"));
  top->addWidget(close_);
  layout->addLayout(top);
  grid_ = new ScheduleGridView(model, 120, 1, this);
  grid_->setObjectName("ResourceScheduleGrid2");
  grid_->setAccessibleName(tr("Resource use by day"));
  layout->addWidget(grid_, 1);

  connect(close_, &QPushButton::clicked, this, &ResourceScheduleBigPanel::close);
  connect(grid_, &ScheduleGridView::cellPressed, this,
          [this](const QModelIndex& index) { session_.chooseResource(index.column() + 1, index.row() + 1); });
  // A child would otherwise appear together with its window; open() is what shows it.
  hide();
}

void ResourceScheduleBigPanel::open() {
  // Has to come before showChosenCell(), which returns at once while the panel is hidden.
  show();
  raise();
  grid_->showCell(0, 0);
  showChosenCell();
  grid_->setFocus();
}

void ResourceScheduleBigPanel::showChosenCell() {
  if (!isVisible()) return;
  const app::ui::PlanSession::ResourceChoice& choice = session_.resourceChoice();
  // The session counts from 1 and the grid from 0: schedule row 5 and resource 2 give cell (4, 1).
  grid_->showCell(choice.scheduleRow - 1, choice.selectedResource - 1);
}

void ResourceScheduleBigPanel::close() {
  const QModelIndex current = grid_->currentIndex();
  hide();
  // Chosen after hiding, so a showChosenCell() call made in response does nothing.
  if (current.isValid()) session_.chooseResource(current.column() + 1, current.row() + 1);
}

}  // namespace resources::ui
