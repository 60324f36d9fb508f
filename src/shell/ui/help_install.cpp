/*
 * Creates the help window and the tip panel, gives the windows their help topics and connects the
 * actions, the session's requests and the F1 key to the two. The caller must have the task grid
 * and the actions ready.
 */
#include "shell/ui/help_install.h"

#include <QAction>

#include "app/help_topics.h"
#include "app/ui/help_context.h"
#include "app/ui/main_actions.h"
#include "app/ui/plan_session.h"
#include "app/ui/shell_context.h"
#include "shell/ui/help_key.h"
#include "shell/ui/help_window.h"
#include "shell/ui/tip_panel.h"

namespace shell::ui {

HelpPanels InstallHelp(app::ui::ShellContext& shell, const QString& helpFolder, const QString& tipFile,
                       const QTableView& taskGrid) {
  const app::ui::MainActions& actions = shell.actions;
  HelpPanels made;
  HelpWindow* help = made.help = new HelpWindow(helpFolder, &shell.window, &taskGrid);
  made.tips = new TipPanel(shell.session, tipFile, &shell.window, taskGrid);
  app::ui::SetHelpTopic(shell.window, app::help::MainWindow);
  app::ui::SetHelpTopic(*help, app::help::Contents);
  app::ui::SetHelpTopic(*made.tips, app::help::Welcome);
  QObject::connect(&shell.session, &app::ui::PlanSession::helpRequested, help, &HelpWindow::showTopic);
  // F1 is the user's own request, so it goes to showAskedTopic(), which also activates the window;
  // the session's requests above go to showTopic(), which does not. The help window owns the key
  // filter.
  QObject::connect(new HelpKey(help), &HelpKey::topicAsked, help, &HelpWindow::showAskedTopic);
  for (QAction* item : {actions.contents, actions.helpButton})
    QObject::connect(item, &QAction::triggered, help, &HelpWindow::showContents);
  QObject::connect(actions.searchHelp, &QAction::triggered, help, &HelpWindow::showSearch);
  QObject::connect(actions.tipOfTheDay, &QAction::triggered, made.tips, &TipPanel::showNextTip);
  return made;
}

}  // namespace shell::ui
