#include "shell/ui/application_shell.h"

#include <QAction>

#include "app/ui/file_chooser.h"
#include "app/ui/plan_session.h"
#include "app/ui/settings_access.h"
#include "app/ui/system_services.h"
#include "gantt/ui/gantt_window.h"
#include "pert/ui/pert_window.h"
#include "shell/ui/main_window.h"

namespace shell::ui {

ApplicationShell::ApplicationShell(app::ui::SystemServices& system, app::ui::Prompter& prompter,
                                   const QStringList& arguments, bool startTick, app::ui::FileChooser* chooser,
                                   app::ui::SettingsAccess* settings) {
  auto* dialogs = chooser ? nullptr : new app::ui::DialogFileChooser;
  if (!chooser) ownChooser_.reset(chooser = dialogs);
  if (!settings)
    ownSettings_.reset(settings = new app::ui::ProfileSettings(system.settingsFolder(), system.documentsFolder()));
  session_ = std::make_unique<app::ui::PlanSession>(system, prompter);
  session_->setFileServices(*chooser, *settings);
  mainWindow_ = std::make_unique<MainWindow>(*session_, arguments, startTick);
  if (dialogs) dialogs->setParentWidget(mainWindow_.get());
  ganttWindow_ = std::make_unique<GanttWindow>(*session_);
  pertWindow_ = std::make_unique<PertWindow>(*session_);
  mainWindow_->setChartWindows(ganttWindow_.get(), pertWindow_.get());
  QObject::connect(ganttWindow_.get(), &GanttWindow::closedByUser, mainWindow_.get(),
                   [main = mainWindow_.get()] { main->actions().gantt->setChecked(false); });
  QObject::connect(pertWindow_.get(), &PertWindow::closedByUser, mainWindow_.get(),
                   [main = mainWindow_.get()] { main->actions().pert->setChecked(false); });
}

// Chart windows go before the main window that refers to them, the session last.
ApplicationShell::~ApplicationShell() {
  pertWindow_.reset();
  ganttWindow_.reset();
  mainWindow_.reset();
  session_.reset();
  ownSettings_.reset();
  ownChooser_.reset();
}

}  // namespace shell::ui
