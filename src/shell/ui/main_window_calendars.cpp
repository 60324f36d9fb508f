// The main window's calendar, float and emphasis panels and the calendar files.
#include <QAction>
#include <QBoxLayout>
#include <QStatusBar>
#include <QToolButton>

#include "app/ui/panel_button.h"
#include "app/ui/plan_session.h"
#include "dates/ui/calendar_files.h"
#include "dates/ui/work_calendar_panel.h"
#include "editing/ui/task_options_panel.h"
#include "schedule/ui/emphasis_panel.h"
#include "schedule/ui/float_panel.h"
#include "shell/ui/main_window.h"

using app::ui::PlanSession;

void MainWindow::connectCalendarPanels() {
  workCalendar_ = new dates::ui::WorkCalendarPanel(session_, this);
  // At first in the lower right corner, over the least used part of the window.
  workCalendar_->adjustSize();
  workCalendar_->move(width() - workCalendar_->width(), height() - workCalendar_->height());
  const auto setShowing = [](auto& panel, bool on) { panel.setShowing(on); };
  QAction* showCalendar = actions_.calendar;
  app::ui::BindPanelButton(showCalendar, workCalendar_, setShowing);
  workCalendar_->setShowing(showCalendar->isChecked());

  calendarFiles_ = new dates::ui::CalendarFiles(session_, session_.fileChooser(), this);
  // Queued: a dialog must not run inside the menu's own event.
  connect(actions_.saveCalendar, &QAction::triggered, calendarFiles_, &dates::ui::CalendarFiles::save,
          Qt::QueuedConnection);
  connect(actions_.loadCalendar, &QAction::triggered, calendarFiles_, &dates::ui::CalendarFiles::load,
          Qt::QueuedConnection);

  floatPanel_ = new schedule::ui::FloatPanel(session_, this);
  connect(actions_.floatOptions, &QAction::triggered, floatPanel_, &schedule::ui::FloatPanel::open);

  emphasisPanel_ = new schedule::ui::EmphasisPanel(session_, this);
  emphasisPanel_->move(224, 40);
  // The "!" button sits at the left of the row options.
  QAction* showEmphasis = actions_.emphasis;
  auto* emphasisButton = new QToolButton(taskOptions_->widget());
  emphasisButton->setObjectName("ShowEmphPanelButton");
  emphasisButton->setDefaultAction(showEmphasis);
  emphasisButton->setFocusPolicy(Qt::NoFocus);
  if (auto* row = qobject_cast<QBoxLayout*>(taskOptions_->widget()->layout()))
    row->insertWidget(0, emphasisButton, 0, Qt::AlignTop);
  app::ui::BindPanelButton(showEmphasis, emphasisPanel_, setShowing);
  connect(actions_.autoEmphasis, &QAction::triggered, showEmphasis, [showEmphasis] { showEmphasis->setChecked(true); });

  calcPanel_ = new QLabel(this);
  calcPanel_->setObjectName("CalcPanel");
  statusBar()->addWidget(calcPanel_);
  calcPanel_->hide();
  // The calculation holds the event loop: the pass count is painted at once.
  connect(&session_, &PlanSession::calculationPass, calcPanel_, [this](int pass) {
    calcPanel_->setText(QString("Calculating Pass %1").arg(pass));
    calcPanel_->show();
    calcPanel_->repaint();
  });
  connect(&session_, &PlanSession::datesRecalculated, calcPanel_, &QWidget::hide);
}
