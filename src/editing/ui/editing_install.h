#pragma once
#include <memory>

namespace app::ui {
struct ShellContext;
}

namespace editing::ui {
class AddPrecedentPanel;
class AdminPanel;
class InsertPanel;
class PercentPanel;
class PickedUpBar;
class PrecedencePanel;
class RowCommands;
class TaskDetailCommands;
class TaskGridPanel;
class TaskOptionsPanel;

// The task grid and what shows under it, the precedence details and the row options
// below it, the task definition assistance, the admin and percent panels, and the
// commands on rows and edits (row commands, Undo, Redo).
struct EditingPanels {
  std::unique_ptr<RowCommands> rowCommands;
  std::unique_ptr<TaskDetailCommands> taskDetails;
  TaskGridPanel* taskGrid = nullptr;
  PickedUpBar* pickedUp = nullptr;
  AddPrecedentPanel* addPrecedent = nullptr;
  PrecedencePanel* precedence = nullptr;
  TaskOptionsPanel* taskOptions = nullptr;
  InsertPanel* insert = nullptr;
  AdminPanel* admin = nullptr;
  PercentPanel* percent = nullptr;

  EditingPanels();
  EditingPanels(EditingPanels&&) noexcept;
  EditingPanels& operator=(EditingPanels&&) noexcept;
  ~EditingPanels();
};
EditingPanels InstallEditing(app::ui::ShellContext& shell);

}  // namespace editing::ui
