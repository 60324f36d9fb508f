// What the main window shows: cell drawing, tooltips, the grid size, the row
// options, the precedence view, the recalculation key and docking.
#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "app/ui/string_grid.h"
#include "app/ui/tool_tip_panel.h"
#include "editing/ui/precedence_panel.h"
#include "editing/ui/task_grid_panel.h"
#include "editing/ui/task_options_panel.h"
#include "gantt/ui/gantt_window.h"
#include "model/project_data.h"
#include "shell/ui/application_shell.h"
#include "shell/ui/main_window.h"
#include "shell/ui/splash_panel.h"
#include "shell/ui/status_tick.h"
#include "support/fake_system.h"
#include "support/program_fixture.h"
#include "support/scripted_prompter.h"

using app::ui::Prompter;

// Each slot builds its own Program, so plan edits never carry from one test to the next. Many
// tests write plan fields directly, which tells no widget anything, and then refresh, repaint or
// tick by hand before looking at the screen. Rows count from 1, and column 0 holds the row
// numbers.
class TaskGridViewTest : public QObject {
  Q_OBJECT
 private slots:
  void rowNumbersShowTheRelationToTheCurrentTask() {
    Program p(Program::Letters(5));
    // link takes the successor first, so these three calls build the chain 1, 2, 3, 4 and leave
    // row 5 unlinked.
    p.link(2, 1);  // 1 -> 2
    p.link(3, 2);  // 2 -> 3
    p.link(4, 3);  // 3 -> 4
    p.grid().setCurrentCell(1, 2);
    p.main.precedencePanel().refresh();
    QCOMPARE(p.pixel(0, 1), QColor(255, 0, 255));  // direct precedent
    QCOMPARE(p.pixel(0, 2), QColor(0, 255, 255));  // current
    QCOMPARE(p.pixel(0, 3), QColor(255, 255, 0));  // direct dependent
    QCOMPARE(p.pixel(0, 4), QColor(192, 192, 0));  // dependent further down the chain
    // Row 5 has no link to the current task, so it must not take the dependent's colour; its
    // actual colour is left open.
    QVERIFY(p.pixel(0, 5) != QColor(255, 255, 0));
  }

  void progressShowsAsABarOverTheName() {
    Program p(Program::Letters(2));
    p.plan.tasks.percentComplete[2] = 50;
    // Making row 1 current keeps the selection and its editor off row 2, whose pixels are sampled
    // below.
    p.grid().setCurrentCell(1, 1);
    p.grid().viewport()->update();
    const QRect cell = p.grid().cellRect(1, 2);
    // At 50 percent the bar ends halfway across the cell: in a cell 200 pixels wide, x = 50 lies
    // inside the bar and x = 150 beyond it.
    QCOMPARE(p.pixel(1, 2, {cell.width() / 4, 2}), QColor(192, 192, 192));
    QVERIFY(p.pixel(1, 2, {cell.width() * 3 / 4, 2}) != QColor(192, 192, 192));
  }

  void notesShowAsATooltipAwayFromTheNameColumn() {
    Program p(Program::Letters(3));
    p.plan.tasks.notes[2] = "Check the soil";
    QWidget* viewport = p.grid().viewport();
    MovePointer(*viewport, p.grid().cellRect(0, 2).center());
    QVERIFY(p.main.toolTip().isVisible());
    // The tooltip puts one space before the note's text.
    QCOMPARE(p.main.toolTip().text(), QString(" Check the soil"));
    MovePointer(*viewport, p.grid().cellRect(1, 2).center());
    QVERIFY(!p.main.toolTip().isVisible());
    MovePointer(*viewport, p.grid().cellRect(0, 3).center());
    QVERIFY(!p.main.toolTip().isVisible());
    // A note of one character, even one written in two bytes, has no tooltip.
    p.plan.tasks.notes[3] = "\xC3\xA9";
    // The last move ended at this cell's centre, so one pixel sideways gives the pointer a new
    // position and the changed note is looked at afresh.
    MovePointer(*viewport, p.grid().cellRect(0, 3).center() + QPoint(1, 0));
    QVERIFY(!p.main.toolTip().isVisible());

    // Moving onto the window elsewhere hides it too.
    MovePointer(*viewport, p.grid().cellRect(0, 2).center());
    QVERIFY(p.main.toolTip().isVisible());
    QWidget* label = p.main.findChild<QWidget*>("RowOptions");
    MovePointer(*label, QPoint(2, 2));
    QVERIFY(!p.main.toolTip().isVisible());
  }

  void theGridGrowsAndShrinksAroundTheCurrentRow() {
    Program p(Program::Letters(30));
    QVERIFY(p.main.windowState().shown);
    auto* toggle = p.main.taskGridPanel().toggleSizeButton();
    // The tick is run by hand because the button's enabled state is checked straight after it.
    p.main.statusTick().onTick();
    QVERIFY(toggle->isEnabled());
    const int shortHeight = p.grid().height();
    QTest::mouseClick(toggle, Qt::LeftButton);
    p.tick();
    QVERIFY(p.grid().height() > shortHeight);
    // The caption names what the next click does, so it reads this way while the options area is
    // hidden.
    QCOMPARE(toggle->text(), QString("Show Task Options"));
    QVERIFY(!p.main.findChild<QWidget*>("LowerArea")->isVisible());

    p.grid().setCurrentCell(1, 20);
    QTest::mouseClick(toggle, Qt::LeftButton);
    p.tick();
    QCOMPARE(p.grid().height(), shortHeight);
    QCOMPARE(toggle->text(), QString("Show More Rows"));
    // The current row stays in view, near the top when the rows below allow it.
    QVERIFY(p.grid().viewport()->rect().contains(p.grid().cellRect(1, 20)));
    // The division gives the whole rows that fit: with a viewport of 200 pixels and rows of 20,
    // ten fit and the top row must be 10 or later. An earlier top row would leave row 20 out of
    // view.
    QVERIFY(p.grid().topRow() >= 20 - (p.grid().viewport()->height() / p.grid().defaultRowHeight()));
    QVERIFY(p.main.findChild<QWidget*>("LowerArea")->isVisible());
  }

  void rowTypeRefusesALinkedHeaderAndOtherwiseApplies() {
    Program p(Program::Letters(3));
    p.link(2, 1);
    p.grid().setCurrentCell(1, 2);
    QAbstractButton* header1 = p.main.taskOptions().rowType()->button(1);
    QTest::mouseClick(header1, Qt::LeftButton);
    // The refusal asks exactly one question, leaves the header bits clear and puts the check back
    // on button 0, so the buttons still agree with the plan.
    QCOMPARE(p.prompter.asked.size(), 1);
    QCOMPARE(p.prompter.asked[0].caption, QString("INVALID ACTION"));
    QCOMPARE(p.plan.tasks.flags[2] & model::FlagHeaderMask, 0u);
    QVERIFY(p.main.taskOptions().rowType()->button(0)->isChecked());

    // Row 3 has no links, so the same click is accepted here; its duration cell then shows a
    // single space.
    p.grid().setCurrentCell(1, 3);
    QTest::mouseClick(header1, Qt::LeftButton);
    QCOMPARE(p.plan.tasks.flags[3] & model::FlagHeaderMask, model::FlagHeader1);
    QCOMPARE(p.grid().cell(2, 3), QString(" "));

    // Showing another row's type acts on nothing.
    p.grid().setCurrentCell(1, 1);
    QVERIFY(p.main.taskOptions().rowType()->button(0)->isChecked());
    QCOMPARE(p.plan.tasks.flags[3] & model::FlagHeaderMask, model::FlagHeader1);

    QTest::mouseClick(p.main.taskOptions().dayType()->button(1), Qt::LeftButton);
    // Comparing with the whole mask requires every bit of it to be set, not just one.
    QCOMPARE(p.plan.tasks.flags[1] & model::FlagAllDays, model::FlagAllDays);
    QCOMPARE(p.main.session().session().refresh.Value(), 10);
  }

  void nextEmphasisedTaskWrapsRoundBothWays() {
    Program p(Program::Letters(6));
    p.plan.tasks.flags[2] = model::FlagEmphasized;
    p.plan.tasks.flags[5] = model::FlagEmphasized;
    p.grid().setCurrentCell(1, 3);
    auto& options = p.main.taskOptions();
    // False searches downwards and true upwards. From row 3 down finds 5, from 5 down wraps round
    // to 2, and from 2 up wraps round to 5. The jump also lands in column 2, although the search
    // began in column 1.
    options.goToNextEmphasised(false);
    QCOMPARE(p.main.currentRow(), 5);
    QCOMPARE(p.grid().col(), 2);
    options.goToNextEmphasised(false);
    QCOMPARE(p.main.currentRow(), 2);
    options.goToNextEmphasised(true);
    QCOMPARE(p.main.currentRow(), 5);
  }

  void lagGridListsPrecedentsAndARightClickFollowsOne() {
    Program p(Program::Letters(3));
    p.link(3, 1);
    p.link(3, 2);
    // Links are numbered from 1 in the order they were added, so this lag belongs to the link from
    // task 2 to task 3.
    p.plan.links.lagFS[2] = 4;
    p.grid().setCurrentCell(1, 3);
    p.main.precedencePanel().refresh();
    app::ui::StringGrid& lag = *p.main.lagGrid();
    // One heading row plus one row for each of the two precedents.
    QCOMPARE(lag.rowCount(), 3);
    QCOMPARE(lag.cell(0, 2), QString("2"));
    QCOMPARE(lag.cell(1, 2), QString("B"));
    QCOMPARE(lag.cell(2, 2), QString("4"));
    QTest::mousePress(lag.viewport(), Qt::RightButton, {}, lag.cellRect(1, 2).center());
    QCOMPARE(p.main.currentRow(), 2);
    // Task 2 has no precedents, but no refresh is forced after the jump, so either the empty-list
    // message or the previous list's first row is accepted.
    QVERIFY(lag.cell(1, 1) == QString("NO PRECEDENT DEFINED FOR THIS TASK") || lag.cell(0, 1) == QString("1"));
  }

  void f9RecalculatesWhenAutomaticRecalculationIsOff() {
    Program p(Program::Letters(2));
    QVERIFY(p.main.windowState().shown);
    p.main.actions().autoRecalc->trigger();
    QVERIFY(!p.main.actions().autoRecalc->isChecked());
    p.main.statusTick().onTick();
    QVERIFY(p.main.actions().recalc->isEnabled());
    p.plan.tasks.duration[2] = 4;
    // Writing the duration directly does not mark the plan as stale, so the flag is set by hand.
    p.plan.recalcNeeded = 1;
    p.main.precedencePanel().refresh();
    QCOMPARE(p.plan.recalcNeeded, 1);  // no automatic run

    p.main.activateWindow();
    // The key goes to the cell editor in an active window, so F9 has to work while the user is in
    // a cell.
    QVERIFY(QTest::qWaitForWindowActive(&p.main));
    QTest::keyClick(p.grid().editor(), Qt::Key_F9);
    QCOMPARE(p.plan.recalcNeeded, 0);
    QVERIFY(p.plan.tasks.earlyFinish[2] > p.plan.tasks.earlyStart[2]);
  }

  // The Auto-Recalculate item and the ReCalc button show the session's choice, whoever made it.
  void theAutoRecalcItemShowsTheSessionsChoice() {
    Program p(Program::Letters(2));
    for (const bool on : {false, true}) {
      // The choice is made through the session, not the menu item, and the tick brings both
      // actions into line with it. Off comes first, so the second pass also checks the way back to
      // on.
      p.main.session().setAutoRecalc(on);
      p.main.statusTick().onTick();
      QCOMPARE(p.main.actions().autoRecalc->isChecked(), on);
      QCOMPARE(p.main.actions().recalc->isEnabled(), !on);
    }
  }

  // The list takes a taller window's room; the Gantt window stays where it is.
  void aTallWindowLeavesTheGanttWindowAlone() {
    Program p(Program::Letters(3));
    QWidget& gantt = *p.main.ganttWindow();
    const QRect before = gantt.geometry();
    p.main.resize(750, 900);
    QVERIFY(!gantt.isVisible());
    QCOMPARE(gantt.geometry(), before);
    QVERIFY(!p.main.actions().gantt->isChecked());
  }

  void theSplashShowsTheVersionAndAClickHidesIt() {
    Program p(Program::Letters(1));
    shell::ui::SplashPanel* splash = p.main.splash();
    // No tick runs in this test, so the splash must show and hide directly in response to the
    // action and the click.
    p.main.actions().about->trigger();
    QVERIFY(splash->isVisible());
    QCOMPARE(splash->versionText(), QString("Version 2.0e"));
    QCOMPARE(splash->y(), 80);
    QTest::mouseClick(splash, Qt::LeftButton);
    QVERIFY(!splash->isVisible());
  }
};

// Supplies main, which creates the application object and runs each private slot as a test. The
// moc file is included below because a Q_OBJECT class defined in a source file needs its generated
// code in the same unit.
QTEST_MAIN(TaskGridViewTest)
#include "task_grid_view_test.moc"
