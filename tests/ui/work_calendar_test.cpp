// The work day calendar, the calendar files and the project start picker, driven with clicks.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>

#include "app/ui/calendar_page_widget.h"
#include "dates/ui/calendar_files.h"
#include "dates/ui/work_calendar_panel.h"
#include "files/calendar_file.h"
#include "files/ui/project_details_panel.h"
#include "project/open_plan.h"
#include "schedule/critical_path.h"
#include "support/plan_builder.h"
#include "support/program_fixture.h"

namespace {

using plans::Mon;

// A (3 days) then B (2 days) from Monday 5 January 2026, which is also "today".
struct CalendarProgram : Program {
  // Bound after the Program base is built, so main already exists here.
  dates::ui::WorkCalendarPanel& panel = main.workCalendar();
  // The plan is written directly, past the session, so the constructor must recalculate and notify
  // by itself. The month button comes last because it turns the page to plan.today, which is set
  // only here.
  CalendarProgram() : Program({"A", "B"}) {
    plan.projectStart = Mon;
    plan.today = Mon;
    plan.tasks.duration[1] = 3;
    plan.tasks.duration[2] = 2;
    link(2, 1);
    main.session().recalculate();
    main.session().notifyPlanChanged();
    QTest::mouseClick(panel.currentMonthButton(), Qt::LeftButton);
    tick();
  }
  // The day must be on the page shown, since the click goes to the centre of its cell. The tick
  // then runs the recalculation that the click has asked for.
  void clickDay(app::ui::CalendarPageWidget& page, dates::DayNumber day) {
    QTest::mouseClick(page.grid(), Qt::LeftButton, {}, page.cellCentre(day));
    tick();
  }
  // The dates the calculation gives for this plan with `day` flipped.
  std::unique_ptr<model::ProjectData> expectedWithFlipped(dates::DayNumber day) {
    // The flip is made on a copy, so the plan under test keeps its own days.
    dates::WorkingDayStore store = plan.workingDays;
    store.Toggle(day);
    return expectedWith(store);
  }
  // Calculates a copy of the plan directly, with the session's own choices, to give dates that owe
  // nothing to clicks, ticks or undo. The copy also takes over the plan's recalcNeeded, which is 0
  // after a tick, so it is set again for the new days.
  std::unique_ptr<model::ProjectData> expectedWith(const dates::WorkingDayStore& store) {
    auto expected = std::make_unique<model::ProjectData>(plan);
    expected->workingDays = store;
    expected->recalcNeeded = 1;
    schedule::CalculateSchedule(*expected, project::CalculationOptionsFor(main.session().choices(), 0));
    return expected;
  }
  // Clicks the tool's real button in the tool bar instead of triggering the action, so the action
  // must have a button there.
  void toolClick(QAction* tool) {
    QToolBar* tools = main.findChild<QToolBar*>();
    QTest::mouseClick(tools->widgetForAction(tool), Qt::LeftButton);
    tick();
  }
};

// Task rows count from 1. A failed QCOMPARE leaves only this function: the test is marked as
// failed, but its caller runs on.
void CompareDates(const model::ProjectData& plan, const model::ProjectData& expected) {
  for (int r = 1; r <= plan.taskCount; ++r) {
    QCOMPARE(plan.tasks.earlyStart[r], expected.tasks.earlyStart[r]);
    QCOMPARE(plan.tasks.earlyFinish[r], expected.tasks.earlyFinish[r]);
    QCOMPARE(plan.tasks.lateFinish[r], expected.tasks.lateFinish[r]);
    QCOMPARE(plan.tasks.totalFloat[r], expected.tasks.totalFloat[r]);
  }
}

// A file that cannot be opened reads as empty, so a check of the size fails for a missing file
// too.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Each test builds its own CalendarProgram, so flipped days and undo steps don't carry over from
// one to the next.
class WorkCalendarTest : public QObject {
  Q_OBJECT
 private slots:
  void theFloatingPanelShowsTodaysMonthWithTodayMarked() {
    CalendarProgram p;
    QVERIFY(p.panel.isVisible());
    QCOMPARE(p.panel.page().shownMonth(), (dates::PageMonth{1, 2026}));
    QCOMPARE(p.panel.page().markedDay(), Mon);
    QVERIFY(DockedBesideTheGrid(p.main, p.panel));
  }

  // A click flips the day; the dates move on the next tick as the calculation says;
  // Undo gives the day and the dates back.
  void clickingADayFlipsItAndTheDatesFollow_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("workingAfter");
    // Mon + 1 is Tuesday 6 January, a working day until the click; Mon + 5 is Saturday 10 January,
    // free until the click.
    QTest::newRow("a working day inside A") << int(Mon + 1) << false;
    QTest::newRow("a Saturday inside B") << int(Mon + 5) << true;
  }
  void clickingADayFlipsItAndTheDatesFollow() {
    QFETCH(int, day);
    QFETCH(bool, workingAfter);
    CalendarProgram p;
    const auto before = std::make_unique<model::ProjectData>(p.plan);
    // Must be worked out before the click: it flips the plan's present state, so afterwards it
    // would flip the day back.
    const auto expected = p.expectedWithFlipped(day);
    // Makes sure that the flip moves B's finish; otherwise the comparison below would pass without
    // any recalculation.
    QVERIFY(expected->tasks.earlyFinish[2] != before->tasks.earlyFinish[2]);

    p.clickDay(p.panel.page(), day);
    QCOMPARE(p.plan.workingDays.IsWorkingDay(day), workingAfter);
    // Zero shows that the tick in clickDay has already done the calculation.
    QCOMPARE(p.plan.recalcNeeded, 0);
    CompareDates(p.plan, *expected);
    QVERIFY(p.prompter.asked.isEmpty());

    p.main.session().undo();
    p.tick(2);
    QCOMPARE(p.plan.workingDays.IsWorkingDay(day), !workingAfter);
    CompareDates(p.plan, *before);
  }

  void clickingTheSameDayTwiceGivesItBack() {
    CalendarProgram p;
    const auto before = std::make_unique<model::ProjectData>(p.plan);
    p.clickDay(p.panel.page(), Mon + 2);
    p.clickDay(p.panel.page(), Mon + 2);
    QVERIFY(p.plan.workingDays == before->workingDays);
    CompareDates(p.plan, *before);
    // The second click is a step of its own, neither merged with the first nor cancelling it on
    // the stack.
    QCOMPARE(p.main.session().undoStack().count(), 2);
  }

  // The panel's close button and the tool button share one checkable action, so its checked state
  // must follow the panel both ways.
  void theCloseButtonReleasesTheToolButtonAndTheToolButtonShowsItAgain() {
    CalendarProgram p;
    QTest::mouseClick(p.panel.closeButton(), Qt::LeftButton);
    QVERIFY(!p.panel.isVisible());
    QVERIFY(!p.main.actions().calendar->isChecked());
    p.toolClick(p.main.actions().calendar);
    QVERIFY(p.panel.isVisible());
    QVERIFY(p.main.actions().calendar->isChecked());
  }

  // The panel is a dock right of the task grid, under its own title and "X"; a double
  // click on the title tears it off into a window of its own, and another puts it back.
  void thePanelIsADockBesideTheGridThatTearsOff() {
    CalendarProgram p;
    p.main.resize(1200, 760);
    p.tick();
    QVERIFY(DockedBesideTheGrid(p.main, p.panel));
    // The panel's parent is the dock itself, and the dock's title bar is a widget of its own,
    // whose label takes the double clicks.
    auto* dock = qobject_cast<QDockWidget*>(p.panel.parentWidget());
    QLabel* title = dock->titleBarWidget()->findChild<QLabel*>();
    QVERIFY(title && title->text() == "Work Day Calendar:");
    QCOMPARE(dock->windowTitle(), QString("Work Day Calendar:"));
    QTest::mouseDClick(title, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(dock->isFloating());
    QVERIFY(p.panel.isVisible());
    QTest::mouseDClick(title, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!dock->isFloating());
    // At its smallest size the window must still keep the panel beside the grid, not over it.
    p.main.resize(p.main.minimumSizeHint());
    p.tick();
    QVERIFY(DockedBesideTheGrid(p.main, p.panel));
  }

  void theProjectStartPickerShowsAFlippedDayAndSetsTheStart() {
    CalendarProgram p;
    p.toolClick(p.main.actions().options);
    files::ui::ProjectDetailsPanel& details = p.main.projectDetails();
    QVERIFY(details.isVisible());
    app::ui::CalendarPageWidget& picker = *details.startDate();
    QCOMPARE(picker.shownMonth(), (dates::PageMonth{1, 2026}));
    QCOMPARE(picker.markedDay(), Mon);

    // The day is flipped in the panel, not in the picker, to show that the picker draws the same
    // working days.
    p.clickDay(p.panel.page(), Mon + 3);
    QVERIFY(!p.plan.workingDays.IsWorkingDay(Mon + 3));
    const QImage cells = picker.grid()->grab().toImage();
    // Near the cell's lower right corner, clear of its day number.
    const QPoint corner(picker.grid()->width() / 7 / 2 - 3, picker.grid()->height() / 7 / 2 - 3);
    // Thursday, just flipped, must differ from working Wednesday and match Saturday, which is free
    // by default. In a grid 210 pixels wide a cell is 30, so the sample lies 210 / 7 / 2 - 3 = 12
    // pixels right of its centre.
    const QColor nonWorking = cells.pixelColor(picker.cellCentre(Mon + 3) + corner);
    const QColor working = cells.pixelColor(picker.cellCentre(Mon + 2) + corner);
    QVERIFY(nonWorking != working);
    QCOMPARE(nonWorking, cells.pixelColor(picker.cellCentre(Mon + 5) + corner));

    // Turning the page only changes the month shown. The start is still 5 January, so the button
    // below leads back from February to January.
    QTest::mouseClick(picker.stepButton(2), Qt::LeftButton);
    QCOMPARE(picker.shownMonth(), (dates::PageMonth{2, 2026}));
    QTest::mouseClick(details.showStartButton(), Qt::LeftButton);
    QCOMPARE(picker.shownMonth(), (dates::PageMonth{1, 2026}));

    // A single click sets the start and leaves the panel open; the double click on Mon + 8 sets it
    // and closes the panel. A has no predecessor, so it then starts on that day.
    p.clickDay(picker, Mon + 7);
    QCOMPARE(p.plan.projectStart, Mon + 7);
    QCOMPARE(picker.markedDay(), Mon + 7);
    QVERIFY(details.isVisible());
    QTest::mouseDClick(picker.grid(), Qt::LeftButton, {}, picker.cellCentre(Mon + 8));
    p.tick();
    QVERIFY(!details.isVisible());
    QCOMPARE(p.plan.tasks.earlyStart[1], Mon + 8);
  }

  void aSavedCalendarLoadsBackAsOneUndoableStep() {
    CalendarProgram p;
    QTemporaryDir dir;
    const QString path = dir.filePath("Calendar.QVC");
    // One day is flipped first, so that the saved calendar differs from the one a new program
    // starts with.
    p.clickDay(p.panel.page(), Mon + 1);
    const dates::WorkingDayStore saved = p.plan.workingDays;
    p.chooser.queue(path);
    p.main.actions().saveCalendar->trigger();
    p.tick();
    QCOMPARE(ReadAll(path).size(), dates::WorkingDayStore::PackedSize);
    // A reference into the chooser's list, good only until the next dialog is added; the load
    // below therefore reads last() afresh.
    const auto& request = p.chooser.shown.last();
    QVERIFY(request.save);
    QCOMPARE(request.request.defaultExtension, QString("QVC"));
    QCOMPARE(request.request.suggestedName, QString("Calendar"));
    QCOMPARE(request.request.filter, QString("Quorvel Calendar Files(*.QVC)"));

    // Tuesday goes back to working and Friday becomes free, so the plan differs from the file in
    // two days. Loading must correct both, and the single undo below must bring both back.
    p.clickDay(p.panel.page(), Mon + 1);
    p.clickDay(p.panel.page(), Mon + 4);
    const auto beforeLoad = std::make_unique<model::ProjectData>(p.plan);
    p.chooser.queue(path);
    p.main.actions().loadCalendar->trigger();
    p.tick();
    QVERIFY(p.plan.workingDays == saved);
    QVERIFY(!p.chooser.shown.last().save);
    // The load dialog opens in the folder where the calendar was just saved.
    QCOMPARE(p.chooser.shown.last().request.folder, dir.path());
    QVERIFY(p.prompter.asked.isEmpty());
    CompareDates(p.plan, *p.expectedWith(saved));

    p.main.session().undo();
    p.tick(2);
    QVERIFY(p.plan.workingDays == beforeLoad->workingDays);
    CompareDates(p.plan, *beforeLoad);
  }

  // A file that is not a whole calendar, or a save that cannot be written, changes
  // nothing and says so.
  void filesThatFailChangeNothingAndSaySo_data() {
    QTest::addColumn<int>("bytes");  // -1: save into a missing folder
    QTest::addColumn<QString>("caption");
    // One byte under the full size is the closest a short file can come, so the length must be
    // checked exactly.
    QTest::newRow("one byte short") << int(dates::WorkingDayStore::PackedSize - 1) << "INVALID FILE";
    QTest::newRow("empty") << 0 << "INVALID FILE";
    QTest::newRow("save refused") << -1 << "UNABLE TO SAVE";
  }
  void filesThatFailChangeNothingAndSaySo() {
    QFETCH(int, bytes);
    QFETCH(QString, caption);
    CalendarProgram p;
    QTemporaryDir dir;
    const auto before = std::make_unique<model::ProjectData>(p.plan);
    const int steps = p.main.session().undoStack().count();
    if (bytes < 0) {
      // The folder "missing" is never created, so the file cannot be opened for writing.
      p.chooser.queue(dir.filePath("missing/Calendar.QVC"));
      p.main.actions().saveCalendar->trigger();
    } else {
      const QString path = dir.filePath("Short.QVC");
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QByteArray(bytes, '\0'));
      // Closed before the load, so that the bytes are on disk when the program reads them.
      file.close();
      p.chooser.queue(path);
      p.main.actions().loadCalendar->trigger();
    }
    p.tick();
    // Compares the whole plan, not just its working days, and the next line makes sure that the
    // failure left no undo step behind.
    QVERIFY(p.plan == *before);
    QCOMPARE(p.main.session().undoStack().count(), steps);
    QCOMPARE(p.prompter.asked.size(), 1);
    QCOMPARE(p.prompter.asked.first().caption, caption);
  }

  void cancelledDialogsDoNothing() {
    CalendarProgram p;
    const auto before = std::make_unique<model::ProjectData>(p.plan);
    // Nothing is queued in the chooser, so both dialogs come back cancelled. The count of two
    // below proves that they were really shown.
    p.main.actions().saveCalendar->trigger();
    p.main.actions().loadCalendar->trigger();
    p.tick();
    QCOMPARE(p.chooser.shown.size(), 2);
    QVERIFY(p.plan == *before);
    QVERIFY(p.prompter.asked.isEmpty());
  }
};

QTEST_MAIN(WorkCalendarTest)
#include "work_calendar_test.moc"
