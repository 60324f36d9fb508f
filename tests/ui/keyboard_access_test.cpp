// The window by keys alone: Tab through the task grid and out of it, a key for every
// window of the tool bar and the desktop's standard keys, Return for a new row, a name
// for every control, and the float's mark and the grid's colours that need no colour sense.
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>

#include "app/ui/calendar_page_widget.h"
#include "editing/ui/admin_panel.h"
#include "editing/ui/insert_panel.h"
#include "editing/ui/percent_panel.h"
#include "editing/ui/precedence_panel.h"
#include "gantt/ui/gantt_window.h"
#include "pert/ui/pert_window.h"
#include "resources/ui/resources_panel.h"
#include "schedule/ui/health_check_panel.h"
#include "schedule/ui/why_panel.h"
#include "support/program_fixture.h"

using app::ui::Prompter;

namespace {

// Whether the focus is in `widget` or one of its parts.
bool FocusIn(const QWidget* widget) {
  const QWidget* focus = QApplication::focusWidget();
  return focus && (focus == widget || widget->isAncestorOf(focus));
}

// A control the user can reach by Tab, leaving out the inner parts of composite
// controls (a spin box's or combo box's editor, an item view's open editor).
bool TabStop(const QWidget* w) {
  if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) return false;
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
        qobject_cast<const QAbstractItemView*>(p))
      return false;
  return true;
}

// What a screen reader says for the control: its own name, its text, or its label's.
QString SpokenName(QWidget* w) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
  return accessible ? accessible->text(QAccessible::Name).trimmed() : QString();
}

}  // namespace

class KeyboardAccessTest : public QObject {
  Q_OBJECT
 private slots:
  void tabStepsThroughTheEditableCellsAndLeavesTheGrid() {
    Program p({"A", "B", "C"});
    p.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.main));
    p.grid().setFocus();
    p.grid().setCurrentCell(1, 2);
    p.tick();

    // Name, duration, then the next row's name.
    p.key(Qt::Key_Tab);
    QCOMPARE(p.grid().col(), 2);
    QCOMPARE(p.grid().row(), 2);
    p.key(Qt::Key_Tab);
    QCOMPARE(p.grid().col(), 1);
    QCOMPARE(p.grid().row(), 3);
    p.key(Qt::Key_Tab);
    QCOMPARE(p.grid().col(), 2);
    QVERIFY(FocusIn(&p.grid()));
    // Past the last editable cell the focus goes on to the next control of the window.
    p.key(Qt::Key_Tab);
    QVERIFY(!FocusIn(&p.grid()));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->window(), &p.main);
    QCOMPARE(p.grid().row(), 3);
    // Shift+Tab comes back into the grid, at the cell it left.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(FocusIn(&p.grid()));
    QCOMPARE(p.grid().row(), 3);

    // Shift+Tab on the first editable cell leaves the grid backwards.
    p.grid().setCurrentCell(2, 1);
    p.tick();
    p.key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(p.grid().col(), 1);
    QVERIFY(FocusIn(&p.grid()));
    p.key(Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(!FocusIn(&p.grid()));
    QCOMPARE(p.plan.taskCount, 3);
  }

  void everyShortcutTriggersItsAction() {
    Program p(Program::Letters(4));
    p.link(2, 1);
    p.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.main));
    p.tick(3);
    const auto& a = p.main.actions();
    const std::pair<QKeySequence, QAction*> cases[] = {
        {QKeySequence::New, a.newPlan},
        {QKeySequence::Open, a.open},
        {QKeySequence::Save, a.save},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), a.saveAs},
        {QKeySequence::Print, a.previewReport},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), a.exit},
        {QKeySequence(Qt::CTRL | Qt::Key_1), a.calendar},
        {QKeySequence(Qt::CTRL | Qt::Key_2), a.gantt},
        {QKeySequence(Qt::CTRL | Qt::Key_3), a.pert},
        {QKeySequence(Qt::CTRL | Qt::Key_4), a.resources},
        {QKeySequence(Qt::CTRL | Qt::Key_5), a.completion},
        {QKeySequence(Qt::CTRL | Qt::Key_6), a.admin},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), a.exportPlan},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), a.pasteTasks},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D), a.projectDetails},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), a.changeColours},
        {QKeySequence(Qt::Key_F9), a.recalc},
    };
    for (const auto& [sequence, action] : cases) {
      // Only whether the key reaches the action is asked here, not what the action does.
      QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    }
    p.main.actions().autoRecalc->setChecked(false);
    p.tick();
    for (const auto& [sequence, action] : cases) {
      QVERIFY2(action->isEnabled(), qPrintable(action->text()));
      QSignalSpy triggered(action, &QAction::triggered);
      // Typed where the user types most: the task grid's open editor.
      p.grid().setCurrentCell(1, 2);
      QVERIFY(p.editor());
      QTest::keySequence(p.editor(), sequence);
      QVERIFY2(triggered.count() == 1, qPrintable(action->text() + " " + sequence.toString()));
    }
  }

  void theWindowKeysOpenTheirPanels() {
    Program p(Program::Letters(4));
    p.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.main));
    p.tick(3);
    const std::pair<int, QWidget*> cases[] = {
        {Qt::Key_4, &p.main.resourcesPanel()},
        {Qt::Key_5, &p.main.percentPanel()},
        {Qt::Key_6, &p.main.adminPanel()},
        {Qt::Key_7, p.main.schedulePanels().why},
        {Qt::Key_8, p.main.schedulePanels().healthCheck},
    };
    for (const auto& [key, panel] : cases) {
      QVERIFY(!panel->isVisible());
      QTest::keyClick(p.editor(), Qt::Key(key), Qt::ControlModifier);
      p.tick();
      QVERIFY2(panel->isVisible(), qPrintable(panel->objectName()));
      // Opened by the user, the panel has the keyboard.
      QVERIFY2(FocusIn(panel), qPrintable(panel->objectName()));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
      p.tick();
      QVERIFY2(!panel->isVisible(), qPrintable(panel->objectName()));
      p.grid().setFocus();
      p.tick();
    }
  }

  void everyMenuAndItemHasAMnemonic() {
    Program p;
    for (QAction* menu : p.main.menuBar()->actions()) {
      QVERIFY2(menu->text().contains('&'), qPrintable(menu->text()));
      QStringList letters;
      for (QAction* item : menu->menu()->actions()) {
        if (item->isSeparator() || !item->isVisible()) continue;
        const QString text = item->text();
        const int at = text.indexOf('&');
        QVERIFY2(at >= 0 && at + 1 < text.size(), qPrintable(text));
        const QString letter = text.mid(at + 1, 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(menu->text() + ": " + text));
        letters << letter;
      }
    }
  }

  void returnOnTheLastRowAddsARow() {
    Program p({"A", "B"});
    p.grid().setCurrentCell(1, 2);
    p.tick();
    const int asked = p.prompter.asked.size();
    QTest::keyClicks(p.editor(), "Pour");
    p.key(Qt::Key_Return);
    p.tick();
    QCOMPARE(p.plan.taskCount, 3);
    QCOMPARE(p.main.currentRow(), 3);
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[2]), QString("Pour"));
    QCOMPARE(p.prompter.asked.size(), asked);
    // On another row Return adds nothing.
    p.grid().setCurrentCell(1, 1);
    p.tick();
    p.key(Qt::Key_Return);
    p.tick();
    QCOMPARE(p.plan.taskCount, 3);

    // While the assistance is on, the new row comes with its panel.
    p.main.actions().assistance->trigger();
    p.tick();
    p.grid().setCurrentCell(2, 3);
    p.tick();
    p.key(Qt::Key_Return);
    p.tick();
    QVERIFY(p.main.insertPanel().isVisible());
    QCOMPARE(p.plan.taskCount, 4);
    QCOMPARE(p.prompter.asked.size(), asked);
  }

  // Under a dark desktop theme the views that draw dark text keep light cells.
  void aDarkPaletteLeavesTheDrawnViewsReadable() {
    const QPalette before = QApplication::palette();
    QPalette dark;
    for (const auto& [role, colour] : {std::pair{QPalette::Window, QColor(0x30, 0x30, 0x30)},
                                       {QPalette::Base, QColor(0x20, 0x20, 0x20)},
                                       {QPalette::Button, QColor(0x35, 0x35, 0x35)},
                                       {QPalette::Text, QColor(0xE0, 0xE0, 0xE0)},
                                       {QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0)},
                                       {QPalette::ButtonText, QColor(0xE0, 0xE0, 0xE0)}})
      dark.setColor(role, colour);
    QApplication::setPalette(dark);
    {
      Program p({"WWWWWWWW", "MMMMMMMM"});
      p.grid().setCurrentCell(1, 1);
      p.tick();
      app::ui::CalendarPageWidget* calendar = nullptr;
      for (auto* page : p.main.findChildren<app::ui::CalendarPageWidget*>())
        if (page->isVisible() && !calendar) calendar = page;
      QVERIFY(calendar);
      // The name cell of the row that is not being edited, and the calendar's day names.
      const QRect name = p.grid().cellRect(1, 2).adjusted(1, 1, -2, -2);
      QWidget* cells = calendar->grid();
      const std::tuple<const char*, QImage, QRect> views[] = {
          {"task name", p.grid().viewport()->grab().toImage(), QRect(name.topLeft(), QSize(60, name.height()))},
          {"day names", cells->grab().toImage(), QRect(0, 0, cells->width(), cells->height() / 7 - 1)},
      };
      for (const auto& [what, image, rect] : views) {
        // The commonest shade is the background; the text is the one farthest from it.
        QMap<int, int> shades;
        for (int x = rect.left(); x <= rect.right(); ++x)
          for (int y = rect.top(); y <= rect.bottom(); ++y) ++shades[qGray(image.pixel(x, y))];
        int background = shades.firstKey();
        for (auto i = shades.begin(); i != shades.end(); ++i)
          if (i.value() > shades[background]) background = i.key();
        const int text = std::max(background - shades.firstKey(), shades.lastKey() - background);
        QVERIFY2(background > 200, what);
        QVERIFY2(text > 150, what);
      }
    }
    QApplication::setPalette(before);
  }

  void everyControlHasAName() {
    Program p(Program::Letters(3));
    p.link(2, 1);
    p.tick(3);
    QList<QWidget*> roots = {&p.main, p.main.ganttWindow(), p.main.pertWindow()};
    QStringList unnamed;
    for (QWidget* root : roots) {
      QList<QWidget*> widgets = root->findChildren<QWidget*>();
      widgets.prepend(root);
      for (QWidget* w : widgets)
        if (TabStop(w) && SpokenName(w).isEmpty())
          unnamed << QString("%1 %2 in %3")
                         .arg(w->metaObject()->className(), w->objectName(),
                              w->parentWidget() ? w->parentWidget()->objectName() : QString());
    }
    for (const QString& control : unnamed) qWarning("no name: %s", qPrintable(control));
    QVERIFY(unnamed.isEmpty());
  }
};

QTEST_MAIN(KeyboardAccessTest)
#include "keyboard_access_test.moc"
