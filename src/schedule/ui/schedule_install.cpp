/*
 * Creates the scheduling panels and connects them, with the calculation commands, to the shell's
 * actions. Each panel works on the same session, so they affect one another through its plan and
 * signals and not directly. InstallSchedule makes the panels first, binds each to its action, and
 * at the end gives them their help topics and docks them. The returned struct only points at the
 * widgets, for callers that need to reach them.
 */
#include "schedule/ui/schedule_install.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

#include "app/help_topics.h"
#include "app/ui/dock_host.h"
#include "app/ui/help_context.h"
#include "app/ui/main_actions.h"
#include "app/ui/panel_button.h"
#include "app/ui/plan_session.h"
#include "app/ui/shell_context.h"
#include "schedule/ui/emphasis_panel.h"
#include "schedule/ui/float_panel.h"
#include "schedule/ui/health_check_panel.h"
#include "schedule/ui/link_select_panel.h"
#include "schedule/ui/save_baseline.h"
#include "schedule/ui/task_spread_panel.h"
#include "schedule/ui/undo_chain_panel.h"
#include "schedule/ui/why_panel.h"

namespace schedule::ui {
namespace {

using app::ui::PlanSession;

// F9, ReCalc and Auto-Recalculate, and what the calculation tells the status bar.
QLabel* InstallCalculation(app::ui::ShellContext& shell) {
  PlanSession& session = shell.session;
  QAction* autoRecalc = shell.actions.autoRecalc;
  // The checked state shows the session's choice; a click changes it there.
  autoRecalc->setChecked(session.autoRecalc());
  QObject::connect(autoRecalc, &QAction::toggled, &session, &PlanSession::setAutoRecalc);
  // The two connections form a circle that ends by itself: toggled is sent only when the checked
  // state really changes.
  QObject::connect(&session, &PlanSession::autoRecalcChanged, autoRecalc, &QAction::setChecked);
  QObject::connect(shell.actions.recalc, &QAction::triggered, &session, &PlanSession::recalculate);
  QObject::connect(&session, &PlanSession::statusText, &shell.calculationStatus, &QLabel::setText);

  auto* calcPanel = new QLabel(&shell.window);
  calcPanel->setObjectName("CalcPanel");
  shell.statusBar.addWidget(calcPanel);
  // Hidden until the first pass is reported, and again once the dates are recalculated.
  calcPanel->hide();
  // The calculation holds the event loop: the pass count is painted at once.
  QObject::connect(&session, &PlanSession::calculationPass, calcPanel, [calcPanel](int pass) {
    calcPanel->setText(QString("Calculating Pass %1").arg(pass));
    calcPanel->show();
    // A plain setText only schedules a paint, which would wait until the calculation is over;
    // repaint draws at once.
    calcPanel->repaint();
  });
  QObject::connect(&session, &PlanSession::datesRecalculated, calcPanel, &QWidget::hide);
  return calcPanel;
}

}  // namespace

SchedulePanels InstallSchedule(app::ui::ShellContext& shell) {
  PlanSession& session = shell.session;
  const app::ui::MainActions& actions = shell.actions;
  SchedulePanels made;
  made.linkSelect = new LinkSelectPanel(session, &shell.window);
  // This action and the float one only open their panel; the panel's own close button hides it.
  // The panels bound with BindPanelButton below are tied to a button's state instead.
  QObject::connect(actions.selectLinks, &QAction::triggered, made.linkSelect, &LinkSelectPanel::open);

  made.floatPanel = new FloatPanel(session, &shell.window);
  QObject::connect(actions.floatOptions, &QAction::triggered, made.floatPanel, &FloatPanel::open);

  made.emphasis = new EmphasisPanel(session, &shell.window);
  QAction* showEmphasis = actions.emphasis;
  // The emphasis panel is told the button's state through setShowing, where the others use
  // OpenOrHide.
  app::ui::BindPanelButton(showEmphasis, made.emphasis, [](EmphasisPanel& panel, bool on) { panel.setShowing(on); });
  QObject::connect(actions.autoEmphasis, &QAction::triggered, showEmphasis,
                   [showEmphasis] { showEmphasis->setChecked(true); });
  made.calcPanel = InstallCalculation(shell);
  // Its question waits until the menu has closed.
  QObject::connect(
      actions.saveBaseline, &QAction::triggered, &session, [&session] { SaveBaseline(session); }, Qt::QueuedConnection);

  // The local pointer is there for the lambda below, which captures it by value and so does not
  // depend on the returned struct.
  TaskSpreadPanel* spread = made.taskSpread = new TaskSpreadPanel(session, &shell.window);
  QAction* spreadOn = actions.taskSpread;
  app::ui::BindPanelButton(spreadOn, spread, app::ui::OpenOrHide);
  // Asked for from the task grid's menu, the button goes down too; when it is already
  // down the panel is prepared again for the current task.
  QObject::connect(
      &session, &PlanSession::taskSpreadRequested, spread,
      [spread, spreadOn] { spreadOn->isChecked() ? spread->open() : spreadOn->setChecked(true); },
      Qt::QueuedConnection);
  made.undoChain = new UndoChainPanel(session, &shell.window);
  app::ui::BindPanelButton(actions.undoChain, made.undoChain, app::ui::OpenOrHide);
  made.why = new WhyPanel(session, &shell.window);
  app::ui::BindPanelButton(actions.whyDates, made.why, app::ui::OpenOrHide);
  made.healthCheck = new HealthCheckPanel(session, &shell.window);
  app::ui::BindPanelButton(actions.healthCheck, made.healthCheck, app::ui::OpenOrHide);
  // A new panel needs a line here to get its help topic and its place in the dock. The pass label
  // is left out because it lives in the status bar.
  const std::pair<QWidget*, int> panels[] = {{made.linkSelect, app::help::LinkClasses},
                                             {made.floatPanel, app::help::Float},
                                             {made.emphasis, app::help::Emphasis},
                                             {spread, app::help::TaskSpread},
                                             {made.undoChain, app::help::UndoChain},
                                             {made.why, app::help::WhyThisDate},
                                             {made.healthCheck, app::help::ScheduleCheck}};
  // The panels are added in the order of the table, all to the side area.
  for (const auto& [panel, topic] : panels) {
    app::ui::SetHelpTopic(*panel, topic);
    shell.docks.addPanel(*panel, app::ui::DockArea::Side);
  }
  return made;
}

}  // namespace schedule::ui
