#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/setting_values.h"

namespace app {

// A window's frame on the desktop, in pixels.
struct WindowBounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const WindowBounds&) const = default;
};

// The windows whose places are kept under "Windows": <prefix>Left, Top, Height, Width.
enum class PlacedWindow { Main, Gantt, Pert };
const char* PlacementPrefix(PlacedWindow window);  // "Main", "Bar", "Pert"

// `current` with each stored non-empty value applied; chart windows never start above top 40.
WindowBounds ReadStoredBounds(const SettingValues& settings, PlacedWindow window, const WindowBounds& current);
void StoreBounds(SettingValues& settings, PlacedWindow window, const WindowBounds& bounds);

// Where each window goes on "Default".
WindowBounds DefaultBounds(PlacedWindow window, int mainStartWidth, int mainStartHeight);

// Keeps a window whole on one of `screens` (the available areas): on the screen it overlaps
// most, else the first, no larger than that screen and moved inside it. No screens: unchanged.
WindowBounds ClampToScreens(const WindowBounds& bounds, const std::vector<WindowBounds>& screens);

}  // namespace app
