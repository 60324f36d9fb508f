#include "shell/ui/window_settings.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>

#include "app/display_settings.h"
#include "app/ui/dock_host.h"
#include "app/ui/main_actions.h"
#include "app/ui/plan_session.h"
#include "app/ui/setting_values_adapter.h"
#include "app/ui/system_services.h"
#include "gantt/ui/gantt_window.h"
#include "shell/ui/main_window.h"

namespace shell::ui {
namespace {

app::WindowBounds BoundsOf(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }
QRect RectOf(const app::WindowBounds& b) { return {b.left, b.top, b.width, b.height}; }

// The docks' arrangement as QMainWindow writes it, in base 64 under "Windows". The chart
// windows' old places ("Bar...", "Pert...") are no longer read: the charts are views now,
// and where a torn-off view stands is part of the arrangement.
constexpr const char* kArrangementKey = "Arrangement";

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
  // The baseline is shown or not by the user's choice, not the plan's: it stays out of the file.
  main_.actions().baselineColumns->setChecked(settings.read("Setup", "BaselineColumns") == "TRUE");
  main_.ganttWindow()->boxes().baseline->setChecked(settings.read("Setup", "GanttBaseline") == "TRUE");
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
  settings.write("Setup", "BaselineColumns", main_.actions().baselineColumns->isChecked() ? "TRUE" : "FALSE");
  settings.write("Setup", "GanttBaseline", main_.ganttWindow()->boxes().baseline->isChecked() ? "TRUE" : "FALSE");
  saveWindowPositions();
}

void WindowSettings::restoreSavedWindows() {
  app::ui::SessionSettingValues settings(main_.session().settings());
  const std::vector<app::WindowBounds> screens = AvailableScreens();
  const QByteArray arrangement =
      QByteArray::fromBase64(main_.session().settings().read("Windows", kArrangementKey).toLatin1());
  // A missing or damaged arrangement leaves the docks where they are.
  if (!arrangement.isEmpty() && main_.docks().restoreState(arrangement))
    // The arrangement keeps a torn-off dock's place only as it was when torn off; its
    // own place is kept beside it, "left top width height".
    for (QDockWidget* dock : main_.docks().docks()) {
      const QStringList place = main_.session().settings().read("Windows", dock->objectName()).split(' ');
      if (!dock->isFloating() || place.size() != 4) continue;
      const QRect stored(place[0].toInt(), place[1].toInt(), place[2].toInt(), place[3].toInt());
      if (stored.isValid()) app::ui::DockHost::setFloatingPlace(*dock, stored);
    }
  place(main_, main_, app::ReadStoredBounds(settings, app::PlacedWindow::Main, BoundsOf(main_.geometry())), screens);
  keepDocksOnScreens(screens);
}

void WindowSettings::restoreDefaultWindows() {
  const std::vector<app::WindowBounds> screens = AvailableScreens();
  main_.setWindowState(Qt::WindowNoState);
  place(main_, main_, app::DefaultBounds(app::PlacedWindow::Main, startWidth_, startHeight_), screens);
  main_.docks().arrangeDefault();
}

void WindowSettings::saveWindowPositions() {
  app::ui::SessionSettingValues settings(main_.session().settings());
  app::StoreCritType(settings, main_.session().choices().critType);
  app::ui::SettingsAccess& store = main_.session().settings();
  store.write("Windows", kArrangementKey, QString::fromLatin1(main_.docks().saveState().toBase64()));
  for (QDockWidget* dock : main_.docks().docks()) {
    const QRect place = app::ui::DockHost::floatingPlace(*dock);
    store.write("Windows", dock->objectName(),
                dock->isFloating() && place.isValid()
                    ? QString("%1 %2 %3 %4").arg(place.left()).arg(place.top()).arg(place.width()).arg(place.height())
                    : QString());
  }
  if (main_.isMaximized() || main_.isMinimized() || main_.isFullScreen()) return;
  app::StoreBounds(settings, app::PlacedWindow::Main, BoundsOf(main_.geometry()));
}

void WindowSettings::keepDocksOnScreens(const std::vector<app::WindowBounds>& screens) {
  for (QDockWidget* dock : main_.docks().docks()) {
    if (!dock->isFloating()) continue;
    // A closed one where it will show again, a shown one with its smallest size too.
    const QRect at = app::ui::DockHost::floatingPlace(*dock);
    if (at.isValid()) app::ui::DockHost::setFloatingPlace(*dock, RectOf(app::ClampToScreens(BoundsOf(at), screens)));
    if (dock->isVisible()) place(*dock, main_, BoundsOf(dock->geometry()), screens);
  }
}

}  // namespace shell::ui
