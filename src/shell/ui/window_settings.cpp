#include "shell/ui/window_settings.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

#include "app/display_settings.h"
#include "app/ui/plan_session.h"
#include "app/ui/setting_values_adapter.h"
#include "app/ui/system_services.h"
#include "gantt/ui/gantt_window.h"
#include "pert/ui/pert_window.h"
#include "shell/ui/main_window.h"

namespace app::ui {
namespace {

WindowBounds BoundsOf(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }
QRect RectOf(const WindowBounds& b) { return {b.left, b.top, b.width, b.height}; }

constexpr PlacedWindow kPlaced[] = {PlacedWindow::Main, PlacedWindow::Gantt, PlacedWindow::Pert};

// A window's minimum size may overrule the bounds asked for: the size it took is kept on screen too.
void place(QWidget& w, const WindowBounds& bounds, const std::vector<WindowBounds>& screens) {
  w.setGeometry(RectOf(ClampToScreens(bounds, screens)));
  const WindowBounds taken = BoundsOf(w.geometry());
  const WindowBounds kept = ClampToScreens(taken, screens);
  if (!(kept == taken)) w.setGeometry(RectOf(kept));
}

}  // namespace

std::vector<WindowBounds> AvailableScreens() {
  std::vector<WindowBounds> screens;
  // The primary screen first: a window off every screen goes there.
  if (QScreen* primary = QGuiApplication::primaryScreen()) screens.push_back(BoundsOf(primary->availableGeometry()));
  for (QScreen* screen : QGuiApplication::screens())
    if (screen != QGuiApplication::primaryScreen()) screens.push_back(BoundsOf(screen->availableGeometry()));
  return screens;
}

void WindowSettings::loadAtCreation(const dates::DateNames& localNames) {
  SessionSettingValues settings(main_.session().settings());
  ProgramState& state = main_.session().state();
  state.dateFormat.names = dates::LoadDateNames(
      [&settings](const std::string& section, const std::string& key) { return settings.read(section, key); },
      localNames);
  ReadCustomColours(settings, state.customColours);
}

void WindowSettings::loadAtShow() {
  PlanSession& session = main_.session();
  SessionSettingValues settings(session.settings());
  startWidth_ = main_.width();
  startHeight_ = main_.height();
  session.state().dateFormat.dateType = ReadDateType(settings, session.system().shortDatePattern().toStdString());
  main_.action("Assistance1")->setChecked(settings.read("Setup", "Assistance") == "TRUE");
  session.choices().floatCalendarDays = ReadCalendarFloat(settings);
  session.choices().critType = ReadCritType(settings);
  emit session.choicesChanged();
  session.state().colours.RestoreDefaults();
  RestoreSavedColours(settings, session.state().colours);
  emit session.dateFormatChanged();
  emit session.coloursChanged();
}

void WindowSettings::storeAtClose() {
  PlanSession& session = main_.session();
  SessionSettingValues settings(session.settings());
  StoreDateFormat(settings, session.state().dateFormat);
  StoreCustomColours(settings, session.state().customColours);
  StoreColours(settings, session.state().colours);
  settings.write("Setup", "Assistance", main_.action("Assistance1")->isChecked() ? "TRUE" : "FALSE");
  saveWindowPositions();
}

QWidget* WindowSettings::window(PlacedWindow which) const {
  switch (which) {
    case PlacedWindow::Main: return &main_;
    case PlacedWindow::Gantt: return main_.ganttWindow();
    case PlacedWindow::Pert: return main_.pertWindow();
  }
  return nullptr;
}

void WindowSettings::restoreSavedWindows() {
  SessionSettingValues settings(main_.session().settings());
  const std::vector<WindowBounds> screens = AvailableScreens();
  for (PlacedWindow which : kPlaced) {
    QWidget* w = window(which);
    if (!w) continue;
    place(*w, ReadStoredBounds(settings, which, BoundsOf(w->geometry())), screens);
  }
}

void WindowSettings::restoreDefaultWindows() {
  const std::vector<WindowBounds> screens = AvailableScreens();
  for (PlacedWindow which : kPlaced) {
    QWidget* w = window(which);
    if (!w) continue;
    w->setWindowState(Qt::WindowNoState);
    place(*w, DefaultBounds(which, startWidth_, startHeight_), screens);
  }
}

void WindowSettings::saveWindowPositions() {
  SessionSettingValues settings(main_.session().settings());
  StoreCritType(settings, main_.session().choices().critType);
  for (PlacedWindow which : kPlaced) {
    QWidget* w = window(which);
    if (!w) continue;
    if (which == PlacedWindow::Main && (w->isMaximized() || w->isMinimized() || w->isFullScreen())) continue;
    StoreBounds(settings, which, BoundsOf(w->geometry()));
  }
}

}  // namespace app::ui
