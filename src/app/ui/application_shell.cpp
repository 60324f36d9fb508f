#include "app/ui/application_shell.h"

#include "app/ui/main_window.h"
#include "app/ui/plan_session.h"
#include "gantt/ui/gantt_window.h"
#include "pert/ui/pert_window.h"

namespace app::ui {

ApplicationShell::ApplicationShell(SystemServices& system, Prompter& prompter, const QStringList& arguments,
                                   bool startTick) {
  session_ = std::make_unique<PlanSession>(system, prompter);
  mainWindow_ = std::make_unique<MainWindow>(*session_, arguments, startTick);
  ganttWindow_ = std::make_unique<GanttWindow>();
  pertWindow_ = std::make_unique<PertWindow>();
  mainWindow_->setChartWindows(ganttWindow_.get(), pertWindow_.get());
}

// Chart windows go before the main window that refers to them, the session last.
ApplicationShell::~ApplicationShell() {
  pertWindow_.reset();
  ganttWindow_.reset();
  mainWindow_.reset();
  session_.reset();
}

}  // namespace app::ui
