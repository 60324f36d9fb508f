#pragma once
#include <memory>

class PertWindow;

namespace app::ui {
struct ShellContext;
}

namespace pert::ui {

// The PERT chart window, a window of its own that the main window's PERT button shows and hides.
struct PertPanels {
  std::unique_ptr<PertWindow> window;

  PertPanels();
  PertPanels(PertPanels&&) noexcept;
  PertPanels& operator=(PertPanels&&) noexcept;
  ~PertPanels();
};
PertPanels InstallPert(app::ui::ShellContext& shell);

}  // namespace pert::ui
