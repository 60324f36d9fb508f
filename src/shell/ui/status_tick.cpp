/*
 * Drives the main window's periodic work from one timer: start-up steps, the clock, delayed view
 * refreshes and the go-back buttons. Each tick is counted and passed to the lifecycle first; the
 * rest waits until the window is shown and no bulk update is running. Counters and pending flags
 * live in the window's WindowState, not here.
 */
#include "shell/ui/status_tick.h"

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include "app/ui/plan_session.h"
#include "editing/ui/go_back_button.h"
#include "editing/ui/precedence_panel.h"
#include "editing/ui/task_grid_panel.h"
#include "gantt/ui/gantt_window.h"
#include "shell/ui/main_window.h"
#include "shell/ui/splash_panel.h"
#include "shell/ui/window_lifecycle.h"
#include "shell/ui/window_settings.h"

namespace shell::ui {
namespace {

// The splash goes by itself after a moment, as it does on a click or a key.
constexpr int SplashTicks = 20;  // about two seconds

}  // namespace

// The timer belongs to the window and does nothing until start(), so a caller can leave it
// stopped.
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
  deferredRefresh();
  goBackHistory();
}

void StatusTick::startUpSteps() {
  app::ui::WindowState& window = main_.windowState();
  // Testing for equality makes this happen at one tick only, 20 × 100 ms after counting began, so
  // a splash opened later stays up.
  if (window.tickCount == SplashTicks && main_.splash()) main_.splash()->hide();
  if (window.windowsRestorePending) {
    window.windowsRestorePending = false;
    main_.windowSettings().restoreSavedWindows();
    if (main_.actions().gantt->isChecked() && main_.ganttWindow()) main_.ganttWindow()->show();
  }
  if (window.pendingOpenCountdown > 0) {
    --window.pendingOpenCountdown;
    // A countdown of 3 becomes 2 on one tick and opens the file on the next, when it reaches 1. It
    // is zeroed before the call, so a tick that arrives during the open does not start it again.
    if (window.pendingOpenCountdown <= 1) {
      window.pendingOpenCountdown = 0;
      main_.lifecycle().openPendingFile();
    }
  }
}

void StatusTick::deferredRefresh() {
  if (main_.session().session().refresh.Tick()) main_.session().refreshViews();
}

void StatusTick::goBackHistory() {
  editing::GoBackHistory& history = main_.session().session().goBack;
  const int row = main_.currentRow();
  // Rows below 1 are not recorded. The target is read afterwards, so the caption already reflects
  // this row.
  if (row >= 1) history.Observe(row);
  const QString text = editing::ui::GoBackCaption(history.Target());
  for (QPushButton* button : {main_.taskGridPanel().goBackButton(), main_.precedencePanel().goBackButton()}) {
    button->setText(text);
    button->setEnabled(history.CanGoBack());
  }
}

// The C locale keeps day and month names English on every system. Zero padding keeps the width
// steady: day 5 at 9:03:07 gives "05 09:03:07".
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
