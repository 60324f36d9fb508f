/*
 * Creates the PERT chart window, registers it with the docks and the help topics, and joins it to
 * the main window's print and save actions.
 */
#include "pert/ui/pert_install.h"

#include <QAction>

#include "app/help_topics.h"
#include "app/ui/dock_host.h"
#include "app/ui/help_context.h"
#include "app/ui/main_actions.h"
#include "app/ui/shell_context.h"
#include "pert/ui/pert_window.h"

namespace pert::ui {

// Defined here, where PertWindow is a complete type, because unique_ptr needs that to delete it.
PertPanels::PertPanels() = default;
PertPanels::PertPanels(PertPanels&&) noexcept = default;
PertPanels& PertPanels::operator=(PertPanels&&) noexcept = default;
PertPanels::~PertPanels() = default;

PertPanels InstallPert(app::ui::ShellContext& shell) {
  const app::ui::MainActions& actions = shell.actions;
  PertPanels made;
  made.window = std::make_unique<PertWindow>(shell.session);
  PertWindow* pert = made.window.get();
  shell.docks.addView(*pert, "PERT Chart", *actions.pert);
  app::ui::SetHelpTopic(*pert, app::help::Pert);
  // Queued, so printing starts after the action's signal has returned.
  QObject::connect(actions.printPert, &QAction::triggered, pert, &PertWindow::print, Qt::QueuedConnection);
  QObject::connect(pert, &PertWindow::saveRequested, actions.saveButton, &QAction::trigger);
  return made;
}

}  // namespace pert::ui
