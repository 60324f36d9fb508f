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
class WindowLanguage;
}  // namespace app::ui

namespace shell::ui {

// Owns the plan session and the main window (with the chart windows) for the whole run.
class ApplicationShell {
 public:
  // `arguments` are the command line without the program name. `startTick` false
  // leaves the main window's tick to the caller (tests). Without a chooser or settings
  // the real dialogs and the settings file in the system's settings folder are used.
  ApplicationShell(app::ui::SystemServices& system, app::ui::Prompter& prompter, const QStringList& arguments = {},
                   bool startTick = true, app::ui::FileChooser* chooser = nullptr,
                   app::ui::SettingsAccess* settings = nullptr);
  ~ApplicationShell();

  app::ui::PlanSession& session() { return *session_; }
  MainWindow& mainWindow() { return *mainWindow_; }
  GanttWindow& ganttWindow();
  PertWindow& pertWindow();
  // The window's language for this run.
  const app::ui::WindowLanguage& language() const { return *language_; }

 private:
  std::unique_ptr<app::ui::FileChooser> ownChooser_;
  std::unique_ptr<app::ui::SettingsAccess> ownSettings_;
  std::unique_ptr<app::ui::WindowLanguage> language_;
  std::unique_ptr<app::ui::PlanSession> session_;
  std::unique_ptr<MainWindow> mainWindow_;
};

}  // namespace shell::ui
