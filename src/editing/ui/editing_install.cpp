#include "editing/ui/editing_install.h"

#include <QAction>
#include <QBoxLayout>
#include <QStatusBar>
#include <QToolButton>

#include "app/help_topics.h"
#include "app/ui/dock_host.h"
#include "app/ui/help_context.h"
#include "app/ui/main_actions.h"
#include "app/ui/panel_button.h"
#include "app/ui/plan_session.h"
#include "app/ui/shell_context.h"
#include "editing/ui/add_precedent_panel.h"
#include "editing/ui/admin_panel.h"
#include "editing/ui/insert_panel.h"
#include "editing/ui/percent_panel.h"
#include "editing/ui/picked_up_bar.h"
#include "editing/ui/precedence_panel.h"
#include "editing/ui/row_commands.h"
#include "editing/ui/task_detail_commands.h"
#include "editing/ui/task_grid_panel.h"
#include "editing/ui/task_options_panel.h"

namespace editing::ui {
namespace {

using app::ui::MainActions;
using app::ui::PlanSession;

// The "!" and "Spread" buttons at the left of the row options show their actions; the
// panels they open belong to the schedule feature.
void AddRowOptionButtons(TaskOptionsPanel& options, const MainActions& actions) {
  const std::pair<QAction*, const char*> buttons[] = {{actions.emphasis, "ShowEmphPanelButton"},
                                                      {actions.taskSpread, "TaskSpreadOnButton"}};
  QBoxLayout* row = options.buttonRow();
  int place = 0;
  for (auto [action, name] : buttons) {
    auto* button = new QToolButton(options.widget());
    button->setObjectName(name);
    button->setDefaultAction(action);
    button->setFocusPolicy(Qt::NoFocus);
    row->insertWidget(place++, button);
  }
}

// Every row command is a typed call on the row commands; their captions name the rows.
void ConnectRowCommands(app::ui::ShellContext& shell, RowCommands& rows) {
  const MainActions& actions = shell.actions;
  const std::pair<QAction*, void (RowCommands::*)()> commands[] = {
      {actions.insertTask, &RowCommands::insertTask},
      {actions.addTask, &RowCommands::addTask},
      {actions.deleteTask, &RowCommands::deleteTask},
      {actions.removeLinks, &RowCommands::removeLinks},
  };
  for (const auto& [item, method] : commands)
    QObject::connect(item, &QAction::triggered, &shell.window, [&rows, method] { (rows.*method)(); });
}

// The task definition assistance: its option and the insert panel, which asks for the
// Gantt arrangement and the admin panel while a row is being defined.
InsertPanel* InstallAssistance(app::ui::ShellContext& shell, RowCommands& rows) {
  PlanSession& session = shell.session;
  const MainActions& actions = shell.actions;
  QObject::connect(actions.assistance, &QAction::toggled, &session, &PlanSession::setAssistance);
  auto* insert = new InsertPanel(session, rows, &shell.window);
  insert->setAnchor(&shell.lowerArea);
  app::ui::SetHelpTopic(*insert, app::help::Assistance);
  // Queued: the panel inserts rows, which must not happen inside the grid's key event.
  QObject::connect(
      &session, &PlanSession::insertPanelRequested, insert,
      [insert](bool below) { below ? insert->openBelowLastRow() : insert->openSmall(); }, Qt::QueuedConnection);
  QObject::connect(&session, &PlanSession::firstRowAssistanceRequested, insert, &InsertPanel::openForFirstRow,
                   Qt::QueuedConnection);
  QObject::connect(&session, &PlanSession::assistanceChanged, &shell.window,
                   [assistance = actions.assistance, insert](bool on) {
                     assistance->setChecked(on);
                     if (!on) insert->closeForOptionOff();
                   });
  QObject::connect(insert, &InsertPanel::arrangementWanted, &session, &PlanSession::requestGanttArrangement);
  QObject::connect(insert, &InsertPanel::arrangementDone, &session, &PlanSession::requestGanttRestore);
  // Pressed, not triggered: the admin panel opens beside the row without the keys, which
  // stay in the row's name box for the user to type on.
  QObject::connect(insert, &InsertPanel::adminPanelWanted, &shell.window, [admin = actions.admin](bool show) {
    if (admin->isCheckable() && admin->isEnabled()) admin->setChecked(show);
  });
  return insert;
}

}  // namespace

EditingPanels::EditingPanels() = default;
EditingPanels::EditingPanels(EditingPanels&&) noexcept = default;
EditingPanels& EditingPanels::operator=(EditingPanels&&) noexcept = default;
EditingPanels::~EditingPanels() = default;

EditingPanels InstallEditing(app::ui::ShellContext& shell) {
  PlanSession& session = shell.session;
  const MainActions& actions = shell.actions;
  EditingPanels made;
  made.rowCommands = std::make_unique<RowCommands>(session, session.prompter());
  made.taskDetails = std::make_unique<TaskDetailCommands>(session);
  RowCommands& rows = *made.rowCommands;

  QWidget* central = shell.taskArea.parentWidget();
  made.taskGrid = new TaskGridPanel(session, rows, shell.toolTip, central);
  shell.taskArea.addWidget(made.taskGrid->widget(), 1);
  made.pickedUp = new PickedUpBar(session, central);
  shell.taskArea.addWidget(made.pickedUp);
  app::ui::SetHelpTopic(*made.taskGrid->widget(), app::help::TaskGrid);
  app::ui::SetHelpTopic(*made.pickedUp, app::help::TaskGrid);
  made.addPrecedent = new AddPrecedentPanel(session, &shell.window);
  made.precedence = new PrecedencePanel(session, shell.toolTip, *made.addPrecedent, &shell.lowerArea);
  shell.lowerArea.layout()->addWidget(made.precedence->widget());
  app::ui::SetHelpTopic(*made.addPrecedent, app::help::Links);
  app::ui::SetHelpTopic(*made.precedence->widget(), app::help::Links);
  made.taskOptions = new TaskOptionsPanel(session, rows, *made.taskDetails, &shell.lowerArea);
  shell.lowerArea.layout()->addWidget(made.taskOptions->widget());
  app::ui::SetHelpTopic(*made.taskOptions->widget(), app::help::TaskOptions);
  AddRowOptionButtons(*made.taskOptions, actions);

  ConnectRowCommands(shell, rows);
  made.insert = InstallAssistance(shell, rows);
  QObject::connect(actions.undo, &QAction::triggered, &session, &PlanSession::undo);
  QObject::connect(actions.redo, &QAction::triggered, &session, &PlanSession::redo);
  QObject::connect(made.taskGrid, &TaskGridPanel::tallChanged, &shell.lowerArea, &QWidget::setHidden);
  QObject::connect(shell.actions.baselineColumns, &QAction::toggled, made.taskGrid,
                   &TaskGridPanel::showBaselineColumns);
  QObject::connect(made.taskGrid, &TaskGridPanel::typingRefused, &shell.statusBar,
                   [&bar = shell.statusBar](const QString& why) { bar.showMessage(why, 5000); });
  // The task grid's Change Duration opens the task spread panel.
  QObject::connect(made.taskGrid->menuItems().changeDuration, &QAction::triggered, &session,
                   &PlanSession::requestTaskSpread);

  made.admin = new AdminPanel(session, *made.taskDetails, &shell.window);
  made.percent = new PercentPanel(session, *made.taskDetails, &shell.window);
  // Panels without a title of their own go by their button's caption in a dock's tab.
  app::ui::SetHelpTopic(*made.admin, app::help::Admin);
  app::ui::SetHelpTopic(*made.percent, app::help::Percent);
  for (auto [panel, button] :
       {std::pair<QWidget*, QAction*>{made.admin, actions.admin}, {made.percent, actions.completion}}) {
    panel->setWindowTitle(button->text());
    shell.docks.addPanel(*panel, app::ui::DockArea::Side);
  }
  app::ui::BindPanelButton(actions.admin, made.admin, app::ui::OpenOrHide);
  app::ui::BindPanelButton(actions.completion, made.percent, app::ui::OpenOrHide);
  return made;
}

}  // namespace editing::ui
