// The settings the window keeps between runs: window places, date format and names,
// colours and options, stored at exit and read at the next start.
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "app/ui/plan_session.h"
#include "app/ui/string_grid.h"
#include "app/version.h"
#include "files/profile_store.h"
#include "gantt/ui/gantt_window.h"
#include "pert/ui/pert_window.h"
#include "shell/ui/application_shell.h"
#include "shell/ui/main_window.h"
#include "shell/ui/status_tick.h"
#include "shell/ui/window_lifecycle.h"
#include "support/fake_system.h"
#include "support/program_fixture.h"
#include "support/scripted_file_chooser.h"
#include "support/scripted_prompter.h"

namespace {

// The fake system, but with the settings file where the real program keeps it.
class XdgSystem : public FakeSystem {
 public:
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

    const QRect mainPlace(20, 70, 760, 480);
    const QRect ganttPlace(200, 300, 400, 150);
    {
      RealStart first;
      app::ui::DisplaySettings& display = first.main.session().display();
      QCOMPARE(display.dateFormat().dateType, 0);  // the locale's dd/MM/yyyy
      first.main.setGeometry(mainPlace);
      first.main.ganttWindow()->setGeometry(ganttPlace);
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
    QCOMPARE(QString::fromStdString(store.ReadString("Windows", "MainWidth")), QString("760"));
    QCOMPARE(QString::fromStdString(store.ReadString("Months", "0")), QString("Janv"));

    RealStart second;
    const app::ui::DisplaySettings& display = second.main.session().display();
    QCOMPARE(second.main.geometry(), mainPlace);
    QCOMPARE(second.main.ganttWindow()->geometry(), ganttPlace);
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

  // A place stored on a screen that is gone brings the window back whole on a screen.
  void storedPlacesOffEveryScreenComeBackOnScreen_data() {
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QRect>("stored");
    QTest::newRow("main far right") << "Main" << QRect(9000, 100, 700, 480);
    QTest::newRow("main above and left") << "Main" << QRect(-4000, -3000, 700, 480);
    QTest::newRow("main larger than the screen") << "Main" << QRect(0, 0, 9000, 7000);
    QTest::newRow("Gantt far below") << "Bar" << QRect(100, 8000, 400, 150);
    QTest::newRow("PERT far left") << "Pert" << QRect(-9000, 200, 400, 150);
  }
  void storedPlacesOffEveryScreenComeBackOnScreen() {
    QFETCH(QString, prefix);
    QFETCH(QRect, stored);
    Program p;
    p.settings.write("Windows", prefix + "Left", QString::number(stored.left()));
    p.settings.write("Windows", prefix + "Top", QString::number(stored.top()));
    p.settings.write("Windows", prefix + "Width", QString::number(stored.width()));
    p.settings.write("Windows", prefix + "Height", QString::number(stored.height()));
    QToolBar* tools = p.main.findChild<QToolBar*>();
    QVERIFY(tools);
    QTest::mouseClick(tools->widgetForAction(p.main.actions().restoreWindows), Qt::LeftButton);
    QWidget* window = prefix == "Main"  ? static_cast<QWidget*>(&p.main)
                      : prefix == "Bar" ? static_cast<QWidget*>(p.main.ganttWindow())
                                        : p.main.pertWindow();
    QVERIFY2(OnSomeScreen(window->geometry()), qPrintable(QString("%1,%2 %3x%4")
                                                              .arg(window->geometry().left())
                                                              .arg(window->geometry().top())
                                                              .arg(window->geometry().width())
                                                              .arg(window->geometry().height())));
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
    const int width = std::min(MainWindow::DefaultWidth, room.width());
    QCOMPARE(p.main.geometry().topLeft(), QPoint(std::clamp(31, room.left(), room.right() + 1 - width), 40));
    QCOMPARE(p.main.geometry().width(), width);
    QVERIFY(screen.contains(p.main.frameGeometry()));
    const QRect gantt = p.main.ganttWindow()->geometry();
    QCOMPARE(gantt.size(), QSize(std::min(920, room.width()), std::min(330, room.height())));
    QVERIFY(screen.contains(p.main.ganttWindow()->frameGeometry()));
    const QRect pert = p.main.pertWindow()->geometry();
    QCOMPARE(pert.size(), QSize(std::min(880, room.width()), std::min(420, room.height())));
    QVERIFY(screen.contains(p.main.pertWindow()->frameGeometry()));

    p.settings.write("Windows", "MainWidth", "640");
    p.main.showMaximized();
    QCoreApplication::processEvents();
    p.prompter.queue(app::ui::Prompter::Cancel);
    p.main.close();
    QCOMPARE(p.settings.read("Windows", "MainWidth"), QString("640"));
    // The chart windows are stored all the same, even when the exit is cancelled.
    QCOMPARE(p.settings.read("Windows", "BarWidth"), QString::number(p.main.ganttWindow()->width()));
  }
};

QTEST_MAIN(WindowSettingsTest)
#include "window_settings_test.moc"
