#pragma once
#include <QString>

class QTimer;
class MainWindow;

namespace shell::ui {

// The main window's 100 ms tick: the clock, the start-up steps, the deferred refresh
// and the go-back history. Command states follow the plan's change notices instead
// (CommandStateView).
class StatusTick {
 public:
  static constexpr int IntervalMs = 100;

  explicit StatusTick(MainWindow& main);

  void start();
  void stop();
  QTimer* timer() const { return timer_; }
  // One tick; tests call it directly instead of waiting for the timer.
  void onTick();

 private:
  void startUpSteps();
  void deferredRefresh();
  void goBackHistory();
  QString clockText() const;

  MainWindow& main_;
  QTimer* timer_;
};

}  // namespace shell::ui
