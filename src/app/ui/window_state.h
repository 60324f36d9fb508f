#pragma once
#include <string>

#include "editing/go_back_history.h"
#include "editing/relation_lists.h"
#include "project/open_plan.h"

namespace app::ui {

// What the session remembers about the open plan beyond the file's contents.
struct SessionState {
  project::CalculationChoices choices;
  // How the rows relate to the current task, as the last precedence refresh found.
  editing::RelationLists relations;
  // The rows visited, for Go Back.
  editing::GoBackHistory goBack;
  // The folder of the last opened plan.
  std::string lastFolder;
  // Deferred refresh of the task and precedence lists (refreshDelay).
  editing::DeferredRefresh refresh;
  // A row was picked up and waits for a click on its new place.
  bool rowPickedUp = false;
  // The insert panel of the task definition assistance is open.
  bool insertPanelShowing = false;
};

// What the main window remembers between events.
struct WindowState {
  int tickCount = 0;
  // The show sequence has run far enough for the tick to work.
  bool shown = false;
  bool closing = false;
  // Ticks until the command-line open runs; 0 when none is scheduled.
  int pendingOpenCountdown = 0;
  // The first tick after start-up or an open restores the windows.
  bool windowsRestorePending = true;
};

}  // namespace app::ui
