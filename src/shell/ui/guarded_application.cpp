/*
 * Wraps the delivery of events in a catch-all, and turns the first exception that gets out into
 * one message and an exit.
 */
#include "shell/ui/guarded_application.h"

#include <exception>

#include "app/ui/prompter.h"
#include "app/version.h"

namespace shell::ui {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    fail(CurrentExceptionText());
    return false;
  }
}

void GuardedApplication::fail(const QString& message) {
  if (failed_) return;
  // Set before the message is shown, so a failure raised while it is up returns at once.
  failed_ = true;
  if (prompter_) prompter_->inform(message, app::ApplicationTitle, app::ui::Prompter::Error);
  exit(1);
}

QString CurrentExceptionText() {
  try {
    throw;
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return "An unexpected error has ended the program.";
  }
}

}  // namespace shell::ui
