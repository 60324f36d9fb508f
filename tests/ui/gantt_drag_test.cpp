// Editing on the Gantt chart with the mouse: a bar's end, a whole bar and a drag from one bar
// to another, each one undo step, the refusals answered through the prompter, and the
// chart's rows level with the grid's beside it.
#include <QCheckBox>
#include <QDockWidget>
#include <QScrollBar>
#include <QToolTip>
#include <QUndoStack>
#include <QtTest>

#include "app/ui/string_grid.h"
#include "editing/link_editing.h"
#include "editing/task_details.h"
#include "editing/ui/add_precedent_panel.h"
#include "gantt/chart_layout.h"
#include "gantt/ui/gantt_window.h"
#include "model/task_flags.h"
#include "support/plan_builder.h"
#include "support/program_fixture.h"

namespace {

using plans::Mon;

// Six tasks of three days from a Monday, 1 -> 2 -> 3 and 4, 5, 6 free; the chart beside the grid.
struct Dragged : Program {
  explicit Dragged(uint32_t flags = 0) : Program(Program::Letters(6)) {
    plan.projectStart = Mon;
    for (int r = 1; r <= plan.taskCount; ++r) {
      plan.tasks.duration[r] = 3;
      plan.tasks.flags[r] = flags;
    }
    link(2, 1);
    link(3, 2);
    main.resize(1280, 800);
    QTest::mouseClick(main.splash(), Qt::LeftButton);  // it would take the first Esc
    main.session().recalculate();
    main.actions().gantt->trigger();
    tick();
    gantt = static_cast<GanttWindow*>(main.ganttWindow());
    chart = gantt->chart();
  }
  int y(int row) const {
    const gantt::ChartView view = gantt->view();
    return gantt::BaseLine(row - view.firstRow, view.rowHeight, view.rowsTop) - 3;
  }
  int x(dates::DayNumber day) const { return gantt::ColumnOfDay(plan, gantt->view(), day); }
  QPoint end(int row) const { return {x(plan.tasks.earlyFinish[row]) + 2, y(row)}; }
  QPoint middle(int row) const {
    return {(x(plan.tasks.startFromFinish[row]) + x(plan.tasks.earlyFinish[row])) / 2, y(row)};
  }
  int days(int n) const { return n * plan.ganttScale; }
  // Press, move there in two steps, and let go.
  void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mousePress(chart, Qt::LeftButton, modifiers, from);
    QTest::mouseMove(chart, (from + to) / 2);
    QTest::mouseMove(chart, to);
    QTest::mouseRelease(chart, Qt::LeftButton, modifiers, to);
    tick();
  }
  void undo() {
    main.session().undo();
    tick();
  }
  GanttWindow* gantt = nullptr;
  QWidget* chart = nullptr;
};

}  // namespace

class GanttDragTest : public QObject {
  Q_OBJECT
 private slots:
  void draggingABarsEndSetsItsDurationInItsOwnDays_data() {
    QTest::addColumn<bool>("allDays");
    QTest::addColumn<int>("daysRight");
    QTest::addColumn<int>("duration");
    // Thursday's finish moved to Saturday or the next Monday takes in Thursday and Friday only.
    QTest::newRow("working days, two right") << false << 2 << 5;
    QTest::newRow("working days, four right") << false << 4 << 5;
    QTest::newRow("working days, one left") << false << -1 << 2;
    QTest::newRow("working days, past the start") << false << -6 << 0;
    QTest::newRow("calendar days, two right") << true << 2 << 5;
    QTest::newRow("calendar days, four right") << true << 4 << 7;
  }
  void draggingABarsEndSetsItsDurationInItsOwnDays() {
    QFETCH(bool, allDays);
    QFETCH(int, daysRight);
    QFETCH(int, duration);
    Dragged p(allDays ? model::FlagAllDays : 0);
    QCOMPARE(p.plan.tasks.startFromFinish[4], Mon);
    QCOMPARE(p.plan.tasks.earlyFinish[4], Mon + 3);
    const int steps = p.main.session().undoStack().count();
    const QPoint from = p.end(4);
    p.drag(from, from + QPoint(p.days(daysRight), 0));
    QCOMPARE(p.plan.tasks.duration[4], duration);
    QCOMPARE(p.plan.tasks.earlyFinish[4], p.plan.workingDays.AddWorkingDays(Mon, duration, allDays));
    QCOMPARE(p.main.session().undoStack().count(), steps + 1);
    p.undo();
    QCOMPARE(p.plan.tasks.duration[4], 3);
    QCOMPARE(p.plan.tasks.earlyFinish[4], Mon + 3);
  }

  void draggingABarPutsItsStartWhereItIsDropped() {
    Dragged p;
    p.drag(p.middle(4), p.middle(4) + QPoint(p.days(3), 0));
    QCOMPARE(p.plan.tasks.flags[4] & model::FlagConstraintMask, model::FlagStartNotBefore);
    QCOMPARE(p.plan.tasks.fixedDate[4], Mon + 3);
    QCOMPARE(p.plan.tasks.startFromFinish[4], Mon + 3);
    QVERIFY(p.prompter.asked.isEmpty());
    p.undo();
    QCOMPARE(p.plan.tasks.flags[4] & model::FlagConstraintMask, 0u);
    QCOMPARE(p.plan.tasks.startFromFinish[4], Mon);

    // Earlier than it starts, as on the date page, is refused; the plan stays as it was.
    p.drag(p.middle(2), p.middle(2) - QPoint(p.days(2), 0));
    QCOMPARE(p.prompter.asked.size(), 1);
    QCOMPARE(p.prompter.asked[0].text, QString(editing::LaterDateText));
    QCOMPARE(p.prompter.asked[0].caption, QString("Must use later date"));
    QCOMPARE(p.plan.tasks.flags[2] & model::FlagConstraintMask, 0u);
    QCOMPARE(p.plan.tasks.startFromFinish[2], Mon + 3);
  }

  void ctrlAndADragFromBarToBarLinksThemUnlessItClosesACircle() {
    Dragged p;
    const int links = p.plan.linkCount;
    p.drag(p.middle(4), p.middle(5), Qt::ControlModifier);
    QVERIFY(p.hasLink(5, 4));
    QCOMPARE(p.plan.linkCount, links + 1);
    QCOMPARE(p.plan.tasks.startFromFinish[5], Mon + 3);  // after 4's finish
    p.undo();
    QVERIFY(!p.hasLink(5, 4));
    QCOMPARE(p.plan.tasks.startFromFinish[5], Mon);

    struct Refused {
      int from, to;
      const char* text;
    };
    for (const Refused& r : {Refused{3, 1, editing::CircularLinkText}, Refused{1, 2, editing::AlreadyLinkedText}}) {
      p.prompter.asked.clear();
      p.drag(p.middle(r.from), p.middle(r.to), Qt::ControlModifier);
      QCOMPARE(p.prompter.asked.size(), 1);
      QCOMPARE(p.prompter.asked[0].text, QString(r.text));
      QCOMPARE(p.prompter.asked[0].caption, QString("Sorry"));
      QCOMPARE(p.plan.linkCount, links);
    }
    // Dropped on no task, or on itself, the drag adds nothing and asks nothing.
    p.prompter.asked.clear();
    p.drag(p.middle(4), p.middle(4) + QPoint(4, 0), Qt::ControlModifier);
    p.drag(p.middle(4), QPoint(p.middle(4).x(), 5), Qt::ControlModifier);
    QCOMPARE(p.plan.linkCount, links);
    QVERIFY(p.prompter.asked.isEmpty());
  }

  void whileDraggingTheBarShowsWhereItLandsAndEscDropsIt() {
    Dragged p;
    const QPoint from = p.end(4);
    const QPoint to = from + QPoint(p.days(4), 0);
    auto blueAt = [&](QPoint at) {
      const QImage image = p.chart->grab().toImage();
      for (int dy = -12; dy <= 6; ++dy)
        if (image.pixelColor(at.x(), at.y() + dy) == QColor(Qt::blue)) return true;
      return false;
    };
    QTest::mousePress(p.chart, Qt::LeftButton, {}, from);
    QTest::mouseMove(p.chart, to);
    // The landing bar's outline reaches the pointer's day, past the bar as it is.
    QVERIFY(blueAt({to.x() - 1, p.y(4)}));
    QVERIFY(QToolTip::text().contains("Duration 5 working days"));
    QTest::keyClick(p.chart, Qt::Key_Escape);
    QVERIFY(!blueAt({to.x() - 1, p.y(4)}));
    QTest::mouseRelease(p.chart, Qt::LeftButton, {}, to);
    p.tick();
    QCOMPARE(p.plan.tasks.duration[4], 3);
  }

  // Auto position scrolls to a task picked elsewhere, never to one pressed on the chart.
  void aPressedBarStaysUnderThePointer() {
    Dragged p;
    p.plan.tasks.duration[4] = 60;
    p.main.session().recalculate();
    p.gantt->horizontalBar()->setValue(p.gantt->horizontalBar()->maximum() / 3);
    p.tick();
    QVERIFY(p.gantt->boxes().autoPosition->isChecked());
    const int scrolled = p.gantt->view().scrollDays;
    QVERIFY(p.plan.tasks.startFromFinish[4] - p.plan.projectStart < scrolled);  // its start out of view
    const QPoint from(p.gantt->view().width / 2, p.y(4));
    p.drag(from, from + QPoint(p.days(2), 0));
    QCOMPARE(p.main.session().currentTask(), 4);
    QCOMPARE(p.gantt->view().scrollDays, scrolled);
    QCOMPARE(p.plan.tasks.fixedDate[4], Mon + 2);
  }

  void theCursorTellsWhatAPressWouldDo() {
    Dragged p;
    auto hover = [&](QPoint at, Qt::KeyboardModifiers modifiers = {}) {
      QMouseEvent event(QEvent::MouseMove, at, p.chart->mapToGlobal(at), Qt::NoButton, Qt::NoButton, modifiers);
      QApplication::sendEvent(p.chart, &event);
      return p.chart->cursor().shape();
    };
    QCOMPARE(hover(p.end(4)), Qt::SizeHorCursor);
    QCOMPARE(hover(p.middle(4)), Qt::OpenHandCursor);
    QCOMPARE(hover(p.middle(4), Qt::ControlModifier), Qt::CrossCursor);
    QCOMPARE(hover({p.middle(4).x(), 5}), Qt::ArrowCursor);
  }

  void groupRowsTakeNoDrag() {
    Dragged p;
    p.plan.tasks.flags[6] = model::FlagHeader1;
    p.main.session().recalculate();
    p.tick();
    const int steps = p.main.session().undoStack().count();
    p.drag(p.middle(6), p.middle(6) + QPoint(p.days(2), 0));
    p.drag(p.middle(4), p.middle(6), Qt::ControlModifier);
    QCOMPARE(p.main.session().undoStack().count(), steps);
    QVERIFY(p.prompter.asked.isEmpty());
  }

  void aDoubleClickOnABarOpensItsPrecedentPanel() {
    Dragged p;
    editing::ui::AddPrecedentPanel& panel = p.main.addPrecedentPanel();
    QTest::mouseDClick(p.chart, Qt::LeftButton, {}, p.middle(3));
    p.tick();
    QCOMPARE(p.main.session().currentTask(), 3);
    QVERIFY(panel.isOpen());
    QCOMPARE(panel.edited().dependent, 3);
    QCOMPARE(panel.edited().link, 2);  // its precedent 2
    panel.cancel();
    p.tick();
    // A task with no precedent: the panel opens on a new one.
    QTest::mouseDClick(p.chart, Qt::LeftButton, {}, p.middle(5));
    p.tick();
    QCOMPARE(p.main.session().currentTask(), 5);
    QVERIFY(panel.addingFor(5));
  }

  // Every row of the grid that the chart shows is the same task at the same height on
  // screen: a point on a row's top and bottom line of the grid is on that task's band.
  void theChartsRowsAreLevelWithTheGrids() {
    Program p(Program::Letters(120));
    p.main.resize(1280, 800);
    p.main.session().recalculate();
    p.main.actions().gantt->trigger();
    p.tick();
    auto* gantt = static_cast<GanttWindow*>(p.main.ganttWindow());
    app::ui::StringGrid& grid = p.grid();
    auto level = [&] {
      const gantt::ChartView view = gantt->view();
      QCOMPARE(view.rowHeight, grid.defaultRowHeight());
      int checked = 0;
      for (int r = grid.topRow(); r <= p.plan.taskCount; ++r) {
        const QRect cell = grid.cellRect(1, r);
        if (cell.bottom() >= grid.viewport()->height()) break;
        for (const int y : {cell.top(), cell.bottom()}) {
          const QPoint onChart = gantt->chart()->mapFromGlobal(grid.viewport()->mapToGlobal(QPoint(cell.left(), y)));
          if (onChart.y() < gantt::HeaderHeight + 4 || onChart.y() >= view.height - 18) continue;
          QCOMPARE(gantt->rowAt(QPoint(40, onChart.y())), r);
          ++checked;
        }
      }
      QVERIFY(checked >= 8);
    };
    level();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, p.cellCentre(1, 3));
    QWheelEvent turn(QPointF(40, 40), gantt->chart()->mapToGlobal(QPointF(40, 40)), QPoint(), QPoint(0, -360),
                     Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(gantt->chart(), &turn);
    p.tick();
    QVERIFY(grid.topRow() > 1);
    level();
    // Torn off, the chart is a window of its own and its rows start under its axis.
    auto* dock = qobject_cast<QDockWidget*>(gantt->parentWidget());
    QVERIFY(dock);
    dock->setFloating(true);
    p.tick();
    QCOMPARE(gantt->view().rowsTop, gantt::RowsTop);
    QCOMPARE(gantt->view().firstRow, grid.topRow() - 1);
  }
};

QTEST_MAIN(GanttDragTest)
#include "gantt_drag_test.moc"
