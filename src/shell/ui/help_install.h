#pragma once
#include <QString>

class QTableView;

namespace app::ui {
struct ShellContext;
}

namespace shell::ui {
class HelpWindow;
class TipPanel;

// The help window, which every panel reaches through the session's help requests, and
// the tip of the day.
struct HelpPanels {
  HelpWindow* help = nullptr;
  TipPanel* tips = nullptr;
};
// The help pages are in `helpFolder`, the tips in `tipFile` ("" when missing); neither
// opens over the columns of `taskGrid`.
HelpPanels InstallHelp(app::ui::ShellContext& shell, const QString& helpFolder, const QString& tipFile,
                       const QTableView& taskGrid);

}  // namespace shell::ui
