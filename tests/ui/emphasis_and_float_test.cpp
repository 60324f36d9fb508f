// The emphasis panel and the float and criticality panel, driven with clicks.
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "app/ui/calendar_page_widget.h"
#include "editing/ui/task_options_panel.h"
#include "model/task_flags.h"
#include "schedule/ui/emphasis_panel.h"
#include "schedule/ui/float_panel.h"
#include "shell/ui/window_settings.h"
#include "support/plan_builder.h"
#include "support/program_fixture.h"

namespace {

using plans::Mon;

// From Monday 5 January 2026, also "today": A (2 days) then B (3 days); C (1 day) and
// D (7 days) on their own.
struct PlanningProgram : Program {
  // Rows count from 1 while the array counts from 0, hence durations[r - 1]. The values go
  // straight into the plan, so the constructor has to recalculate and announce the change itself
  // before any test reads dates or flags.
  PlanningProgram() : Program({"A", "B", "C", "D"}) {
    plan.projectStart = Mon;
    plan.today = Mon;
    const int durations[] = {2, 3, 1, 7};
    for (int r = 1; r <= 4; ++r) plan.tasks.duration[r] = durations[r - 1];
    // The dependent row comes first: B (row 2) waits for A (row 1). With A taking two days from
    // Monday, B starts on Wednesday.
    link(2, 1);
    main.session().recalculate();
    main.session().notifyPlanChanged();
    tick();
  }
  // Rows come out in ascending order, so the tests can compare the result directly with a sorted
  // list.
  QList<int> emphasised() const {
    QList<int> rows;
    for (int r = 1; r <= plan.taskCount; ++r)
      if (plan.tasks.flags[r] & model::FlagEmphasized) rows << r;
    return rows;
  }
  bool critical(int row) const { return plan.tasks.flags[row] & model::FlagCritical; }
};

// The base class is built first, then the panel reference is bound, and only then does the
// constructor body click. The reference therefore already points into a running main window.
struct EmphasisProgram : PlanningProgram {
  schedule::ui::EmphasisPanel& panel = main.emphasisPanel();
  EmphasisProgram() {
    QTest::mouseClick(main.findChild<QToolButton*>("ShowEmphPanelButton"), Qt::LeftButton);
    tick();
    // This button turns the calendar to the month of the emphasis date, as the test for setting
    // today checks after paging away.
    QTest::mouseClick(panel.findChild<QPushButton*>("ShowEmphDate"), Qt::LeftButton);
  }
  // The click lands on the middle of the day's cell, so the day has to be on the month page now
  // shown. The tests here stay between Mon and Mon + 3, 5 to 8 January.
  void chooseDay(dates::DayNumber day) {
    app::ui::CalendarPageWidget& calendar = panel.calendar();
    QTest::mouseClick(calendar.grid(), Qt::LeftButton, {}, calendar.cellCentre(day));
    tick();
  }
  // The argument is the button's object name, not its caption. findChild() returns nullptr for a
  // name that no child has, so renaming a button in the panel means changing it here too.
  void press(const char* button) {
    QTest::mouseClick(panel.findChild<QPushButton*>(button), Qt::LeftButton);
    tick();
  }
};

struct FloatProgram : PlanningProgram {
  schedule::ui::FloatPanel& panel = main.floatPanel();
  FloatProgram() {
    main.actions().floatOptions->trigger();
    tick();
  }
  // The item is the button's id in the group, the same number that the session keeps as critType
  // and the settings store as CritType.
  void chooseItem(int item) { clickIndicator(panel.critType()->button(item)); }
  // Short texts leave a box's middle outside what it takes as a click.
  void clickIndicator(QAbstractButton* box) {
    // Six pixels from the left edge at half height falls on the box's indicator, whatever the
    // length of its text.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    tick();
  }
};

}  // namespace

// Each test builds its own program, so no plan, undo stack or stored setting carries over. A slot
// ending in _data supplies the rows for the slot of the same name, which runs once per row.
class EmphasisAndFloatTest : public QObject {
  Q_OBJECT
 private slots:
  // Two resources: B uses Crane, D uses Crane and Van; the buttons mark their users.
  void resourceButtonsEmphasiseTheUsersOfTheSelectedOrAnyResource() {
    EmphasisProgram p;
    p.plan.resourceCount = 2;
    p.plan.resources.name[1] = "Crane";
    p.plan.resources.name[2] = "Van";
    // Each pair is a task row and a resource number: row 2 with Crane, row 4 with Crane and row 4
    // with Van.
    const int uses[][2] = {{2, 1}, {4, 1}, {4, 2}};
    for (const auto& [task, resource] : uses) {
      // The count is raised before it is used as the index, so the first assignment goes into slot
      // 1; slot 0 is left alone.
      const int i = ++p.plan.assignmentCount;
      p.plan.assignments.task[i] = task;
      p.plan.assignments.resource[i] = resource;
      p.plan.assignments.amount[i] = 100;
    }
    p.main.session().resourceChoice().selectedResource = 2;
    p.chooseDay(Mon + 1);  // the captions follow the selected resource
    QCOMPARE(p.panel.resourceUsersButton()->text(), QString("Use a Van"));
    p.press("EmphasisResource");
    // Only D has an assignment to resource 2, so B stays unmarked although it uses a resource too.
    QCOMPARE(p.emphasised(), QList<int>({4}));
    p.press("EmphasisClear");
    p.press("EmphAnyResource");
    // D has two assignments but appears once, because emphasis is a flag on the task and not a
    // count of its uses.
    QCOMPARE(p.emphasised(), QList<int>({2, 4}));
    // One step each, taken back whole.
    p.main.session().undo();
    p.tick();
    // An empty result also shows that the clearing before it took effect: had row 4 still been
    // marked then, this undo would have brought it back.
    QVERIFY(p.emphasised().isEmpty());
  }

  void theExclamationButtonShowsThePanelWithDatedCaptions() {
    EmphasisProgram p;
    QVERIFY(p.panel.isVisible());
    QVERIFY(p.main.actions().emphasis->isChecked());
    p.chooseDay(Mon + 3);
    QCOMPARE(p.panel.emphasisDate(), Mon + 3);
    QCOMPARE(p.panel.calendar().markedDay(), Mon + 3);
    // The last word of the caption is the chosen day as the panel writes it. Taking it from one
    // button and looking for it on another keeps the test free of any date format. Despite its
    // name, the variable holds Mon + 3 and not the plan's today.
    const QString today = p.panel.scheduledActiveButton()->text().section(' ', -1);
    QVERIFY(p.panel.scheduledActiveButton()->text().startsWith("Are scheduled active on "));
    QCOMPARE(p.panel.setTodayButton()->text(), QString("Set \"Today\" as %1").arg(today));
    QVERIFY(p.panel.dueToStartButton()->text().startsWith("Start between "));
    // In a Qt button's text a single ampersand marks a shortcut letter, so the caption holds two
    // in order to show one.
    QVERIFY(p.panel.dueToStartButton()->text().contains(" && "));
    QVERIFY(p.panel.todayLabel()->text().startsWith("Reporting as if \"Today\" is "));

    // The "X" is in the title of the panel's dock.
    QTest::mouseClick(p.main.findChild<QPushButton*>("EmphasisPanelCloseButton"), Qt::LeftButton);
    p.tick();
    QVERIFY(!p.panel.isVisible());
    QVERIFY(!p.main.actions().emphasis->isChecked());
    p.main.actions().autoEmphasis->trigger();
    p.tick();
    QVERIFY(p.panel.isVisible());
  }

  // A 2 days Mon-Wed, B 3 days Wed-Mon, C 1 day Mon-Tue, D 7 days Mon-Wed.
  void eachCriterionMarksItsTasks_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("today");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("percentOfA");
    QTest::addColumn<QList<int>>("rows");
    // A finish is the day after the last day worked. C's one day is Monday and its finish Tuesday,
    // so on Tuesday it is no longer active; A and D are, and B starts on Wednesday.
    QTest::newRow("active on Tuesday") << "EmphSchedActive" << int(Mon) << int(Mon + 1) << 0 << QList<int>{1, 4};
    // The same rule at the changeover: A's finish and B's start are both Wednesday, and only B
    // counts as active.
    QTest::newRow("active on Wednesday") << "EmphSchedActive" << int(Mon) << int(Mon + 2) << 0 << QList<int>{2, 4};
    QTest::newRow("due from Monday to Thursday")
        << "EmphDueStart" << int(Mon) << int(Mon + 3) << 0 << QList<int>{1, 2, 3, 4};
    // With today on Tuesday, the Monday starts of A, C and D fall before the range, leaving B's
    // start on Wednesday.
    QTest::newRow("due from Tuesday to Thursday")
        << "EmphDueStart" << int(Mon + 1) << int(Mon + 3) << 0 << QList<int>{2};
    // The range runs from Thursday back to Tuesday and is empty. B's Wednesday start lies between
    // the two days, so a range that swapped its ends would wrongly mark row 2.
    QTest::newRow("due before today") << "EmphDueStart" << int(Mon + 3) << int(Mon + 1) << 0 << QList<int>{};
    // D is marked long before its finish because two of its seven days have passed with nothing
    // done. B only starts on Wednesday, so no work on it is due yet.
    QTest::newRow("late on Wednesday") << "EmphLate" << int(Mon) << int(Mon + 2) << 0 << QList<int>{1, 3, 4};
    QTest::newRow("late on Wednesday, A done") << "EmphLate" << int(Mon) << int(Mon + 2) << 100 << QList<int>{3, 4};
  }
  void eachCriterionMarksItsTasks() {
    QFETCH(QString, button);
    QFETCH(int, today);
    QFETCH(int, day);
    QFETCH(int, percentOfA);
    QFETCH(QList<int>, rows);
    EmphasisProgram p;
    p.plan.today = today;
    p.plan.tasks.percentComplete[1] = static_cast<int8_t>(percentOfA);
    p.chooseDay(day);
    // Counted after the day is chosen, so that the comparison below sees only what the criterion
    // button adds.
    const int steps = p.main.session().undoStack().count();
    // The temporary byte array lives until the end of this statement, so the pointer stays valid
    // throughout the press.
    p.press(button.toLatin1().constData());
    QCOMPARE(p.emphasised(), rows);
    QCOMPARE(p.main.session().undoStack().count(), steps + (rows.isEmpty() ? 0 : 1));
    // A criterion that marks nothing adds no undo step, so there is nothing of its own to take
    // back below.
    if (rows.isEmpty()) return;
    QVERIFY(p.main.taskOptions().nextEmphTask()->isVisible());
    p.main.session().undo();
    p.tick();
    QCOMPARE(p.emphasised(), QList<int>{});
  }

  void clearingAllEmphasisAsksFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("OK") << int(app::ui::Prompter::Ok) << QList<int>{};
    QTest::newRow("Cancel") << int(app::ui::Prompter::Cancel) << QList<int>{1, 4};
  }
  void clearingAllEmphasisAsksFirst() {
    QFETCH(int, answer);
    QFETCH(QList<int>, rows);
    EmphasisProgram p;
    p.chooseDay(Mon + 1);
    p.press("EmphSchedActive");
    QCOMPARE(p.emphasised(), (QList<int>{1, 4}));
    // The answer has to be waiting before the press, since the question is put while the click is
    // being handled.
    p.prompter.queue(static_cast<app::ui::Prompter::Button>(answer));
    p.press("EmphasisClear");
    // A failed QCOMPARE leaves the test at once, so first() is never called on an empty list.
    QCOMPARE(p.prompter.asked.size(), 1);
    const auto& asked = p.prompter.asked.first();
    QCOMPARE(asked.text, QString("This will clear the existing emphasis on all tasks."));
    QCOMPARE(asked.caption, QString("Please Confirm"));
    QCOMPARE(asked.buttons, int(app::ui::Prompter::Ok | app::ui::Prompter::Cancel));
    QCOMPARE(p.emphasised(), rows);
  }

  void settingTodayMovesTheReportingDateAndRecalculates() {
    EmphasisProgram p;
    p.plan.tasks.percentComplete[4] = 10;
    p.chooseDay(Mon + 2);
    const QString chosen = p.panel.setTodayButton()->text().section(' ', -1);
    p.press("EmphFakeToday");
    QCOMPARE(p.plan.today, Mon + 2);
    // The press has already recalculated: the plan is left with no calculation owing.
    QCOMPARE(p.plan.recalcNeeded, 0);
    QCOMPARE(p.panel.todayLabel()->text(), QString("Reporting as if \"Today\" is %1").arg(chosen));
    // Pages the calendar with a step button, so that the next click has to bring it back to
    // January 2026, the month of the chosen day.
    QTest::mouseClick(p.panel.calendar().stepButton(3), Qt::LeftButton);
    QTest::mouseClick(p.panel.findChild<QPushButton*>("ShowEmphDate"), Qt::LeftButton);
    QCOMPARE(p.panel.calendar().shownMonth(), (dates::PageMonth{1, 2026}));
    // One undo is enough to restore the date, so paging the calendar has added no step of its own.
    p.main.session().undo();
    p.tick();
    QCOMPARE(p.plan.today, Mon);
  }

  void theFloatPanelOffersEveryItem() {
    FloatProgram p;
    QVERIFY(p.panel.isVisible());
    QVERIFY(DockedBesideTheGrid(p.main, p.panel));
    const QList<QAbstractButton*> items = p.panel.critType()->buttons();
    // Item 0 takes the smallest float found; the others name a number of days. Up to item 9 the
    // limit is the item less one, as in item 3 for 2 days, but later items jump: item 12 is 15
    // days and item 17 is 40.
    QCOMPARE(items.size(), 18);
    QCOMPARE(items[0]->text(), QString("Smallest actual float found"));
    QCOMPARE(items[1]->text(), QString("0 days  (Classic CPM definition)"));
    QCOMPARE(items[3]->text(), QString("2 days       Quorvel allows you"));
    QCOMPARE(items[12]->text(), QString("15 days     measured in "));
    QCOMPARE(items[17]->text(), QString("40 days"));
    QVERIFY(items[1]->isChecked());
    QVERIFY(p.panel.calendarFloat()->isChecked());
    QCOMPARE(p.panel.smallestFloat()->objectName(), QString("SmallestFloatLabel"));
  }

  // C (1 day) beside D (7 days) floats 8 calendar days, or 6 working days.
  void theFloatChoiceDecidesWhatIsCritical_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("calendarDays");
    QTest::addColumn<int>("floatOfC");
    QTest::addColumn<bool>("critical");
    QTest::newRow("0 days") << 1 << true << 8 << false;
    QTest::newRow("7 days, calendar") << 8 << true << 8 << false;
    // The limit itself counts: a float of 8 against 8 days is critical, while the row above with 7
    // is not.
    QTest::newRow("8 days, calendar") << 9 << true << 8 << true;
    QTest::newRow("7 days, working") << 8 << false << 6 << true;
    QTest::newRow("5 days, working") << 6 << false << 6 << false;
    // D has a float of 0, so the smallest found is 0 and C's 8 days are over it.
    QTest::newRow("smallest found") << 0 << true << 8 << false;
  }
  void theFloatChoiceDecidesWhatIsCritical() {
    QFETCH(int, item);
    QFETCH(bool, calendarDays);
    QFETCH(int, floatOfC);
    QFETCH(bool, critical);
    FloatProgram p;
    // Item 1 is already checked when the panel opens, so its row tests the starting choice without
    // a click.
    if (item != 1) p.chooseItem(item);
    if (!calendarDays) {
      p.clickIndicator(p.panel.calendarFloat());
    }
    QCOMPARE(p.main.session().choices().critType, item);
    QCOMPARE(p.main.session().choices().floatCalendarDays, calendarDays);
    // Unticking the box stores FALSE straight away, without waiting for storeAtClose().
    QCOMPARE(p.settings.read("Setup", "CalendarFloat"), calendarDays ? QString() : QString("FALSE"));
    QCOMPARE(p.plan.recalcNeeded, 0);
    QCOMPARE(p.plan.tasks.totalFloat[3], floatOfC);
    QCOMPARE(p.critical(3), critical);
    // D sets the end of the plan and has no float, so it is critical under every limit tried here.
    QVERIFY(p.critical(4));
    QCOMPARE(p.panel.smallestFloat()->text(), QString("Smallest float last pass 0"));
  }

  void storedFloatChoicesAreShownAndTheItemIsStoredAtExit() {
    FloatProgram p;
    p.settings.write("Setup", "CalendarFloat", "FALSE");
    p.settings.write("Setup", "CritType", "9");
    // The program is already running when the settings are written, so they have to be loaded by
    // hand to reach the panel.
    p.main.windowSettings().loadAtShow();
    QVERIFY(!p.panel.calendarFloat()->isChecked());
    QVERIFY(p.panel.critType()->button(9)->isChecked());
    // The new item differs from the 9 written above, so finding 13 afterwards shows that the
    // closing step stored the panel's choice.
    p.chooseItem(13);
    p.main.windowSettings().storeAtClose();
    QCOMPARE(p.settings.read("Setup", "CritType"), QString("13"));
  }

  void aLongCalculationShowsItsPassCount() {
    FloatProgram p;
    QLabel* calc = p.main.calcPanel();
    QVERIFY(!calc->isVisible());
    // The signal is sent by hand, because a plan of four tasks gives no reason to count on twelve
    // passes.
    emit p.main.session().calculationPass(12);
    QVERIFY(calc->isVisible());
    QCOMPARE(calc->text(), QString("Calculating Pass 12"));
    // The end of a real calculation hides the label again.
    p.main.session().recalculate();
    QVERIFY(!calc->isVisible());
  }
};

QTEST_MAIN(EmphasisAndFloatTest)
#include "emphasis_and_float_test.moc"
