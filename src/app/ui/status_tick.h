#pragma once
#include <QString>

class QTimer;
class TQuorvelF1;

namespace app::ui {

// The 100 ms tick: keeps captions, the clock, enabled and mirrored states and the
// go-back history in step with the plan, and performs the deferred refresh.
class StatusTick {
 public:
  explicit StatusTick(TQuorvelF1& main);

  void start();
  void stop();
  QTimer* timer() const { return timer_; }
  // One tick; tests drive it directly.
  void Timer1Timer();
  void GoBackClick();

 private:
  void startUpSteps();
  void enableControls();
  void mirrorCurrentTask();
  void deferredRefresh();
  void captions();
  void goBackHistory();
  QString clockText() const;

  TQuorvelF1& main_;
  QTimer* timer_;
};

}  // namespace app::ui
