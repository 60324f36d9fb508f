#include "shell/ui/window_lifecycle.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QSignalBlocker>

#include "app/help_topics.h"
#include "app/ui/plan_session.h"
#include "app/ui/prompter.h"
#include "app/ui/string_grid.h"
#include "app/ui/system_services.h"
#include "dates/date_format.h"
#include "editing/ui/task_grid_panel.h"
#include "files/project_file.h"
#include "files/ui/plan_files.h"
#include "files/ui/recent_files_menu.h"
#include "files/ui/recovery_copy.h"
#include "shell/ui/command_state_view.h"
#include "shell/ui/main_window.h"
#include "shell/ui/splash_panel.h"
#include "shell/ui/start_greeting.h"
#include "shell/ui/window_settings.h"

namespace shell::ui {

struct Text {
  Q_DECLARE_TR_FUNCTIONS(shell::ui::WindowLifecycle)
};
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void WindowLifecycle::start(const QStringList& arguments) {
  app::ui::PlanSession& session = main_.session();
  model::ProjectData& plan = session.plan();
  app::ui::SystemServices& system = session.system();

  // A path with spaces arrives split into several arguments.
  pendingOpenName_ = arguments.join(' ');
  if (!pendingOpenName_.isEmpty()) main_.windowState().pendingOpenCountdown = OpenAfterTicks;
  main_.setWindowTitle(pendingOpenName_);

  main_.splash()->place();
  main_.splash()->show();

  const std::string programFolder = system.programFolder().toStdString();
  helpFolder_ = Q(app::FindDataFile(programFolder, "help"));
  tipFile_ = Q(app::FindDataFile(programFolder, "help/quorvel.tip"));
  // The log sits beside the settings file, where the program may write.
  log_ = app::StartupLog(QDir(system.settingsFolder()).filePath("sharedquorvel.key").toStdString());
  logMilestone("ResolvedFileNames");
  QObject::connect(main_.splash(), &SplashPanel::clickedAway, &main_, [this] { logMilestone("ClearedSplash"); });

  plan.SetStartupDefaults(system.today());
  // No names are stored yet, so the locale's names apply.
  main_.windowSettings().loadAtCreation(app::ui::LocalDateNames(system));
  logMilestone("InitialisedCalendars");
  logMilestone("InitialisedGrids");
  logMilestone("InitialisedColours");
  const QString owner = system.registeredOwner();
  const QString organisation = system.registeredOrganisation();
  QString author = owner;
  if (!owner.isEmpty() && !organisation.isEmpty()) author += " / ";
  author += organisation;
  plan.projectAuthor = author.toStdString();
  logMilestone("ResolvedRegistryIDs");
  logMilestone("InitialisedGrids");

  logMilestone("InitialisedPrinter");
  // The start-up row is shown as it is; the first selection starts the refreshes.
  const QSignalBlocker quiet(main_.taskGrid());
  main_.taskGrid()->setCurrentCell(1, 1);
}

void WindowLifecycle::tick() {
  if (showRequested_ && !main_.windowState().shown && main_.windowState().tickCount >= ShowAfterTicks)
    runShowSequence();
}

void WindowLifecycle::runShowSequence() {
  app::ui::PlanSession& session = main_.session();
  logMilestone("StoredWindowSizes");
  main_.windowSettings().loadAtShow();
  logMilestone("InitialisedDateFormat");
  main_.recentFiles().refresh();
  session.notifyPlanChanged();
  logMilestone("InitialisedDefaults");
  // The tip and, for a new user or version, the first-run topic follow the splash one by one.
  (new StartGreeting(session, *main_.splash(), main_.tipPanel(), &main_))->start();
  logMilestone("InitialisedTips");
  // Work a run ended without saving is offered back before anything else is opened.
  main_.filesPanels().recovery->offerRestore();
  main_.windowState().shown = true;
  main_.commandStates().apply();
}

bool WindowLifecycle::confirmClose() {
  const model::ProjectData& plan = main_.session().plan();
  app::ui::Prompter& prompter = main_.session().prompter();
  const bool readOnly = !plan.readOnlyFileName.empty() && plan.projectFileName == plan.readOnlyFileName;
  app::ui::Prompter::Button answer;
  if (plan.taskCount < 3 || readOnly) {
    answer = prompter.ask(Text::tr("Do you wish to exit?"), model::Caption::ExitConfirmation,
                          app::ui::Prompter::Ok | app::ui::Prompter::Cancel, app::ui::Prompter::Question);
  } else {
    answer = prompter.ask(
        Text::tr("Save File %1 before exit?").arg(Q(plan.projectFileName)), model::Caption::ExitConfirmation,
        app::ui::Prompter::Yes | app::ui::Prompter::No | app::ui::Prompter::Cancel, app::ui::Prompter::Question);
  }
  // Cancel leaves the plan open and docking going on; the settings are stored all the same.
  if (answer == app::ui::Prompter::Cancel || (answer == app::ui::Prompter::Yes && !saveBeforeExit())) {
    main_.windowSettings().storeAtClose();
    return false;
  }
  main_.windowState().closing = true;
  // Only a close that goes ahead gives up the lock: a plan still open keeps it.
  main_.planFiles().releaseLock();
  main_.windowSettings().storeAtClose();
  return true;
}

// A plan that could not be saved, or whose save was cancelled, keeps the program running.
bool WindowLifecycle::saveBeforeExit() { return main_.planFiles().save(); }

void WindowLifecycle::logMilestone(const char* milestone) const {
  log_.Write(milestone, main_.windowState().tickCount);
}

void WindowLifecycle::openPendingFile() {
  const QString path = pendingOpenName_;
  pendingOpenName_.clear();
  if (path.isEmpty()) return;
  open(path);
  // The plan the program starts with shows its Gantt chart beside the grid; the
  // button's toggle, not its trigger, so the keys stay in the grid.
  main_.commandStates().apply();
  if (QAction* gantt = main_.actions().gantt; gantt->isEnabled() && !gantt->isChecked()) gantt->setChecked(true);
}

void WindowLifecycle::open(const QString& path) {
  main_.planFiles().openPath(path);
  main_.windowState().windowsRestorePending = true;
}

}  // namespace shell::ui
