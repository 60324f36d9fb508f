/*
 * Checks how window positions are read, stored and fitted to the screens. Stored values replace
 * the current bounds one field at a time, under keys built from a prefix for each window, and
 * ClampToScreens moves or shrinks a rectangle until it lies on one screen. Bounds are given as
 * left, top, width and height.
 */
#include "app/window_placement.h"

#include <gtest/gtest.h>

#include "support/memory_setting_values.h"

namespace {

using app::WindowBounds;

TEST(StoredBounds, EmptyValuesLeaveTheWindowAndChartsStayBelowTheToolBar) {
  MemorySettingValues settings;
  settings.values[{"Windows", "MainLeft"}] = "100";
  // Present but empty, so the width must stay at the current 3.
  settings.values[{"Windows", "MainWidth"}] = "";
  settings.values[{"Windows", "BarTop"}] = "12";
  settings.values[{"Windows", "PertTop"}] = "-300";
  const WindowBounds current{1, 2, 3, 4};
  EXPECT_EQ(app::ReadStoredBounds(settings, app::PlacedWindow::Main, current), (WindowBounds{100, 2, 3, 4}));
  // Both chart tops, 12 and -300, are raised to 40, whereas the main window above keeps its top of
  // 2.
  EXPECT_EQ(app::ReadStoredBounds(settings, app::PlacedWindow::Gantt, current), (WindowBounds{1, 40, 3, 4}));
  EXPECT_EQ(app::ReadStoredBounds(settings, app::PlacedWindow::Pert, current), (WindowBounds{1, 40, 3, 4}));
}

TEST(StoredBounds, RoundTripUnderEachWindowsKeys) {
  for (auto window : {app::PlacedWindow::Main, app::PlacedWindow::Gantt, app::PlacedWindow::Pert}) {
    MemorySettingValues settings;
    const WindowBounds bounds{210, 320, 640, 480};
    app::StoreBounds(settings, window, bounds);
    EXPECT_EQ(settings.read("Windows", std::string(app::PlacementPrefix(window)) + "Height"), "480");
    EXPECT_EQ(app::ReadStoredBounds(settings, window, {}), bounds);
  }
}

struct ClampCase {
  const char* what;
  WindowBounds stored;
  WindowBounds expected;
};

class ClampToScreensTest : public testing::TestWithParam<ClampCase> {};

// Two screens side by side; the right one is smaller and lower.
const std::vector<WindowBounds> kScreens = {{0, 0, 1920, 1080}, {1920, 200, 1280, 800}};

TEST_P(ClampToScreensTest, WindowEndsWhollyOnOneScreen) {
  EXPECT_EQ(app::ClampToScreens(GetParam().stored, kScreens), GetParam().expected) << GetParam().what;
}

// A rectangle off the right edge ends at 1920 - 750 = 1170, and one off the bottom at 1080 - 505 =
// 575. The one at 1800 has 120 of its 600 columns on the first screen and 480 on the second, so it
// moves to 1920. Zero and negative sizes become 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClampToScreensTest,
    testing::Values(ClampCase{"inside stays", {100, 100, 750, 505}, {100, 100, 750, 505}},
                    ClampCase{"on the second screen stays", {2000, 300, 600, 400}, {2000, 300, 600, 400}},
                    ClampCase{
                        "right of every screen: first screen's edge", {9000, 100, 750, 505}, {1170, 100, 750, 505}},
                    ClampCase{"above and left", {-5000, -5000, 750, 505}, {0, 0, 750, 505}},
                    ClampCase{"half off the first screen's bottom", {100, 900, 750, 505}, {100, 575, 750, 505}},
                    ClampCase{"larger than its screen", {2000, 250, 3000, 3000}, {1920, 200, 1280, 800}},
                    ClampCase{"mostly on the second screen", {1800, 300, 600, 400}, {1920, 300, 600, 400}},
                    ClampCase{"no size", {10, 10, 0, -5}, {10, 10, 1, 1}}));

// With no screen to fit to, even negative positions come back unchanged.
TEST(ClampToScreens, NoScreensLeavesBounds) {
  EXPECT_EQ(app::ClampToScreens({-1, -2, 3, 4}, {}), (WindowBounds{-1, -2, 3, 4}));
}

}  // namespace
