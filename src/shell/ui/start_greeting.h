#pragma once
#include <QObject>

namespace app::ui {
class PlanSession;
}

namespace shell::ui {
class SplashPanel;
class TipPanel;

// What a start shows before the user begins comes one thing at a time: the splash, then
// the tip of the day when it is asked for at start-up, then, for a new user or a new
// version, the getting-started page once the tip is closed.
class StartGreeting : public QObject {
  Q_OBJECT
 public:
  StartGreeting(app::ui::PlanSession& session, SplashPanel& splash, TipPanel& tips, QObject* parent = nullptr);
  // The window has been shown: the greeting begins, or waits for the splash to go.
  void start();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows what comes next once nothing else of the greeting is on screen.
  void next();

  app::ui::PlanSession& session_;
  SplashPanel& splash_;
  TipPanel& tips_;
  bool tipDue_ = false;
  bool welcomeDue_ = false;
};

}  // namespace shell::ui
