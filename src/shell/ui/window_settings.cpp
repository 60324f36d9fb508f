#include "shell/ui/window_settings.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/display_settings.h"
#include "app/ui/plan_session.h"
#include "app/ui/setting_values_adapter.h"
#include "app/ui/system_services.h"
#include "gantt/ui/gantt_window.h"
#include "pert/ui/pert_window.h"
#include "shell/ui/main_window.h"

namespace shell::ui {
namespace {

app::WindowBounds BoundsOf(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }
QRect RectOf(const app::WindowBounds& b) { return {b.left, b.top, b.width, b.height}; }

constexpr app::PlacedWindow kPlaced[] = {app::PlacedWindow::Main, app::PlacedWindow::Gantt, app::PlacedWindow::Pert};

// A window's minimum size may overrule the bounds asked for: the size it took is kept on screen too.
// The bounds are of the window's inside; the window manager's frame around it stays on screen as
// well (a window not shown yet is framed as `main` is).
void place(QWidget& w, const QWidget& main, const app::WindowBounds& bounds, std::vector<app::WindowBounds> screens) {
  const QWidget& framed = w.isVisible() ? w : main;
  const QRect frame = framed.frameGeometry(), inside = framed.geometry();
  const QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                         frame.bottom() - inside.bottom());
  for (app::WindowBounds& screen : screens) screen = BoundsOf(RectOf(screen).marginsRemoved(margins));
  w.setGeometry(RectOf(app::ClampToScreens(bounds, screens)));
  const app::WindowBounds taken = BoundsOf(w.geometry());
  const app::WindowBounds kept = app::ClampToScreens(taken, screens);
  if (!(kept == taken)) w.setGeometry(RectOf(kept));
}

}  // namespace

std::vector<app::WindowBounds> AvailableScreens() {
  std::vector<app::WindowBounds> screens;
  // The primary screen first: a window off every screen goes there.
  if (QScreen* primary = QGuiApplication::primaryScreen()) screens.push_back(BoundsOf(primary->availableGeometry()));
  for (QScreen* screen : QGuiApplication::screens())
    if (screen != QGuiApplication::primaryScreen()) screens.push_back(BoundsOf(screen->availableGeometry()));
  return screens;
}

void WindowSettings::loadAtCreation(const dates::DateNames& localNames) {
  app::ui::SessionSettingValues settings(main_.session().settings());
  app::ui::DisplaySettings& display = main_.session().display();
  display.setDateNames(dates::LoadDateNames(
      [&settings](const std::string& section, const std::string& key) { return settings.read(section, key); },
      localNames));
  app::ReadCustomColours(settings, display.customColours());
}

void WindowSettings::loadAtShow() {
  app::ui::PlanSession& session = main_.session();
  app::ui::SessionSettingValues settings(session.settings());
  startWidth_ = main_.width();
  startHeight_ = main_.height();
  session.display().setDateType(app::ReadDateType(settings, session.system().shortDatePattern().toStdString()));
  session.setAssistance(settings.read("Setup", "Assistance") == "TRUE");
  project::CalculationChoices choices = session.choices();
  choices.floatCalendarDays = app::ReadCalendarFloat(settings);
  choices.critType = app::ReadCritType(settings);
  session.setChoices(choices);
  style::ColourTable colours;  // the defaults, under the stored colours
  app::RestoreSavedColours(settings, colours);
  session.display().setColours(colours);
}

void WindowSettings::storeAtClose() {
  app::ui::PlanSession& session = main_.session();
  app::ui::SessionSettingValues settings(session.settings());
  app::StoreDateFormat(settings, session.display().dateFormat());
  app::StoreCustomColours(settings, session.display().customColours());
  app::StoreColours(settings, session.display().colours());
  settings.write("Setup", "Assistance", session.assistance() ? "TRUE" : "FALSE");
  saveWindowPositions();
}

QWidget* WindowSettings::window(app::PlacedWindow which) const {
  switch (which) {
    case app::PlacedWindow::Main: return &main_;
    case app::PlacedWindow::Gantt: return main_.ganttWindow();
    case app::PlacedWindow::Pert: return main_.pertWindow();
  }
  return nullptr;
}

void WindowSettings::restoreSavedWindows() {
  app::ui::SessionSettingValues settings(main_.session().settings());
  const std::vector<app::WindowBounds> screens = AvailableScreens();
  for (app::PlacedWindow which : kPlaced) {
    QWidget* w = window(which);
    if (!w) continue;
    place(*w, main_, app::ReadStoredBounds(settings, which, BoundsOf(w->geometry())), screens);
  }
}

void WindowSettings::restoreDefaultWindows() {
  const std::vector<app::WindowBounds> screens = AvailableScreens();
  for (app::PlacedWindow which : kPlaced) {
    QWidget* w = window(which);
    if (!w) continue;
    w->setWindowState(Qt::WindowNoState);
    place(*w, main_, app::DefaultBounds(which, startWidth_, startHeight_), screens);
  }
}

void WindowSettings::saveWindowPositions() {
  app::ui::SessionSettingValues settings(main_.session().settings());
  app::StoreCritType(settings, main_.session().choices().critType);
  for (app::PlacedWindow which : kPlaced) {
    QWidget* w = window(which);
    if (!w) continue;
    if (which == app::PlacedWindow::Main && (w->isMaximized() || w->isMinimized() || w->isFullScreen())) continue;
    app::StoreBounds(settings, which, BoundsOf(w->geometry()));
  }
}

}  // namespace shell::ui
