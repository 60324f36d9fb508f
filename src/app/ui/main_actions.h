#pragma once
#include <array>

class QAction;

namespace app::ui {

// The main window's tool-bar buttons and menu items, and the two buttons beside the row
// options. The shell makes them (shell::ui::BuildMainActions); the features connect to
// them. Each keeps the object name it always had: saved settings may name it.
struct MainActions {
  // The tool bar, left to right.
  QAction* newButton = nullptr;
  QAction* openButton = nullptr;
  QAction* saveButton = nullptr;
  QAction* report = nullptr;
  QAction* copyTasks = nullptr;
  QAction* pasteTasks = nullptr;
  QAction* options = nullptr;
  QAction* calendar = nullptr;
  QAction* gantt = nullptr;
  QAction* pert = nullptr;
  QAction* resources = nullptr;
  QAction* completion = nullptr;
  QAction* admin = nullptr;
  QAction* recalc = nullptr;
  QAction* exitButton = nullptr;
  QAction* helpButton = nullptr;
  QAction* defaultWindows = nullptr;
  QAction* restoreWindows = nullptr;
  QAction* colours = nullptr;

  // File.
  QAction* newPlan = nullptr;
  QAction* open = nullptr;
  QAction* save = nullptr;
  QAction* saveAs = nullptr;
  QAction* saveBaseline = nullptr;
  QAction* exportPlan = nullptr;
  QAction* openMspdi = nullptr;
  QAction* saveMspdi = nullptr;
  QAction* loadCalendar = nullptr;
  QAction* saveCalendar = nullptr;
  QAction* loadResourceList = nullptr;
  QAction* saveResourceList = nullptr;
  QAction* previewReport = nullptr;
  QAction* printReport = nullptr;
  QAction* printGantt = nullptr;
  QAction* printPert = nullptr;
  QAction* printSetup = nullptr;
  // The recent plans, hidden until the list gives them a path.
  std::array<QAction*, 9> history{};
  QAction* exit = nullptr;

  // Edit.
  QAction* undo = nullptr;
  QAction* redo = nullptr;
  QAction* selectExport = nullptr;
  QAction* copyReport = nullptr;
  QAction* copyResourceMatrix = nullptr;
  QAction* copyCostCalendar = nullptr;

  // Row commands in no menu; their captions name the current row.
  QAction* insertTask = nullptr;
  QAction* addTask = nullptr;
  QAction* deleteTask = nullptr;
  QAction* removeLinks = nullptr;

  // Options.
  QAction* autoRecalc = nullptr;
  QAction* undoChain = nullptr;
  QAction* projectDetails = nullptr;
  QAction* floatOptions = nullptr;
  QAction* autoEmphasis = nullptr;
  QAction* clipboardOptions = nullptr;
  QAction* dateOptions = nullptr;
  QAction* changeColours = nullptr;
  QAction* selectLinks = nullptr;
  QAction* assistance = nullptr;
  QAction* baselineColumns = nullptr;  // checkable: the task grid's baseline and variance columns

  // Window: the docks with no tool button.
  QAction* whyDates = nullptr;
  QAction* healthCheck = nullptr;

  // Help.
  QAction* contents = nullptr;
  QAction* searchHelp = nullptr;
  QAction* about = nullptr;
  QAction* tipOfTheDay = nullptr;

  // Beside the row options: "!" and "Spread".
  QAction* emphasis = nullptr;
  QAction* taskSpread = nullptr;
};

}  // namespace app::ui
