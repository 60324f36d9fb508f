// The settings the window keeps between runs: window places, date format and names,
// colours and options, stored at exit and read at the next start.
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "app/ui/dock_host.h"
#include "app/ui/plan_session.h"
#include "app/ui/string_grid.h"
#include "app/version.h"
#include "dates/ui/work_calendar_panel.h"
#include "files/profile_store.h"
#include "gantt/ui/gantt_window.h"
#include "pert/ui/pert_window.h"
#include "shell/ui/application_shell.h"
#include "shell/ui/main_window.h"
#include "shell/ui/status_tick.h"
#include "shell/ui/window_lifecycle.h"
#include "shell/ui/window_settings.h"
#include "support/fake_system.h"
#include "support/program_fixture.h"
#include "support/scripted_file_chooser.h"
#include "support/scripted_prompter.h"

namespace {

// The fake system, but with the settings file where the real program keeps it.
class XdgSystem : public FakeSystem {
 public:
  // Only the settings folder comes from the real services, so XDG_CONFIG_HOME decides where the
  // file lies. Everything else stays with the fake system.
  QString settingsFolder() const override { return app::ui::RealSystemServices().settingsFolder(); }
};

// One program start with the real settings file, shown and past its first tick.
struct RealStart {
  XdgSystem system;
  ScriptedPrompter prompter;
  ScriptedFileChooser chooser;
  shell::ui::ApplicationShell shell{system, prompter, {}, false, &chooser, nullptr};
  MainWindow& main = shell.mainWindow();

  RealStart() {
    main.show();
    tick(shell::ui::WindowLifecycle::ShowAfterTicks + 1);
  }
  void tick(int count) {
    for (int i = 0; i < count; ++i) {
      QCoreApplication::processEvents();
      main.statusTick().onTick();
    }
  }
  // The exit question of a small plan, answered OK.
  void exit() {
    prompter.queue(app::ui::Prompter::Ok);
    main.close();
  }
  ~RealStart() {
    if (main.isVisible()) {
      main.windowState().closing = true;
      exit();
    }
  }
};

QDockWidget& DockOf(MainWindow& main, QWidget* view) { return *main.docks().dockOf(*view); }

// The rectangle must lie wholly inside the usable area of a single screen. One that straddles two
// screens does not count.
bool OnSomeScreen(const QRect& r) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->availableGeometry().contains(r)) return true;
  return false;
}

}  // namespace

class WindowSettingsTest : public QObject {
  Q_OBJECT
 private slots:
  void settingsSurviveARestart() {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QString key = config.path() + "/quorvel/quorvel.key";
    QVERIFY(QDir().mkpath(config.path() + "/quorvel"));
    files::ProfileStore store(key.toStdString());
    store.WriteString("Setup", "welcomed", app::VersionText);
    store.WriteString("Setup", "TipOnStart", "FALSE");

    const QRect mainPlace(20, 70, 960, 600);
    const QSize calendarSize(420, 460);
    const QSize ganttSize(700, 400);
    {
      RealStart first;
      app::ui::DisplaySettings& display = first.main.session().display();
      QCOMPARE(display.dateFormat().dateType, 0);  // the locale's dd/MM/yyyy
      first.main.setGeometry(mainPlace);
      // The calendar, which shows at every start, torn off into a window of its own.
      QDockWidget& calendar = DockOf(first.main, &first.main.workCalendar());
      calendar.setFloating(true);
      calendar.setGeometry(QRect(QPoint(200, 300), calendarSize));
      // The Gantt view torn off too, then closed.
      first.main.ganttWindow()->show();
      QDockWidget& gantt = DockOf(first.main, first.main.ganttWindow());
      gantt.setFloating(true);
      gantt.setGeometry(QRect(QPoint(500, 200), ganttSize));
      first.tick(1);
      first.main.ganttWindow()->hide();
      first.tick(1);
      display.setDateType(6);
      dates::DateNames names = display.dateFormat().names;
      names.months[1] = "Janv";
      names.days[7] = "Sam";
      display.setDateNames(names);
      display.setColour(style::ColourWorkingDays, 0x00FFFF);
      display.customColours().SetValueText(3, "123456");
      first.main.actions().assistance->setChecked(true);
      first.exit();
    }
    QCOMPARE(QString::fromStdString(store.ReadString("Windows", "MainWidth")), QString("960"));
    QCOMPARE(QString::fromStdString(store.ReadString("Months", "0")), QString("Janv"));

    RealStart second;
    const app::ui::DisplaySettings& display = second.main.session().display();
    QCOMPARE(second.main.geometry(), mainPlace);
    QDockWidget& calendar = DockOf(second.main, &second.main.workCalendar());
    QVERIFY(calendar.isFloating());
    QVERIFY(calendar.isVisible());
    QCOMPARE(calendar.size(), calendarSize);
    // Shown again, the closed view comes back torn off as it was.
    QDockWidget& gantt = DockOf(second.main, second.main.ganttWindow());
    QVERIFY(gantt.isHidden());
    second.main.ganttWindow()->show();
    second.tick(1);
    QVERIFY(gantt.isFloating());
    QCOMPARE(gantt.size(), ganttSize);
    QCOMPARE(display.dateFormat().dateType, 6);
    QCOMPARE(display.dateFormat().names.months[1], std::string("Janv"));
    QCOMPARE(display.dateFormat().names.days[7], std::string("Sam"));
    QCOMPARE(display.colours().Get(style::ColourWorkingDays), style::Colour(0x00FFFF));
    QCOMPARE(display.customColours().Entry(3), std::string("ColorD=123456"));
    QVERIFY(second.main.actions().assistance->isChecked());
    // The start-up row's early start (today) shows in the stored format.
    QCOMPARE(second.main.taskGrid()->cell(3, 1), QString("2004-12-25"));
    qunsetenv("XDG_CONFIG_HOME");
  }

  // The baseline's two view options are the user's and come back at the next start:
  // the grid's columns from the Options menu, and the Gantt chart's box.
  void theBaselineOptionsSurviveARestart_data() {
    QTest::addColumn<bool>("columns");
    QTest::addColumn<bool>("bars");
    QTest::newRow("grid columns") << true << false;
    QTest::newRow("Gantt bars") << false << true;
    QTest::newRow("both") << true << true;
  }
  void theBaselineOptionsSurviveARestart() {
    QFETCH(bool, columns);
    QFETCH(bool, bars);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QVERIFY(QDir().mkpath(config.path() + "/quorvel"));
    files::ProfileStore store((config.path() + "/quorvel/quorvel.key").toStdString());
    store.WriteString("Setup", "welcomed", app::VersionText);
    store.WriteString("Setup", "TipOnStart", "FALSE");
    for (int start = 0; start < 3; ++start) {
      RealStart run;
      const bool set = start == 1;  // ticked in the first run, cleared in the second
      QCOMPARE(run.main.actions().baselineColumns->isChecked(), columns && start == 1);
      QCOMPARE(run.main.ganttWindow()->boxes().baseline->isChecked(), bars && start == 1);
      QCOMPARE(run.main.taskGrid()->isColumnHidden(8), !(columns && start == 1));
      if (start == 2) break;
      if (columns) {
        if (QApplication::activeWindow() != &run.main) QApplication::setActiveWindow(&run.main);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &run.main, Qt::Key_O, Qt::AltModifier);
        QVERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_S);
        run.tick(1);
        QCOMPARE(run.main.actions().baselineColumns->isChecked(), !set);
      }
      if (bars) {
        if (!run.main.actions().gantt->isChecked()) run.main.actions().gantt->trigger();
        run.tick(1);
        QCheckBox* box = run.main.ganttWindow()->boxes().baseline;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QCOMPARE(box->isChecked(), !set);
      }
      run.exit();
    }
    qunsetenv("XDG_CONFIG_HOME");
  }

  // A place stored on a screen that is gone brings the window, or a torn-off view, back
  // whole on a screen.
  void storedPlacesOffEveryScreenComeBackOnScreen_data() {
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QRect>("stored");
    QTest::newRow("main far right") << "Main" << QRect(9000, 100, 700, 480);
    QTest::newRow("main above and left") << "Main" << QRect(-4000, -3000, 700, 480);
    QTest::newRow("main larger than the screen") << "Main" << QRect(0, 0, 9000, 7000);
    QTest::newRow("torn-off Gantt far below") << "Gantt" << QRect(100, 8000, 600, 400);
    QTest::newRow("torn-off PERT far left") << "Pert" << QRect(-9000, 200, 600, 400);
  }
  void storedPlacesOffEveryScreenComeBackOnScreen() {
    QFETCH(QString, prefix);
    QFETCH(QRect, stored);
    Program p;
    QWidget* window = &p.main;
    if (prefix == "Main") {
      p.settings.write("Windows", prefix + "Left", QString::number(stored.left()));
      p.settings.write("Windows", prefix + "Top", QString::number(stored.top()));
      p.settings.write("Windows", prefix + "Width", QString::number(stored.width()));
      p.settings.write("Windows", prefix + "Height", QString::number(stored.height()));
    } else {
      // Stored while torn off on a screen that is gone.
      window = &DockOf(p.main, prefix == "Gantt" ? static_cast<QWidget*>(p.main.ganttWindow()) : p.main.pertWindow());
      static_cast<QDockWidget*>(window)->setFloating(true);
      app::ui::DockHost::setFloatingPlace(*static_cast<QDockWidget*>(window), stored);
      p.main.windowSettings().saveWindowPositions();
      app::ui::DockHost::setFloatingPlace(*static_cast<QDockWidget*>(window), QRect(10, 10, 500, 300));
    }
    QToolBar* tools = p.main.findChild<QToolBar*>();
    QVERIFY(tools);
    QTest::mouseClick(tools->widgetForAction(p.main.actions().restoreWindows), Qt::LeftButton);
    // A closed torn-off view: where it will show again, whole on a screen and as large as stored.
    const QRect place =
        window == &p.main ? window->geometry() : app::ui::DockHost::floatingPlace(*static_cast<QDockWidget*>(window));
    if (window != &p.main) QCOMPARE(place.size(), stored.size());
    QVERIFY2(
        OnSomeScreen(place),
        qPrintable(QString("%1,%2 %3x%4").arg(place.left()).arg(place.top()).arg(place.width()).arg(place.height())));
  }

  void startUpMilestonesGoToTheLogBesideTheSettings() {
    Program p;
    QTest::mouseClick(p.main.splash(), Qt::LeftButton);
    const files::ProfileStore log((p.system.folder + "/sharedquorvel.key").toStdString());
    for (const char* milestone :
         {"ResolvedFileNames", "ResolvedRegistryIDs", "InitialisedGrids", "InitialisedCalendars", "InitialisedColours",
          "InitialisedPrinter", "StoredWindowSizes", "InitialisedDateFormat", "InitialisedDefaults", "InitialisedTips",
          "ClearedSplash"})
      QVERIFY2(QString::fromStdString(log.ReadString("TestLog", milestone)).startsWith("Pulse "), milestone);
    QVERIFY(QString::fromStdString(log.ReadString("TestLog", "StoredWindowSizes"))
                .startsWith(QString("Pulse %1, ").arg(shell::ui::WindowLifecycle::ShowAfterTicks)));
  }

  void defaultPlacesTheWindowsAndAMaximisedWindowKeepsItsStoredBounds() {
    Program p;
    QToolBar* tools = p.main.findChild<QToolBar*>();
    QTest::mouseClick(tools->widgetForAction(p.main.actions().defaultWindows), Qt::LeftButton);
    // The default size, kept with its frame inside the (small) test screen.
    const QRect screen = p.main.screen()->availableGeometry();
    const QRect frame = p.main.frameGeometry(), inside = p.main.geometry();
    const QRect room =
        screen.marginsRemoved(QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                                       frame.right() - inside.right(), frame.bottom() - inside.bottom()));
    const int width = std::min(MainWindow::FirstWindowSize(screen).width(), room.width());
    QCOMPARE(p.main.geometry().topLeft(), QPoint(std::clamp(31, room.left(), room.right() + 1 - width), 40));
    QCOMPARE(p.main.geometry().width(), width);
    QVERIFY(screen.contains(p.main.frameGeometry()));

    p.settings.write("Windows", "MainWidth", "640");
    p.main.showMaximized();
    QCoreApplication::processEvents();
    p.prompter.queue(app::ui::Prompter::Cancel);
    p.main.close();
    QCOMPARE(p.settings.read("Windows", "MainWidth"), QString("640"));
    // The docks' arrangement is stored all the same, even when the exit is cancelled.
    QVERIFY(!p.settings.read("Windows", "Arrangement").isEmpty());
  }

  // "Default" puts a torn-off view back in the view group beside the grid and a moved
  // side panel back under it; "Restore" brings back the stored arrangement.
  void defaultAndRestoreRoundTripTheArrangementThroughTheSettings() {
    Program p;
    QDockWidget& pert = DockOf(p.main, p.main.pertWindow());
    QDockWidget& calendar = *p.main.docks().dockOf(p.main.workCalendar());
    pert.setFloating(true);
    pert.setGeometry(300, 200, 640, 420);
    p.main.addDockWidget(Qt::LeftDockWidgetArea, &calendar);
    p.main.windowSettings().saveWindowPositions();
    QVERIFY(!p.settings.read("Windows", "Arrangement").isEmpty());

    QToolBar* tools = p.main.findChild<QToolBar*>();
    QTest::mouseClick(tools->widgetForAction(p.main.actions().defaultWindows), Qt::LeftButton);
    p.tick();
    QVERIFY(!pert.isFloating());
    QCOMPARE(p.main.dockWidgetArea(&pert), Qt::RightDockWidgetArea);
    QCOMPARE(p.main.dockWidgetArea(&calendar), Qt::RightDockWidgetArea);
    QVERIFY(calendar.isVisible());
    QVERIFY(DockedBesideTheGrid(p.main, p.main.workCalendar()));

    QTest::mouseClick(tools->widgetForAction(p.main.actions().restoreWindows), Qt::LeftButton);
    p.tick();
    QVERIFY(pert.isFloating());
    QCOMPARE(p.main.dockWidgetArea(&calendar), Qt::LeftDockWidgetArea);
    // Which docks show stays with their buttons: the calendar's is still down, the PERT's up.
    QVERIFY(calendar.isVisible());
    QVERIFY(p.main.actions().calendar->isChecked());
    QVERIFY(pert.isHidden());
    QVERIFY(DockedBesideTheGrid(p.main, p.main.workCalendar()));

    // A damaged arrangement is refused and changes nothing.
    p.settings.write("Windows", "Arrangement", "bm90IGEgc3RhdGU=");
    QTest::mouseClick(tools->widgetForAction(p.main.actions().restoreWindows), Qt::LeftButton);
    QVERIFY(pert.isFloating());
    QCOMPARE(p.main.dockWidgetArea(&calendar), Qt::LeftDockWidgetArea);
  }
};

QTEST_MAIN(WindowSettingsTest)
#include "window_settings_test.moc"
