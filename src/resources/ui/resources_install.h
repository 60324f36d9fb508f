#pragma once

namespace app::ui {
struct ShellContext;
}

namespace resources::ui {
class ResourcesPanel;

// The resources panel, the master resource list files and the resource clipboard commands.
struct ResourcesPanels {
  ResourcesPanel* resources = nullptr;
};
ResourcesPanels InstallResources(app::ui::ShellContext& shell);

}  // namespace resources::ui
