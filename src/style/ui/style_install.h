#pragma once

namespace app::ui {
struct ShellContext;
}

namespace style::ui {
class ColourPanel;

// The colour panel, opened by Options › Change Colours and by the Colours button.
struct StylePanels {
  ColourPanel* colours = nullptr;
};
StylePanels InstallStyle(app::ui::ShellContext& shell);

}  // namespace style::ui
