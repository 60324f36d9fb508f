/*
 * Carries SIGTERM and SIGHUP from the asynchronous handler to the event loop through a pipe kept
 * at file scope, since a plain handler function gets no object pointer. The constructor opens the
 * pipe and its notifier before it installs the handlers; the destructor undoes this in reverse
 * order.
 */
#include "shell/ui/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

namespace shell::ui {
namespace {

int pipeEnds[2] = {-1, -1};

void OnSignal(int signal) {
  const int saved = errno;
  const char number = static_cast<char>(signal);
  // A full pipe already holds a request to close; another adds nothing.
  [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);
  // The interrupted code may be about to look at errno, which write can change.
  errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, &previousTerm_);
  ::sigaction(SIGHUP, &action, &previousHup_);
}

TerminationSignals::~TerminationSignals() {
  if (!notifier_) return;
  ::sigaction(SIGTERM, &previousTerm_, nullptr);
  ::sigaction(SIGHUP, &previousHup_, nullptr);
  delete notifier_;
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
  pipeEnds[0] = pipeEnds[1] = -1;
}

void TerminationSignals::readPipe() {
  char numbers[16];
  const ssize_t count = ::read(pipeEnds[0], numbers, sizeof numbers);
  // A failed read gives -1, so nothing is emitted.
  for (ssize_t i = 0; i < count; ++i) emit received(numbers[i]);
}

}  // namespace shell::ui
