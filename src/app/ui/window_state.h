#pragma once
#include <string>

#include "editing/go_back_history.h"
#include "editing/relation_lists.h"
#include "project/open_plan.h"

namespace app::ui {

using CalculationChoices = project::CalculationChoices;

// What the main window remembers between events, shared by its panels.
struct WindowState {
  CalculationChoices choices;
  // How the rows relate to the current task, as the last precedence refresh found.
  editing::RelationLists relations;
  // The rows visited, for Go Back.
  editing::GoBackHistory goBack;
  // The plan to open without a dialog (command line), and the folder of the last opened plan.
  std::string pendingOpenName;
  std::string lastFolder;
  // Deferred refresh of the task and precedence lists (refreshDelay).
  editing::DeferredRefresh refresh;
  int tickCount = 0;
  // The show sequence has run far enough for the tick to work.
  bool shown = false;
  bool closing = false;
  // A row was picked up and waits for a click on its new place.
  bool rowPickedUp = false;
  // The first Tab from the duration column has opened its help topic.
  bool firstTabHelpShown = false;
  // Ticks until the command-line open runs; 0 when none is scheduled.
  int pendingOpenCountdown = 0;
  // The first tick after start-up or an open restores the windows.
  bool windowsRestorePending = true;
  // The insert panel of the task definition assistance (not built yet).
  bool insertPanelShowing = false;
};


}  // namespace app::ui
