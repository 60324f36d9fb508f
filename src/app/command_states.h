#pragma once
#include <string>

#include "model/project_data.h"

namespace app {

// What the window knows beside the plan when it decides which commands apply.
struct CommandContext {
  int currentRow = 0;      // the task grid's current row; 0 when none
  bool autoRecalc = true;  // Options > Auto-Recalculate Schedule Times
  bool taskGridTall = false;
  int taskGridRows = 0;  // rows the task grid shows, heading included
};

// Which commands apply and what they show, as one value: the window applies it
// whenever the plan, the current row or the context changes.
struct CommandStates {
  bool planCommands = false;  // commands that need a plan of two rows or more
  bool cutRow = false;
  bool pasteCopy = false;  // the row clipboard holds a named row
  bool recalc = false;     // F9 and ReCalc, while automatic recalculation is off
  bool taskGridToggle = false;
  bool lastRowNote = false;      // the note under the grid that the last row is current
  bool rowInPlan = false;        // the current row is one of the plan's rows
  bool taskRow = false;          // ... and a task, not a group heading
  bool workingDaysOnly = false;  // ... counted in working days
  bool anyEmphasised = false;
  bool loadResourceList = false;  // a list loaded over assignments would leave them naming other resources
  std::string listCaption;        // the main window's title
  std::string ganttCaption;
  std::string pertCaption;
  std::string deleteTaskText;
  std::string insertTaskText;
  std::string addTaskText;

  bool operator==(const CommandStates&) const = default;
};

CommandStates ComputeCommandStates(const model::ProjectData& plan, const CommandContext& context);

}  // namespace app
