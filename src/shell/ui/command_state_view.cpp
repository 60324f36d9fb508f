/*
 * Keeps the main window's actions, labels, panels and captions in step with the plan. Signals from
 * the session and the task grid lead to apply(), which gathers the context, has the command states
 * computed and hands them to show(). show() only carries the results over to the widgets.
 * Separately, an event filter on three panels keeps their buttons checked while the panels are
 * showing.
 */
#include "shell/ui/command_state_view.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "app/ui/plan_session.h"
#include "app/ui/string_grid.h"
#include "editing/ui/add_precedent_panel.h"
#include "editing/ui/admin_panel.h"
#include "editing/ui/percent_panel.h"
#include "editing/ui/precedence_panel.h"
#include "editing/ui/task_grid_panel.h"
#include "editing/ui/task_options_panel.h"
#include "gantt/ui/gantt_window.h"
#include "pert/ui/pert_window.h"
#include "schedule/ui/emphasis_panel.h"
#include "schedule/ui/task_spread_panel.h"
#include "shell/ui/main_window.h"

namespace shell::ui {

using app::ui::PlanSession;

CommandStateView::CommandStateView(MainWindow& main) : QObject(&main), main_(main) {
  PlanSession& session = main_.session();
  // The braced list works only for signals of one and the same type.
  for (auto notice : {&PlanSession::planChanged, &PlanSession::datesRecalculated, &PlanSession::fileStateChanged,
                      &PlanSession::choicesChanged})
    connect(&session, notice, this, &CommandStateView::apply);
  connect(&session, &PlanSession::currentTaskChanged, this, &CommandStateView::apply);
  connect(&session, &PlanSession::autoRecalcChanged, this, &CommandStateView::apply);
  connect(&main_.taskGridPanel(), &editing::ui::TaskGridPanel::tallChanged, this, &CommandStateView::apply);
  // The casts give the list a common element type. Watching the panels' own events catches every
  // way of opening or closing them, not just their buttons.
  for (QWidget* panel : {static_cast<QWidget*>(&main_.adminPanel()), static_cast<QWidget*>(&main_.taskSpreadPanel()),
                         static_cast<QWidget*>(&main_.emphasisPanel())})
    panel->installEventFilter(this);
  // Sets the first state without waiting for a signal. The main window must therefore have its
  // actions, grid and panels ready before it creates this object.
  apply();
}

void CommandStateView::apply() {
  const PlanSession& session = main_.session();
  const editing::ui::TaskGridPanel& grid = main_.taskGridPanel();
  const app::CommandContext context{.currentRow = main_.currentRow(),
                                    .autoRecalc = session.autoRecalc(),
                                    .taskGridTall = grid.tall(),
                                    .taskGridRows = grid.grid()->rowCount()};
  show(app::ComputeCommandStates(session.plan(), context));
}

void CommandStateView::show(const app::CommandStates& s) {
  const MainActions& actions = main_.actions();
  editing::ui::TaskGridPanel& grid = main_.taskGridPanel();
  grid.menuItems().pasteCopy->setEnabled(s.pasteCopy);
  grid.menuItems().cutRow->setEnabled(s.cutRow);
  grid.lastRowLabel()->setVisible(s.lastRowNote);
  grid.toggleSizeButton()->setEnabled(s.taskGridToggle);
  for (QAction* item :
       {actions.completion, actions.resources, actions.options, actions.copyTasks, actions.pasteTasks,
        actions.projectDetails, actions.saveButton, actions.admin, actions.taskSpread, actions.report, actions.gantt})
    item->setEnabled(s.planCommands);
  // The PERT button, once it applies, stays; the Gantt window closes with its button,
  // unless the insert panel has it open beside it.
  if (s.planCommands) {
    actions.pert->setEnabled(true);
  } else {
    // The button is unchecked even when the insert panel keeps the window open. The window pointer
    // can be null, so it is tested before use.
    actions.gantt->setChecked(false);
    if (main_.ganttWindow() && !main_.session().session().insertPanelShowing) main_.ganttWindow()->hide();
  }
  actions.recalc->setEnabled(s.recalc);
  actions.loadResourceList->setEnabled(s.loadResourceList);
  actions.deleteTask->setText(QString::fromStdString(s.deleteTaskText));
  actions.insertTask->setText(QString::fromStdString(s.insertTaskText));
  actions.addTask->setText(QString::fromStdString(s.addTaskText));

  main_.taskOptions().enableForTask(s.taskRow);
  main_.precedencePanel().enableForTask(s.taskRow);
  main_.percentPanel().enableForTask(s.taskRow);
  main_.adminPanel().enableForTask(s.taskRow);
  main_.taskOptions().nextEmphTask()->setVisible(s.anyEmphasised);
  // The current row is used as an index into the task flags, so it must lie in the plan. Otherwise
  // the options panel and the working days item keep their last state.
  if (s.rowInPlan) {
    main_.taskOptions().mirror(main_.session().plan().tasks.flags[main_.currentRow()]);
    QAction* workingDays = grid.menuItems().workingDays;
    // Without the blocker, setting the check mark would send the action's signals as if the user
    // had chosen it.
    const QSignalBlocker block(workingDays);
    workingDays->setChecked(s.workingDaysOnly);
  }

  // Until the window has been shown its caption is the command line's plan name.
  if (!main_.windowState().shown) return;
  // Only captions belong below the return above; a state set here would be missed until the window
  // has been shown.
  main_.setWindowTitle(QString::fromStdString(s.listCaption));
  if (main_.ganttWindow()) main_.ganttWindow()->setWindowTitle(QString::fromStdString(s.ganttCaption));
  if (main_.pertWindow()) main_.pertWindow()->setWindowTitle(QString::fromStdString(s.pertCaption));
}

bool CommandStateView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
    const MainActions& actions = main_.actions();
    // Any watched object other than the first two counts as the emphasis panel, so another panel
    // given this filter needs a branch of its own.
    QAction* button = watched == &main_.adminPanel()        ? actions.admin
                      : watched == &main_.taskSpreadPanel() ? actions.taskSpread
                                                            : actions.emphasis;
    // The panel has already changed, so the button only has to reflect it. Its signals are held
    // back so that they don't set off the command again.
    const QSignalBlocker block(button);
    button->setChecked(event->type() == QEvent::Show);
  }
  // The event is only observed here and goes on to the panel through the base class result.
  return QObject::eventFilter(watched, event);
}

}  // namespace shell::ui
