// The main window's float and emphasis panels and the calculation's pass count.
#include <QAction>
#include <QBoxLayout>
#include <QStatusBar>
#include <QToolButton>

#include "app/ui/panel_button.h"
#include "app/ui/plan_session.h"
#include "schedule/ui/emphasis_panel.h"
#include "schedule/ui/float_panel.h"
#include "shell/ui/main_window.h"

using app::ui::PlanSession;

void MainWindow::connectCalendarPanels() {
  const auto setShowing = [](auto& panel, bool on) { panel.setShowing(on); };
  floatPanel_ = new schedule::ui::FloatPanel(session_, this);
  connect(actions_.floatOptions, &QAction::triggered, floatPanel_, &schedule::ui::FloatPanel::open);

  emphasisPanel_ = new schedule::ui::EmphasisPanel(session_, this);
  emphasisPanel_->move(224, 40);
  QAction* showEmphasis = actions_.emphasis;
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
