#pragma once
#include <memory>

class GanttWindow;

namespace app::ui {
struct ShellContext;
}

namespace gantt::ui {

// The Gantt chart window, a window of its own that the main window's Gantt button shows
// and hides, and that goes beside the insert panel while a row is being defined.
struct GanttPanels {
  std::unique_ptr<GanttWindow> window;

  GanttPanels();
  GanttPanels(GanttPanels&&) noexcept;
  GanttPanels& operator=(GanttPanels&&) noexcept;
  ~GanttPanels();
};
GanttPanels InstallGantt(app::ui::ShellContext& shell);

}  // namespace gantt::ui
