#pragma once
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QStringList>
#include <memory>

#include "app/program_state.h"
#include "app/ui/command_table.h"
#include "app/ui/window_state.h"

namespace app::ui {
class Prompter;
class StringGrid;
class SystemServices;
class TaskGridPanel;
class PrecedencePanel;
class TaskOptionsPanel;
class RowCommands;
class StatusTick;
class WindowLifecycle;
class ToolTipPanel;
class SplashPanel;
}  // namespace app::ui

class QAction;
class QMenu;
class QPushButton;

// The main window: tool bar, menus, status bar and the panels. Each area lives in
// its own class; this class builds them and wires them through the command table.
class TQuorvelF1 : public QMainWindow {
  Q_OBJECT
 public:
  TQuorvelF1(app::ProgramState& state, app::ui::SystemServices& system, app::ui::Prompter& prompter,
             const QStringList& arguments = {}, QWidget* parent = nullptr);
  ~TQuorvelF1() override;

  app::ProgramState& programState() { return state_; }
  app::ui::WindowState& windowState() { return window_; }
  app::ui::Prompter& prompter() { return prompter_; }
  app::ui::SystemServices& system() { return system_; }
  app::ui::CommandTable& commands() { return commands_; }

  app::ui::StringGrid* taskGrid() const;
  app::ui::StringGrid* lagGrid() const;
  app::ui::TaskGridPanel& taskGridPanel() { return *taskGridPanel_; }
  app::ui::PrecedencePanel& precedencePanel() { return *precedencePanel_; }
  app::ui::TaskOptionsPanel& taskOptions() { return *taskOptions_; }
  app::ui::RowCommands& rowCommands() { return *rowCommands_; }
  app::ui::StatusTick& statusTick() { return *statusTick_; }
  app::ui::ToolTipPanel& toolTip() { return *toolTip_; }
  app::ui::SplashPanel* splash() const { return splash_; }
  QLabel* statusPanel(int i) const { return statusPanels_[i]; }
  // A tool-bar button, menu item or hidden command button by its name.
  QAction* action(const QString& name) const { return actions_.value(name); }
  // Sets an action's enabled state; actions of features not built yet stay disabled.
  void enableAction(const QString& name, bool on);
  QMenu* taskGridMenu() const { return taskGridMenu_; }
  QLabel* label(const QString& name) const { return labels_.value(name); }
  bool closing() const { return window_.closing; }
  // The Gantt and PERT windows, for captions and docking.
  void setChartWindows(QWidget* gantt, QWidget* pert);
  QWidget* ganttWindow() const { return gantt_; }
  QWidget* pertWindow() const { return pert_; }

  // The current task row (the task grid's current row).
  int currentRow() const;
  // Internal commands; every one is also in the command table under its name.
  void ForwardTime();
  void ReCalc();
  void UpdateTaskList();
  void UpdatePrecedenceList();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildLayout();
  void buildMenus();
  void buildToolBar();
  void buildTaskGridMenu();
  void buildHiddenCommands();
  void setUpStatusBar();
  void registerCommands();
  QAction* addNamedAction(const QString& name, const QString& text, bool enabled);
  QLabel* addLabel(const QString& name, const QString& text, QWidget* parent);

  app::ProgramState& state_;
  app::ui::SystemServices& system_;
  app::ui::Prompter& prompter_;
  app::ui::WindowState window_;
  app::ui::CommandTable commands_;
  QLabel* statusPanels_[3] = {};
  QMap<QString, QAction*> actions_;
  QMap<QString, QLabel*> labels_;
  QMenu* taskGridMenu_ = nullptr;
  QWidget* gantt_ = nullptr;
  QWidget* pert_ = nullptr;
  app::ui::SplashPanel* splash_ = nullptr;
  bool calculating_ = false;  // the calculation's refreshes never start it again

  std::unique_ptr<app::ui::ToolTipPanel> toolTip_;
  std::unique_ptr<app::ui::TaskGridPanel> taskGridPanel_;
  std::unique_ptr<app::ui::PrecedencePanel> precedencePanel_;
  std::unique_ptr<app::ui::TaskOptionsPanel> taskOptions_;
  std::unique_ptr<app::ui::RowCommands> rowCommands_;
  std::unique_ptr<app::ui::StatusTick> statusTick_;
  std::unique_ptr<app::ui::WindowLifecycle> lifecycle_;
};
