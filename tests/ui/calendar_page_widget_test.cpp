// The month page every calendar of the window uses, driven with clicks and keys.
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "app/ui/calendar_page_widget.h"
#include "dates/day_number.h"
#include "support/program_fixture.h"

using app::ui::CalendarPageWidget;
using dates::DateToDayNumber;

// Each test puts a page without a parent on the session of a one-task Program and sends clicks or
// keys straight to the page's grid or step buttons. Results are read from the dayClicked signal,
// the cursor day and the shown month, and from the fixture's prompter where a step may be refused.
// The page is declared after the Program, so it is destroyed before the session it uses.
class CalendarPageWidgetTest : public QObject {
  Q_OBJECT
 private slots:
  void aClickOnADayReportsThatDayAndEmptyCellsReportNothing() {
    Program p({"Dig"});
    CalendarPageWidget page(p.main.session(), nullptr);
    page.resize(240, 200);
    page.show();
    page.showMonth({3, 2026});
    QCOMPARE(page.page().caption.empty(), false);
    // The signal carries the day number itself, which is why the argument is read back as a
    // DayNumber.
    QSignalSpy clicked(&page, &CalendarPageWidget::dayClicked);
    const dates::DayNumber day = DateToDayNumber(28, 3, 2026);
    QTest::mouseClick(page.grid(), Qt::LeftButton, {}, page.cellCentre(day));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).value<dates::DayNumber>(), day);
    // March 2026 starts on a Sunday: the last row's last cells are empty.
    const QRect all = page.grid()->rect();
    // The corner is taken two pixels in, so the click still lands in the last cell. The count must
    // stay at the one click already reported.
    QTest::mouseClick(page.grid(), Qt::LeftButton, {}, QPoint(all.right() - 2, all.bottom() - 2));
    QCOMPARE(clicked.size(), 1);
  }

  // The keys stand on a day, from the marked one; leaving the month turns the page.
  void theKeysMoveOverTheDaysAndSpacePicksOne_data() {
    // Day, month and year give both the cursor's expected day and the page expected to be showing.
    // Two weeks up from 10 March pass 3 March and end on 24 February; three pages back from March
    // 2026 end in December 2025, still on the 10th.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::newRow("nothing moved") << QList<int>{} << 10 << 3 << 2026;
    QTest::newRow("right and left") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left} << 11 << 3 << 2026;
    QTest::newRow("a week down") << QList<int>{Qt::Key_Down} << 17 << 3 << 2026;
    QTest::newRow("up over the month") << QList<int>{Qt::Key_Up, Qt::Key_Up} << 24 << 2 << 2026;
    QTest::newRow("next month") << QList<int>{Qt::Key_PageDown} << 10 << 4 << 2026;
    QTest::newRow("back over the year") << QList<int>{Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageUp} << 10 << 12
                                        << 2025;
  }
  void theKeysMoveOverTheDaysAndSpacePicksOne() {
    QFETCH(QList<int>, keys);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    Program p({"Dig"});
    CalendarPageWidget page(p.main.session(), nullptr);
    page.resize(240, 200);
    page.show();
    page.showMonth({3, 2026});
    // The marked day is where the cursor starts, as the row with no keys checks.
    page.setMarkedDay(DateToDayNumber(10, 3, 2026));
    QSignalSpy clicked(&page, &CalendarPageWidget::dayClicked);
    for (int key : keys) QTest::keyClick(page.grid(), Qt::Key(key));
    // Moving the cursor reports nothing, even when it turns the page; only Space sends the day.
    QCOMPARE(clicked.size(), 0);
    QCOMPARE(page.cursorDay(), DateToDayNumber(day, month, year));
    QCOMPARE(page.shownMonth().month, month);
    QCOMPARE(page.shownMonth().year, year);
    QTest::keyClick(page.grid(), Qt::Key_Space);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).value<dates::DayNumber>(), DateToDayNumber(day, month, year));
  }

  void aLongerMonthsDayGoesToTheLastDayOfAShorterOne() {
    Program p({"Dig"});
    CalendarPageWidget page(p.main.session(), nullptr);
    page.show();
    page.showMonth({1, 2026});
    page.setMarkedDay(DateToDayNumber(31, 1, 2026));
    QTest::keyClick(page.grid(), Qt::Key_PageDown);
    // February 2026 has no 31st, so the cursor stops at the 28th instead of running on into March.
    QCOMPARE(page.cursorDay(), DateToDayNumber(28, 2, 2026));
  }

  void stepsCarryIntoTheYearAndTheWorkCalendarStaysInsideItsYears_data() {
    // Button 0 steps a year back, 1 a month back and 2 a month on. With limits set, a step out of
    // the years 1900 to 2099 changes the month but keeps the year: back from January 1900 gives
    // December 1900, where a page without limits goes to December 1899. An empty message means
    // that no box may come up.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("limits");
    QTest::addColumn<int>("wantMonth");
    QTest::addColumn<int>("wantYear");
    QTest::addColumn<QString>("message");
    QTest::newRow("month back over new year") << 1 << 1 << 2026 << false << 12 << 2025 << QString();
    QTest::newRow("month on over new year") << 2 << 12 << 2026 << false << 1 << 2027 << QString();
    QTest::newRow("year back") << 0 << 5 << 2026 << false << 5 << 2025 << QString();
    QTest::newRow("before the store, other pages") << 1 << 1 << 1900 << false << 12 << 1899 << QString();
    QTest::newRow("before the store") << 1 << 1 << 1900 << true << 12 << 1900
                                      << "All days before 1900 are considered working days";
    QTest::newRow("after the store") << 2 << 12 << 2099 << true << 1 << 2099
                                     << "All days after 2099 are considered working days";
  }
  void stepsCarryIntoTheYearAndTheWorkCalendarStaysInsideItsYears() {
    QFETCH(int, button);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(bool, limits);
    QFETCH(int, wantMonth);
    QFETCH(int, wantYear);
    QFETCH(QString, message);
    Program p({"Dig"});
    CalendarPageWidget page(p.main.session(), nullptr);
    page.setYearLimits(limits);
    page.show();
    page.showMonth({month, year});
    // Earlier messages are dropped, so the counts below cover this one step.
    p.prompter.asked.clear();
    QTest::mouseClick(page.stepButton(button), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(page.shownMonth().month, wantMonth);
    QCOMPARE(page.shownMonth().year, wantYear);
    if (message.isEmpty()) {
      QVERIFY(p.prompter.asked.isEmpty());
    } else {
      // A failed QCOMPARE leaves the test function, so asked[0] is read only when there is exactly
      // one entry.
      QCOMPARE(p.prompter.asked.size(), 1);
      QCOMPARE(p.prompter.asked[0].text, message);
      QCOMPARE(p.prompter.asked[0].caption, QString("Sorry"));
    }
  }
};

QTEST_MAIN(CalendarPageWidgetTest)
#include "calendar_page_widget_test.moc"
