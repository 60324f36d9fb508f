#include <QtTest>

#include "app/ui/application_shell.h"
#include "app/ui/main_window.h"
#include "app/ui/string_grid.h"
#include "support/fake_system.h"
#include "support/scripted_prompter.h"

class WindowStartupTest : public QObject {
  Q_OBJECT
 private slots:
  void precedenceGridIsSetUpBeforeAnyTaskIsChosen() {
    FakeSystem system;
    ScriptedPrompter prompter;
    app::ui::ApplicationShell shell(system, prompter);
    app::ui::StringGrid& lag = *shell.mainWindow().lagGrid();
    QCOMPARE(lag.colCount(), 5);
    QCOMPARE(lag.rowCount(), 2);
    QCOMPARE(lag.colWidth(0), 37);
    QCOMPARE(lag.colWidth(1), 330);
    QCOMPARE(lag.colWidth(2), 74);
    QCOMPARE(lag.width(), 615);
    const QStringList titles = {"Task", "Finish to Start", "Start to Start", "Finish to Finish"};
    for (int c = 1; c <= 4; ++c) QCOMPARE(lag.cell(c, 0), titles[c - 1]);
    shell.mainWindow().windowState().closing = true;
    prompter.queue(app::ui::Prompter::Ok);
    shell.mainWindow().close();
  }
};

QTEST_MAIN(WindowStartupTest)
#include "window_startup_test.moc"
