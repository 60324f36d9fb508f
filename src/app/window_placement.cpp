/*
 * Reads, writes and corrects window bounds as plain numbers, without touching any window. Stored
 * values are laid over the current bounds, defaults are fixed places, and ClampToScreens fits
 * either kind to the screens available. Neither ReadStoredBounds nor DefaultBounds looks at the
 * screens, so callers pass their results through ClampToScreens before use.
 */
#include "app/window_placement.h"

#include <algorithm>

#include "files/profile_store.h"

namespace app {
namespace {

constexpr const char* kWindows = "Windows";
// The chart windows' caption must stay below the main window's tool bar.
constexpr int kChartTopMin = 40;

// The shared area, or 0 when the two are apart or merely touch. The sides are long long so that
// their product is not cut to int.
long long Overlap(const WindowBounds& a, const WindowBounds& b) {
  const long long w = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
  const long long h = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

const char* PlacementPrefix(PlacedWindow window) {
  switch (window) {
    case PlacedWindow::Main: return "Main";
    case PlacedWindow::Gantt: return "Bar";
    case PlacedWindow::Pert: return "Pert";
  }
  return "";
}

WindowBounds ReadStoredBounds(const SettingValues& settings, PlacedWindow window, const WindowBounds& current) {
  const std::string prefix = PlacementPrefix(window);
  WindowBounds bounds = current;
  const std::pair<const char*, int*> fields[] = {
      {"Top", &bounds.top}, {"Left", &bounds.left}, {"Width", &bounds.width}, {"Height", &bounds.height}};
  // Each field stands alone: if only "BarLeft" is stored, the chart's top, width and height stay
  // as they are in the current bounds.
  for (const auto& [key, field] : fields) {
    const std::string stored = settings.read(kWindows, prefix + key);
    if (!stored.empty()) *field = files::ParseProfileInt(stored);
  }
  // Applied after the loop, so it holds for a current top as well as a stored one: 10 becomes 40.
  if (window != PlacedWindow::Main) bounds.top = std::max(bounds.top, kChartTopMin);
  return bounds;
}

void StoreBounds(SettingValues& settings, PlacedWindow window, const WindowBounds& bounds) {
  const std::string prefix = PlacementPrefix(window);
  settings.write(kWindows, prefix + "Left", std::to_string(bounds.left));
  settings.write(kWindows, prefix + "Top", std::to_string(bounds.top));
  settings.write(kWindows, prefix + "Height", std::to_string(bounds.height));
  settings.write(kWindows, prefix + "Width", std::to_string(bounds.width));
}

WindowBounds DefaultBounds(PlacedWindow window, int mainStartWidth, int mainStartHeight) {
  switch (window) {
    case PlacedWindow::Main: return {31, 40, mainStartWidth, mainStartHeight};
    // Room for the chart's two rows of controls in full and a dozen bars.
    case PlacedWindow::Gantt: return {301, 410, 920, 330};
    // Room for the network's three rows of controls in full and two rows of boxes.
    case PlacedWindow::Pert: return {159, 247, 880, 420};
  }
  return {};
}

WindowBounds ClampToScreens(const WindowBounds& bounds, const std::vector<WindowBounds>& screens) {
  if (screens.empty()) return bounds;
  const WindowBounds* screen = &screens.front();
  long long best = 0;
  for (const WindowBounds& s : screens) {
    const long long overlap = Overlap(bounds, s);
    // Strictly greater, so equal overlaps stay with the earlier screen, and a window that overlaps
    // none keeps the first.
    if (overlap > best) {
      best = overlap;
      screen = &s;
    }
  }
  WindowBounds out = bounds;
  // Size before position: once the window is no larger than the screen, the upper limits below do
  // not fall under the lower ones, which std::clamp requires. On a screen 1920 wide starting at 0,
  // a window 400 wide at left 1800 moves to 1520.
  out.width = std::clamp(out.width, 1, std::max(1, screen->width));
  out.height = std::clamp(out.height, 1, std::max(1, screen->height));
  out.left = std::clamp(out.left, screen->left, screen->left + screen->width - out.width);
  out.top = std::clamp(out.top, screen->top, screen->top + screen->height - out.height);
  return out;
}

}  // namespace app
