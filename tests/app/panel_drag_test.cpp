/*
 * Checks the arithmetic that drags a panel and brings one back into its window. Both functions
 * take place, size and room as plain values, so tables of cases cover them without a window.
 */
#include "app/panel_drag.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// A 200 x 100 panel in a window 800 wide whose status bar starts at 500.
constexpr PanelSize Size{200, 100};
constexpr PanelRoom Room{800, 500};

TEST(PanelDrag, EachDirectionMovesOnlyWhileThePanelStaysInside) {
  struct Case {
    const char* what;
    PanelPlace from;
    int dx, dy;
    PanelPlace to;
  };
  // Each axis is decided alone: with 51 to the right the far edge would be 550 + 51 + 200 = 801,
  // past 800, so x stays. Reaching 0 is refused at the left and top, while touching the far limits
  // is allowed.
  const Case cases[] = {
      {"inside", {100, 100}, 30, -20, {130, 80}},
      {"left edge would reach 0", {10, 100}, -10, 5, {10, 105}},
      {"right edge exactly at the width", {550, 100}, 50, 0, {600, 100}},
      {"right edge past the width", {550, 100}, 51, 0, {550, 100}},
      {"top would reach 0", {100, 10}, 5, -10, {105, 10}},
      {"bottom onto the status bar", {100, 350}, 0, 50, {100, 400}},
      {"bottom past the status bar", {100, 350}, 0, 51, {100, 350}},
      {"both refused", {10, 10}, -20, -20, {10, 10}},
  };
  for (const Case& c : cases) EXPECT_EQ(DragPanel(c.from, Size, Room, c.dx, c.dy), c.to) << c.what;
}

TEST(PanelDrag, APanelAboutToShowIsBroughtWholeIntoTheWindow) {
  struct Case {
    const char* what;
    PanelPlace place;
    PanelSize size;
    PanelPlace kept;
  };
  // Unlike a drag, this may put the panel at 0. Past the far corner it lands at 800 - 200 = 600
  // and 500 - 100 = 400.
  const Case cases[] = {
      {"already inside", {224, 82}, Size, {224, 82}},
      {"off to the left and above", {-200, -100}, Size, {0, 0}},
      {"off to the right and below", {790, 490}, Size, {600, 400}},
      {"bigger than the window", {50, 50}, {900, 600}, {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(KeepPanelInside(c.place, c.size, Room), c.kept) << c.what;
}

}  // namespace
}  // namespace app
