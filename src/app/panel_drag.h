#pragma once

namespace app {

// A panel floating inside the main window, in the window's coordinates.
struct PanelPlace {
  int left = 0;
  int top = 0;
  bool operator==(const PanelPlace&) const = default;
};

struct PanelSize {
  int width = 0;
  int height = 0;
};

// The room a panel may use: the window's client width and the top of its status bar.
struct PanelRoom {
  int width = 0;
  int bottom = 0;
};

// Where a panel dragged by (dx, dy) goes. Each direction is taken only while the
// panel stays whole inside the room (its left and top edges above 0); otherwise the
// panel keeps its place in that direction.
PanelPlace DragPanel(PanelPlace from, PanelSize size, PanelRoom room, int dx, int dy);

// A panel about to show is moved the least distance that brings it whole into the
// room; a panel bigger than the room keeps its top left corner visible.
PanelPlace KeepPanelInside(PanelPlace place, PanelSize size, PanelRoom room);

}  // namespace app
