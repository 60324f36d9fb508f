// The Gantt window in the running program: shown by its button, drawn from the
// plan, scaled and scrolled by its controls, and a click selects a task.
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QToolButton>
#include <QtTest>

#include "gantt/chart_window.h"
#include "app/ui/string_grid.h"
#include "editing/ui/task_grid_panel.h"
#include "gantt/ui/gantt_window.h"
#include "support/program_fixture.h"

namespace {

// A program whose thirty tasks form one chain: link(2, 1) makes row 2 depend on row 1, and so on
// to link(30, 29). The recalculation has to come after the links, so that the early starts run on
// from one another and the bars spread across the days instead of all standing at the project
// start.
struct Charted : Program {
  Charted() : Program(Program::Letters(30)) {
    for (int r = 2; r <= plan.taskCount; ++r) link(r, r - 1);
    main.session().recalculate();
    tick();
    gantt = static_cast<GanttWindow*>(main.ganttWindow());
  }
  GanttWindow* gantt = nullptr;
  // Renders the chart widget alone into an image, so another window lying over it does not matter.
  QImage chartImage() { return gantt->chart()->grab().toImage(); }
  // findChild matches type and object name together, so this reaches tool buttons only. The scale
  // buttons are QPushButtons and are looked up separately; asked for here, they would come back as
  // null.
  void press(const char* button) {
    QTest::mouseClick(gantt->findChild<QToolButton*>(button), Qt::LeftButton);
    tick();
  }
};

// A turn of the mouse wheel over `widget`, `clicks` notches away from the user when positive.
void Wheel(QWidget* widget, int clicks, Qt::KeyboardModifiers modifiers = {}) {
  const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * clicks), Qt::NoButton, modifiers,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &event);
}

// Counts page objects by searching the raw bytes of the file, which works while their dictionaries
// stand there as plain text. The character after "Page" is part of each pattern because the page
// tree node is written "/Type /Pages" and would otherwise be counted too. A file that cannot be
// opened gives -1, which no page count can equal.
int PdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray pdf = file.readAll();
  return pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page ");
}

}  // namespace

class GanttWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void theButtonShowsAndHidesTheChartAndClosingReleasesIt() {
    Charted p;
    QAction* button = p.main.actions().gantt;
    QVERIFY(button->isEnabled());
    button->trigger();
    QVERIFY(p.gantt->isVisible());
    QVERIFY(p.gantt->screen()->availableGeometry().intersects(p.gantt->frameGeometry()));
    // Something other than white was drawn: bars, axis and strip.
    const QImage image = p.chartImage();
    int coloured = 0;
    for (int y = 0; y < image.height(); y += 3)
      for (int x = 0; x < image.width(); x += 3) coloured += image.pixelColor(x, y) != Qt::white;
    QVERIFY(coloured > 100);

    p.gantt->close();
    QVERIFY(!button->isChecked());
    button->trigger();
    QVERIFY(p.gantt->isVisible());
    button->trigger();
    QVERIFY(!p.gantt->isVisible());
  }

  void aClickOnARowSelectsThatTask() {
    Charted p;
    p.main.actions().gantt->trigger();
    p.gantt->resize(700, 400);
    p.tick();
    const int y = gantt::HeaderHeight + 3 * gantt::RowHeight + gantt::RowHeight / 2;
    const int row = p.gantt->rowAt(QPoint(40, y));
    QVERIFY(row > 1);
    QTest::mouseClick(p.gantt->chart(), Qt::LeftButton, {}, QPoint(40, y));
    p.tick();
    QCOMPARE(p.main.session().currentTask(), row);
    // Above the rows, on the axis, nothing is selected.
    const int before = p.main.session().currentTask();
    QTest::mouseClick(p.gantt->chart(), Qt::LeftButton, {}, QPoint(40, 5));
    p.tick();
    QCOMPARE(p.main.session().currentTask(), before);
  }

  void scaleButtonsChangeThePlansScaleAndStopAtOne() {
    Charted p;
    p.main.actions().gantt->trigger();
    const int scale = p.plan.ganttScale;
    QTest::mouseClick(p.gantt->scaleUpButton(), Qt::LeftButton);
    QCOMPARE(p.plan.ganttScale, scale + 1);
    p.plan.ganttScale = 1;
    QTest::mouseClick(p.gantt->scaleDownButton(), Qt::LeftButton);
    QCOMPARE(p.plan.ganttScale, 1);
  }

  void hideAllLinksAndTheShownKindsExcludeOneAnother() {
    Charted p;
    p.main.actions().gantt->trigger();
    QCheckBox* hide = p.gantt->boxes().allLinks;
    QCheckBox* critical = p.gantt->boxes().criticalLinks;
    QCheckBox* selected = p.gantt->boxes().selectedTaskLinks;
    QVERIFY(hide->isChecked());
    QTest::mouseClick(critical, Qt::LeftButton, {}, QPoint(6, critical->height() / 2));
    QVERIFY(critical->isChecked());
    QVERIFY(!hide->isChecked());
    QVERIFY(p.gantt->options().criticalLinksOnly && !p.gantt->options().hideLinks);
    QTest::mouseClick(selected, Qt::LeftButton, {}, QPoint(6, selected->height() / 2));
    QTest::mouseClick(hide, Qt::LeftButton, {}, QPoint(6, hide->height() / 2));
    QVERIFY(hide->isChecked());
    QVERIFY(!critical->isChecked());
    QVERIFY(!selected->isChecked());
  }

  void selectingATaskOutOfViewScrollsTheChartToIt() {
    Charted p;
    p.plan.ganttScale = 40;  // about fifteen of the thirty days in view
    p.main.actions().gantt->trigger();
    p.gantt->resize(600, 200);
    p.tick();
    QCOMPARE(p.gantt->view().firstRow, 0);
    QCOMPARE(p.gantt->view().scrollDays, 0);
    p.main.session().goToTask(25);
    p.tick();
    const gantt::ChartView view = p.gantt->view();
    const int rows = gantt::VisibleRowCount(view.height, p.plan.taskCount - view.firstRow, view.rowHeight, view.rowsTop);
    QVERIFY2(view.firstRow < 25 && 25 <= view.firstRow + rows, qPrintable(QString::number(view.firstRow)));
    const int start = p.plan.tasks.earlyStart[25] - p.plan.projectStart;
    QVERIFY2(view.scrollDays < start && start < view.scrollDays + view.width / p.plan.ganttScale,
             qPrintable(QString("%1 %2").arg(view.scrollDays).arg(start)));
  }

  // The chart beside the grid shows the grid's rows: the wheel over either scrolls both to
  // the same task at the top, at the grid's row height; with Ctrl it changes the time scale.
  void theChartScrollsWithTheGridAndCtrlWheelScales() {
    Program p(Program::Letters(200));
    p.main.session().recalculate();
    p.tick();
    auto* gantt = static_cast<GanttWindow*>(p.main.ganttWindow());
    p.main.actions().gantt->trigger();
    p.tick();
    QVERIFY(gantt->isVisible());
    app::ui::StringGrid* grid = p.main.taskGridPanel().grid();
    QCOMPARE(gantt->view().rowHeight, grid->defaultRowHeight());
    auto sameRows = [&] {
      QCOMPARE(gantt->view().firstRow, grid->topRow() - 1);
      // The first bar band of the chart is the grid's top task.
      QCOMPARE(gantt->rowAt(QPoint(40, gantt::HeaderHeight + 7)), grid->topRow());
    };
    QCOMPARE(grid->topRow(), 1);
    Wheel(grid->viewport(), -3);
    p.tick();
    QVERIFY(grid->topRow() > 1);
    sameRows();

    const int before = grid->topRow();
    Wheel(gantt->chart(), -2);
    p.tick();
    QVERIFY(grid->topRow() > before);
    sameRows();
    Wheel(gantt->chart(), 1);
    p.tick();
    QVERIFY(grid->topRow() < before + 6);
    sameRows();

    // The chart's own scroll bar moves the grid too.
    gantt->verticalBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    p.tick();
    sameRows();

    const int scale = p.plan.ganttScale;
    const int top = grid->topRow();
    Wheel(gantt->chart(), 1, Qt::ControlModifier);
    p.tick();
    QCOMPARE(p.plan.ganttScale, scale + 1);
    Wheel(gantt->chart(), -1, Qt::ControlModifier);
    Wheel(gantt->chart(), -1, Qt::ControlModifier);
    p.tick();
    QCOMPARE(p.plan.ganttScale, scale - 1);
    QCOMPARE(grid->topRow(), top);
    p.plan.ganttScale = 1;
    Wheel(gantt->chart(), -1, Qt::ControlModifier);
    QCOMPARE(p.plan.ganttScale, 1);
  }

  // A task picked while the chart was hidden is positioned once the chart has its width:
  // on a chart wide enough for the plan's start and the task, the start stays in view.
  void autoPositionKeepsThePlansStartWhenTheTaskFits() {
    Charted p;
    p.plan.ganttScale = 5;
    const int row = 20;
    p.main.session().goToTask(row);
    p.tick();
    p.main.showMaximized();
    p.main.actions().gantt->trigger();
    p.tick(2);
    const int days = p.gantt->chart()->width() / p.plan.ganttScale;
    QVERIFY2(p.plan.tasks.lateFinish[row] - p.plan.projectStart < days, qPrintable(QString::number(days)));
    QCOMPARE(p.gantt->view().scrollDays, 0);
    // A task out of reach from the start is still brought into view.
    p.plan.ganttScale = 60;
    p.main.session().notifyPlanChanged();
    p.main.session().goToTask(28);
    p.tick();
    const gantt::ChartView view = p.gantt->view();
    const int start = p.plan.tasks.earlyStart[28] - p.plan.projectStart;
    QVERIFY2(view.scrollDays <= start && start < view.scrollDays + view.width / 60,
             qPrintable(QString("%1 %2").arg(view.scrollDays).arg(start)));
  }

  // No printer here: Print offers a PDF file, which holds the pages the window counts.
  void printWithoutAPrinterWritesThePagesTheWindowCounts() {
    Charted p;
    p.plan.ganttScale = 200;  // wide enough for several pages across
    p.main.actions().gantt->trigger();
    p.tick();
    const QString label = p.gantt->pageLabel()->text();
    QVERIFY2(label.endsWith(" printed pages"), qPrintable(label));
    const int counted = label.section(' ', 0, 0).toInt();
    QVERIFY(counted > 1);

    QTemporaryDir dir;
    const QString pdf = dir.filePath("chart.pdf");
    p.chooser.queue(pdf);
    p.press("PrintGantt");
    QCOMPARE(p.chooser.shown.size(), 1);
    QVERIFY(p.chooser.shown[0].save);
    QCOMPARE(PdfPages(pdf), counted);

    // The menu item prints the same way; Cancel writes nothing.
    QFile::remove(pdf);
    p.main.actions().printGantt->trigger();
    p.tick();
    QCOMPARE(p.chooser.shown.size(), 2);
    QVERIFY(!QFile::exists(pdf));
  }

  void printingOverThePlanFileIsRefused() {
    Charted p;
    QTemporaryDir dir;
    const QString planPath = dir.filePath("plan.QVL");
    QFile plan(planPath);
    QVERIFY(plan.open(QIODevice::WriteOnly));
    plan.write("keep");
    plan.close();
    p.plan.projectFileName = planPath.toStdString();
    p.main.actions().gantt->trigger();
    p.chooser.queue(planPath);
    p.prompter.queue(app::ui::Prompter::Ok);
    p.press("PrintGantt");
    QVERIFY(!p.prompter.asked.isEmpty());
    QVERIFY(p.prompter.asked.last().text.contains("cannot be written over the plan"));
    QVERIFY(plan.open(QIODevice::ReadOnly));
    QCOMPARE(plan.readAll(), QByteArray("keep"));
  }

  void copyPutsTheVisibleChartOnTheClipboardAsBitmapAndSvg() {
    Charted p;
    p.main.actions().gantt->trigger();
    p.gantt->resize(600, 300);
    p.tick();
    QApplication::clipboard()->clear();
    p.press("GanttToClipboard");
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    QCOMPARE(image.width(), p.gantt->chart()->width());
    QCOMPARE(image.height(), p.gantt->chart()->height() - 2);
    const QByteArray svg = data->data("image/svg+xml");
    QVERIFY(svg.contains("<svg"));
    QVERIFY(svg.contains("Completion Bar") || svg.contains("Done"));
  }

  // The chart is a view beside the task grid; torn off it is a window of its own,
  // never kept above other programs, and "Default" puts it back.
  void theDefaultButtonPutsATornOffViewBack() {
    Charted p;
    p.main.actions().gantt->trigger();
    p.tick();
    QVERIFY(DockedBesideTheGrid(p.main, *p.gantt));
    auto* dock = qobject_cast<QDockWidget*>(p.gantt->parentWidget());
    dock->setFloating(true);
    QVERIFY(dock->isWindow());
    QVERIFY(!(dock->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(!(p.main.windowFlags() & Qt::WindowStaysOnTopHint));
    p.press("DefaultWindows");
    p.tick();
    QVERIFY(p.gantt->isVisible());
    QVERIFY(DockedBesideTheGrid(p.main, *p.gantt));
  }
};

QTEST_MAIN(GanttWindowTest)
#include "gantt_window_test.moc"
