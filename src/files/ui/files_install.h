#pragma once

namespace app::ui {
struct ShellContext;
}

namespace files::ui {
class PlanFiles;
class ProjectDetailsPanel;
class RecentFilesMenu;
class RecoveryCopy;

// The File menu's plan files (new, open, save, Microsoft Project XML) and recent plans,
// and the project details panel.
struct FilesPanels {
  PlanFiles* planFiles = nullptr;
  ProjectDetailsPanel* projectDetails = nullptr;
  // Its openRequested is the shell's to follow: an open from the list also restores the windows.
  RecentFilesMenu* recentFiles = nullptr;
  // The copy of unsaved changes: the shell offers it at start and keeps or drops it at exit.
  RecoveryCopy* recovery = nullptr;
};
FilesPanels InstallFiles(app::ui::ShellContext& shell);

}  // namespace files::ui
