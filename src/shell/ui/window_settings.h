#pragma once
#include <vector>

#include "app/window_placement.h"
#include "dates/date_format.h"

class MainWindow;

namespace shell::ui {

// The stored settings the main window reads at creation and show and writes at close,
// and the window's stored arrangement (Restore, Default): the main window's place under
// the "Main" keys, and where its docks are, torn off or not, under "Arrangement".
class WindowSettings {
 public:
  explicit WindowSettings(MainWindow& main) : main_(main) {}

  // Creation: the chosen month and weekday names over the locale's, and the custom colours.
  void loadAtCreation(const dates::DateNames& localNames);
  // Show: the date format, "Assistance", the default then the saved colours.
  void loadAtShow();
  // Close, asked or cancelled: names, date format, colours, "Assistance", then the windows.
  void storeAtClose();

  // The main window and its docks as stored, kept on the screens there are now.
  void restoreSavedWindows();
  // The main window at its starting size and every dock back in its group.
  void restoreDefaultWindows();
  // The main window's bounds only while it is neither maximised nor minimised; the docks' arrangement always.
  void saveWindowPositions();

 private:
  // Torn-off docks whole on the screens there are now.
  void keepDocksOnScreens(const std::vector<app::WindowBounds>& screens);

  MainWindow& main_;
  // The main window's height at show, which "Default" returns it to.
  int startWidth_ = 0;
  int startHeight_ = 0;
};

// The available areas of the screens there are now.
std::vector<app::WindowBounds> AvailableScreens();

}  // namespace shell::ui
