#pragma once
#include <QLabel>
#include <QMainWindow>
#include <QMap>

#include "app/program_state.h"
#include "app/ui/command_table.h"

namespace app::ui {
class Prompter;
class StringGrid;
class SystemServices;
}  // namespace app::ui

class QAction;
class QMenu;

// The main window: tool bar, menus, task grid and status bar. Panels live in
// their own classes; this class wires them together through the command table.
class TQuorvelF1 : public QMainWindow {
  Q_OBJECT
 public:
  TQuorvelF1(app::ProgramState& state, app::ui::SystemServices& system, app::ui::Prompter& prompter,
             QWidget* parent = nullptr);

  app::ui::StringGrid* taskGrid() const { return taskGrid_; }
  QLabel* statusPanel(int i) const { return statusPanels_[i]; }
  app::ui::CommandTable& commands() { return commands_; }
  // A tool-bar button or menu item by its name, for enabling and tests.
  QAction* action(const QString& name) const { return actions_.value(name); }
  QMenu* taskGridMenu() const { return taskGridMenu_; }
  bool closing() const { return closing_; }

  // UpdateTaskList: refill the task grid from the plan.
  void UpdateTaskList();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  void buildToolBar();
  void buildTaskGridMenu();
  void setUpTaskGrid();
  void setUpStatusBar();
  QAction* addNamedAction(const QString& name, const QString& text, bool enabled);

  app::ProgramState& state_;
  app::ui::SystemServices& system_;
  app::ui::Prompter& prompter_;
  app::ui::CommandTable commands_;
  app::ui::StringGrid* taskGrid_ = nullptr;
  QLabel* statusPanels_[3] = {};
  QMap<QString, QAction*> actions_;
  QMenu* taskGridMenu_ = nullptr;
  bool closing_ = false;
};
