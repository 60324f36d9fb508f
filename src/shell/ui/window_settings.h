#pragma once
#include <vector>

#include "app/window_placement.h"
#include "dates/date_format.h"

class MainWindow;
class QWidget;

namespace shell::ui {

// The stored settings the main window reads at creation and show and writes at close,
// and the windows' stored places (Restore, Default).
class WindowSettings {
 public:
  explicit WindowSettings(MainWindow& main) : main_(main) {}

  // Creation: the chosen month and weekday names over the locale's, and the custom colours.
  void loadAtCreation(const dates::DateNames& localNames);
  // Show: the date format, "Assistance", the default then the saved colours.
  void loadAtShow();
  // Close, asked or cancelled: names, date format, colours, "Assistance", then the windows.
  void storeAtClose();

  // Each window to its stored place, kept on the screens there are now.
  void restoreSavedWindows();
  void restoreDefaultWindows();
  // The main window's bounds only while it is neither maximised nor minimised.
  void saveWindowPositions();

 private:
  QWidget* window(app::PlacedWindow which) const;

  MainWindow& main_;
  // The main window's height at show, which "Default" returns it to.
  int startWidth_ = 0;
  int startHeight_ = 0;
};

// The available areas of the screens there are now.
std::vector<app::WindowBounds> AvailableScreens();

}  // namespace shell::ui
