// The sample house plan made from nothing through the window only, as a user
// would make it, gives the same schedule as the sample file.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ui/calendar_page_widget.h"
#include "dates/day_number.h"
#include "editing/ui/add_precedent_panel.h"
#include "editing/ui/admin_panel.h"
#include "editing/ui/percent_panel.h"
#include "editing/ui/task_date_panel.h"
#include "editing/ui/task_options_panel.h"
#include "files/ui/project_details_panel.h"
#include "support/house_plan.h"
#include "support/program_fixture.h"

using app::ui::Prompter;
using namespace house_plan;

namespace {

// The steps send Qt mouse and key events to the window's own widgets and finish with a tick, so
// that the next step meets a window that has taken in the last one. The task panels work on the
// grid's current row: addLink and setPercent go to their row first, while a caller of typeInto or
// pickDay on such a panel must have gone to the row itself.
struct Builder : Program {
  template <typename T>
  T* find(const char* name) {
    T* widget = main.findChild<T*>(name);
    // A wrong name ends the whole run here, so callers use the result without a null check.
    if (!widget) qFatal("no widget %s", name);
    return widget;
  }
  void clickButton(QAbstractButton* button) {
    // A check box or radio button answers only to clicks on its indicator and label, and the
    // middle of a wide one can lie beyond both. The click therefore goes 6 pixels in from the
    // left, at half height.
    const bool box = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, box ? QPoint(6, button->height() / 2) : button->rect().center());
    tick();
  }
  void click(const char* name) { clickButton(find<QAbstractButton>(name)); }
  void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    // Selecting everything first makes the typed text replace what the field holds instead of
    // adding to it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    tick();
  }
  void goToRow(int row) {
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cellCentre(1, row));
    tick();
  }
  // Types into the task grid's cell (col, row), over what it holds.
  void typeCell(int col, int row, const QString& text) {
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cellCentre(col, row));
    tick();
    QTest::keyClick(editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor(), text);
    tick();
  }
  void pickDay(app::ui::CalendarPageWidget& page, dates::DayNumber day) {
    // A negative x means that the day is not on the shown page. The page then steps one month at a
    // time, button 2 forwards and button 1 back: from March 2026, 20 April lies after the page's
    // first day, so one click on button 2 brings it up.
    while (page.cellCentre(day).x() < 0) {
      const bool later = day > page.page().firstDay;
      QTest::mouseClick(page.stepButton(later ? 2 : 1), Qt::LeftButton);
      QCoreApplication::processEvents();
    }
    QTest::mouseClick(page.grid(), Qt::LeftButton, {}, page.cellCentre(day));
    tick();
  }
  void addLink(const Link& link) {
    goToRow(link.dependent);
    click("AddPrecedent");
    QListWidget* list = main.addPrecedentPanel().tasks();
    // Links count tasks from 1 and HouseRows from 0, hence the minus one. The list shows number
    // and name together, and the exact match must find one entry only.
    const QString item = QString("%1 %2").arg(link.precedent).arg(HouseRows[link.precedent - 1].name);
    const auto found = list->findItems(item, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(item));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
    tick();
    for (const QString& box : link.clicks) click(qPrintable(box));
    // An empty lag leaves its field untouched, with whatever the panel put there.
    if (!link.finishToStart.isEmpty()) typeInto(find<QLineEdit>("FtoSin"), link.finishToStart);
    if (!link.startToStart.isEmpty()) typeInto(find<QLineEdit>("StoSin"), link.startToStart);
    if (!link.finishToFinish.isEmpty()) typeInto(find<QLineEdit>("FtoFin"), link.finishToFinish);
    click("LagEnterOK");
  }
  void setPercent(int row, int percent) {
    goToRow(row);
    // The button ids run in steps of five percent: 50 is button 10 and 100 is button 20.
    clickButton(main.percentPanel().percents()->button(percent / 5));
  }
};

}  // namespace

// The plan is built in an order its steps depend on: the rows are named before the links, because
// addLink finds a precedent by its number and name. The saved file, not the plan in memory, is
// what gets scheduled and compared with the sample.
class BuildSamplePlanTest : public QObject {
  Q_OBJECT
 private slots:
  void theHousePlanMadeInTheWindowSchedulesAsTheSample() {
    Builder p;
    const dates::DayNumber start = dates::DateToDayNumber(2, 3, 2026);

    p.main.actions().newPlan->trigger();
    p.tick();
    files::ui::ProjectDetailsPanel& details = p.main.projectDetails();
    QVERIFY(details.isVisible());
    p.typeInto(details.projectName(), "Small House");
    p.pickDay(*details.startDate(), start);
    QCOMPARE(p.plan.projectStart, start);
    p.clickButton(p.find<QAbstractButton>("ProjectDetailOKButton"));

    // Names and durations typed row by row; Down on the last row adds the next one.
    for (int r = 1; r <= 16; ++r) {
      const Row& row = HouseRows[r - 1];
      if (r > 1) {
        p.goToRow(r - 1);
        // The answer is queued before the key, since the question comes up while the key is being
        // handled. For r = 2, Down on row 1 must bring the task count to 2.
        p.prompter.queue(Prompter::Ok);  // "Last Row": add another
        p.key(Qt::Key_Down);
        p.tick();
        QCOMPARE(p.plan.taskCount, r);
      }
      p.typeCell(1, r, row.name);
      // A row without a duration, or with group level 0, keeps what the new row came with.
      if (row.duration) p.typeCell(2, r, row.duration);
      if (row.groupLevel > 0) p.clickButton(p.main.taskOptions().rowType()->button(row.groupLevel));
    }
    for (int r = 1; r <= 16; ++r) QCOMPARE(p.plan.tasks.name[r], std::string(HouseRows[r - 1].name));

    // The final inspection may not start before 20 April, set while nothing holds it back.
    p.goToRow(16);
    p.click("ConstrainedStartCheckBox");
    p.pickDay(*p.main.taskOptions().datePanel()->calendar(), dates::DateToDayNumber(20, 4, 2026));
    QCOMPARE(p.plan.tasks.fixedDate[16], dates::DateToDayNumber(20, 4, 2026));

    for (const Link& link : HouseLinks) p.addLink(link);
    QCOMPARE(p.plan.linkCount, 12);

    // Float counted in working days, as the sample keeps it.
    p.main.actions().floatOptions->trigger();
    p.tick();
    // A click toggles the box, so it is clicked only when it is checked.
    if (p.find<QCheckBox>("CalendarFloat")->isChecked()) p.click("CalendarFloat");

    p.main.actions().completion->trigger();
    p.tick();
    p.setPercent(2, 100);
    p.setPercent(3, 100);
    p.setPercent(4, 50);

    p.main.actions().admin->trigger();
    p.tick();
    p.goToRow(2);
    p.typeInto(p.main.adminPanel().eventCost(), "250");
    p.goToRow(16);
    p.typeInto(p.main.adminPanel().eventCost(), "180");
    p.tick(12);

    QTemporaryDir dir;
    const QString path = dir.filePath("built.QVL");
    p.chooser.queue(path);
    p.main.actions().saveAs->trigger();
    p.tick();
    QVERIFY(QFile::exists(path));

    const QStringList built = WithoutCost(Schedule(path));
    const QStringList sample = WithoutCost(Schedule(QUORVEL_SAMPLE_PLAN));
    // The loop below runs over the sample's lines, so a surplus line in the built schedule would
    // show up only in this count. A missing line reads as an empty string through value().
    QCOMPARE(built.size(), 17);
    for (int i = 0; i < sample.size(); ++i) QCOMPARE(built.value(i), sample[i]);
  }
};

QTEST_MAIN(BuildSamplePlanTest)
#include "build_sample_plan_test.moc"
