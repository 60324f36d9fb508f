#pragma once
#include <QString>

class QTimer;
class MainWindow;

namespace shell::ui {

// The main window's 100 ms tick: keeps captions, the clock, enabled and mirrored
// states and the go-back history in step with the plan, and performs the
// deferred refresh.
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
  void enableControls();
  void mirrorCurrentTask();
  void deferredRefresh();
  void captions();
  void goBackHistory();
  QString clockText() const;

  MainWindow& main_;
  QTimer* timer_;
};

}  // namespace shell::ui
