#include "shell/ui/status_tick.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "app/ui/plan_session.h"
#include "app/ui/string_grid.h"
#include "editing/row_operations.h"
#include "editing/ui/add_precedent_panel.h"
#include "editing/ui/admin_panel.h"
#include "editing/ui/percent_panel.h"
#include "editing/ui/precedence_panel.h"
#include "editing/ui/task_grid_panel.h"
#include "editing/ui/task_options_panel.h"
#include "files/ui/project_details_panel.h"
#include "gantt/ui/gantt_window.h"
#include "model/task_flags.h"
#include "pert/ui/pert_window.h"
#include "schedule/ui/emphasis_panel.h"
#include "schedule/ui/task_spread_panel.h"
#include "shell/ui/main_window.h"
#include "shell/ui/splash_panel.h"
#include "shell/ui/window_lifecycle.h"
#include "shell/ui/window_settings.h"

namespace shell::ui {
namespace {

constexpr int kShowMoreRowsAbove = 6;
constexpr int SplashTicks = 100;  // about ten seconds

}  // namespace

StatusTick::StatusTick(MainWindow& main) : main_(main), timer_(new QTimer(&main)) {
  timer_->setObjectName("StatusTick");
  timer_->setInterval(IntervalMs);
  QObject::connect(timer_, &QTimer::timeout, &main_, [this] { onTick(); });
}

void StatusTick::start() { timer_->start(); }
void StatusTick::stop() { timer_->stop(); }

void StatusTick::onTick() {
  app::ui::WindowState& window = main_.windowState();
  const model::ProjectData& plan = main_.session().plan();
  ++window.tickCount;
  main_.lifecycle().tick();
  if (plan.bulkUpdate || !window.shown) return;
  startUpSteps();
  // The start-up open may have replaced the plan or closed the window.
  if (!window.shown) return;
  main_.statusPanel(0)->setText(clockText());
  enableControls();
  mirrorCurrentTask();
  deferredRefresh();
  captions();
  goBackHistory();
}

void StatusTick::startUpSteps() {
  app::ui::WindowState& window = main_.windowState();
  if (window.tickCount == SplashTicks && main_.splash()) main_.splash()->hide();
  if (window.windowsRestorePending) {
    window.windowsRestorePending = false;
    main_.windowSettings().restoreSavedWindows();
    if (main_.actions().gantt->isChecked() && main_.ganttWindow()) main_.ganttWindow()->show();
  }
  if (window.pendingOpenCountdown > 0) {
    --window.pendingOpenCountdown;
    if (window.pendingOpenCountdown <= 1) {
      window.pendingOpenCountdown = 0;
      main_.lifecycle().openPendingFile();
    }
  }
}

void StatusTick::enableControls() {
  const model::ProjectData& plan = main_.session().plan();
  editing::ui::TaskGridPanel& grid = main_.taskGridPanel();
  const int row = main_.currentRow();
  grid.menuItems().pasteCopy->setEnabled(editing::RowClipboardHasName(plan));
  grid.lastRowLabel()->setVisible(row == plan.taskCount && grid.grid()->rowCount() > 6);
  grid.toggleSizeButton()->setEnabled(plan.taskCount > kShowMoreRowsAbove || grid.tall());
  grid.menuItems().cutRow->setEnabled(plan.taskCount > 2);

  const MainActions& actions = main_.actions();
  const bool several = plan.taskCount >= 2;
  for (QAction* item : {actions.completion, actions.resources, actions.options, actions.copyTasks, actions.pasteTasks,
                        actions.projectDetails, actions.saveButton, actions.admin, actions.taskSpread, actions.report})
    item->setEnabled(several);
  if (several) {
    actions.gantt->setEnabled(true);
    actions.pert->setEnabled(true);
  } else {
    actions.gantt->setChecked(false);
    actions.gantt->setEnabled(false);
    if (main_.ganttWindow() && !main_.session().session().insertPanelShowing) main_.ganttWindow()->hide();
  }
  actions.recalc->setEnabled(!main_.session().autoRecalc());

  const bool task = row >= 1 && row <= plan.taskCount && !model::IsHeader(plan.tasks.flags[row]);
  main_.taskOptions().enableForTask(task);
  main_.precedencePanel().enableForTask(task);
  main_.addPrecedentPanel().updateOkButton();
  main_.percentPanel().enableForTask(task);
  main_.adminPanel().enableForTask(task);
  for (const auto& [button, panel] : {std::pair<QAction*, const QWidget*>{actions.admin, &main_.adminPanel()},
                                      {actions.taskSpread, &main_.taskSpreadPanel()}}) {
    const QSignalBlocker block(button);
    button->setChecked(panel->isVisible());
  }
  main_.projectDetails().enableClearProgress();

  int emphasised = 0;
  for (int r = 1; r <= plan.taskCount; ++r) emphasised += (plan.tasks.flags[r] & model::FlagEmphasized) != 0;
  main_.taskOptions().nextEmphTask()->setVisible(emphasised != 0);
}

void StatusTick::mirrorCurrentTask() {
  const model::ProjectData& plan = main_.session().plan();
  const int row = main_.currentRow();
  if (row < 1 || row > plan.taskCount) return;
  const uint32_t flags = plan.tasks.flags[row];
  main_.taskOptions().mirror(flags);
  QAction* workingDays = main_.taskGridPanel().menuItems().workingDays;
  const QSignalBlocker block(workingDays);
  workingDays->setChecked(!(flags & model::FlagAllDays));
}

void StatusTick::deferredRefresh() {
  if (main_.session().session().refresh.Tick()) main_.session().refreshViews();
}

void StatusTick::captions() {
  const model::ProjectData& plan = main_.session().plan();
  schedule::ui::EmphasisPanel& emphasis = main_.emphasisPanel();
  if (emphasis.isVisible()) emphasis.updateCaptions();
  {
    const QSignalBlocker block(main_.actions().emphasis);
    main_.actions().emphasis->setChecked(emphasis.isVisible());
  }
  QString name = QString::fromStdString(plan.projectFileName);
  if (!plan.readOnlyFileName.empty() && plan.projectFileName == plan.readOnlyFileName) name += " [READ ONLY]";
  main_.setWindowTitle("Quorvel Pro - List: " + name);
  if (main_.ganttWindow()) main_.ganttWindow()->setWindowTitle("Quorvel Pro - Gantt Chart: " + name);
  if (main_.pertWindow()) main_.pertWindow()->setWindowTitle("Quorvel Pro - Pert Chart: " + name);
}

void StatusTick::goBackHistory() {
  editing::GoBackHistory& history = main_.session().session().goBack;
  const int row = main_.currentRow();
  if (row >= 1) history.Observe(row);
  const QString text = QString::fromStdString(history.ButtonCaption());
  for (QPushButton* button : {main_.taskGridPanel().goBackButton(), main_.precedencePanel().goBackButton()}) {
    button->setText(text);
    button->setEnabled(history.CanGoBack());
  }
}

QString StatusTick::clockText() const {
  const QDateTime now = QDateTime::currentDateTime();
  const QLocale c = QLocale::c();
  const QDate d = now.date();
  const QTime t = now.time();
  return QString::asprintf("%s %s %02d %02d:%02d:%02d %4d", qPrintable(c.dayName(d.dayOfWeek(), QLocale::ShortFormat)),
                           qPrintable(c.monthName(d.month(), QLocale::ShortFormat)), d.day(), t.hour(), t.minute(),
                           t.second(), d.year());
}

}  // namespace shell::ui
