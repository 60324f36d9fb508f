#pragma once

class QLabel;

namespace app::ui {
struct ShellContext;
}

namespace schedule::ui {
class EmphasisPanel;
class FloatPanel;
class LinkSelectPanel;
class TaskSpreadPanel;
class UndoChainPanel;

// The calculation's commands and status, and the panels of its choices and results:
// link classes, float, emphasis, task spread and its undo chain.
struct SchedulePanels {
  LinkSelectPanel* linkSelect = nullptr;
  FloatPanel* floatPanel = nullptr;
  EmphasisPanel* emphasis = nullptr;
  TaskSpreadPanel* taskSpread = nullptr;
  UndoChainPanel* undoChain = nullptr;
  // "Calculating Pass %d" in the status bar while a long calculation runs.
  QLabel* calcPanel = nullptr;
};
SchedulePanels InstallSchedule(app::ui::ShellContext& shell);

}  // namespace schedule::ui
