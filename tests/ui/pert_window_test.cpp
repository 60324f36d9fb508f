// The PERT window in the running program: shown by its button, every task given a box,
// laid out again by "Auto Align Pert Nodes", scaled and scrolled by its controls, and a
// click on a box selects its task.
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "pert/box_positions.h"
#include "pert/chart_cells.h"
#include "pert/ui/pert_window.h"
#include "support/program_fixture.h"

namespace {

// Twelve tasks: 1 -> 2 -> ... -> 8 in a chain, and 9..12 each after task 1.
struct Networked : Program {
  Networked() : Program(Program::Letters(12)) {
    for (int r = 2; r <= 8; ++r) link(r, r - 1);
    for (int r = 9; r <= 12; ++r) link(r, 1);
    main.session().recalculate();
    tick();
    pert = static_cast<PertWindow*>(main.pertWindow());
    main.action("PertButton")->trigger();
    pert->resize(700, 400);
    tick();
  }
  PertWindow* pert = nullptr;
  pert::GridCell cellOf(int task) const { return pert::CellOfPosition(plan.tasks.pertPosition[task]); }
  // The middle of a task's box in the chart as scrolled now.
  QPoint boxCentre(int task) const {
    const pert::NetworkView view = pert->view();
    const pert::GridCell cell = cellOf(task);
    const int s = view.unit;
    const int col = cell.column - view.columnOffset;
    const int row = cell.row - view.rowOffset;
    return {15 * s * col - 6 * s, 6 * s * row - 2 * s};
  }
};

// The pages of a PDF as pdfinfo counts them, or -1.
int PdfPages(const QString& path) {
  QProcess tool;
  tool.start("pdfinfo", {path});
  if (!tool.waitForFinished(30000) || tool.exitCode() != 0) return -1;
  for (const QString& line : QString::fromUtf8(tool.readAllStandardOutput()).split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return -1;
}

// quorvel-cli's PDF of a plan at a scale: its own count and the pages pdfinfo finds.
std::pair<int, int> CommandLinePdf(const QString& plan, int scale, const QString& pdf) {
  QProcess tool;
  tool.start(QUORVEL_CLI_PATH, {"pert", plan, "-o", pdf, "--scale", QString::number(scale)});
  if (!tool.waitForFinished(60000) || tool.exitCode() != 0) return {-1, -1};
  const QString out = QString::fromUtf8(tool.readAllStandardOutput());
  return {out.section(' ', 0, 0).toInt(), PdfPages(pdf)};
}

}  // namespace

class PertWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void theButtonShowsTheNetworkAndClosingReleasesIt() {
    Networked p;
    QAction* button = p.main.action("PertButton");
    QVERIFY(button->isEnabled());
    QVERIFY(p.pert->isVisible());
    const QImage image = p.pert->chart()->grab().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); y += 2)
      for (int x = 0; x < image.width(); x += 2) dark += image.pixelColor(x, y).lightness() < 100;
    QVERIFY2(dark > 100, qPrintable(QString::number(dark)));

    p.pert->close();
    QVERIFY(!button->isChecked());
    button->trigger();
    QVERIFY(p.pert->isVisible());
    button->trigger();
    QVERIFY(!p.pert->isVisible());
  }

  void everyTaskGetsABoxByLevelFromRowAndColumnTwo() {
    Networked p;
    for (int r = 1; r <= 8; ++r) QCOMPARE(p.cellOf(r), (pert::GridCell{2, r + 1}));
    // Tasks 9..12 share level 2 with task 2, below it in row order.
    for (int r = 9; r <= 12; ++r) QCOMPARE(p.cellOf(r), (pert::GridCell{r - 6, 3}));
  }

  void aNewTaskIsPlacedWhenThePlanChanges() {
    Networked p;
    p.main.session().edit("Add", [](model::ProjectData& plan) {
      const int t = ++plan.taskCount;
      plan.tasks.name[t] = "New";
      plan.tasks.duration[t] = 2;
      return true;
    });
    p.tick();
    QVERIFY(p.plan.tasks.pertPosition[13] != 0);
    // Undo takes the task and its placement back together.
    p.main.session().undo();
    p.tick();
    QCOMPARE(p.plan.taskCount, 12);
    QCOMPARE(p.cellOf(1), (pert::GridCell{2, 2}));
  }

  void autoAlignAsksThenPlacesEveryBoxByLevel() {
    Networked p;
    p.plan.tasks.pertPosition[3] = pert::PositionWord({9, 9});
    p.plan.tasks.pertPosition[10] = pert::PositionWord({2, 7});
    auto* autoPert = p.pert->findChild<QPushButton*>("AutoPert");

    p.prompter.queue(app::ui::Prompter::Cancel);
    QTest::mouseClick(autoPert, Qt::LeftButton);
    p.tick();
    QCOMPARE(p.prompter.asked.last().text, QString("You are about to move the positions of the boxes."));
    QCOMPARE(p.prompter.asked.last().caption, QString("Please Confirm"));
    QCOMPARE(p.cellOf(3), (pert::GridCell{9, 9}));

    p.prompter.queue(app::ui::Prompter::Ok);
    QTest::mouseClick(autoPert, Qt::LeftButton);
    p.tick();
    QCOMPARE(p.cellOf(3), (pert::GridCell{2, 4}));
    QCOMPARE(p.cellOf(10), (pert::GridCell{4, 3}));
    QCOMPARE(p.pert->verticalBar()->maximum(), 6);
    QCOMPARE(p.pert->horizontalBar()->maximum(), 9);
  }

  void aClickOnABoxSelectsItsTask() {
    Networked p;
    QCOMPARE(p.main.session().currentTask(), 1);
    QTest::mouseClick(p.pert->chart(), Qt::LeftButton, {}, p.boxCentre(10));
    p.tick();
    QCOMPARE(p.main.session().currentTask(), 10);
    // An empty cell selects nothing.
    QTest::mouseClick(p.pert->chart(), Qt::LeftButton, {}, QPoint(10, 10));
    p.tick();
    QCOMPARE(p.main.session().currentTask(), 10);
  }

  void scaleButtonsChangeThePlansScaleAndStopAtTwo() {
    Networked p;
    const int scale = p.plan.pertScale;
    QTest::mouseClick(p.pert->findChild<QPushButton*>("ScaleUp"), Qt::LeftButton);
    QCOMPARE(p.plan.pertScale, scale + 1);
    QCOMPARE(p.pert->view().unit, scale + 1);
    p.plan.pertScale = 3;
    auto* down = p.pert->findChild<QPushButton*>("ScaleDown");
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(p.plan.pertScale, 2);
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(p.plan.pertScale, 2);
  }

  void allDependenciesAndTheNarrowerKindsExcludeOneAnother() {
    Networked p;
    QCheckBox* all = p.pert->box("Showdeps");
    QCheckBox* critical = p.pert->box("CritDepOnly");
    QCheckBox* selected = p.pert->box("SelTaskDeps");
    QVERIFY(all->isChecked());
    QTest::mouseClick(critical, Qt::LeftButton, {}, QPoint(6, critical->height() / 2));
    QVERIFY(critical->isChecked());
    QVERIFY(!all->isChecked());
    QVERIFY(p.pert->options().criticalLinksOnly && !p.pert->options().allLinks);
    QTest::mouseClick(selected, Qt::LeftButton, {}, QPoint(6, selected->height() / 2));
    QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(6, all->height() / 2));
    QVERIFY(all->isChecked());
    QVERIFY(!critical->isChecked());
    QVERIFY(!selected->isChecked());
  }

  void pageCountMatchesTheCommandLinePdfAndThePrintout() {
    QTemporaryDir dir;
    const QString plan = dir.filePath("house.QVL");
    QVERIFY(QFile::copy(QUORVEL_SAMPLE_PLAN, plan));
    Program p;
    QVERIFY(p.main.session().openPlan(plan));
    p.tick();
    auto* window = static_cast<PertWindow*>(p.main.pertWindow());
    p.main.action("PertButton")->trigger();
    p.tick();
    auto* label = window->findChild<QLabel*>("PageLab");
    for (int larger = 0; larger < 3; ++larger) {
      const int scale = p.plan.pertScale;
      QCOMPARE(label->text(), QString::number(window->pageCount()));
      const auto [counted, pages] = CommandLinePdf(plan, scale, dir.filePath("cli.pdf"));
      QCOMPARE(counted, window->pageCount());
      QCOMPARE(pages, window->pageCount());
      for (int k = 0; k < 8; ++k) QTest::mouseClick(window->findChild<QPushButton*>("ScaleUp"), Qt::LeftButton);
    }
    QVERIFY(window->pageCount() > 1);

    // With no printer the printout goes to a PDF file of as many pages.
    const QString printed = dir.filePath("printed.pdf");
    p.chooser.queue(printed);
    window->findChild<QAction*>("PrintPertChart1")->trigger();
    p.tick();
    QCOMPARE(PdfPages(printed), window->pageCount());
  }

  void copiesTheWholeDiagramAndTheShownPartWithoutGridOrSelection() {
    Networked p;
    p.main.session().goToTask(2);
    p.tick();
    p.pert->findChild<QAction*>("CopyPertDiagramtoClipboardasVectorGraphic1")->trigger();
    p.tick();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasFormat("image/svg+xml"));
    const QByteArray svg = data->data("image/svg+xml");
    QVERIFY(svg.contains("Task Name or Description"));
    QVERIFY(svg.contains(">L<") || svg.contains("L "));

    auto cyanAndSilver = [](const QImage& image) {
      int cyan = 0, silver = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const QColor c = image.pixelColor(x, y);
          cyan += c == QColor(0, 255, 255);
          silver += c == QColor(192, 192, 192);
        }
      return std::pair{cyan, silver};
    };
    const auto [screenCyan, screenSilver] = cyanAndSilver(p.pert->chart()->grab().toImage());
    QVERIFY(screenCyan > 50 && screenSilver > 50);
    p.pert->findChild<QAction*>("CopyPertDiagramtoClipboardasBitmapGraphic1")->trigger();
    p.tick();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), p.pert->chart()->size());
    const auto [copiedCyan, copiedSilver] = cyanAndSilver(copied);
    QCOMPARE(copiedCyan, 0);
    // A stray pixel of smoothed text may come out silver; the slots' outlines would be hundreds.
    QVERIFY2(copiedSilver * 20 < screenSilver, qPrintable(QString::number(copiedSilver)));
  }

  void selectingATaskOutOfViewScrollsTheChartToIt() {
    Networked p;
    p.pert->resize(420, 300);
    p.tick();
    QCOMPARE(p.pert->horizontalBar()->value(), 0);
    p.main.session().goToTask(8);
    p.tick();
    const pert::NetworkView view = p.pert->view();
    const int column = p.cellOf(8).column - view.columnOffset;
    QVERIFY2(column >= 1 && column <= pert::VisibleColumns(view.width, view.unit),
             qPrintable(QString::number(view.columnOffset)));
    // Scrolling moves the boxes, not the tasks' cells.
    QCOMPARE(p.cellOf(8), (pert::GridCell{2, 9}));
  }
};

QTEST_MAIN(PertWindowTest)
#include "pert_window_test.moc"
