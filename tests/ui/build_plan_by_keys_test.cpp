// The sample house plan made with the keyboard alone, as a user without a mouse
// would make it: after the start, no mouse event and no call on a widget. Its schedule
// equals the sample's.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ui/calendar_page_widget.h"
#include "dates/calendar_page.h"
#include "dates/day_number.h"
#include "editing/ui/add_precedent_panel.h"
#include "editing/ui/admin_panel.h"
#include "editing/ui/percent_panel.h"
#include "editing/ui/task_date_panel.h"
#include "editing/ui/task_options_panel.h"
#include "files/ui/project_details_panel.h"
#include "support/house_plan.h"
#include "support/program_fixture.h"

using namespace house_plan;

namespace {

struct KeyBuilder : Program {
  QWidget* focus() { return QApplication::focusWidget(); }
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = focus();
    QVERIFY(target);
    QTest::keyClick(target, key, modifiers);
    tick();
  }
  void type(const QString& text) {
    QWidget* target = focus();
    QVERIFY(target);
    QTest::keyClicks(target, text);
    tick();
  }
  // Tab until the focus is on `target`, as a user steps through the window.
  void tabTo(QWidget* target) {
    for (int i = 0; i < 200 && focus() != target; ++i) QTest::keyClick(focus(), Qt::Key_Tab);
    QVERIFY2(focus() == target, qPrintable(QString("%1 visible %2 enabled %3 focus %4")
                                               .arg(target->objectName())
                                               .arg(target->isVisible())
                                               .arg(target->isEnabled())
                                               .arg(focus()->objectName())));
  }
  template <typename T>
  T* find(const char* name) {
    T* widget = main.findChild<T*>(name);
    if (!widget) qFatal("no widget %s", name);
    return widget;
  }
  void tabToGrid() {
    for (int i = 0; i < 200 && !(focus() == &grid() || grid().isAncestorOf(focus())); ++i)
      QTest::keyClick(focus(), Qt::Key_Tab);
    QVERIFY(grid().isAncestorOf(focus()) || focus() == &grid());
  }
  void goToRow(int row) {
    tabToGrid();
    while (grid().row() < row) press(Qt::Key_Down);
    while (grid().row() > row) press(Qt::Key_Up);
    QCOMPARE(grid().row(), row);
  }
  // Leaves the grid forwards from its last row, which Tab walks without moving to another row.
  void leaveGridFromTheLastRow() {
    QCOMPARE(grid().row(), plan.taskCount);
    while (focus() == &grid() || grid().isAncestorOf(focus())) press(Qt::Key_Tab);
    QCOMPARE(main.currentRow(), plan.taskCount);
  }
  void pickDay(app::ui::CalendarPageWidget& page, dates::DayNumber day) {
    tabTo(page.grid());
    const dates::PageMonth month = dates::PageOfDay(day);
    for (int i = 0; i < 240 && !(page.shownMonth() == month); ++i) {
      const bool later = month.year * 12 + month.month > page.shownMonth().year * 12 + page.shownMonth().month;
      press(later ? Qt::Key_PageDown : Qt::Key_PageUp);
    }
    for (int i = 0; i < 40 && page.cursorDay() != day; ++i)
      press(page.cursorDay() < day ? Qt::Key_Right : Qt::Key_Left);
    QCOMPARE(page.cursorDay(), day);
    press(Qt::Key_Space);
  }
  // The percent panel's choices stand in three columns of seven, 0 % at the top left.
  void setPercent(int row, int percent) {
    goToRow(row);
    press(Qt::Key_5, Qt::ControlModifier);
    QButtonGroup* percents = main.percentPanel().percents();
    QVERIFY(percents->buttons().contains(focus()));
    const int target = percent / 5;
    for (int i = 0; i < 40; ++i) {
      const int at = percents->id(static_cast<QAbstractButton*>(focus()));
      if (at == target) break;
      if (at / 7 != target / 7) press(at / 7 < target / 7 ? Qt::Key_Right : Qt::Key_Left);
      else press(at < target ? Qt::Key_Down : Qt::Key_Up);
    }
    // The arrows only look; Space takes the percent, and the keys go back to the grid.
    QCOMPARE(percents->checkedId(), 0);
    press(Qt::Key_Space);
    QCOMPARE(percents->checkedId(), target);
    QVERIFY(grid().isAncestorOf(focus()));
    press(Qt::Key_5, Qt::ControlModifier);
  }
  void setEventCost(int row, const QString& cost) {
    goToRow(row);
    press(Qt::Key_6, Qt::ControlModifier);
    tabTo(main.adminPanel().eventCost());
    press(Qt::Key_A, Qt::ControlModifier);
    type(cost);
    press(Qt::Key_6, Qt::ControlModifier);
  }
  void addLink(const Link& link) {
    goToRow(link.dependent);
    // "Add Precedent" by its mnemonic: Tab from the grid would walk its cells.
    press(Qt::Key_P, Qt::AltModifier);
    QListWidget* list = main.addPrecedentPanel().tasks();
    // A mnemonic presses its button the way a click shows, a moment later.
    QTRY_VERIFY(list->isVisible());
    tick();
    QCOMPARE(main.currentRow(), link.dependent);
    QCOMPARE(focus(), list);
    // Home, then Down to the task.
    const QString item = QString("%1 %2").arg(link.precedent).arg(HouseRows[link.precedent - 1].name);
    press(Qt::Key_Home);
    for (int i = 0; i < list->count() && !(list->currentItem() && list->currentItem()->text() == item); ++i)
      press(Qt::Key_Down);
    // Space chooses the task the list starts on.
    if (list->currentItem() && !list->currentItem()->isSelected()) press(Qt::Key_Space);
    QVERIFY2(list->currentItem() && list->currentItem()->text() == item && list->currentItem()->isSelected(),
             qPrintable(item));
    for (const QString& box : link.clicks) {
      tabTo(find<QWidget>(qPrintable(box)));
      press(Qt::Key_Space);
    }
    const std::pair<const QString*, const char*> lags[] = {
        {&link.finishToStart, "FtoSin"}, {&link.startToStart, "StoSin"}, {&link.finishToFinish, "FtoFin"}};
    for (const auto& [lag, name] : lags) {
      if (lag->isEmpty()) continue;
      tabTo(find<QWidget>(name));
      press(Qt::Key_A, Qt::ControlModifier);
      type(*lag);
    }
    tabTo(find<QWidget>("LagEnterOK"));
    press(Qt::Key_Space);
    QVERIFY(!list->isVisible());
  }
};

}  // namespace

class BuildPlanByKeysTest : public QObject {
  Q_OBJECT
 private slots:
  void theHousePlanTypedByKeysSchedulesAsTheSample() {
    KeyBuilder p;
    p.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.main));
    // A new plan starts today: the sample's start.
    p.system.todayValue = p.plan.today = dates::DateToDayNumber(2, 3, 2026);
    p.grid().setFocus();
    p.tick();

    p.press(Qt::Key_N, Qt::ControlModifier);
    files::ui::ProjectDetailsPanel& details = p.main.projectDetails();
    QVERIFY(details.isVisible());
    p.tabTo(details.projectName());
    p.press(Qt::Key_A, Qt::ControlModifier);
    p.type("Small House");
    p.tabTo(p.find<QWidget>("ProjectDetailOKButton"));
    p.press(Qt::Key_Space);
    QVERIFY(!details.isVisible());
    QCOMPARE(p.plan.projectStart, dates::DateToDayNumber(2, 3, 2026));

    // Name, Tab, duration; Return on the last row goes on to the next row.
    for (int r = 1; r <= 16; ++r) {
      const Row& row = HouseRows[r - 1];
      p.goToRow(r);
      if (p.grid().col() == 2) p.press(Qt::Key_Backtab, Qt::ShiftModifier);
      p.press(Qt::Key_A, Qt::ControlModifier);
      p.type(row.name);
      if (row.duration) {
        p.press(Qt::Key_Tab);
        QCOMPARE(p.grid().col(), 2);
        p.press(Qt::Key_A, Qt::ControlModifier);
        p.type(row.duration);
      }
      if (row.groupLevel > 0) {
        // The row type: Tab to its checked choice, then the arrow keys.
        QButtonGroup* types = p.main.taskOptions().rowType();
        for (int i = 0; i < 200 && !types->buttons().contains(p.focus()); ++i) QTest::keyClick(p.focus(), Qt::Key_Tab);
        QVERIFY(types->buttons().contains(p.focus()));
        // The arrows move to the choice (and take it when they leave the checked one); Space takes it.
        const auto focused = [&] { return types->id(static_cast<QAbstractButton*>(p.focus())); };
        for (int i = 0; i < 8 && focused() != row.groupLevel; ++i)
          p.press(focused() < row.groupLevel ? Qt::Key_Down : Qt::Key_Up);
        if (types->checkedId() != row.groupLevel) p.press(Qt::Key_Space);
        QCOMPARE(types->checkedId(), row.groupLevel);
        p.goToRow(r);
      }
      if (r < 16) {
        p.press(Qt::Key_Return);
        QCOMPARE(p.plan.taskCount, r + 1);
      }
    }
    for (int r = 1; r <= 16; ++r) QCOMPARE(p.plan.tasks.name[r], std::string(HouseRows[r - 1].name));

    // The final inspection may not start before 20 April: the box, then the day on the month page.
    p.goToRow(16);
    p.leaveGridFromTheLastRow();
    p.tabTo(p.find<QWidget>("ConstrainedStartCheckBox"));
    p.press(Qt::Key_Space);
    p.pickDay(*p.main.taskOptions().datePanel()->calendar(), dates::DateToDayNumber(20, 4, 2026));
    QCOMPARE(p.plan.tasks.fixedDate[16], dates::DateToDayNumber(20, 4, 2026));

    for (const Link& link : HouseLinks) p.addLink(link);
    QCOMPARE(p.plan.linkCount, 12);

    // Float counted in working days, as the sample keeps it: Options, Float, by their mnemonics.
    p.press(Qt::Key_O, Qt::AltModifier);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_F);
    p.tick();
    auto* calendarFloat = p.find<QCheckBox>("CalendarFloat");
    QVERIFY(calendarFloat->isVisible());
    if (calendarFloat->isChecked()) {
      p.tabTo(calendarFloat);
      p.press(Qt::Key_Space);
    }
    QVERIFY(!calendarFloat->isChecked());

    p.setPercent(2, 100);
    p.setPercent(3, 100);
    p.setPercent(4, 50);
    p.setEventCost(2, "250");
    p.setEventCost(16, "180");
    p.tick(12);

    QTemporaryDir dir;
    const QString path = dir.filePath("typed.QVL");
    p.chooser.queue(path);
    p.press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QFile::exists(path));

    const QStringList built = WithoutCost(Schedule(path));
    const QStringList expected = WithoutCost(Schedule(QUORVEL_SAMPLE_PLAN));
    QCOMPARE(built.size(), 17);
    for (int i = 0; i < expected.size(); ++i) QCOMPARE(built.value(i), expected[i]);
  }
};

QTEST_MAIN(BuildPlanByKeysTest)
#include "build_plan_by_keys_test.moc"
