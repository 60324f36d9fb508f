#pragma once
#include <QString>
#include <QStringList>

#include "app/startup_log.h"

class MainWindow;

namespace shell::ui {

// Start-up, show, close and resize of the main window, and the scheduled open
// of a plan named on the command line.
class WindowLifecycle {
 public:
  // Ticks from start-up to the command-line open.
  static constexpr int OpenAfterTicks = 10;
  // The show sequence waits for this many ticks.
  static constexpr int ShowAfterTicks = 4;

  explicit WindowLifecycle(MainWindow& main) : main_(main) {}

  // The start-up plan, the names and the command-line open.
  void start(const QStringList& arguments);
  // The window was shown: the show sequence runs on a later tick.
  void shown() { showRequested_ = true; }
  // Every tick: runs the show sequence once its ticks have passed.
  void tick();
  // Asks before closing; true when the window may close.
  bool confirmClose();
  // Opens the plan named on the command line, without a dialog.
  void openPendingFile();
  // Opens `path` without a dialog.
  void open(const QString& path);
  const QString& pendingOpenName() const { return pendingOpenName_; }

  // The folder of the help pages and the tip file, beside the program or installed ("" when missing).
  const QString& helpFolder() const { return helpFolder_; }
  const QString& tipFile() const { return tipFile_; }

 private:
  void runShowSequence();
  void logMilestone(const char* milestone) const;
  bool saveBeforeExit();

  MainWindow& main_;
  QString pendingOpenName_;
  QString helpFolder_;
  QString tipFile_;
  bool showRequested_ = false;
  app::StartupLog log_{""};
};

}  // namespace shell::ui
