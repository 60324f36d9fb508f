#pragma once

namespace app::ui {
struct ShellContext;
}

namespace exchange::ui {
class ExportPanel;
class ImportPanel;
class ReportPanel;

// The report panel and its File and Edit items, the export panel and Copy, the import
// panel and Paste.
struct ExchangePanels {
  ReportPanel* report = nullptr;
  ExportPanel* exportPanel = nullptr;
  ImportPanel* importPanel = nullptr;
};
ExchangePanels InstallExchange(app::ui::ShellContext& shell);

}  // namespace exchange::ui
