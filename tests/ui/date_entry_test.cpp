// Dates typed where they are picked: the project start, a task's fixed date and the
// emphasis day that "Today" is set from, in the chosen date format, with real keys.
#include <QCheckBox>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>
#include <functional>

#include "app/ui/calendar_page_widget.h"
#include "app/ui/date_entry.h"
#include "editing/ui/task_date_panel.h"
#include "editing/ui/task_options_panel.h"
#include "files/ui/files_install.h"
#include "files/ui/project_details_panel.h"
#include "model/task_flags.h"
#include "schedule/ui/emphasis_panel.h"
#include "support/program_fixture.h"

namespace {

using Plan = model::ProjectData;

// Where a date is typed, and the plan's value it sets.
enum class Place { ProjectStart, FixedFinish, StartNotBefore };

// Three tasks of five days, linked one after another, so a later start of the first shows in the
// early finish of the third. Tests call open() to reach a date box, type() to enter a date through
// the keyboard, and value() to read what the plan then holds.
struct DateProgram : Program {
  DateProgram() : Program({"Dig", "Pour", "Cure"}) {
    // The arguments are day, month, year: 4 January 2027. With today fixed to the same day, the
    // results don't depend on when the test runs.
    plan.projectStart = dates::DateToDayNumber(4, 1, 2027);
    plan.today = plan.projectStart;
    for (int r = 1; r <= 3; ++r) plan.tasks.duration[r] = 5;
    link(2, 1);
    link(3, 2);
    session().recalculate();
    tick();
  }
  app::ui::PlanSession& session() { return main.session(); }
  editing::ui::TaskOptionsPanel& options() { return main.taskOptions(); }

  // Opens the place and returns its box and its page.
  std::pair<app::ui::DateEntry*, app::ui::CalendarPageWidget*> open(Place place) {
    if (place == Place::ProjectStart) {
      files::ui::ProjectDetailsPanel& details = *main.filesPanels().projectDetails;
      // The project details must be showing before keys can reach the start box.
      details.showForChange();
      tick();
      return {details.startEntry(), details.startDate()};
    }
    QAbstractButton* box = place == Place::FixedFinish ? static_cast<QAbstractButton*>(options().fixedDate())
                                                       : options().constrainedStart();
    // The click toggles the box, so the constraint must not be set already. Ticking it opens the
    // date panel and gives task 1 a first date, which value() then returns.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    tick(2);
    editing::ui::TaskDatePanel& panel = *options().datePanel();
    return {panel.dateEntry(), panel.calendar()};
  }
  dates::DayNumber value(Place place) const {
    // Both constraints keep their date in the same field, and the boxes act on task 1 because no
    // test here moves to another row.
    return place == Place::ProjectStart ? plan.projectStart : plan.tasks.fixedDate[1];
  }
  void type(QWidget* box, const QString& text) {
    box->setFocus();
    // Selects the old date, so the typed text replaces it instead of being added to it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    // Leaving the box enters the date; Return would also press the panel's OK.
    QTest::keyClick(box, Qt::Key_Tab);
    // The date is entered, or its refusal asked, only when waiting events run.
    tick(3);
  }
};

// Formats with the session's own date format, so expected texts follow whatever date type the test
// has chosen.
QString Text(const DateProgram& p, dates::DayNumber day) {
  return QString::fromStdString(p.main.session().display().dateFormat().Format(day));
}

}  // namespace

// The box, the calendar page and the plan hold the same date in three places. The tests change it
// through one of them and check that the others follow, or that all keep the old date when the
// typed text is refused.
class DateEntryTest : public QObject {
  Q_OBJECT
 private slots:
  void aTypedDateIsOneStepAndABadOneChangesNothing_data() {
    QTest::addColumn<Place>("place");
    QTest::addColumn<int>("dateType");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");  // 0: refused
    // Exactly ten weeks after the project start, so an accepted start date moves the whole chain
    // later.
    const int march15 = dates::DateToDayNumber(15, 3, 2027);
    QTest::newRow("project start, day/month/year") << Place::ProjectStart << 2 << "15/03/2027" << march15;
    QTest::newRow("project start, month name") << Place::ProjectStart << 0 << "15-Mar-2027" << march15;
    // Has the right form for the format, but February has no 31st day.
    QTest::newRow("project start, no such day") << Place::ProjectStart << 2 << "31/02/2027" << 0;
    QTest::newRow("project start, a duration") << Place::ProjectStart << 2 << "3 weeks" << 0;
    QTest::newRow("fixed finish, year first") << Place::FixedFinish << 6 << "2027-03-15" << march15;
    // The same day as in the row above, refused only because type 6 wants the year first.
    QTest::newRow("fixed finish, the other order") << Place::FixedFinish << 6 << "15-03-2027" << 0;
    QTest::newRow("can't start before, month first") << Place::StartNotBefore << 3 << "Mar 15,2027" << march15;
    QTest::newRow("can't start before, letters") << Place::StartNotBefore << 3 << "abc" << 0;
  }
  void aTypedDateIsOneStepAndABadOneChangesNothing() {
    QFETCH(Place, place);
    QFETCH(int, dateType);
    QFETCH(QString, typed);
    QFETCH(int, expected);
    DateProgram p;
    // The format is set before the place is opened, so the first text in the box is already
    // written in it.
    p.session().display().setDateType(dateType);
    auto [box, page] = p.open(place);
    QVERIFY(box->isVisible());
    const dates::DayNumber before = p.value(place);
    QCOMPARE(box->text(), Text(p, before));
    const Plan original = p.plan;
    // Counted after open(), because ticking a constraint box makes an undo step of its own.
    const int steps = p.session().undoStack().count();

    p.type(box, typed);
    if (expected == 0) {
      // One refusal asks one question, although the box both loses the focus and gets its old text
      // back.
      QCOMPARE(p.prompter.asked.size(), 1);
      QCOMPARE(p.prompter.asked[0].text,
               QString("\"%1\" is not a date. Please type a date as the chosen date format writes it, for example %2.")
                   .arg(typed, Text(p, p.plan.today)));
      QCOMPARE(p.prompter.asked[0].caption, QString("INVALID ACTION"));
      QCOMPARE(p.value(place), before);
      QCOMPARE(p.plan.tasks.flags[1], original.tasks.flags[1]);
      QCOMPARE(p.plan.tasks.earlyFinish[3], original.tasks.earlyFinish[3]);
      QCOMPARE(p.session().undoStack().count(), steps);
      // The refused text is replaced by the date still in force, and the page goes back to that
      // month.
      QCOMPARE(box->text(), Text(p, before));
      QCOMPARE(page->shownMonth(), dates::PageOfDay(before));
      return;
    }
    QVERIFY(p.prompter.asked.isEmpty());
    QCOMPARE(p.value(place), expected);
    QCOMPARE(p.session().undoStack().count(), steps + 1);
    QCOMPARE(page->markedDay(), expected);
    QCOMPARE(page->shownMonth(), dates::PageOfDay(expected));
    QCOMPARE(box->text(), Text(p, expected));
    // The date moved the plan: the last task ends later than it did.
    if (place != Place::FixedFinish) QVERIFY(p.plan.tasks.earlyFinish[3] > original.tasks.earlyFinish[3]);

    p.session().undo();
    p.tick(3);
    // The undo must reach the box as well as the plan.
    QCOMPARE(p.value(place), before);
    QCOMPARE(box->text(), Text(p, before));
  }

  void thePageFollowsWhatIsTyped() {
    DateProgram p;
    p.session().display().setDateType(2);
    auto [box, page] = p.open(Place::ProjectStart);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "09/11/2028");
    // With day before month, 09/11 is 9 November. The page showing November and not September
    // proves the order, and the day used here only picks the month.
    QCOMPARE(page->shownMonth(), dates::PageOfDay(dates::DateToDayNumber(1, 11, 2028)));
    // Only shown, not entered yet.
    QCOMPARE(p.plan.projectStart, dates::DateToDayNumber(4, 1, 2027));
    // Leaving the box enters it.
    p.options().fixedDate()->setFocus();
    // Moving the focus is enough to enter the date, without Tab or Return, once the waiting events
    // have run.
    p.tick(2);
    QCOMPARE(p.plan.projectStart, dates::DateToDayNumber(9, 11, 2028));
  }

  void aPickedDayShowsInTheBoxInTheChosenFormat() {
    DateProgram p;
    auto [box, page] = p.open(Place::FixedFinish);
    // Three days past the date that ticking the box has set, so the click has to change both plan
    // and text.
    const dates::DayNumber day = p.plan.tasks.fixedDate[1] + 3;
    page->showDay(day);
    QTest::mouseClick(page->grid(), Qt::LeftButton, {}, page->cellCentre(day));
    p.tick(2);
    QCOMPARE(p.plan.tasks.fixedDate[1], day);
    QCOMPARE(box->text(), Text(p, day));
    p.session().display().setDateType(dates::DateTypeJulian);
    // The Julian format writes the day number itself, filled with zeros to ten digits: 12345 would
    // show as 0000012345. The open box must change as soon as the format does.
    QCOMPARE(box->text(), QString("%1").arg(day, 10, 10, QChar('0')));
  }

  void aTypedDaySetsTodayThroughTheEmphasisPanel() {
    DateProgram p;
    p.session().display().setDateType(2);
    schedule::ui::EmphasisPanel& emphasis = p.main.emphasisPanel();
    emphasis.setShowing(true);
    p.tick();
    const dates::DayNumber day = dates::DateToDayNumber(20, 1, 2027);
    p.type(emphasis.dateEntry(), "20/01/2027");
    // Typing moves only the emphasis day and the button's caption. The plan's today changes with
    // the click on the button.
    QCOMPARE(emphasis.emphasisDate(), day);
    QCOMPARE(emphasis.setTodayButton()->text(), QString("Set \"Today\" as 20/01/2027"));
    QTest::mouseClick(emphasis.setTodayButton(), Qt::LeftButton);
    p.tick();
    QCOMPARE(p.plan.today, day);

    // There is no month 13, so this is refused. The count of one question also shows that the
    // valid date before it raised none.
    p.type(emphasis.dateEntry(), "20/13/2027");
    QCOMPARE(p.prompter.asked.size(), 1);
    QCOMPARE(emphasis.emphasisDate(), day);
    QCOMPARE(emphasis.dateEntry()->text(), QString("20/01/2027"));
  }
};

QTEST_MAIN(DateEntryTest)
#include "date_entry_test.moc"
