// The docks and views from the keyboard: Ctrl+Tab and Ctrl+Shift+Tab go round every
// shown dock and view, in front or behind another tab, and back to the task grid.
#include <QApplication>
#include <QDockWidget>
#include <QToolBar>
#include <QtTest>

#include "app/ui/dock_host.h"
#include "dates/ui/work_calendar_panel.h"
#include "editing/ui/admin_panel.h"
#include "gantt/ui/gantt_window.h"
#include "pert/ui/pert_window.h"
#include "support/program_fixture.h"

namespace {

// The dock holding the focus, or nullptr while it is in the central column.
QDockWidget* FocusedDock(MainWindow& main) {
  QWidget* focus = QApplication::focusWidget();
  for (QDockWidget* dock : main.docks().docks())
    if (focus && (dock == focus || dock->isAncestorOf(focus))) return dock;
  return nullptr;
}

}  // namespace

class DockKeysTest : public QObject {
  Q_OBJECT
 private slots:
  void ctrlTabGoesRoundEveryShownDockAndBackToTheGrid_data() {
    QTest::addColumn<bool>("forward");
    QTest::newRow("Ctrl+Tab") << true;
    QTest::newRow("Ctrl+Shift+Tab") << false;
  }
  void ctrlTabGoesRoundEveryShownDockAndBackToTheGrid() {
    QFETCH(bool, forward);
    Program p(Program::Letters(4));
    for (QAction* button : {p.main.actions().admin, p.main.actions().gantt, p.main.actions().pert}) button->trigger();
    p.tick();
    // The Gantt and PERT views are tabs of one group: one of them is behind the other.
    p.grid().setFocus();
    QVERIFY(p.grid().hasFocus() || p.grid().isAncestorOf(QApplication::focusWidget()));

    QList<QDockWidget*> shown;
    for (QDockWidget* dock : p.main.docks().docks())
      if (!dock->isHidden()) shown << dock;
    QCOMPARE(shown.size(), 4);  // the calendar, admin, Gantt and PERT
    if (!forward) std::reverse(shown.begin(), shown.end());
    for (QDockWidget* expected : shown) {
      QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                      forward ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
      QCOMPARE(FocusedDock(p.main), expected);
      // Reached means in front: a tab behind another comes forward.
      QVERIFY(expected->isVisible());
      QVERIFY(expected->visibleRegion().boundingRect().width() > 0 || expected->isFloating());
    }
    QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                    forward ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(FocusedDock(p.main), nullptr);
    QVERIFY(p.grid().hasFocus() || p.grid().isAncestorOf(QApplication::focusWidget()));
  }

  // A dock the user asks for comes forward with the keys on its first control (the
  // calendar's month page, which the arrows move).
  void aDockAskedForTakesTheKeys_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("takesKeys");
    QTest::newRow("Gantt") << "gantt" << true;
    QTest::newRow("Admin") << "admin" << true;
    QTest::newRow("Calendar") << "calendar" << true;
  }
  void aDockAskedForTakesTheKeys() {
    QFETCH(QString, button);
    QFETCH(bool, takesKeys);
    Program p(Program::Letters(4));
    const app::ui::MainActions& a = p.main.actions();
    QAction* action = button == "gantt" ? a.gantt : button == "admin" ? a.admin : a.calendar;
    QWidget* content = button == "gantt"   ? static_cast<QWidget*>(p.main.ganttWindow())
                       : button == "admin" ? static_cast<QWidget*>(&p.main.adminPanel())
                                           : &p.main.workCalendar();
    if (action->isChecked()) {  // the calendar shows at start: closed first
      action->trigger();
      p.tick();
    }
    p.grid().setFocus();
    QToolBar* tools = p.main.findChild<QToolBar*>();
    QTest::mouseClick(tools->widgetForAction(action), Qt::LeftButton);
    p.tick();
    QVERIFY(content->isVisible());
    QWidget* focus = QApplication::focusWidget();
    QCOMPARE(focus && content->isAncestorOf(focus), takesKeys);
    QCOMPARE(focus && (focus == &p.grid() || p.grid().isAncestorOf(focus)), !takesKeys);
  }
};

QTEST_MAIN(DockKeysTest)
#include "dock_keys_test.moc"
