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
#include <QToolButton>
#include <QtTest>

#include "gantt/chart_window.h"
#include "gantt/ui/gantt_window.h"
#include "support/program_fixture.h"

namespace {

struct Charted : Program {
  Charted() : Program(Program::Letters(30)) {
    for (int r = 2; r <= plan.taskCount; ++r) link(r, r - 1);
    main.session().recalculate();
    tick();
    gantt = static_cast<GanttWindow*>(main.ganttWindow());
  }
  GanttWindow* gantt = nullptr;
  QImage chartImage() { return gantt->chart()->grab().toImage(); }
  void press(const char* button) {
    QTest::mouseClick(gantt->findChild<QToolButton*>(button), Qt::LeftButton);
    tick();
  }
};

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
    const int rows = gantt::VisibleRowCount(view.height, p.plan.taskCount);
    QVERIFY2(view.firstRow < 25 && 25 <= view.firstRow + rows, qPrintable(QString::number(view.firstRow)));
    const int start = p.plan.tasks.earlyStart[25] - p.plan.projectStart;
    QVERIFY2(view.scrollDays < start && start < view.scrollDays + view.width / p.plan.ganttScale,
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
