/*
 * Starts the application shell against a fake system and checks what the user meets at start and
 * at exit: the precedence grid's titles, tool tips, the plan named at start and the exit question.
 * Tests build the shell directly, or through the Program fixture when a plan has to open over
 * several ticks. The prompter answers from a queue, so an answer must be queued before close()
 * puts its question.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ui/main_actions.h"
#include "app/ui/plan_session.h"
#include "app/ui/string_grid.h"
#include "gantt/ui/gantt_window.h"
#include "model/project_data.h"
#include "shell/ui/application_shell.h"
#include "shell/ui/main_window.h"
#include "support/fake_system.h"
#include "support/program_fixture.h"
#include "support/scripted_prompter.h"

class WindowStartupTest : public QObject {
  Q_OBJECT
 private slots:
  void precedenceGridIsSetUpBeforeAnyTaskIsChosen() {
    // Declared before the shell, which is built on both, so that they are destroyed after it.
    FakeSystem system;
    ScriptedPrompter prompter;
    shell::ui::ApplicationShell shell(system, prompter);
    app::ui::StringGrid& lag = *shell.mainWindow().lagGrid();
    QCOMPARE(lag.colCount(), 5);
    QCOMPARE(lag.rowCount(), 2);
    const QStringList titles = {"Task", "Finish to Start", "Start to Start", "Finish to Finish"};
    // Row 0 holds the titles, and column c takes titles[c - 1], so column 1 reads "Task".
    for (int c = 1; c <= 4; ++c) QCOMPARE(lag.cell(c, 0), titles[c - 1]);
    // Every title fits its column.
    for (int c = 2; c <= 4; ++c) QVERIFY(lag.fontMetrics().horizontalAdvance(titles[c - 1]) < lag.colWidth(c));
    shell.mainWindow().windowState().closing = true;
    prompter.queue(app::ui::Prompter::Ok);
    shell.mainWindow().close();
  }

  // A tool without a hint shows its label, never the mnemonic's ampersand.
  void toolTipsAreHintsOrPlainLabels() {
    FakeSystem system;
    ScriptedPrompter prompter;
    shell::ui::ApplicationShell shell(system, prompter);
    MainWindow& main = shell.mainWindow();
    QCOMPARE(main.actions().helpButton->toolTip(), QString("Help"));
    QCOMPARE(main.actions().exitButton->toolTip(), QString("Exit from program"));
    main.windowState().closing = true;
    prompter.queue(app::ui::Prompter::Ok);
    main.close();
  }

  // The plan named at start opens with its Gantt chart beside the grid, and the keys
  // stay in the grid.
  void thePlanOfTheStartShowsItsGanttChartBesideTheGrid() {
    QTemporaryDir dir;
    const QString path = dir.filePath("house.QVL");
    QVERIFY(QFile::copy(QUORVEL_SAMPLE_PLAN, path));
    Program p({}, {path});
    // The plan is opened by the ticks, not by the constructor, so the test waits for its tasks
    // before looking at the windows.
    QVERIFY(p.tickUntil([&] { return p.plan.taskCount > 1; }));
    p.tick();
    QVERIFY(p.main.actions().gantt->isChecked());
    QWidget* chart = p.main.ganttWindow();
    QVERIFY(chart->isVisible());
    // Both rectangles are mapped to the main window's coordinates, as the two widgets have
    // different parents.
    const QRect grid(p.grid().mapTo(&p.main, QPoint(0, 0)), p.grid().size());
    const QRect beside(chart->mapTo(&p.main, QPoint(0, 0)), chart->size());
    QVERIFY(!grid.intersects(beside));
    QVERIFY(beside.left() >= grid.right());
    QWidget* focus = QApplication::focusWidget();
    // No widget has the focus when no window of the program is active, so null is accepted here.
    QVERIFY(!focus || !chart->isAncestorOf(focus));
  }

  // Small plans and the read-only file only ask whether to exit; others offer to save first.
  void theExitQuestionDependsOnSizeAndReadOnly_data() {
    QTest::addColumn<int>("tasks");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("question");
    QTest::newRow("two tasks") << 2 << false << "Do you wish to exit?";
    QTest::newRow("three tasks") << 3 << false << "Save File /tmp/plan.QVL before exit?";
    QTest::newRow("three tasks, read-only") << 3 << true << "Do you wish to exit?";
  }
  void theExitQuestionDependsOnSizeAndReadOnly() {
    QFETCH(int, tasks);
    QFETCH(bool, readOnly);
    QFETCH(QString, question);
    FakeSystem system;
    ScriptedPrompter prompter;
    shell::ui::ApplicationShell shell(system, prompter);
    model::ProjectData& plan = shell.session().plan();
    plan.taskCount = tasks;
    plan.projectFileName = "/tmp/plan.QVL";
    if (readOnly) plan.readOnlyFileName = plan.projectFileName;
    // Cancel must keep the window open, so that the same shell can be asked to close a second time
    // below.
    prompter.queue(app::ui::Prompter::Cancel);
    QVERIFY(!shell.mainWindow().close());
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].text, question);
    // The plain exit question is answered OK. The save question is answered No, which exits
    // without writing the plan: three writable tasks take No, two tasks take OK.
    prompter.queue(readOnly || tasks < 3 ? app::ui::Prompter::Ok : app::ui::Prompter::No);
    QVERIFY(shell.mainWindow().close());
  }
};

QTEST_MAIN(WindowStartupTest)
#include "window_startup_test.moc"
