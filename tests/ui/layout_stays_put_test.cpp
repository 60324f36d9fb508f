// Nothing moves under the pointer: the window's layout follows its size and the
// user's arrangement, never the current row or a ticked box.
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>

#include "dates/day_number.h"
#include "editing/ui/add_precedent_panel.h"
#include "editing/ui/admin_panel.h"
#include "editing/ui/task_date_panel.h"
#include "editing/ui/task_options_panel.h"

#include "model/task_flags.h"
#include "support/program_fixture.h"

namespace {

// Sends a button press, a move on the spot (a hand is never quite still) and a
// release at `at` (window coordinates), each to the widget that is under the
// pointer at that moment, as the window system would. `holdMs` keeps the button
// down after the move, as a slow hand does.
void ClickAt(QWidget& window, QPoint at, int holdMs = 0) {
  const auto target = [&window, at](QPoint& local) {
    QWidget* under = window.childAt(at);
    if (!under) under = &window;
    local = under->mapFrom(&window, at);
    return under;
  };
  QPoint local;
  QWidget* under = target(local);
  QTest::mousePress(under, Qt::LeftButton, {}, local);
  QCoreApplication::processEvents();
  under = target(local);
  QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(under->mapToGlobal(local)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(under, &move);
  QCoreApplication::processEvents();
  if (holdMs > 0) QTest::qWait(holdMs);
  under = target(local);
  QTest::mouseRelease(under, Qt::LeftButton, {}, local);
  QCoreApplication::processEvents();
}

// Where each control under `root` shows, in `frame`'s coordinates. The editors
// inside the lists are left out: they follow the current cell.
using Places = QHash<QWidget*, QRect>;
Places PlacesOf(QWidget& root, QWidget& frame) {
  Places places;
  const auto views = root.findChildren<QAbstractItemView*>();
  for (QWidget* widget : root.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&frame)) continue;
    if (std::any_of(views.begin(), views.end(), [widget](auto* view) { return view->viewport()->isAncestorOf(widget); }))
      continue;
    places.insert(widget, QRect(widget->mapTo(&frame, QPoint(0, 0)), widget->size()));
  }
  return places;
}

// The controls shown both times that are not where they were.
QString Moved(const Places& before, const Places& after) {
  QStringList moved;
  for (auto it = before.begin(); it != before.end(); ++it) {
    const auto now = after.find(it.key());
    if (now == after.end() || now.value() == it.value()) continue;
    const QWidget* widget = it.key();
    const QString name = widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName();
    const auto text = [](QRect r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
    moved << QString("%1 (in %2): %3 -> %4")
                 .arg(name, widget->parentWidget()->objectName(), text(it.value()), text(now.value()));
  }
  return moved.join("\n");
}

}  // namespace

// What changes under the window's column in the cases below.
enum class Change { ConstrainedStart, FixedFinish, LaterMonth, Header, Emphasised, LongRowNumbers, LastRow };
Q_DECLARE_METATYPE(Change)


// Where the rows clicked lie in the task grid.
enum class GridPlace { Middle, ScrolledToEnd, ShownInPart };
Q_DECLARE_METATYPE(GridPlace)

class LayoutStaysPutTest : public QObject {
  Q_OBJECT
 private slots:
  // Every pixel row of a constrained task and of its neighbours selects the row
  // under the pointer, whichever kind of row was current before.
  void aClickSelectsTheRowUnderThePointer_data() {
    QTest::addColumn<uint32_t>("constraint");
    QTest::addColumn<GridPlace>("place");
    QTest::newRow("Can't start before, middle rows") << model::FlagStartNotBefore << GridPlace::Middle;
    QTest::newRow("Fixed Finish, middle rows") << model::FlagFixedFinish << GridPlace::Middle;
    QTest::newRow("Can't start before, grid scrolled to its end")
        << model::FlagStartNotBefore << GridPlace::ScrolledToEnd;
    QTest::newRow("Fixed Finish, grid scrolled to its end") << model::FlagFixedFinish << GridPlace::ScrolledToEnd;
    QTest::newRow("Can't start before, bottom row shown in part")
        << model::FlagStartNotBefore << GridPlace::ShownInPart;
  }
  void aClickSelectsTheRowUnderThePointer() {
    QFETCH(uint32_t, constraint);
    QFETCH(GridPlace, place);
    Program p(Program::Letters(30));
    // Odd rows carry the constraint, even rows do not.
    for (int r = 1; r <= p.plan.taskCount; r += 2) {
      p.plan.tasks.flags[r] |= constraint;
      p.plan.tasks.fixedDate[r] = p.plan.projectStart + 3;
    }
    p.main.resize(MainWindow::DefaultWidth, MainWindow::DefaultHeight);
    p.main.session().notifyPlanChanged();
    p.tick();
    app::ui::StringGrid& grid = p.grid();
    QWidget* viewport = grid.viewport();
    const int rowHeight = grid.defaultRowHeight();
    if (place == GridPlace::ShownInPart) {
      // Half of the last row shows.
      const int part = viewport->height() % rowHeight;
      p.main.resize(p.main.width(), p.main.height() + (rowHeight / 2 - part + rowHeight) % rowHeight);
      p.tick();
    }
    QScrollBar* scroll = grid.verticalScrollBar();
    const int scrolled = place == GridPlace::ScrolledToEnd ? scroll->maximum() : 0;
    scroll->setValue(scrolled);
    const int middle = grid.rowAt(viewport->height() / 2) | 1;
    const int bottom = grid.rowAt(viewport->height() - 1);
    const int centre = place == GridPlace::Middle ? middle : place == GridPlace::ShownInPart ? bottom : bottom - 1;
    for (int row = centre - 1; row <= centre + 1; ++row) {
      if (row < 1 || row > p.plan.taskCount) continue;
      for (int dy = 0; dy < rowHeight; ++dy) {
        // The neighbour of the other kind is current, so the click changes what the options show.
        p.main.session().goToTask(row < p.plan.taskCount ? row + 1 : row - 1, 1);
        p.tick();
        scroll->setValue(scrolled);
        p.tick();
        const QRect cell = grid.cellRect(1, row);
        const int y = cell.top() + dy;
        if (y < 0 || y >= viewport->height()) continue;
        const int expected = grid.rowAt(y);
        // Near the viewport's edge a held press must not scroll the rows under the pointer.
        const bool hold = place == GridPlace::ShownInPart && (dy == 0 || dy == rowHeight - 1);
        ClickAt(p.main, viewport->mapTo(&p.main, QPoint(cell.left() + 20, y)), hold ? 250 : 0);
        p.tick();
        QVERIFY2(p.main.currentRow() == expected, qPrintable(QString("pixel %1 of row %2 selected row %3")
                                                                  .arg(dy)
                                                                  .arg(expected)
                                                                  .arg(p.main.currentRow())));
      }
    }
  }
  // The current row, its constraint, its kind and its number change; the grid,
  // the precedence area and the row options stay where they are.
  void theWindowsColumnStaysPut_data() {
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("width");
    const int full = MainWindow::DefaultWidth;
    QTest::newRow("onto a Can't start before task") << Change::ConstrainedStart << full;
    // The narrowest window (0), narrower than the row options, which go on into a
    // second line rather than widen the window.
    QTest::newRow("onto a Can't start before task, narrow window") << Change::ConstrainedStart << 0;
    QTest::newRow("onto a Fixed Finish task") << Change::FixedFinish << full;
    QTest::newRow("date page of a later month") << Change::LaterMonth << full;
    QTest::newRow("onto a group/header row") << Change::Header << full;
    QTest::newRow("a task emphasised") << Change::Emphasised << full;
    QTest::newRow("rows 9, 10, 100, 999") << Change::LongRowNumbers << full;
    QTest::newRow("onto the last row") << Change::LastRow << full;
  }
  void theWindowsColumnStaysPut() {
    QFETCH(Change, change);
    QFETCH(int, width);
    Program p(Program::Letters(1000));
    auto& t = p.plan.tasks;
    t.flags[7] |= model::FlagStartNotBefore;
    t.fixedDate[7] = dates::DateToDayNumber(14, 5, 2005);
    t.flags[8] |= model::FlagFixedFinish;
    t.fixedDate[8] = dates::DateToDayNumber(14, 9, 2005);
    t.flags[11] |= model::FlagHeader1;
    p.main.session().notifyPlanChanged();
    if (width == 0) width = p.main.minimumSizeHint().width();
    p.main.resize(width, MainWindow::DefaultHeight);
    const auto go = [&p](int row) {
      p.main.taskGridPanel().makeCurrent(row, 1);
      p.tick();
    };
    go(change == Change::LaterMonth ? 7 : 5);
    QWidget& column = *p.main.centralWidget();
    const Places before = PlacesOf(column, p.main);
    switch (change) {
      case Change::ConstrainedStart:
        go(7);
        QVERIFY(p.main.taskOptions().datePanel()->isVisible());
        break;
      case Change::FixedFinish:
      case Change::LaterMonth:
        go(8);
        QVERIFY(p.main.taskOptions().datePanel()->isVisible());
        break;
      case Change::Header:
        go(11);
        break;
      case Change::Emphasised:
        t.flags[20] |= model::FlagEmphasized;
        p.main.session().notifyPlanChanged();
        p.tick();
        QVERIFY(p.main.taskOptions().nextEmphTask()->isVisible());
        break;
      case Change::LongRowNumbers:
        for (int row : {9, 10, 100, 999}) {
          go(row);
          QCOMPARE(p.main.findChild<QLabel*>("RowOptions")->text(), QString("Row %1 options").arg(row));
          const QString moved = Moved(before, PlacesOf(column, p.main));
          QVERIFY2(moved.isEmpty(), qPrintable(moved));
        }
        break;
      case Change::LastRow:
        go(1000);
        QVERIFY(p.main.taskGridPanel().lastRowLabel()->isVisible());
        break;
    }
    QCOMPARE(p.main.width(), width);
    // The date page, the last of the row options, shows whole in the column: the options
    // neither widen the window nor scroll.
    const QWidget* page = p.main.taskOptions().datePanel();
    QVERIFY(page->mapTo(&column, QPoint(page->width(), 0)).x() <= column.width());
    const QString moved = Moved(before, PlacesOf(column, p.main));
    QVERIFY2(moved.isEmpty(), qPrintable(moved));
  }

  // Ticking a constraint shows the date page in the place kept for it.
  void tickingAConstraintMovesNothing_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("Can't start before") << "ConstrainedStartCheckBox";
    QTest::newRow("Fixed Finish") << "FixedDate";
  }
  void tickingAConstraintMovesNothing() {
    QFETCH(QString, box);
    Program p(Program::Letters(30));
    p.main.taskGridPanel().makeCurrent(4, 1);
    p.tick();
    QWidget& column = *p.main.centralWidget();
    const Places before = PlacesOf(column, p.main);
    auto* tick = p.main.findChild<QCheckBox*>(box);
    QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(6, tick->height() / 2));
    p.tick();
    QVERIFY(p.plan.tasks.flags[4] & model::FlagConstraintMask);
    QVERIFY(p.main.taskOptions().datePanel()->isVisible());
    const QString moved = Moved(before, PlacesOf(column, p.main));
    QVERIFY2(moved.isEmpty(), qPrintable(moved));
  }

  // The overlap boxes show and hide the relations in their kept places: the panel
  // neither grows upwards nor moves a box.
  void thePrecedentPanelKeepsItsShape() {
    Program p(Program::Letters(5));
    p.main.taskGridPanel().makeCurrent(3, 1);
    p.tick();
    auto* add = p.main.findChild<QPushButton*>("AddPrecedent");
    QTest::mouseClick(add, Qt::LeftButton);
    p.tick();
    editing::ui::AddPrecedentPanel& panel = p.main.addPrecedentPanel();
    QVERIFY(panel.isOpen());
    const QRect frame = panel.geometry();
    const Places before = PlacesOf(panel, panel);
    for (const char* name : {"TaskOverlap", "FtoFbox", "TaskOverlap"}) {
      auto* box = panel.findChild<QCheckBox*>(name);
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
      p.tick();
      QCOMPARE(panel.geometry(), frame);
      const QString moved = Moved(before, PlacesOf(panel, panel));
      QVERIFY2(moved.isEmpty(), qPrintable(QString("after %1: %2").arg(name, moved)));
    }
  }

  // The event cost shows for tasks and its description for a cost, in kept places.
  void theAdminPanelKeepsItsShape() {
    Program p(Program::Letters(5));
    p.plan.tasks.flags[3] |= model::FlagHeader1;
    p.plan.tasks.eventCost[4] = 250;
    p.main.session().notifyPlanChanged();
    p.main.actions().admin->trigger();
    p.tick();
    QWidget& panel = p.main.adminPanel();
    QVERIFY(panel.isVisible());
    const QRect frame = panel.geometry();
    const Places before = PlacesOf(panel, panel);
    for (int row : {3, 4, 1}) {
      p.main.taskGridPanel().makeCurrent(row, 1);
      p.tick();
      QCOMPARE(panel.findChild<QLineEdit*>("EventDescIn")->isVisible(), row == 4);
      QCOMPARE(panel.geometry(), frame);
      const QString moved = Moved(before, PlacesOf(panel, panel));
      QVERIFY2(moved.isEmpty(), qPrintable(QString("row %1: %2").arg(row).arg(moved)));
    }
  }
};

QTEST_MAIN(LayoutStaysPutTest)
#include "layout_stays_put_test.moc"
