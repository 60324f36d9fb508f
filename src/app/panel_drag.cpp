/*
 * Computes positions for floating panels with plain integers, free of any widget.
 */
#include "app/panel_drag.h"

#include <algorithm>

namespace app {

PanelPlace DragPanel(PanelPlace from, PanelSize size, PanelRoom room, int dx, int dy) {
  PanelPlace to = from;
  const int left = from.left + dx;
  if (left > 0 && left + size.width <= room.width) to.left = left;
  const int top = from.top + dy;
  if (top > 0 && top + size.height <= room.bottom) to.top = top;
  return to;
}

PanelPlace KeepPanelInside(PanelPlace place, PanelSize size, PanelRoom room) {
  // The outer max wins for an oversized panel: width 500 in a room of 400 gives -100, then 0.
  place.left = std::max(0, std::min(place.left, room.width - size.width));
  place.top = std::max(0, std::min(place.top, room.bottom - size.height));
  return place;
}

}  // namespace app
