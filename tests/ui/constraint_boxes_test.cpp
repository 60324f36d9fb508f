// The date constraint boxes, the task date page and automatic progress, driven by real clicks.
#include <QCheckBox>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

#include "app/ui/calendar_page_widget.h"
#include "editing/ui/task_date_panel.h"
#include "editing/ui/task_options_panel.h"
#include "model/task_flags.h"
#include "schedule/progress.h"
#include "support/program_fixture.h"

using app::ui::Prompter;

namespace {

// Clicks a check box on its indicator, as a user does.
void ClickBox(QAbstractButton* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }

// A calculated plan of three tasks of twenty working days, begun two weeks before today.
struct ConstraintProgram : Program {
  // Fourteen calendar days hold at most fourteen working days, fewer than the twenty of a task, so
  // today falls inside a task that starts with the project. The progress test depends on this.
  ConstraintProgram() : Program({"Dig", "Pour", "Cure"}) {
    plan.projectStart = plan.today - 14;
    for (int r = 1; r <= 3; ++r) plan.tasks.duration[r] = 20;
    // The durations are written directly, so the early and finish dates that the tests read have
    // to be calculated here.
    session().recalculate();
    tick();
  }
  app::ui::PlanSession& session() { return main.session(); }
  editing::ui::TaskOptionsPanel& options() { return main.taskOptions(); }
  editing::ui::TaskDatePanel& datePanel() { return *options().datePanel(); }
  app::ui::CalendarPageWidget& page() { return *datePanel().calendar(); }
  // The page is turned to the day first, since cellCentre() can only point at the right cell while
  // the page shows that day.
  void clickDay(dates::DayNumber day) {
    page().showDay(day);
    QTest::mouseClick(page().grid(), Qt::LeftButton, {}, page().cellCentre(day));
  }
};

}  // namespace

// Each test clicks a box or a day, lets tick() run the work the click left waiting, and then
// compares the plan with what the boxes and the date page show. A missing tick() would compare a
// state that is not settled yet.
class ConstraintBoxesTest : public QObject {
  Q_OBJECT
 private slots:
  // The two constraints exclude each other, so ticking one box over the other replaces the flag.
  // Unticking leaves no constraint, yet the date is still expected to be set, to the finish or the
  // start according to the box clicked.
  void boxesSetTheConstraintAndItsDateAsOneStep_data() {
    QTest::addColumn<uint32_t>("before");
    QTest::addColumn<bool>("fixedFinishBox");
    QTest::addColumn<uint32_t>("after");
    QTest::addColumn<bool>("dateIsFinish");
    QTest::newRow("tick Fixed Finish") << 0u << true << model::FlagFixedFinish << true;
    QTest::newRow("Fixed Finish over Can't start before")
        << model::FlagStartNotBefore << true << model::FlagFixedFinish << true;
    QTest::newRow("untick Fixed Finish") << model::FlagFixedFinish << true << 0u << true;
    QTest::newRow("tick Can't start before") << 0u << false << model::FlagStartNotBefore << false;
    QTest::newRow("Can't start before over Fixed Finish")
        << model::FlagFixedFinish << false << model::FlagStartNotBefore << false;
    QTest::newRow("untick Can't start before") << model::FlagStartNotBefore << false << 0u << false;
  }
  void boxesSetTheConstraintAndItsDateAsOneStep() {
    QFETCH(uint32_t, before);
    QFETCH(bool, fixedFinishBox);
    QFETCH(uint32_t, after);
    QFETCH(bool, dateIsFinish);
    ConstraintProgram p;
    p.plan.tasks.flags[2] = before;
    // Thirty days past the early finish differs from both dates the click may set, so a date left
    // unchanged cannot pass for a new one.
    p.plan.tasks.fixedDate[2] = before ? p.plan.tasks.earlyFinish[2] + 30 : 0;
    // The arguments are column, then row. The flags are set before the move, so the boxes take up
    // the constraint when they come to task 2.
    p.grid().setCurrentCell(1, 2);
    p.tick();
    // A full copy, taken before the click, to compare with after the undo.
    const model::ProjectData original = p.plan;
    // Also read before the click, because a new constraint can move the calculated dates.
    const dates::DayNumber expected = dateIsFinish ? p.plan.tasks.earlyFinish[2] : p.plan.tasks.startFromFinish[2];
    const int steps = p.session().undoStack().count();

    ClickBox(fixedFinishBox ? p.options().fixedDate() : p.options().constrainedStart());
    p.tick();
    // The mask leaves out flags such as critical, which are not part of the constraint.
    QCOMPARE(p.plan.tasks.flags[2] & model::FlagConstraintMask, after);
    QCOMPARE(p.plan.tasks.fixedDate[2], expected);
    QCOMPARE(p.options().fixedDate()->isChecked(), bool(after & model::FlagFixedFinish));
    QCOMPARE(p.options().constrainedStart()->isChecked(), bool(after & model::FlagStartNotBefore));
    QCOMPARE(p.datePanel().isVisible(), after != 0);
    if (after) {
      QCOMPARE(p.page().shownMonth(), dates::PageOfDay(expected));
      QCOMPARE(p.page().markedDay(), expected);
    }
    // Flag and date share one undo step, so the single undo below must bring back both.
    QCOMPARE(p.session().undoStack().count(), steps + 1);
    QVERIFY(p.prompter.asked.isEmpty());

    p.session().undo();
    p.tick();
    // The right side is not masked, so this relies on flags[2] holding nothing but constraint bits
    // when the copy was taken.
    QCOMPARE(p.plan.tasks.flags[2] & model::FlagConstraintMask, original.tasks.flags[2]);
    QCOMPARE(p.plan.tasks.fixedDate[2], original.tasks.fixedDate[2]);
  }

  void movingOntoAConstrainedTaskOnlyShowsIt() {
    ConstraintProgram p;
    p.plan.tasks.flags[3] = model::FlagStartNotBefore;
    p.plan.tasks.fixedDate[3] = p.plan.tasks.earlyStart[3] + 40;
    p.session().recalculate();
    const dates::DayNumber date = p.plan.tasks.fixedDate[3];
    // The current task has no constraint yet, so the panel seen further down must come from moving
    // to task 3.
    QVERIFY(!p.datePanel().isVisible());
    p.grid().setCurrentCell(1, 3);
    p.tick(3);
    QVERIFY(p.options().constrainedStart()->isChecked());
    QVERIFY(!p.options().fixedDate()->isChecked());
    QVERIFY(p.datePanel().isVisible());
    QCOMPARE(p.page().shownMonth(), dates::PageOfDay(date));
    QCOMPARE(p.page().markedDay(), date);
    // Showing the constraint must not write to it: ticking a box from code could otherwise pass
    // for a user's click and replace the date with the task's start.
    QCOMPARE(p.plan.tasks.fixedDate[3], date);
    QCOMPARE(p.plan.tasks.flags[3] & model::FlagConstraintMask, model::FlagStartNotBefore);

    // Task 1 has no constraint, so the date page goes away again.
    p.grid().setCurrentCell(1, 1);
    p.tick();
    QVERIFY(!p.datePanel().isVisible());
  }

  // The new date must be strictly later than the start: offset 0 is refused just like -1, and 2 is
  // accepted.
  void aConstrainedStartMovesOnlyLaterAndIsToldAfterTheClick_data() {
    QTest::addColumn<int>("offset");  // from the task's start
    QTest::addColumn<bool>("stored");
    QTest::newRow("the start day") << 0 << false;
    QTest::newRow("a day before") << -1 << false;
    QTest::newRow("two days later") << 2 << true;
  }
  void aConstrainedStartMovesOnlyLaterAndIsToldAfterTheClick() {
    QFETCH(int, offset);
    QFETCH(bool, stored);
    ConstraintProgram p;
    ClickBox(p.options().constrainedStart());
    p.tick();
    // Ticking the box has stored the task's own start as the constraint date, which is the limit
    // the clicked day is measured against.
    const dates::DayNumber start = p.plan.tasks.startFromFinish[1];
    QCOMPARE(p.plan.tasks.fixedDate[1], start);

    p.clickDay(start + offset);
    // Nothing is asked inside the page's own click.
    QVERIFY(p.prompter.asked.isEmpty());
    // The refusal is put off until this tick, so the message box never opens while the calendar is
    // still handling its mouse click.
    p.tick();
    if (stored) {
      QVERIFY(p.prompter.asked.isEmpty());
      QCOMPARE(p.plan.tasks.fixedDate[1], start + offset);
      QCOMPARE(p.plan.tasks.flags[1] & model::FlagConstraintMask, model::FlagStartNotBefore);
      QCOMPARE(p.page().markedDay(), start + offset);
      return;
    }
    QCOMPARE(p.prompter.asked.size(), 1);
    QCOMPARE(p.prompter.asked[0].text,
             QString("You may not set a new constrained start date equal to or earlier than the currently calculated "
                     "or constrained early start."));
    QCOMPARE(p.prompter.asked[0].caption, QString("Must use later date"));
    QCOMPARE(p.prompter.asked[0].buttons, int(Prompter::Ok));
    QCOMPARE(p.prompter.asked[0].icon, Prompter::Warning);
    // A refused day removes the constraint altogether instead of keeping the earlier one. The box
    // is unticked and the page hidden, though the stored date stays at the start.
    QCOMPARE(p.plan.tasks.flags[1] & model::FlagConstraintMask, 0u);
    QCOMPARE(p.plan.tasks.fixedDate[1], start);
    QVERIFY(!p.options().constrainedStart()->isChecked());
    QVERIFY(!p.datePanel().isVisible());
  }

  void showTurnsThePageBackToTheTaskDate() {
    ConstraintProgram p;
    // The date page shows only for a constrained task, so one is set before the page's buttons are
    // used.
    ClickBox(p.options().fixedDate());
    p.tick();
    const dates::DayNumber date = p.plan.tasks.fixedDate[1];
    for (int i = 0; i < 3; ++i) QTest::mouseClick(p.page().stepButton(3), Qt::LeftButton);
    // Makes sure the page has really left the task's month, or the Show button would have nothing
    // to prove.
    QVERIFY(p.page().shownMonth() != dates::PageOfDay(date));
    QTest::mouseClick(p.datePanel().showButton(), Qt::LeftButton);
    QCOMPARE(p.page().shownMonth(), dates::PageOfDay(date));
  }

  void bothProgressBoxesShowOneChoice() {
    ConstraintProgram p;
    // The second progress box sits on the date panel, which has to be visible before it can be
    // clicked.
    ClickBox(p.options().fixedDate());
    p.tick();
    QCheckBox* main = p.options().autoUpdate();
    QCheckBox* panel = p.datePanel().autoUpdate();
    // This order has each box switch the choice both ways. From off, the main box turns it on, the
    // panel box turns it off and on again, and the main box turns it off.
    for (QCheckBox* clicked : {main, panel, panel, main}) {
      const bool on = !clicked->isChecked();
      ClickBox(clicked);
      p.tick();
      QCOMPARE(p.session().choices().autoUpdateProgress, on);
      QCOMPARE(main->isChecked(), on);
      QCOMPARE(panel->isChecked(), on);
    }
  }

  void automaticProgressFollowsTheFixedFinish() {
    ConstraintProgram p;
    ClickBox(p.options().autoUpdate());
    p.tick();
    QVERIFY(p.session().choices().autoUpdateProgress);
    // No fixed finish, no update.
    QCOMPARE(p.plan.tasks.percentComplete[1], int8_t(0));

    const int steps = p.session().undoStack().count();
    ClickBox(p.options().fixedDate());
    p.tick();
    // The expected value comes from the scheduling function itself, so this tests that the
    // progress is updated, not the formula.
    const int expected = schedule::OnTimePercent(p.plan, 1, p.plan.today);
    // Strictly between 0 and 100, so the result cannot be mistaken for a task left alone or one
    // made complete.
    QVERIFY2(expected > 0 && expected < 100, "today lies inside the task");
    QCOMPARE(int(p.plan.tasks.percentComplete[1]), expected);
    // The progress change belongs to the same undo step as the fixed finish.
    QCOMPARE(p.session().undoStack().count(), steps + 1);

    // A fixed finish moved before today makes the task complete.
    p.clickDay(p.plan.today - 1);
    p.tick(3);
    QCOMPARE(p.plan.tasks.fixedDate[1], p.plan.today - 1);
    QCOMPARE(int(p.plan.tasks.percentComplete[1]), 100);

    // The first undo takes back the moved date and the second the ticked box. The percentage needs
    // no undo of its own and returns to 0 with them.
    p.session().undo();
    p.session().undo();
    p.tick(3);
    QCOMPARE(p.plan.tasks.flags[1] & model::FlagFixedFinish, 0u);
    QCOMPARE(p.plan.tasks.percentComplete[1], int8_t(0));
  }

  void groupRowsCannotTakeAConstraint() {
    ConstraintProgram p;
    p.plan.tasks.flags[2] = model::FlagHeader1;
    p.grid().setCurrentCell(1, 2);
    p.tick();
    QVERIFY(!p.options().fixedDate()->isEnabled());
    QVERIFY(!p.options().constrainedStart()->isEnabled());
    ClickBox(p.options().fixedDate());
    p.tick();
    // The calculation may set the critical and no-float flags, so they are masked out. What
    // remains must be the header flag alone, which shows that the click on the disabled box added
    // no constraint.
    QCOMPARE(p.plan.tasks.flags[2] & ~model::FlagCritical & ~model::FlagNoFloat, model::FlagHeader1);
  }
};

QTEST_MAIN(ConstraintBoxesTest)
#include "constraint_boxes_test.moc"
