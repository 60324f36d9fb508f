/*
 * Creates the resources panel for the main window and wires it to the shell. The panel is docked
 * at the side, its enlarged schedule is docked separately as a view, and both get help topics.
 * Menu actions then reach the panel for loading and saving lists, while the two copy actions go
 * straight to the session.
 */
#include "resources/ui/resources_install.h"

#include <QAction>

#include "app/help_topics.h"
#include "app/ui/dock_host.h"
#include "app/ui/help_context.h"
#include "app/ui/main_actions.h"
#include "app/ui/panel_button.h"
#include "app/ui/plan_session.h"
#include "app/ui/shell_context.h"
#include "resources/ui/resource_clipboard.h"
#include "resources/ui/resource_schedule_big_panel.h"
#include "resources/ui/resource_schedule_panel.h"
#include "resources/ui/resources_panel.h"

namespace resources::ui {

ResourcesPanels InstallResources(app::ui::ShellContext& shell) {
  app::ui::PlanSession& session = shell.session;
  const app::ui::MainActions& actions = shell.actions;
  ResourcesPanels made;
  ResourcesPanel* panel = made.resources = new ResourcesPanel(session, &shell.window);
  shell.docks.addPanel(*panel, app::ui::DockArea::Side);
  // The enlarged resource schedule is a view beside the task grid.
  shell.docks.addPanel(panel->schedulePanel().bigPanel(), app::ui::DockArea::View);
  app::ui::SetHelpTopic(*panel, app::help::ResourceCalendar);
  app::ui::SetHelpTopic(panel->schedulePanel(), app::help::ResourceSchedule);
  app::ui::SetHelpTopic(panel->schedulePanel().bigPanel(), app::help::ResourceSchedule);
  app::ui::BindPanelButton(actions.resources, panel, app::ui::OpenOrHide);
  // Queued, so loading starts only after the action's trigger has returned; saving works the same
  // way.
  QObject::connect(actions.loadResourceList, &QAction::triggered, panel, &ResourcesPanel::loadList,
                   Qt::QueuedConnection);
  QObject::connect(actions.saveResourceList, &QAction::triggered, panel, &ResourcesPanel::saveList,
                   Qt::QueuedConnection);
  // The lambda holds a reference to the session, which must therefore outlive the window. The
  // window is the context object, so its destruction ends the connection.
  QObject::connect(actions.copyResourceMatrix, &QAction::triggered, &shell.window,
                   [&session] { CopyResourceUse(session); });
  QObject::connect(actions.copyCostCalendar, &QAction::triggered, &shell.window,
                   [&session] { CopyCostCalendar(session); });
  return made;
}

}  // namespace resources::ui
