/*
 * Builds the objects behind the plan file commands and wires them to the shell's actions and file
 * name label. User actions run PlanFiles methods, whose signals then update the label, the recent
 * plans and the details panel. The objects are created with the window as parent, and the returned
 * struct only points to them.
 */
#include "files/ui/files_install.h"

#include <QAction>
#include <QLabel>
#include <functional>

#include "app/help_topics.h"
#include "app/ui/help_context.h"
#include "app/ui/main_actions.h"
#include "app/ui/plan_session.h"
#include "app/ui/shell_context.h"
#include "files/ui/plan_files.h"
#include "files/ui/plan_interchange.h"
#include "files/ui/project_details_panel.h"
#include "files/ui/recent_files_menu.h"
#include "files/ui/recovery_copy.h"

namespace files::ui {

FilesPanels InstallFiles(app::ui::ShellContext& shell) {
  app::ui::PlanSession& session = shell.session;
  const app::ui::MainActions& actions = shell.actions;
  FilesPanels made;
  PlanFiles* files = made.planFiles = new PlanFiles(session, session.fileChooser(), &shell.window);
  ProjectDetailsPanel* details = made.projectDetails = new ProjectDetailsPanel(session, &shell.window);
  app::ui::SetHelpTopic(*details, app::help::ProjectDetails);
  made.recentFiles = new RecentFilesMenu(session, actions.history, &shell.window);
  // PlanFiles emits fileUsed after a successful save or open of a project file; an XML import
  // returns before that, so it adds no recent entry.
  QObject::connect(files, &PlanFiles::fileUsed, made.recentFiles, &RecentFilesMenu::planFileUsed);
  made.recovery = new RecoveryCopy(session, *files, &shell.window);

  const std::pair<QAction*, std::function<void(PlanFiles&)>> commands[] = {
      {actions.newPlan, &PlanFiles::newPlan},
      {actions.newButton, &PlanFiles::newPlan},
      {actions.open, &PlanFiles::open},
      {actions.openButton, &PlanFiles::open},
      {actions.save, [](PlanFiles& files) { files.save(); }},
      {actions.saveButton, [](PlanFiles& files) { files.save(); }},
      {actions.saveAs, [](PlanFiles& files) { files.saveAs(); }},
      {actions.openMspdi, &PlanFiles::openMspdi},
  };
  // Queued: a dialog or a replaced plan must not run inside the menu's own event.
  for (const auto& [item, run] : commands)
    QObject::connect(
        item, &QAction::triggered, files, [files, run = run] { run(*files); }, Qt::QueuedConnection);
  // The export is a free function, so the window serves as context object: the connection ends
  // with it, and the session captured by reference must live as long.
  QObject::connect(
      actions.saveMspdi, &QAction::triggered, &shell.window, [&session] { ExportMspdiPlan(session); },
      Qt::QueuedConnection);
  QObject::connect(files, &PlanFiles::fileNameChanged, &shell.fileNameStatus, &QLabel::setText);
  // newPlan emits this last, so the panel appears once the plan has been replaced.
  QObject::connect(files, &PlanFiles::projectDetailsRequested, details, &ProjectDetailsPanel::showForNewPlan);
  // Both actions open the same panel, in its mode for changing an existing plan.
  for (QAction* item : {actions.projectDetails, actions.options})
    QObject::connect(item, &QAction::triggered, details, &ProjectDetailsPanel::showForChange);
  return made;
}

}  // namespace files::ui
