/*
 * Builds the whole application shell on a fake system and a scripted prompter, then checks the
 * main window from outside: its first contents, its tool bar and menus, and how it closes. Each
 * test makes its own three objects, so no plan, answer or window state carries over. The window
 * and the plan are both reached through the shell. In the closing tests an answer is queued first,
 * close() consumes it, and the prompter's record then shows which question was put.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

#include "app/ui/plan_session.h"
#include "app/ui/string_grid.h"
#include "editing/ui/task_grid_panel.h"
#include "gantt/ui/gantt_window.h"
#include "pert/ui/pert_window.h"
#include "shell/ui/application_shell.h"
#include "shell/ui/main_window.h"
#include "support/fake_system.h"
#include "support/scripted_prompter.h"

class MainWindowShellTest : public QObject {
  Q_OBJECT
 private slots:
  void startsWithTheTaskGridSetUp() {
    FakeSystem system;
    ScriptedPrompter prompter;
    // Declared last, the shell is destroyed first, while the system and prompter it was given
    // still exist.
    shell::ui::ApplicationShell shell(system, prompter);
    MainWindow& main = shell.mainWindow();
    main.show();
    // Showing is asynchronous; the column and panel widths checked below need a window that has
    // really been laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    app::ui::StringGrid* grid = main.taskGrid();
    // The baseline's four columns follow, hidden until asked for.
    QCOMPARE(grid->colCount(), 12);
    for (int c = 8; c < 12; ++c) QVERIFY(grid->isColumnHidden(c));
    // Row 0 holds the titles and row 1 the single row of a new plan.
    QCOMPARE(grid->rowCount(), 2);
    const QStringList titles = {
        "Row",  "Task Name or Description", "Duration", "Early Start", "Late Start", "Early Finish", "Late Finish",
        "Float"};
    // cell() takes the column first, then the row, so this walks along the title row.
    for (int c = 0; c < 8; ++c) QCOMPARE(grid->cell(c, 0), titles[c]);
    // The name column takes the width the measured columns leave.
    QVERIFY(grid->colWidth(1) > grid->colWidth(3));

    QCOMPARE(grid->cell(0, 1), QString("1"));
    QCOMPARE(grid->cell(1, 1), QString("Open existing project or select \"File New\""));
    // Columns 3 to 6 are the four early and late dates, which all fall on one day here.
    for (int c = 3; c <= 6; ++c) QCOMPARE(grid->cell(c, 1), QString("25-Dec-2004"));

    QCOMPARE(main.statusPanel(0)->text(), QString("Time"));
    QVERIFY(main.statusPanel(0)->width() >= 115);
    QCOMPARE(main.statusPanel(1)->text(), QString("NEW PROJECT - NOT SAVED"));
    QCOMPARE(main.statusPanel(1)->width(), 400);
    // The last panel takes the rest of the bar, so the calculation's message can be read.
    QVERIFY(main.statusPanel(2)->width() >= 50);
    // Without a plan named on the command line the caption stays empty until the window is shown.
    QCOMPARE(main.windowTitle(), QString());

    // The author defaults to the account's owner and organisation.
    QCOMPARE(QString::fromStdString(shell.session().plan().projectAuthor), QString("Pat Planner / Acme"));

    // The other windows exist but are not shown.
    QVERIFY(!shell.ganttWindow().isVisible());
    QVERIFY(!shell.pertWindow().isVisible());

    // Features of later work exist disabled; exit works.
    QVERIFY(main.actions().saveButton && !main.actions().saveButton->isEnabled());
    QVERIFY(main.actions().exit->isEnabled());
  }

  void toolBarAndMenusCarryTheirHintsAndTexts() {
    FakeSystem system;
    ScriptedPrompter prompter;
    shell::ui::ApplicationShell shell(system, prompter);
    MainWindow& main = shell.mainWindow();
    QStringList hints;
    for (QAction* action : main.findChild<QToolBar*>("ToolBar")->actions())
      if (!action->isSeparator()) hints << action->toolTip();
    // Checked before any indexing: a mismatch ends the test here, so hints[18], the last of 19,
    // cannot run past the list.
    QCOMPARE(hints.size(), 19);
    QCOMPARE(hints[0], QString("Start a new project file"));
    QCOMPARE(hints[12], QString("Display the Task Administrative Details panel"));
    QCOMPARE(hints[13], QString("Recalculate Schedule (if Auto-Recalc turned off) ShortCut Key F9"));
    QCOMPARE(hints[18], QString("Change screen and print colours"));

    QStringList menus;
    for (QAction* action : main.menuBar()->actions()) menus << action->text();
    // The comparison covers the order of the menus and the & that marks each access key.
    QCOMPARE(menus, QStringList({"&File", "&Edit", "&Options", "&Window", "&Help"}));
    QVERIFY(main.actions().autoRecalc->isChecked());
    QVERIFY(!main.actions().assistance->isChecked());
    QCOMPARE(main.taskGridPanel().menu()->actions().size(), 10);  // nine items and a separator
  }

  void closingAsksAndCancelKeepsTheWindowOpen() {
    FakeSystem system;
    ScriptedPrompter prompter;
    shell::ui::ApplicationShell shell(system, prompter);
    MainWindow& main = shell.mainWindow();
    main.show();

    // Queued beforehand because close() asks its question and returns the outcome in a single
    // call.
    prompter.queue(app::ui::Prompter::Cancel);
    QVERIFY(!main.close());
    QVERIFY(main.isVisible());
    // A cancelled close must leave this flag unset, as it is set once a close goes through.
    QVERIFY(!main.closing());
    QCOMPARE(prompter.asked.size(), 1);
    QCOMPARE(prompter.asked[0].text, QString("Do you wish to exit?"));
    QCOMPARE(prompter.asked[0].caption, QString("Exit confirmation (Cancel to cancel exit)"));
    QCOMPARE(prompter.asked[0].buttons, int(app::ui::Prompter::Ok | app::ui::Prompter::Cancel));

    // The same window is closed again, which shows that the earlier Cancel left nothing behind to
    // block it.
    prompter.queue(app::ui::Prompter::Ok);
    QVERIFY(main.close());
    QVERIFY(main.closing());
    QVERIFY(!main.isVisible());
  }

  void closingALargerPlanOffersToSave() {
    FakeSystem system;
    ScriptedPrompter prompter;
    shell::ui::ApplicationShell shell(system, prompter);
    MainWindow& main = shell.mainWindow();
    // Set straight on the plan, with no file read; the count and the name are enough to bring up
    // the save question.
    shell.session().plan().taskCount = 3;
    shell.session().plan().projectFileName = "/tmp/house.QVL";
    main.show();
    // No still lets the window close, so close() returns true.
    prompter.queue(app::ui::Prompter::No);
    QVERIFY(main.close());
    QCOMPARE(prompter.asked[0].text, QString("Save File /tmp/house.QVL before exit?"));
    QCOMPARE(prompter.asked[0].buttons,
             int(app::ui::Prompter::Yes | app::ui::Prompter::No | app::ui::Prompter::Cancel));
  }
};

// Supplies main() with a QApplication, which widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(MainWindowShellTest)
#include "main_window_shell_test.moc"
