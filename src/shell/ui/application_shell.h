#pragma once
#include <QStringList>
#include <memory>

class MainWindow;
class GanttWindow;
class PertWindow;

namespace app::ui {
class FileChooser;
class PlanSession;
class Prompter;
class SettingsAccess;
class SystemServices;

// Owns the plan session and the three windows for the whole run.
class ApplicationShell {
 public:
  // `arguments` are the command line without the program name. `startTick` false
  // leaves the main window's tick to the caller (tests). Without a chooser or settings
  // the real dialogs and the settings file in the system's settings folder are used.
  ApplicationShell(SystemServices& system, Prompter& prompter, const QStringList& arguments = {}, bool startTick = true,
                   FileChooser* chooser = nullptr, SettingsAccess* settings = nullptr);
  ~ApplicationShell();

  PlanSession& session() { return *session_; }
  MainWindow& mainWindow() { return *mainWindow_; }
  GanttWindow& ganttWindow() { return *ganttWindow_; }
  PertWindow& pertWindow() { return *pertWindow_; }

 private:
  std::unique_ptr<FileChooser> ownChooser_;
  std::unique_ptr<SettingsAccess> ownSettings_;
  std::unique_ptr<PlanSession> session_;
  std::unique_ptr<MainWindow> mainWindow_;
  std::unique_ptr<GanttWindow> ganttWindow_;
  std::unique_ptr<PertWindow> pertWindow_;
};

}  // namespace app::ui
