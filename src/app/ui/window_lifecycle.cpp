#include "app/ui/window_lifecycle.h"

#include <QAction>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QPrinterInfo>
#include <QSignalBlocker>
#include <QTimer>

#include "app/ui/main_window.h"
#include "app/ui/prompter.h"
#include "app/ui/row_commands.h"
#include "app/ui/splash_panel.h"
#include "app/ui/status_tick.h"
#include "app/ui/string_grid.h"
#include "app/ui/system_services.h"
#include "app/ui/task_grid_panel.h"
#include "app/ui/task_options_panel.h"
#include "dates/date_format.h"
#include "files/project_file.h"
#include "project/open_plan.h"

namespace app::ui {
namespace {

constexpr int kDockHeight = 650;
constexpr const char* kExitCaption = "Exit confirmation (Cancel to cancel exit)";

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void WindowLifecycle::FormCreate(const QStringList& arguments) {
  model::ProjectData& plan = *main_.programState().plan;
  SystemServices& system = main_.system();
  main_.statusTick().start();

  // A path with spaces arrives split into several arguments.
  const QString pending = arguments.join(' ');
  main_.windowState().pendingOpenName = pending.toStdString();
  if (!pending.isEmpty()) main_.windowState().pendingOpenCountdown = OpenAfterTicks;
  main_.setWindowTitle(pending);

  main_.splash()->place();
  main_.splash()->show();

  helpFile_ = system.programFolder() + "/quorvel.hlp";
  tipFile_ = system.programFolder() + "/quorvel.tip";

  plan.SetStartupDefaults(system.today());
  // No names are stored yet, so the locale's names apply.
  dates::DateNames local;
  const QStringList months = system.localMonthNames();
  const QStringList days = system.localDayNames();
  for (int m = 1; m <= 12 && m <= months.size(); ++m) local.months[m] = months[m - 1].toStdString();
  for (int d = 1; d <= 7 && d <= days.size(); ++d) local.days[d] = days[d - 1].toStdString();
  main_.programState().dateFormat.names =
      dates::LoadDateNames([](const std::string&, const std::string&) { return std::string(); }, local);
  main_.windowState().pendingOpenName = pending.toStdString();
  const QString owner = system.registeredOwner();
  const QString organisation = system.registeredOrganisation();
  QString author = owner;
  if (!owner.isEmpty() && !organisation.isEmpty()) author += " / ";
  author += organisation;
  plan.projectAuthor = author.toStdString();

  printerAvailable_ = !QPrinterInfo::defaultPrinter().isNull();
  // The start-up row is shown as it is; the first selection starts the refreshes.
  main_.taskGridPanel().writeRows();
  const QSignalBlocker quiet(main_.taskGrid());
  main_.taskGrid()->setCurrentCell(1, 1);
  main_.taskOptions().showRowType(plan.tasks.flags[1]);
  main_.taskOptions().mirror(plan.tasks.flags[1]);
}

void WindowLifecycle::FormShow() {
  if (showStarted_) return;
  showStarted_ = true;
  // The sequence waits for the first ticks without blocking the window.
  auto* wait = new QTimer(&main_);
  wait->setInterval(20);
  QObject::connect(wait, &QTimer::timeout, &main_, [this, wait] {
    if (main_.windowState().tickCount < ShowAfterTicks) return;
    wait->stop();
    wait->deleteLater();
    runShowSequence();
  });
  wait->start();
}

void WindowLifecycle::runShowSequence() {
  ProgramState& state = main_.programState();
  // No stored choice yet: the system's short date pattern decides.
  state.dateFormat.dateType = dates::DefaultDateTypeFromPattern(main_.system().shortDatePattern().toStdString());
  main_.UpdateTaskList();
  main_.windowState().shown = true;
}

bool WindowLifecycle::FormClose() {
  const model::ProjectData& plan = *main_.programState().plan;
  Prompter& prompter = main_.prompter();
  const bool readOnly = !plan.readOnlyFileName.empty() && plan.projectFileName == plan.readOnlyFileName;
  Prompter::Button answer;
  if (plan.taskCount < 3 || readOnly) {
    answer = prompter.ask("Do you wish to exit?", kExitCaption, Prompter::Ok | Prompter::Cancel, Prompter::Question);
  } else {
    answer = prompter.ask("Save File " + Q(plan.projectFileName) + " before exit?", kExitCaption,
                          Prompter::Yes | Prompter::No | Prompter::Cancel, Prompter::Question);
  }
  // Cancel leaves everything as it was: the plan stays open with its lock, and docking goes on.
  if (answer == Prompter::Cancel) return false;
  if (answer == Prompter::Yes && !saveBeforeExit()) return false;
  main_.windowState().closing = true;
  main_.commands().run("ClearLock");
  main_.commands().run("StoreSettingsOnExit");
  main_.commands().run("SaveWindowPositions");
  return true;
}

// A plan that could not be saved keeps the program running, so nothing is lost.
bool WindowLifecycle::saveBeforeExit() {
  if (main_.commands().has("Save1Click")) {
    main_.commands().run("Save1Click");
    return true;
  }
  model::ProjectData& plan = *main_.programState().plan;
  if (plan.projectFileName.empty()) {
    main_.prompter().inform("This plan has no file name yet. Use \"Save As...\" before exit.",
                            files::UnableToSaveCaption, Prompter::Warning);
    return false;
  }
  const files::FileOutcome outcome = files::SaveProject(plan.projectFileName, plan);
  if (outcome.ok) return true;
  main_.prompter().inform(Q(outcome.message), Q(outcome.caption), Prompter::Error);
  return false;
}

void WindowLifecycle::FormResize() {
  QWidget* gantt = main_.ganttWindow();
  if (main_.windowState().closing || main_.height() < kDockHeight || !gantt) return;
  const QRect frame = main_.geometry();
  const int top = frame.top() + 485;
  gantt->setGeometry(20, top, frame.width() - 40, std::max(100, frame.height() - (top - frame.top()) - 25));
  main_.action("GanttButton")->setChecked(true);
  gantt->show();
}

void WindowLifecycle::OpenPendingFile() {
  model::ProjectData& plan = *main_.programState().plan;
  WindowState& window = main_.windowState();
  const std::string path = window.pendingOpenName;
  if (path.empty()) return;
  window.pendingOpenName.clear();
  main_.rowCommands().forgetPickUp();
  window.goBack.Clear();  // rows of the previous plan mean nothing in the next

  project::OpenRequest request;
  request.current = window.choices;
  request.today = plan.today;  // the reporting date stays what the session has set
  request.now = QDateTime::currentSecsSinceEpoch();
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const project::OpenOutcome opened = project::OpenAndCalculate(path, plan, request);
  QGuiApplication::restoreOverrideCursor();
  window.choices = opened.choices;
  // A refused file says why ("Unable to open file: " + path when it cannot be read at all).
  if (!opened.file.ok) main_.prompter().inform(Q(opened.file.message), Q(opened.file.caption), Prompter::Error);
  if (!opened.result.statusText.empty()) main_.statusPanel(2)->setText(Q(opened.result.statusText));
  if (!opened.result.message.empty())
    main_.prompter().inform(Q(opened.result.message), Q(opened.result.caption), Prompter::Warning);
  window.windowsRestorePending = true;
  main_.statusPanel(1)->setText(plan.projectFileName.empty() ? QString("NEW PROJECT - NOT SAVED")
                                                             : Q(plan.projectFileName));
  main_.UpdateTaskList();
  main_.taskGridPanel().makeCurrent(1, 1);
  // The opened plan's first row is selected even when row 1 was current before.
  main_.taskGridPanel().TaskGridClick();
  main_.commands().run("DrawBarChart");
  main_.commands().run("DrawPert");
  main_.UpdatePrecedenceList();
}

}  // namespace app::ui
