#include "shell/ui/start_greeting.h"

#include <QEvent>

#include "app/help_topics.h"
#include "app/ui/plan_session.h"
#include "app/ui/settings_access.h"
#include "app/version.h"
#include "shell/ui/splash_panel.h"
#include "shell/ui/tip_panel.h"

namespace shell::ui {

StartGreeting::StartGreeting(app::ui::PlanSession& session, SplashPanel& splash, TipPanel& tips, QObject* parent)
    : QObject(parent), session_(session), splash_(splash), tips_(tips) {}

void StartGreeting::start() {
  tipDue_ = tips_.showOnStart();
  welcomeDue_ = session_.settings().read("Setup", "welcomed") != QString(app::VersionText);
  splash_.installEventFilter(this);
  tips_.installEventFilter(this);
  next();
}

bool StartGreeting::eventFilter(QObject* watched, QEvent* event) {
  // Queued: the next box opens after the one closing has gone.
  if (event->type() == QEvent::Hide && (watched == &splash_ || watched == &tips_))
    QMetaObject::invokeMethod(this, &StartGreeting::next, Qt::QueuedConnection);
  return false;
}

void StartGreeting::next() {
  if (splash_.isVisible() || tips_.isVisible()) return;
  if (tipDue_) {
    tipDue_ = false;
    tips_.showNextTip();
  } else if (welcomeDue_) {
    welcomeDue_ = false;
    // Stored when shown: a start closed before the page appeared shows it next time.
    session_.settings().write("Setup", "welcomed", app::VersionText);
    session_.requestHelp(app::WelcomeHelpContext);
  } else {
    splash_.removeEventFilter(this);
    tips_.removeEventFilter(this);
  }
}

}  // namespace shell::ui
