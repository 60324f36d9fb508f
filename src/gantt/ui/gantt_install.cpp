/*
 * Builds the Gantt window, docks it under the main window's Gantt button and connects its actions;
 * from then on the session's signals drive the saving and restoring of its arrangement.
 */
#include "gantt/ui/gantt_install.h"

#include <QAction>

#include "app/help_topics.h"
#include "app/ui/dock_host.h"
#include "app/ui/help_context.h"
#include "app/ui/main_actions.h"
#include "app/ui/plan_session.h"
#include "app/ui/shell_context.h"
#include "gantt/ui/gantt_arrangement.h"
#include "gantt/ui/gantt_window.h"

namespace gantt::ui {

// Defaulted here, where GanttWindow is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
GanttPanels::GanttPanels() = default;
GanttPanels::GanttPanels(GanttPanels&&) noexcept = default;
GanttPanels& GanttPanels::operator=(GanttPanels&&) noexcept = default;
GanttPanels::~GanttPanels() = default;

GanttPanels InstallGantt(app::ui::ShellContext& shell) {
  app::ui::PlanSession& session = shell.session;
  QAction* button = shell.actions.gantt;
  GanttPanels made;
  made.window = std::make_unique<GanttWindow>(session);
  GanttWindow* gantt = made.window.get();
  shell.docks.addView(*gantt, "Gantt Chart", *button);
  app::ui::SetHelpTopic(*gantt, app::help::Gantt);
  QObject::connect(shell.actions.printGantt, &QAction::triggered, gantt, &GanttWindow::print, Qt::QueuedConnection);
  QObject::connect(gantt, &GanttWindow::defaultWindowsRequested, shell.actions.defaultWindows, &QAction::trigger);
  // Shared by both lambdas, so that restore finds what setUp saved. It lives as long as the two
  // connections, which end with the window.
  auto arrangement = std::make_shared<GanttArrangement>();
  QObject::connect(&session, &app::ui::PlanSession::ganttArrangementRequested, gantt,
                   [arrangement, gantt, button] { arrangement->setUp(*gantt, *button); });
  QObject::connect(&session, &app::ui::PlanSession::ganttRestoreRequested, gantt,
                   [arrangement, gantt, button] { arrangement->restore(*gantt, *button); });
  return made;
}

}  // namespace gantt::ui
