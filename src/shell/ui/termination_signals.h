#pragma once
#include <QObject>
#include <csignal>

class QSocketNotifier;

namespace shell::ui {

// SIGTERM and SIGHUP (logout, shutdown, a closed terminal) arrive as a Qt signal on the
// window thread. The handler itself only writes the signal's number into a pipe, the one
// thing that is safe there; the pipe's notifier emits `received` from the event loop.
// One instance at a time; it puts the previous handlers back when it goes.
class TerminationSignals : public QObject {
  Q_OBJECT
 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

 signals:
  void received(int signal);

 private:
  void readPipe();

  QSocketNotifier* notifier_ = nullptr;
  struct sigaction previousTerm_ = {};
  struct sigaction previousHup_ = {};
};

}  // namespace shell::ui
