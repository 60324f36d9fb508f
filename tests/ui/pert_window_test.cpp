// The PERT window in the running program: shown by its button, every task given a box,
// laid out again by "Auto Align Pert Nodes", scaled and scrolled by its controls, and a
// click on a box selects its task.
#include <QCheckBox>
#include <QClipboard>
#include <QDockWidget>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "pert/box_positions.h"
#include "pert/chart_cells.h"
#include "pert/ui/pert_chart_editing.h"
#include "pert/ui/pert_window.h"
#include "support/program_fixture.h"

namespace {

using Menu = PertChartEditing::MenuActions;

// Twelve tasks: 1 -> 2 -> ... -> 8 in a chain, and 9..12 each after task 1.
struct Networked : Program {
  Networked() : Program(Program::Letters(12)) {
    for (int r = 2; r <= 8; ++r) link(r, r - 1);
    for (int r = 9; r <= 12; ++r) link(r, 1);
    main.session().recalculate();
    tick();
    pert = static_cast<PertWindow*>(main.pertWindow());
    main.actions().pert->trigger();
    // Torn off, in a window of its own large enough for every box.
    auto* dock = qobject_cast<QDockWidget*>(pert->parentWidget());
    dock->setFloating(true);
    // A window manager places and sizes a new window when it maps it; a size asked for
    // before then can be undone by the size the window was mapped with.
    if (!QTest::qWaitForWindowExposed(dock)) qFatal("the torn-off PERT window was never shown");
    dock->resize(2600, 1000);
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
  // The middle of a window cell, counted from 1 on screen.
  QPoint cellCentre(int row, int column) const {
    const int s = pert->view().unit;
    return {15 * s * column - 6 * s, 6 * s * row - 2 * s};
  }
  // A right click at `at`, then a click on the pop-up menu's item; false when the item is disabled.
  bool chooseFromMenu(QPoint at, QAction* Menu::*item) {
    QTest::mouseClick(pert->chart(), Qt::RightButton, {}, at);
    tick();
    QMenu* menu = pert->editing().menu();
    QAction* action = pert->editing().actions().*item;
    const bool enabled = action->isEnabled();
    if (menu->isVisible() && enabled) {
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    } else {
      menu->hide();
      if (enabled) action->trigger();
    }
    tick();
    return enabled;
  }
  void leftClick(QPoint at) {
    QTest::mouseClick(pert->chart(), Qt::LeftButton, {}, at);
    tick();
  }
};

// The pages of a PDF as pdfinfo counts them, or -1.
int PdfPages(const QString& path) {
  QProcess tool;
  tool.start("pdfinfo", {path});
  // A pdfinfo that is not installed, runs past thirty seconds or fails ends here as -1, which
  // cannot match a real page count.
  if (!tool.waitForFinished(30000) || tool.exitCode() != 0) return -1;
  for (const QString& line : QString::fromUtf8(tool.readAllStandardOutput()).split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return -1;
}

// quorvel-cli's PDF of a plan at a scale: its own count and the pages pdfinfo finds.
std::pair<int, int> CommandLinePdf(const QString& plan, int scale, const QString& pdf) {
  QProcess tool;
  tool.start(QUORVEL_CLI_PATH, {"pert", plan, "-o", pdf, "--scale", QString::number(scale)});
  // Failure gives -1 for both numbers, so a comparison with the window's count fails instead of
  // passing by chance.
  if (!tool.waitForFinished(60000) || tool.exitCode() != 0) return {-1, -1};
  const QString out = QString::fromUtf8(tool.readAllStandardOutput());
  // The tool's output begins with its page count, followed by a space. The second number is
  // counted from the PDF itself, independently of what the tool says.
  return {out.section(' ', 0, 0).toInt(), PdfPages(pdf)};
}

// The text of a PDF as pdftotext reads it.
QString PdfText(const QString& path) {
  QProcess tool;
  tool.start("pdftotext", {path, "-"});
  if (!tool.waitForFinished(30000) || tool.exitCode() != 0) return {};
  return QString::fromUtf8(tool.readAllStandardOutput());
}

}  // namespace

class PertWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void theButtonShowsTheNetworkAndClosingReleasesIt() {
    Networked p;
    QAction* button = p.main.actions().pert;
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
    // The chain puts task r on level r, and level 1 is column 2, so task 8 lands in {2, 9}. Of the
    // tasks sharing level 2, task 12 is lowest, in {6, 3}.
    for (int r = 1; r <= 8; ++r) QCOMPARE(p.cellOf(r), (pert::GridCell{2, r + 1}));
    // Tasks 9..12 share level 2 with task 2, below it in row order.
    for (int r = 9; r <= 12; ++r) QCOMPARE(p.cellOf(r), (pert::GridCell{r - 6, 3}));
  }

  void aNewTaskIsPlacedWhenThePlanChanges() {
    Networked p;
    p.main.session().edit("Add", [](model::ProjectData& plan) {
      // The count is raised first, so t is the new last row, 13.
      const int t = ++plan.taskCount;
      plan.tasks.name[t] = "New";
      plan.tasks.duration[t] = 2;
      return true;
    });
    p.tick();
    // The edit above sets no position, so a non-zero word shows that the placement came from the
    // plan change.
    QVERIFY(p.plan.tasks.pertPosition[13] != 0);
    // Undo takes the task and its placement back together.
    p.main.session().undo();
    p.tick();
    QCOMPARE(p.plan.taskCount, 12);
    QCOMPARE(p.cellOf(1), (pert::GridCell{2, 2}));
  }

  void autoAlignAsksThenPlacesEveryBoxByLevel() {
    Networked p;
    // Puts two boxes off their levels. {2, 7} is already the cell of task 6, so the layout also
    // has an overlap to undo.
    p.plan.tasks.pertPosition[3] = pert::PositionWord({9, 9});
    p.plan.tasks.pertPosition[10] = pert::PositionWord({2, 7});
    auto* autoPert = p.pert->findChild<QPushButton*>("AutoPert");

    // The answer is queued before the click because the question is asked while the click is being
    // handled.
    p.prompter.queue(app::ui::Prompter::Cancel);
    QTest::mouseClick(autoPert, Qt::LeftButton);
    p.tick();
    QCOMPARE(p.prompter.asked.last().text, QString("You are about to move the positions of the boxes."));
    QCOMPARE(p.prompter.asked.last().caption, QString("Please Confirm"));
    // Cancel leaves the moved box where it was.
    QCOMPARE(p.cellOf(3), (pert::GridCell{9, 9}));

    p.prompter.queue(app::ui::Prompter::Ok);
    QTest::mouseClick(autoPert, Qt::LeftButton);
    p.tick();
    // Task 3 is on level 3, so it returns to column 4, and task 10 goes back to its place below
    // task 2.
    QCOMPARE(p.cellOf(3), (pert::GridCell{2, 4}));
    QCOMPARE(p.cellOf(10), (pert::GridCell{4, 3}));
    // The scroll ranges end at the last used row and column: row 6 holds task 12 and column 9
    // holds task 8.
    QCOMPARE(p.pert->verticalBar()->maximum(), 6);
    QCOMPARE(p.pert->horizontalBar()->maximum(), 9);
  }

  void aClickOnABoxSelectsItsTask() {
    Networked p;
    // The test starts on task 1, so reaching 10 is a real change. The second click, at (10, 10),
    // falls in cell {1, 1}, which is empty because the layout starts at row and column two.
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
    QTest::mouseClick(p.pert->scaleUpButton(), Qt::LeftButton);
    QCOMPARE(p.plan.pertScale, scale + 1);
    // Boxes never shrink below what their text needs; above that they follow the scale.
    QVERIFY(p.pert->view().unit >= scale + 1);
    p.plan.pertScale = 30;
    const int unit30 = p.pert->view().unit;
    QTest::mouseClick(p.pert->scaleUpButton(), Qt::LeftButton);
    QCOMPARE(p.plan.pertScale, 31);
    QVERIFY(p.pert->view().unit > unit30);
    p.plan.pertScale = 3;
    auto* down = p.pert->scaleDownButton();
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(p.plan.pertScale, 2);
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(p.plan.pertScale, 2);
  }

  void allDependenciesAndTheNarrowerKindsExcludeOneAnother() {
    Networked p;
    QCheckBox* all = p.pert->boxes().allLinks;
    QCheckBox* critical = p.pert->boxes().criticalLinks;
    QCheckBox* selected = p.pert->boxes().selectedTaskLinks;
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
    p.main.actions().pert->trigger();
    p.tick();
    auto* label = window->pageLabel();
    for (int larger = 0; larger < 3; ++larger) {
      const int scale = p.plan.pertScale;
      QCOMPARE(label->text(), QString::number(window->pageCount()));
      const auto [counted, pages] = CommandLinePdf(plan, scale, dir.filePath("cli.pdf"));
      QCOMPARE(counted, window->pageCount());
      QCOMPARE(pages, window->pageCount());
      for (int k = 0; k < 8; ++k) QTest::mouseClick(window->scaleUpButton(), Qt::LeftButton);
    }
    QVERIFY(window->pageCount() > 1);

    // With no printer the printout goes to a PDF file of as many pages.
    const QString printed = dir.filePath("printed.pdf");
    p.chooser.queue(printed);
    window->findChild<QAction*>("PrintPertChart1")->trigger();
    p.tick();
    QCOMPARE(PdfPages(printed), window->pageCount());

    // The main window's File › Print PERT Chart prints the same pages.
    QFile::remove(printed);
    p.chooser.queue(printed);
    p.main.actions().printPert->trigger();
    p.tick();
    QCOMPARE(PdfPages(printed), window->pageCount());
  }

  // File › Print PERT Chart before the network window was ever shown: the boxes are
  // placed for the printout, which has the pages and boxes the command line prints.
  void printingBeforeTheWindowShowsPrintsTheWholeNetwork() {
    QTemporaryDir dir;
    const QString plan = dir.filePath("house.QVL");
    QVERIFY(QFile::copy(QUORVEL_SAMPLE_PLAN, plan));
    Program p;
    QVERIFY(p.main.session().openPlan(plan));
    p.tick();
    p.plan.pertScale = 20;
    QVERIFY(!p.main.pertWindow()->isVisible());
    const QString printed = dir.filePath("printed.pdf");
    p.chooser.queue(printed);
    p.main.actions().printPert->trigger();
    p.tick();
    QVERIFY(!p.main.pertWindow()->isVisible());
    const auto [counted, pages] = CommandLinePdf(plan, 20, dir.filePath("cli.pdf"));
    QVERIFY(counted > 1);
    QCOMPARE(PdfPages(printed), counted);
    const QString text = PdfText(printed);
    QVERIFY2(text.contains("Survey and stake"), qPrintable(text.left(400)));
  }

  // A box stored at the grid's far corner would take millions of sheets: the window asks
  // first, and No prints nothing.
  void aPrintoutOfTooManyPagesIsAskedForFirst() {
    Networked p;
    p.plan.tasks.pertPosition[12] = pert::PositionWord({pert::MaxGridIndex, pert::MaxGridIndex});
    p.main.session().notifyPlanChanged();
    p.tick();
    QVERIFY(p.pert->pageCount() > 2000);
    const int shown = p.chooser.shown.size();
    p.prompter.queue(app::ui::Prompter::No);
    p.pert->findChild<QAction*>("PrintPertChart1")->trigger();
    p.tick();
    QCOMPARE(p.prompter.asked.size(), 1);
    QVERIFY2(p.prompter.asked[0].text.contains("more than 2"), qPrintable(p.prompter.asked[0].text));
    // Return answers No: a slip of the key never starts millions of pages.
    QCOMPARE(p.prompter.asked[0].buttons,
             int(app::ui::Prompter::Yes | app::ui::Prompter::No | app::ui::Prompter::NoIsDefault));
    QCOMPARE(p.chooser.shown.size(), shown);
  }

  void savePlanSavesAsTheMainWindowDoes() {
    QTemporaryDir dir;
    const QString plan = dir.filePath("house.QVL");
    QVERIFY(QFile::copy(QUORVEL_SAMPLE_PLAN, plan));
    Program p;
    QVERIFY(p.main.session().openPlan(plan));
    p.tick();
    p.main.actions().pert->trigger();
    p.tick();
    p.plan.tasks.name[2] = "Renamed in the network";
    p.main.session().notifyPlanChanged();
    p.main.pertWindow()->findChild<QAction*>("SavePlan1")->trigger();
    p.tick();
    Program reopened;
    QVERIFY(reopened.main.session().openPlan(plan));
    QCOMPARE(QString::fromStdString(reopened.plan.tasks.name[2]), QString("Renamed in the network"));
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
    // Beside it the same picture as PNG, for programs that take no SVG.
    QVERIFY(data->hasFormat("image/png"));
    const QImage png = QImage::fromData(data->data("image/png"), "PNG");
    QVERIFY(!png.isNull());
    QCOMPARE(png.size(), p.pert->wholeDiagramImage().size());
    QVERIFY(png.width() > 300 && png.height() > 100);
    int dark = 0;
    for (int y = 0; y < png.height(); ++y)
      for (int x = 0; x < png.width(); ++x) dark += qGray(png.pixel(x, y)) < 100;
    QVERIFY2(dark > 500, "boxes, texts and arrows are drawn on it");

    // Empty cells show only while a box is carried.
    QVERIFY(p.chooseFromMenu(p.boxCentre(10), &Menu::pickUp));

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
    // Put down again, the box leaves no cell marked.
    QVERIFY(p.chooseFromMenu(p.cellCentre(5, 5), &Menu::putDown));
    QCOMPARE(p.pert->editing().pickedUp(), 0);
    const int idleSilver = cyanAndSilver(p.pert->chart()->grab().toImage()).second;
    QVERIFY2(idleSilver * 20 < screenSilver, qPrintable(QString::number(idleSilver)));
  }

  void boxTextFollowsTheWindowsFontAndIsNeverSmallerThanTheGrids() {
    Networked p;
    const pert::NetworkView first = p.pert->view();
    QVERIFY(first.textSize >= p.main.taskGrid()->font().pointSize());
    QFont larger = p.pert->chart()->font();
    larger.setPointSize(14);
    p.pert->chart()->setFont(larger);
    const pert::NetworkView now = p.pert->view();
    QCOMPARE(now.textSize, 14);
    QVERIFY(now.unit > first.unit);
    // The boxes under the mouse follow: a click on a box still selects its task.
    p.leftClick(p.boxCentre(3));
    QCOMPARE(p.main.session().currentTask(), 3);
  }

  void aBoxPickedUpIsPutDownOnAnEmptyCell() {
    Networked p;
    const int steps = p.main.session().undoStack().count();
    QVERIFY(!p.chooseFromMenu(p.cellCentre(5, 5), &Menu::pickUp));  // an empty cell
    QVERIFY(p.chooseFromMenu(p.boxCentre(10), &Menu::pickUp));
    QCOMPARE(p.pert->editing().pickedUp(), 10);
    // An occupied cell keeps the box in hand; an empty one takes it.
    p.leftClick(p.boxCentre(4));
    QCOMPARE(p.pert->editing().pickedUp(), 10);
    p.leftClick(p.cellCentre(5, 5));
    QCOMPARE(p.pert->editing().pickedUp(), 0);
    QCOMPARE(p.cellOf(10), (pert::GridCell{5, 5}));
    QCOMPARE(p.main.session().undoStack().count(), steps + 1);
    p.main.session().undo();
    p.tick();
    QCOMPARE(p.cellOf(10), (pert::GridCell{4, 3}));
  }

  void aTaskAddedInAnEmptyCellStandsThereAndJoinsThePlan() {
    Networked p;
    QVERIFY(!p.chooseFromMenu(p.boxCentre(3), &Menu::addTask));
    QVERIFY(p.chooseFromMenu(p.cellCentre(5, 5), &Menu::addTask));
    QCOMPARE(p.plan.taskCount, 13);
    QCOMPARE(p.cellOf(13), (pert::GridCell{5, 5}));
    QCOMPARE(p.main.session().currentTask(), 13);
    QVERIFY(p.grid().rowCount() > 13);
    // One step takes the task and its cell back.
    p.main.session().undo();
    p.tick();
    QCOMPARE(p.plan.taskCount, 12);
  }

  void aLinkDrawnFromBoxToBoxJoinsThePlanAndMovesTheDates() {
    Networked p;
    // Task 12 (after task 1) becomes a precedent of task 3.
    const dates::DayNumber before = p.plan.tasks.earlyStart[3];
    p.plan.tasks.duration[12] = 9;
    p.main.session().recalculate();
    p.tick();
    QVERIFY(p.chooseFromMenu(p.boxCentre(3), &Menu::addPrecedentLink));
    QCOMPARE(p.pert->editing().pendingPrecedentTarget(), 3);
    // The pending task itself keeps the link pending.
    p.leftClick(p.boxCentre(3));
    QCOMPARE(p.pert->editing().pendingPrecedentTarget(), 3);
    p.leftClick(p.boxCentre(12));
    QCOMPARE(p.pert->editing().pendingPrecedentTarget(), 0);
    QVERIFY(p.hasLink(3, 12));
    const int link = p.plan.linkCount;
    QCOMPARE(p.plan.links.lagFS[link], 0);
    QCOMPARE(p.plan.links.lagSS[link], model::LagUnused);
    QCOMPARE(p.plan.links.linkClass[link], model::LinkClassRegular);
    QVERIFY(p.tickUntil([&] { return p.plan.tasks.earlyStart[3] > before; }));

    // Drawn the other way, from a dependent source.
    QVERIFY(p.chooseFromMenu(p.boxCentre(11), &Menu::addDependentLink));
    p.leftClick(p.boxCentre(5));
    QVERIFY(p.hasLink(5, 11));
  }

  void refusedLinksChangeNothing() {
    struct Case {
      const char* name;
      int pending;
      QAction* Menu::*item;
      int clicked;
      const char* message;
    };
    const Case cases[] = {
        {"a precedent that already follows the task", 1, &Menu::addPrecedentLink, 8,
         "This link would create circular dependencies"},
        {"a dependent that already leads to the task", 8, &Menu::addDependentLink, 1,
         "This link would create circular dependencies"},
        {"already linked", 2, &Menu::addPrecedentLink, 1, "These tasks are already linked"},
        {"already linked the other way", 1, &Menu::addPrecedentLink, 2, "These tasks are already linked"},
    };
    for (const Case& c : cases) {
      Networked p;
      const model::LinkTable links = p.plan.links;
      const int count = p.plan.linkCount;
      QVERIFY(p.chooseFromMenu(p.boxCentre(c.pending), c.item));
      p.leftClick(p.boxCentre(c.clicked));
      QVERIFY2(!p.prompter.asked.isEmpty(), c.name);
      QCOMPARE(p.prompter.asked.last().text, QString(c.message));
      QCOMPARE(p.prompter.asked.last().caption, QString("Sorry"));
      QCOMPARE(p.plan.linkCount, count);
      QVERIFY2(p.plan.links == links, c.name);
      QCOMPARE(p.pert->editing().pendingPrecedentTarget() + p.pert->editing().pendingDependentSource(), 0);
    }
  }

  void aClickOnAnEmptyCellDropsAPendingLink() {
    Networked p;
    const int count = p.plan.linkCount;
    QVERIFY(p.chooseFromMenu(p.boxCentre(4), &Menu::addDependentLink));
    QVERIFY(!p.chooseFromMenu(p.boxCentre(5), &Menu::addDependentLink));  // one pending action at a time
    p.leftClick(p.cellCentre(5, 5));
    QCOMPARE(p.pert->editing().pendingDependentSource(), 0);
    QCOMPARE(p.plan.linkCount, count);
    QVERIFY(p.prompter.asked.isEmpty());
  }

  void rowsAddedOrDeletedLetAPendingTaskGo() {
    Networked p;
    QVERIFY(p.chooseFromMenu(p.boxCentre(10), &Menu::pickUp));
    QVERIFY(p.chooseFromMenu(p.cellCentre(6, 6), &Menu::addTask) == false);  // nothing new while a box is in hand
    p.main.session().edit("Delete", [](model::ProjectData& plan) {
      plan.tasks.ClearRow(plan.taskCount--);
      return true;
    });
    p.tick();
    QCOMPARE(p.pert->editing().pickedUp(), 0);
  }

  void nameAndDurationEditsChangeTheCurrentTask() {
    Networked p;
    p.leftClick(p.boxCentre(6));
    auto* name = p.pert->findChild<QLineEdit*>("PertTaskName");
    auto* duration = p.pert->findChild<QLineEdit*>("PertDuration");
    QCOMPARE(name->text(), QString("F"));
    QCOMPARE(duration->text(), QString("1"));
    const int steps = p.main.session().undoStack().count();
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, "Roof");
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[6]), QString("Roof"));
    // Four keystrokes in one field make one undo step, not four.
    QCOMPARE(p.main.session().undoStack().count(), steps + 1);
    duration->setFocus();
    duration->selectAll();
    // The letters are ignored, leaving 12. The duration is stored at once, while the dates follow
    // after a recalculation.
    QTest::keyClicks(duration, "12ab");
    QCOMPARE(p.plan.tasks.duration[6], 12);
    QVERIFY(p.tickUntil([&] { return p.plan.tasks.earlyFinish[6] - p.plan.tasks.earlyStart[6] >= 12; }));
    duration->selectAll();
    // An empty field counts as a duration of 0.
    QTest::keyClick(duration, Qt::Key_Delete);
    QCOMPARE(p.plan.tasks.duration[6], 0);
  }

  // Keystrokes wait for the pause; Return or Tab commits them and the dates follow at
  // once, with no tick of the clock.
  void aDurationCommittedInTheBoxShowsItsDatesAtOnce_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
  }
  void aDurationCommittedInTheBoxShowsItsDatesAtOnce() {
    QFETCH(int, key);
    Networked p;
    p.leftClick(p.boxCentre(6));
    auto* duration = p.pert->findChild<QLineEdit*>("PertDuration");
    duration->setFocus();
    duration->selectAll();
    QTest::keyClicks(duration, "12");
    QCOMPARE(p.plan.tasks.duration[6], 12);
    QCOMPARE(p.plan.recalcNeeded, 1);  // the keystrokes alone wait
    QTest::keyClick(duration, static_cast<Qt::Key>(key));
    QCoreApplication::processEvents();
    QCOMPARE(p.plan.recalcNeeded, 0);
    QVERIFY(p.plan.tasks.earlyFinish[6] - p.plan.tasks.earlyStart[6] >= 12);
  }

  void selectingATaskOutOfViewScrollsTheChartToIt() {
    Networked p;
    // Small enough that column 9, where task 8 stands, is out of view before the chart scrolls.
    p.pert->resize(420, 300);
    p.tick();
    QCOMPARE(p.pert->horizontalBar()->value(), 0);
    p.main.session().goToTask(8);
    p.tick();
    const pert::NetworkView view = p.pert->view();
    // The cell's column less the offset is its place on screen, counted from 1. With an offset of
    // 6, column 9 is shown third.
    const int column = p.cellOf(8).column - view.columnOffset;
    QVERIFY2(column >= 1 && column <= pert::VisibleColumns(view.width, view.unit),
             qPrintable(QString::number(view.columnOffset)));
    // Scrolling moves the boxes, not the tasks' cells.
    QCOMPARE(p.cellOf(8), (pert::GridCell{2, 9}));
  }
};

QTEST_MAIN(PertWindowTest)
#include "pert_window_test.moc"
