// The percent complete panel, driven by real clicks.
#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

#include "editing/ui/percent_panel.h"
#include "files/ui/project_details_panel.h"
#include "model/task_flags.h"
#include "schedule/progress.h"
#include "support/program_fixture.h"

namespace {

// Four tasks of twenty working days begun two weeks before today; row 3 a group row.
struct PercentProgram : Program {
  // Writes the plan's fields directly, which computes no dates, so recalculate() has to follow
  // before a test relies on them. Triggering the completion action then opens the panel, and the
  // tests start with it shown.
  PercentProgram() : Program({"Survey", "Dig", "Site", "Pour"}) {
    plan.projectStart = plan.today - 14;
    for (int r = 1; r <= 4; ++r) plan.tasks.duration[r] = 20;
    // Two days begun two weeks ago are over by today, so this row is finished on time while the
    // twenty-day rows are still under way.
    plan.tasks.duration[2] = 2;
    plan.tasks.flags[3] = model::FlagHeader1;
    main.session().recalculate();
    tick();
    main.actions().completion->trigger();
    tick();
  }
  editing::ui::PercentPanel& panel() { return main.percentPanel(); }
  // QUndoStack counts undone steps too, so the tests compare this number before they undo
  // anything.
  int steps() { return main.session().undoStack().count(); }
  void select(int row) {
    // The column comes first: this is column 1 of the task's row.
    grid().setCurrentCell(1, row);
    tick();
  }
  // Item k stands for 5 * k percent: item 3 sets 15 and item 20 sets 100.
  void clickItem(int k) {
    QAbstractButton* item = panel().percents()->button(k);
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
    tick();
  }
};

}  // namespace

class PercentPanelTest : public QObject {
  Q_OBJECT
 private slots:
  void theToolButtonShowsTwentyOneItems() {
    PercentProgram p;
    QVERIFY(p.panel().isVisible());
    QVERIFY(p.main.actions().completion->isChecked());
    QStringList texts;
    for (int k = 0; k < editing::ui::PercentPanel::Items; ++k) texts << p.panel().percents()->button(k)->text();
    QCOMPARE(p.panel().percents()->buttons().size(), 21);
    // Numbers are padded to three places, so the texts line up from "  0%" to "100%".
    QCOMPARE(texts.first(), QString("  0% Complete"));
    QCOMPARE(texts[1], QString("  5% Complete"));
    QCOMPARE(texts[2], QString(" 10% Complete"));
    QCOMPARE(texts[19], QString(" 95% Complete"));
    QCOMPARE(texts.last(), QString("100% Complete"));

    QTest::mouseClick(p.panel().closeButton(), Qt::LeftButton);
    QVERIFY(!p.panel().isVisible());
    // The close button must also uncheck the action; otherwise the next trigger would uncheck it
    // instead of opening the panel.
    QVERIFY(!p.main.actions().completion->isChecked());
    p.main.actions().completion->trigger();
    QVERIFY(p.panel().isVisible());
    p.main.actions().completion->trigger();
    QVERIFY(!p.panel().isVisible());
  }

  void anItemSetsTheCurrentTasksPercentAsOneStep() {
    PercentProgram p;
    p.select(2);
    const int steps = p.steps();
    p.clickItem(3);
    QCOMPARE(p.plan.tasks.percentComplete[2], int8_t(15));
    QCOMPARE(p.steps(), steps + 1);
    // select() put the cursor in column 1; setting a percent moves it to column 2 and keeps the
    // row.
    QCOMPARE(p.grid().col(), 2);
    QCOMPARE(p.grid().row(), 2);
    p.clickItem(20);
    QCOMPARE(p.plan.tasks.percentComplete[2], int8_t(100));
    QCOMPARE(p.steps(), steps + 2);
    p.main.session().undo();
    p.tick();
    QCOMPARE(p.plan.tasks.percentComplete[2], int8_t(15));
    // Undo must bring the panel's mark back as well as the plan's value: 15 / 5 is item 3.
    QCOMPARE(p.panel().percents()->checkedId(), 3);
  }

  void theGroupShowsTheCurrentTasksPercent_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("a step of five") << 1 << 35 << 7 << true;
    // 37 / 5 gives item 7, the one for 35%.
    QTest::newRow("between steps") << 1 << 37 << 7 << true;
    QTest::newRow("complete") << 1 << 100 << 20 << true;
    // No item stands for more than 100, so none is checked, and checkedId() is then -1. The value
    // still fits an int8_t, which ends at 127.
    QTest::newRow("beyond 100") << 1 << 110 << -1 << true;
    QTest::newRow("a group row") << 3 << 40 << -1 << false;
  }
  void theGroupShowsTheCurrentTasksPercent() {
    QFETCH(int, row);
    QFETCH(int, percent);
    QFETCH(int, item);
    QFETCH(bool, enabled);
    PercentProgram p;
    // Checks item 5 through another task first, so the cases that expect -1 show that an earlier
    // mark is taken away.
    p.select(4);
    p.clickItem(5);
    p.plan.tasks.percentComplete[row] = static_cast<int8_t>(percent);
    // The percent was written behind the panel's back; moving to the row makes the panel read it.
    p.select(row);
    QCOMPARE(p.panel().percents()->checkedId(), item);
    QCOMPARE(p.panel().percentBox()->isEnabled(), enabled);
    // Showing a percent must not round it in the plan: 37 stays 37 though the item for 35% is
    // checked.
    QCOMPARE(int(p.plan.tasks.percentComplete[row]), percent);
  }

  void allOnTimeUsesTheLastCalculatedDates() {
    PercentProgram p;
    // A value on the group row shows that the button passes it over: it is still 40 at the end.
    p.plan.tasks.percentComplete[3] = 40;
    const int steps = p.steps();
    QTest::mouseClick(p.panel().allOnTime(), Qt::LeftButton);
    p.tick();
    QCOMPARE(p.steps(), steps + 1);
    for (int r : {1, 2, 4})
      QCOMPARE(int(p.plan.tasks.percentComplete[r]), schedule::OnTimePercent(p.plan, r, p.plan.today));
    // Fixed expectations beside the loop, which compares with OnTimePercent() and would not notice
    // if that gave the same wrong answer everywhere.
    QCOMPARE(int(p.plan.tasks.percentComplete[2]), 100);
    QVERIFY(p.plan.tasks.percentComplete[1] > 0 && p.plan.tasks.percentComplete[1] < 100);
    QCOMPARE(p.plan.tasks.percentComplete[3], int8_t(40));
  }

  void clearingReachesEverySlot() {
    PercentProgram p;
    for (int r = 1; r <= 4; ++r) p.plan.tasks.percentComplete[r] = 50;
    // Row 7 lies beyond the four tasks. Clearing must reach such unused rows too, which is why the
    // loop below runs from 0 to 8.
    p.plan.tasks.percentComplete[7] = 30;
    const int steps = p.steps();
    QTest::mouseClick(p.panel().clearAll(), Qt::LeftButton);
    p.tick();
    QCOMPARE(p.steps(), steps + 1);
    for (int r = 0; r <= 8; ++r) QCOMPARE(p.plan.tasks.percentComplete[r], int8_t(0));
    QCOMPARE(p.panel().percents()->checkedId(), 0);
  }

  void theProjectDetailsOfferClearingWhileSomeTaskHasProgress() {
    PercentProgram p;
    QPushButton* clear = p.main.projectDetails().clearProgress();
    p.plan.tasks.percentComplete[4] = 20;
    p.tick();
    // Progress written directly does not enable the button while the details are closed; opening
    // them does.
    QVERIFY(!clear->isEnabled());
    p.main.actions().options->trigger();
    p.tick();
    QVERIFY(p.main.projectDetails().isVisible());
    QVERIFY(clear->isEnabled());
    const int steps = p.steps();
    QTest::mouseClick(clear, Qt::LeftButton);
    p.tick();
    QCOMPARE(p.plan.tasks.percentComplete[4], int8_t(0));
    QCOMPARE(p.steps(), steps + 1);
    // With the last progress gone there is nothing left to clear, so the button goes off while the
    // panel stays open.
    QVERIFY(!clear->isEnabled());
  }
};

QTEST_MAIN(PercentPanelTest)
#include "percent_panel_test.moc"
