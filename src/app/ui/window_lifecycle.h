#pragma once
#include <QString>
#include <QStringList>

class TQuorvelF1;

namespace app::ui {

// Start-up, show, close and resize of the main window, and the scheduled open
// of a plan named on the command line.
class WindowLifecycle {
 public:
  // Ticks from start-up to the command-line open.
  static constexpr int OpenAfterTicks = 10;
  // The show sequence waits for this many ticks.
  static constexpr int ShowAfterTicks = 4;

  explicit WindowLifecycle(TQuorvelF1& main) : main_(main) {}

  void FormCreate(const QStringList& arguments);
  void FormShow();
  // Asks before closing; true when the window may close.
  bool FormClose();
  void FormResize();
  // Opens pendingOpenName without a dialog.
  void OpenPendingFile();

  const QString& helpFile() const { return helpFile_; }
  const QString& tipFile() const { return tipFile_; }
  bool printerAvailable() const { return printerAvailable_; }

 private:
  void runShowSequence();
  bool saveBeforeExit();

  TQuorvelF1& main_;
  QString helpFile_;
  QString tipFile_;
  bool printerAvailable_ = false;
  bool showStarted_ = false;
};

}  // namespace app::ui
