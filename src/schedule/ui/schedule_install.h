#pragma once

class QLabel;

namespace app::ui {
struct ShellContext;
}

namespace schedule::ui {
class EmphasisPanel;
class FloatPanel;
class HealthCheckPanel;
class LinkSelectPanel;
class TaskSpreadPanel;
class UndoChainPanel;
class WhyPanel;

// The calculation's commands and status, and the panels of its choices and results:
// link classes, float, emphasis, task spread and its undo chain, why the current task's
// dates are what they are and the schedule health check.
struct SchedulePanels {
  LinkSelectPanel* linkSelect = nullptr;
  FloatPanel* floatPanel = nullptr;
  EmphasisPanel* emphasis = nullptr;
  TaskSpreadPanel* taskSpread = nullptr;
  UndoChainPanel* undoChain = nullptr;
  WhyPanel* why = nullptr;
  HealthCheckPanel* healthCheck = nullptr;
  // "Calculating Pass %d" in the status bar while a long calculation runs.
  QLabel* calcPanel = nullptr;
};
SchedulePanels InstallSchedule(app::ui::ShellContext& shell);

}  // namespace schedule::ui
