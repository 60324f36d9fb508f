// The resource panel driven by real clicks and keys over the sample plan, its
// figures held to the command-line tool's.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "app/ui/plan_session.h"
#include "model/task_flags.h"
#include "resources/ui/master_list_drag.h"
#include "resources/ui/resource_clipboard.h"
#include "resources/ui/resource_schedule_big_panel.h"
#include "resources/ui/resource_schedule_model.h"
#include "resources/ui/resource_schedule_panel.h"
#include "resources/ui/resources_panel.h"
#include "resources/ui/schedule_grid_view.h"
#include "schedule/ui/task_spread_panel.h"
#include "style/colour_items.h"
#include "support/program_fixture.h"

namespace {

using app::ui::Prompter;

// Gives the tool's standard output. A timeout gives a message in its place, which fails the
// caller's comparison.
QString Cli(const QStringList& args) {
  QProcess cli;
  cli.start(QUORVEL_CLI_PATH, args);
  if (!cli.waitForFinished(60000)) return "cli did not finish";
  return QString::fromUtf8(cli.readAllStandardOutput());
}

// The sample plan, copied so that saving it leaves the original alone, with the
// resource panel open.
struct ResourceProgram : Program {
  QTemporaryDir dir;
  QString path = dir.filePath("house.QVL");
  int base = 0;             // the sample's own resources
  int baseAssignments = 0;  // and assignments
  ResourceProgram() {
    QFile::copy(QUORVEL_SAMPLE_PLAN, path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    main.session().openPlan(path);
    tick();
    base = plan.resourceCount;
    baseAssignments = plan.assignmentCount;
    main.actions().resources->trigger();
    tick();
  }
  resources::ui::ResourcesPanel& panel() { return main.resourcesPanel(); }
  QTableWidget* list() { return panel().masterList(); }
  void clickCell(QTableWidget* grid, int row, int col) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, col)).center());
    tick();
  }
  // Clicks a cell, opens its editor with F2 and types `text` over what it held;
  // a tab or line break arrives by pasting, as it would from another program.
  void typeInto(QTableWidget* grid, int row, int col, const QString& text) {
    clickCell(grid, row, col);
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = grid->findChild<QLineEdit*>();
    QVERIFY(editor && editor->isVisible());
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    if (text.contains('\t')) {
      QGuiApplication::clipboard()->setText(text);
      QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    } else {
      QTest::keyClicks(editor, text);
    }
    QTest::keyClick(editor, Qt::Key_Return);
    tick();
  }
  // Adds a resource and types its three cells.
  void define(const QString& name, const QString& cost, const QString& limit) {
    QTest::mouseClick(panel().addButton(), Qt::LeftButton);
    tick();
    const int row = plan.resourceCount - 1;
    typeInto(list(), row, 0, name);
    typeInto(list(), row, 1, cost);
    if (!limit.isEmpty()) typeInto(list(), row, 2, limit);
  }
  void selectTask(int row) {
    grid().setCurrentCell(1, row);
    tick();
  }
  void assign(int task, int resource, int clicks = 1) {
    selectTask(task);
    clickCell(list(), resource - 1, 0);
    for (int i = 0; i < clicks; ++i) {
      QTest::mouseClick(panel().assignButton(), Qt::LeftButton);
      tick();
    }
  }
  // Working tasks of the sample without resources of their own yet.
  std::vector<int> workingTasks(int count) {
    std::vector<int> rows;
    for (int r = 1; r <= plan.taskCount && static_cast<int>(rows.size()) < count; ++r) {
      bool assigned = false;
      for (int a = 1; a <= plan.assignmentCount; ++a) assigned = assigned || plan.assignments.task[a] == r;
      if (!model::IsHeader(plan.tasks.flags[r]) && plan.tasks.duration[r] > 0 && !assigned) rows.push_back(r);
    }
    return rows;
  }
  // "Crane" on two working tasks, the second of which has "Hoist" first, listed as the
  // users of Crane on any date. Gives the two tasks.
  std::vector<int> listTwoUsersOfCrane() {
    define("Crane", "1", "");
    const int crane = base + 1;
    const std::vector<int> tasks = workingTasks(2);
    define("Hoist", "1", "");
    assign(tasks[1], crane + 1);
    assign(tasks[0], crane);
    assign(tasks[1], crane);
    clickCell(list(), crane - 1, 0);
    QTest::mouseClick(panel().usersMode()->button(1), Qt::LeftButton, {}, QPoint(6, 6));
    settle();
    return tasks;
  }
  void settle() {
    QVERIFY(tickUntil([this] { return plan.recalcNeeded == 0; }, 60));
  }
  // `count` resources named "R1", "R2", ... after the sample's own, put straight
  // into the plan; the panel shows them once the change is announced.
  void addPlainResources(int count) {
    for (int i = 1; i <= count; ++i) {
      const int r = ++plan.resourceCount;
      plan.resources.name[r] = "R" + std::to_string(i);
      plan.resources.costPerDay[r] = 1;
    }
    main.session().notifyPlanChanged();
    tick();
  }
  QPoint cellCentre(QTableWidget* grid, int row, int col) {
    return grid->visualRect(grid->model()->index(row, col)).center();
  }
  resources::ui::ScheduleGridView* schedule() { return panel().schedulePanel().scheduleGrid(); }
  // The day index (schedule row) a task starts on.
  int firstDayOf(int task) const { return plan.tasks.startFromFinish[task] - plan.projectStart; }
  QPoint cellCentre(QTableView* grid, int row, int col) {
    grid->scrollTo(grid->model()->index(row, col));
    return grid->visualRect(grid->model()->index(row, col)).center();
  }
  void pressCell(QTableView* grid, Qt::MouseButton button, int row, int col) {
    QTest::mouseClick(grid->viewport(), button, {}, cellCentre(grid, row, col));
    tick();
  }
};

// Takes the colour table's entry apart into channels, so it can be compared with the model's
// colours and with grabbed pixels, both of which are QColor.
QColor Colour(style::ColourItemId item) {
  const style::Colour c = style::ColourTable().Get(item);
  return QColor(style::RedOf(c), style::GreenOf(c), style::BlueOf(c));
}

const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

}  // namespace

class ResourcesPanelTest : public QObject {
  Q_OBJECT
 private slots:
  void threeResourcesAgreeWithTheCommandLineAndSurviveSaving() {
    ResourceProgram p;
    QVERIFY(p.panel().isVisible());
    p.define("Crane", "250", "1.5");
    p.define("Crew", "120", "");
    p.define("Skip\thire", "40", "");
    const int crane = p.base + 1, crew = p.base + 2, skip = p.base + 3;
    QCOMPARE(p.plan.resourceCount, skip);
    QCOMPARE(QString::fromStdString(p.plan.resources.name[crane]), QString("Crane"));
    QCOMPARE(p.plan.resources.costPerDay[crane], 250);
    QCOMPARE(p.plan.resources.limit[crane], 150);
    QCOMPARE(p.plan.resources.costPerDay[crew], 120);
    QCOMPARE(QString::fromStdString(p.plan.resources.name[skip]), QString("Skip hire"));

    const std::vector<int> tasks = p.workingTasks(3);
    QCOMPARE(tasks.size(), size_t{3});
    p.assign(tasks[0], crane, 2);  // two clicks: 2.00 a day, over the limit of 1.50
    p.assign(tasks[1], crew);
    p.assign(tasks[2], skip);
    p.assign(tasks[2], crane);
    QCOMPARE(p.plan.assignmentCount, p.baseAssignments + 4);
    QCOMPARE(p.plan.assignments.amount[p.baseAssignments + 1], 200);
    p.selectTask(tasks[0]);
    QCOMPARE(p.panel().assigned()->item(0, 0)->text(), QString("Crane"));
    QCOMPARE(p.panel().assigned()->item(0, 2)->text(), QString("2.00"));
    p.settle();

    // The schedule shows the first task's days over the limit.
    const auto& model = p.panel().scheduleModel();
    QCOMPARE(model.columnCount(), skip);
    const int firstDay = p.plan.tasks.startFromFinish[tasks[0]] - p.plan.projectStart;
    QCOMPARE(model.data(model.index(firstDay, crane - 1), Qt::DisplayRole).toString(),
             QString(" 2.00 Used, Limit is 1.50"));
    QCOMPARE(model.data(model.index(firstDay, crane - 1), Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    QCOMPARE(model.headerData(crane - 1, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    QCOMPARE(model.data(model.index(firstDay, skip - 1), Qt::DisplayRole).toString(), QString());

    // Saved, the command-line tool reads the same plan and reports the same figures.
    p.chooser.queue(p.path);
    p.main.actions().saveAs->trigger();
    p.tick();
    std::unique_ptr<QMimeData> use(resources::ui::ResourceUseClip(p.main.session()));
    std::unique_ptr<QMimeData> costs(resources::ui::CostCalendarClip(p.main.session()));
    const QString cliUse = Cli({"resources", p.path, "--matrix"});
    QVERIFY2(cliUse.section('\n', 0, 0).endsWith("\tCrane (Limit 1.50)\tCrew\tSkip hire"),
             qPrintable(cliUse.left(120)));
    QCOMPARE(use->text(), cliUse);
    QCOMPARE(costs->text(), Cli({"resources", p.path, "--costs"}));
    QVERIFY(use->html().contains("<th>Crane (Limit 1.50)</th>"));
    QVERIFY(costs->html().contains("<td>"));

    // The copy button fills the clipboard with both forms.
    QTest::mouseClick(p.panel().findChild<QPushButton*>("CostCalToClipButton"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->text(), costs->text());
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasHtml());

    // Reopened, the resources and assignments are back.
    p.main.session().openPlan(p.path);
    p.tick();
    QCOMPARE(p.plan.resourceCount, skip);
    QCOMPARE(QString::fromStdString(p.plan.resources.name[skip]), QString("Skip hire"));
    QCOMPARE(p.plan.assignmentCount, p.baseAssignments + 4);
    std::unique_ptr<QMimeData> again(resources::ui::ResourceUseClip(p.main.session()));
    QCOMPARE(again->text(), cliUse);
  }

  void everyEditIsOneUndoableStep() {
    ResourceProgram p;
    p.define("Crane", "250", "");
    const int task = p.workingTasks(1)[0];
    const int added = p.baseAssignments + 1;
    p.assign(task, p.base + 1);
    QCOMPARE(p.plan.assignmentCount, added);
    // One step has to take back the whole assignment, and redo has to bring it back with its
    // amount, checked below as 100 for 1.00.
    p.main.session().undo();
    p.tick();
    QCOMPARE(p.plan.assignmentCount, added - 1);
    p.main.session().redo();
    p.tick();
    QCOMPARE(p.plan.assignmentCount, added);
    QCOMPARE(p.plan.assignments.amount[added], 100);

    // The amount typed into the assigned grid, rounded to hundredths.
    p.typeInto(p.panel().assigned(), 0, 2, "2.345");
    // The third decimal is rounded, not cut: 2.345 becomes 2.35 and is stored as 235.
    QCOMPARE(p.plan.assignments.amount[added], 235);
    QCOMPARE(p.panel().assigned()->item(0, 2)->text(), QString("2.35"));

    QTest::mouseClick(p.panel().removeButton(), Qt::LeftButton);
    p.tick();
    QCOMPARE(p.plan.assignmentCount, added - 1);
    // With its last resource gone the grid still has one row, which carries this message.
    QCOMPARE(p.panel().assigned()->item(0, 0)->text(), QString("NO RESOURCES ARE ASSIGNED TO THIS TASK"));
  }

  void aTypedAmountShowsInTheDayScheduleAtOnce() {
    ResourceProgram p;
    p.define("Crane", "1", "");
    const int crane = p.base + 1;
    const int task = p.workingTasks(1)[0];
    p.assign(task, crane);
    p.settle();
    const int row = p.firstDayOf(task);
    const int assignment = p.plan.assignmentCount;
    QCOMPARE(p.main.session().usage().Use(crane, row), 100);
    // Return hands the amount over; the one tick of typing is no pause.
    p.typeInto(p.panel().assigned(), 0, 2, "3");
    QCOMPARE(p.plan.assignments.amount[assignment], 300);
    QCOMPARE(p.main.session().usage().Use(crane, row), 300);
    // Letters and a sign go nowhere: an amount is digits and its hundredths.
    p.typeInto(p.panel().assigned(), 0, 2, "-x2.5");
    QCOMPARE(p.plan.assignments.amount[assignment], 250);
    p.typeInto(p.list(), crane - 1, 1, "abc12");
    QCOMPARE(p.plan.resources.costPerDay[crane], 12);
  }

  void refusalsAndQuestionsGoThroughThePrompter() {
    ResourceProgram p;
    p.define("Crane", "1", "");
    p.define("Crew", "1", "");
    const int crane = p.base + 1, crew = p.base + 2;
    // A duplicate name is refused and the old one put back.
    p.typeInto(p.list(), crew - 1, 0, "Crane");
    p.tick();
    // The plan and the cell are checked apart: the refused name was typed into the cell, so a
    // correct plan alone would not show that the cell was put back.
    QCOMPARE(QString::fromStdString(p.plan.resources.name[crew]), QString("Crew"));
    QCOMPARE(p.list()->item(crew - 1, 0)->text(), QString("Crew"));
    QCOMPARE(p.prompter.asked.last().text, QString("You may not have duplicate resource names."));
    QCOMPARE(p.prompter.asked.last().caption, QString("INVALID ACTION"));

    // A resource in use is not deleted; the task grid goes to its task.
    const int task = p.workingTasks(2)[1];
    p.assign(task, crew);
    // Moves the task grid away first. The task in use is the second working one, so it can't be
    // row 1, and the jump back to it can be seen.
    p.selectTask(1);
    p.clickCell(p.list(), crew - 1, 0);
    QTest::keyClick(p.list(), Qt::Key_Delete, Qt::ControlModifier);
    p.tick();
    QCOMPARE(p.plan.resourceCount, crew);
    QCOMPARE(p.prompter.asked.last().text, QString("You may not delete a resource which is in use."));
    QCOMPARE(p.main.session().currentTask(), task);

    // An unused one is deleted once confirmed; Del alone does nothing.
    p.clickCell(p.list(), crane - 1, 0);
    QTest::keyClick(p.list(), Qt::Key_Delete);
    p.tick();
    // The count is unchanged after Del without Ctrl. Only the next key press, with Ctrl, uses up
    // the queued answer.
    QCOMPARE(p.plan.resourceCount, crew);
    p.prompter.queue(Prompter::Ok);
    QTest::keyClick(p.list(), Qt::Key_Delete, Qt::ControlModifier);
    p.tick();
    QCOMPARE(p.prompter.asked.last().text, QString("Sure you want to delete resource: Crane?"));
    QCOMPARE(p.plan.resourceCount, crane);
    // Crew moves up into the freed number, and its assignment has to be renumbered with it, or the
    // task would point at a resource that is no longer there.
    QCOMPARE(QString::fromStdString(p.plan.resources.name[crane]), QString("Crew"));
    QCOMPARE(p.plan.assignments.resource[p.plan.assignmentCount], crane);
  }

  void dragAndDropReordersTheList() {
    ResourceProgram p;
    for (const char* name : {"R1", "R2", "R3"}) p.define(name, "1", "");
    const int r1 = p.base + 1, r3 = p.base + 3;
    const int task = p.workingTasks(1)[0];
    p.assign(task, r1);
    QTableWidget* list = p.list();
    // Both places are taken before the press, while the rows still stand in their old order.
    const QPoint from = list->visualItemRect(list->item(r1 - 1, 0)).center();
    const QPoint to = list->visualItemRect(list->item(r3 - 1, 0)).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(list->viewport(), to);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, to);
    p.tick();
    // The carried row is taken out and put in at the target, not swapped with it: R1, R2, R3
    // becomes R2, R3, R1.
    QCOMPARE(QString::fromStdString(p.plan.resources.name[r1]), QString("R2"));
    QCOMPARE(QString::fromStdString(p.plan.resources.name[r3]), QString("R1"));
    // The assignment follows the resource to its new number instead of staying with the old row.
    QCOMPARE(p.plan.assignments.resource[p.plan.assignmentCount], r3);
    QCOMPARE(list->item(r3 - 1, 0)->text(), QString("R1"));
    // The sample's own resources kept their places and their tasks.
    QCOMPARE(p.plan.assignments.resource[1] <= p.base, true);
  }

  // A press on a name picks the row up with the drag cursor; the release decides.
  void aDropOffTheRowsOrAPressOffTheNamesMovesNothing() {
    ResourceProgram p;
    p.addPlainResources(3);
    QTableWidget* list = p.list();
    const int r1 = p.base + 1, r3 = p.base + 3;
    const QPoint lastRowCentre = p.cellCentre(list, r3 - 1, 0);
    // Three row heights below the middle of the last row. The check that follows makes sure the
    // point is on no row and yet inside the viewport, so this case differs from those released
    // outside the list.
    const QPoint belowRows(lastRowCentre.x(), lastRowCentre.y() + 3 * list->rowHeight(r3 - 1));
    QVERIFY(list->rowAt(belowRows.y()) < 0 && list->viewport()->rect().contains(belowRows));
    struct Case {
      const char* what;
      int pressColumn;
      QPoint release;
      bool pickedUp;
    } cases[] = {
        {"below the last row", 0, belowRows, true},
        {"outside the list, beside a row", 0, QPoint(-20, lastRowCentre.y()), true},
        {"above the list", 0, QPoint(lastRowCentre.x(), -10), true},
        {"press on the cost", 1, lastRowCentre, false},
    };
    for (const Case& c : cases) {
      const QPoint from = p.cellCentre(list, r1 - 1, c.pressColumn);
      QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from);
      // from() holds the number of the resource being carried, or 0 when there is none; it must be
      // back at 0 after the release, whatever the outcome.
      QCOMPARE(p.panel().masterListDrag().from(), c.pickedUp ? r1 : 0);
      if (c.pickedUp) QCOMPARE(list->viewport()->cursor().shape(), Qt::DragMoveCursor);
      QTest::mouseMove(list->viewport(), c.release);
      QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, c.release);
      p.tick();
      // The drag cursor has to go even when the drop is refused.
      QVERIFY2(list->viewport()->cursor().shape() != Qt::DragMoveCursor, c.what);
      QVERIFY2(p.plan.resources.name[r1] == "R1" && p.plan.resources.name[r3] == "R3", c.what);
      QCOMPARE(p.panel().masterListDrag().from(), 0);
    }
  }

  // Held past the bottom edge the list scrolls down to rows out of sight, and the
  // row reached takes the one carried; past the top edge it scrolls back.
  void draggingPastAnEdgeScrollsTheList() {
    ResourceProgram p;
    p.addPlainResources(40);
    QTableWidget* list = p.list();
    // The list must be longer than its viewport, or there would be nothing to scroll and the waits
    // below would time out.
    QVERIFY(list->rowAt(list->viewport()->height() - 1) < list->rowCount() - 1);
    const int r1 = p.base + 1;
    const int task = p.workingTasks(1)[0];
    p.assign(task, r1);
    // Brings the first rows back into view, because the place of the press is worked out from the
    // list as it is scrolled.
    list->scrollToTop();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, p.cellCentre(list, r1 - 1, 0));
    // Twelve pixels under the bottom edge; the same distance is used above the top edge further
    // down.
    const QPoint below(p.cellCentre(list, r1 - 1, 0).x(), list->viewport()->height() + 12);
    QTest::mouseMove(list->viewport(), below);
    const int lastInSight = list->rowAt(list->viewport()->height() - 1);
    // The mouse stays still while this runs the event loop, so the list has to go on scrolling by
    // itself. Three more rows within three seconds are enough.
    QTRY_VERIFY_WITH_TIMEOUT(list->rowAt(list->viewport()->height() - 1) >= lastInSight + 3, 3000);
    QTest::mouseMove(list->viewport(), QPoint(below.x(), -12));
    // Read after the move past the top edge, as the row from which the list has to scroll back.
    const int topInSight = list->rowAt(0);
    QTRY_VERIFY_WITH_TIMEOUT(list->rowAt(0) < topInSight, 3000);
    // Released over the row now at the bottom of the list.
    const int bottomRow = list->rowAt(list->viewport()->height() - 1) - 1;
    // The row just above the one at the bottom edge, which may be cut off. It must lie below the
    // starting place for the drop to move anything.
    QVERIFY(bottomRow > r1);
    const QPoint drop = p.cellCentre(list, bottomRow, 0);
    QTest::mouseMove(list->viewport(), drop);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, drop);
    p.tick();
    // bottomRow counts from 0, so the resource dropped there has the number bottomRow + 1, in the
    // plan and in its assignment.
    QCOMPARE(p.plan.resources.name[bottomRow + 1], std::string("R1"));
    QCOMPARE(p.plan.assignments.resource[p.plan.assignmentCount], bottomRow + 1);
    QCOMPARE(list->item(bottomRow, 0)->text(), QString("R1"));
  }

  void aPressInTheAssignedGridMovesTheMasterListAndInsGoesToIt() {
    ResourceProgram p;
    p.addPlainResources(3);
    const int r1 = p.base + 1, r3 = p.base + 3;
    const int task = p.workingTasks(1)[0];
    // The later resource is assigned first, so the task's lines run in the opposite order to the
    // master list. A row number passed from one grid to the other unchanged would pick the wrong
    // resource.
    p.assign(task, r3);
    p.assign(task, r1);
    QTableWidget* assigned = p.panel().assigned();
    QCOMPARE(assigned->rowCount(), 2);
    QCOMPARE(p.list()->currentRow(), r1 - 1);
    QTest::mousePress(assigned->viewport(), Qt::LeftButton, {}, p.cellCentre(assigned, 0, 0));
    QTest::mouseRelease(assigned->viewport(), Qt::LeftButton, {}, p.cellCentre(assigned, 0, 0));
    p.tick();
    QCOMPARE(p.list()->currentRow(), r3 - 1);
    QCOMPARE(p.main.session().resourceChoice().selectedResource, r3);
    // And back: a name picked up in the master list selects its line of the task.
    QTest::mousePress(p.list()->viewport(), Qt::LeftButton, {}, p.cellCentre(p.list(), r1 - 1, 0));
    // Checked before the release: the press alone must select the line, as it is also what starts
    // a drag.
    QCOMPARE(assigned->currentRow(), 1);
    QTest::mouseRelease(p.list()->viewport(), Qt::LeftButton, {}, p.cellCentre(p.list(), r1 - 1, 0));
    p.tick();

    // Ins brings the master list back into use and gives it the keys.
    p.list()->setEnabled(false);
    assigned->setFocus();
    // The list was disabled just before, so this key has to enable it as well as give it the
    // focus; a disabled widget can't take the focus.
    QTest::keyClick(assigned, Qt::Key_Insert);
    QVERIFY(p.list()->isEnabled());
    // The window's own focus widget is asked for, because it is known even when the window is not
    // the active one on the desktop.
    QCOMPARE(p.main.focusWidget(), static_cast<QWidget*>(p.list()));
    // Ins only moves the focus; the two assignments made above are still the only new ones.
    QCOMPARE(p.plan.assignmentCount, p.baseAssignments + 2);
  }

  // The line of a task without resources is shown whole, and nothing can be spread.
  void aTaskWithoutResourcesSaysSoAndCannotBeSpread() {
    ResourceProgram p;
    p.main.session().setAutoRecalc(false);
    const int task = p.workingTasks(1)[0];
    int group = 0;
    for (int r = 1; r <= p.plan.taskCount && group == 0; ++r)
      if (model::IsHeader(p.plan.tasks.flags[r])) group = r;
    QVERIFY(group != 0);
    p.define("Crane", "1", "");
    p.assign(task, p.base + 1);
    p.main.taskGridPanel().menuItems().changeDuration->trigger();
    p.tick();
    auto& spread = p.main.taskSpreadPanel();
    QVERIFY(spread.isVisible());
    QVERIFY(spread.changeButton()->isEnabled());

    QTableWidget* assigned = p.panel().assigned();
    struct Case {
      const char* what;
      int task;
      const char* line;
    } cases[] = {{"its last resource removed", task, "NO RESOURCES ARE ASSIGNED TO THIS TASK"},
                 {"a group row", group, "GROUP/HEADER MAY NOT HAVE RESOURCES"}};
    for (const Case& c : cases) {
      if (c.task == task) {
        QTest::mouseClick(p.panel().removeButton(), Qt::LeftButton);
      } else {
        p.selectTask(c.task);
      }
      p.tick();
      QCOMPARE(assigned->rowCount(), 1);
      QCOMPARE(assigned->item(0, 0)->text(), QString(c.line));
      const QRect cell = assigned->visualRect(assigned->model()->index(0, 0));
      QVERIFY2(cell.left() >= 0 && cell.width() >= assigned->fontMetrics().horizontalAdvance(c.line) + 6, c.what);
      for (QPushButton* button :
           {spread.changeButton(), spread.frontButton(), spread.freeButton(), spread.totalButton()})
        QVERIFY2(!button->isEnabled(), c.what);
      QVERIFY(!p.panel().removeButton()->isEnabled());
    }
  }

  void overLimitUseIsMarkedInRed() {
    ResourceProgram p;
    p.define("Crane", "1", "1.5");
    p.define("Crew", "1", "1");
    p.define("Skip", "1", "");
    const int crane = p.base + 1, crew = p.base + 2, skip = p.base + 3;
    const std::vector<int> tasks = p.workingTasks(3);
    p.assign(tasks[0], crane, 2);  // 2.00 over a limit of 1.50
    p.assign(tasks[1], crew);      // 1.00 at its limit of 1.00: not over
    p.assign(tasks[2], skip, 3);   // no limit
    p.settle();
    const auto& model = p.panel().scheduleModel();
    // Crane alone puts the plan over a limit: 2.00 against 1.50. Crew just reaches its 1.00, and
    // Skip has no limit to pass.
    QVERIFY(model.anyOverLimit());

    struct Case {
      const char* what;
      int task, resource;
      QString text;
      QColor font;
    };
    const Case cases[] = {
        {"over its limit", tasks[0], crane, " 2.00 Used, Limit is 1.50", Red},
        {"at its limit", tasks[1], crew, " 1.00 Used, Limit is 1.00", Black},
        {"without a limit", tasks[2], skip, " 3.00 Used ", Black},
    };
    for (const Case& c : cases) {
      const QModelIndex cell = model.index(p.firstDayOf(c.task), c.resource - 1);
      QVERIFY2(model.data(cell, Qt::DisplayRole).toString() == c.text, c.what);
      QVERIFY2(model.data(cell, Qt::ForegroundRole).value<QColor>() == c.font, c.what);
      QVERIFY2(model.data(cell, Qt::BackgroundRole).value<QColor>() == QColor(Qt::white), c.what);
      // A resource's heading is red when the resource is over its limit somewhere, so only Crane's
      // is; the background stays the panel colour in all three cases.
      QVERIFY2(model.headerData(c.resource - 1, Qt::Horizontal, Qt::ForegroundRole).value<QColor>() ==
                   (c.font == Red ? Red : Black),
               c.what);
      QVERIFY2(model.headerData(c.resource - 1, Qt::Horizontal, Qt::BackgroundRole).value<QColor>() ==
                   Colour(style::ColourResourcePanels),
               c.what);
    }
    // The date of a day over the limit is red; a day with no use at all is black.
    QCOMPARE(model.headerData(p.firstDayOf(tasks[0]), Qt::Vertical, Qt::ForegroundRole).value<QColor>(), Red);
    // Finds the first day on which no limit is passed, to show that the red of a date depends on
    // its own day.
    int quiet = 0;
    while (quiet < model.rowCount() && p.main.session().usage().DayOverLimit(quiet)) ++quiet;
    QCOMPARE(model.headerData(quiet, Qt::Vertical, Qt::ForegroundRole).value<QColor>(), Black);

    // Drawn: the current cell's outline is black, the cell itself white, and "Date"
    // in the corner is red.
    auto* grid = p.schedule();
    // Makes the cell current, which gives it the outline, and scrolls it into view so that the
    // grab below contains it.
    p.pressCell(grid, Qt::LeftButton, p.firstDayOf(tasks[0]), crane - 1);
    QCOMPARE(grid->currentIndex(), model.index(p.firstDayOf(tasks[0]), crane - 1));
    const QRect rect = grid->visualRect(grid->currentIndex());
    const QImage cells = grid->viewport()->grab().toImage();
    // Two samples from the same picture: the middle of the top edge lies on the outline, and a
    // point just inside the left edge shows the cell's ground clear of the text.
    QCOMPARE(cells.pixelColor(rect.left() + rect.width() / 2, rect.top()), Black);
    QCOMPARE(cells.pixelColor(rect.left() + 1, rect.top() + 2), QColor(Qt::white));
    // The corner of a table view is a button of its own, apart from both headers, so it is looked
    // up as a child and grabbed separately.
    auto* corner = grid->findChild<QAbstractButton*>();
    QVERIFY(corner);
    const QImage cornerImage = corner->grab().toImage();
    bool redText = false;
    for (int x = 0; x < cornerImage.width() && !redText; ++x)
      for (int y = 0; y < cornerImage.height() && !redText; ++y) {
        const QColor pixel = cornerImage.pixelColor(x, y);
        // Smoothing blends the letters with the ground, so a clearly reddish pixel is accepted in
        // place of pure red.
        redText = pixel.red() > 180 && pixel.green() < 90 && pixel.blue() < 90;  // smoothed edges
      }
    QVERIFY(redText);
  }

  void theDateStripShowsTheKindOfDay() {
    ResourceProgram p;
    p.define("Crane", "1", "");
    p.assign(p.workingTasks(1)[0], p.base + 1);
    p.settle();
    const auto& model = p.panel().scheduleModel();
    // The loop below reads seven rows, so a shorter plan has to fail here first.
    QVERIFY(model.rowCount() >= 7);
    auto* header = p.schedule()->verticalHeader();
    const QImage image = header->viewport()->grab().toImage();
    // A week from the start holds both kinds of day.
    for (int row = 0; row < 7; ++row) {
      const bool working = p.plan.workingDays.IsWorkingDay(model.dayOfRow(row));
      // The expected colour comes from the plan's calendar, and both the model's answer and the
      // painted strip are held to it.
      const QColor expected = Colour(working ? style::ColourWorkingDays : style::ColourNonWorkingDays);
      QCOMPARE(model.headerData(row, Qt::Vertical, resources::ui::ResourceScheduleModel::DayKindRole).value<QColor>(),
               expected);
      // Half way down the row and two pixels from the right edge, where the strip is drawn; the
      // date's text would disturb a sample taken further left.
      const int y = header->sectionViewportPosition(row) + header->sectionSize(row) / 2;
      QCOMPARE(image.pixelColor(header->viewport()->width() - 2, y), expected);
    }
  }

  void aRightClickOnADayOffersToFlipIt() {
    struct Case {
      const char* what;
      Prompter::Button answer;
      bool onTheDate;  // on the date itself rather than a use cell of its row
      bool flipped;
    };
    const Case cases[] = {
        {"confirmed on a use cell", Prompter::Ok, false, true},
        {"confirmed on the date", Prompter::Ok, true, true},
        {"cancelled", Prompter::Cancel, false, false},
    };
    for (const Case& c : cases) {
      // A new program for each case, since a confirmed flip changes the calendar and the task's
      // dates.
      ResourceProgram p;
      p.define("Crane", "1", "");
      const int crane = p.base + 1;
      // A task that works on working days only.
      int task = 0;
      // A task that also works on days off would not move when a day is made non-working, so the
      // first one without that flag is taken.
      for (int t : p.workingTasks(p.plan.taskCount))
        if (!task && !(p.plan.tasks.flags[t] & model::FlagAllDays)) task = t;
      QVERIFY2(task != 0, c.what);
      p.assign(task, crane);
      p.settle();
      const auto& model = p.panel().scheduleModel();
      const int row = p.firstDayOf(task);
      const dates::DayNumber day = model.dayOfRow(row);
      QVERIFY2(p.plan.workingDays.IsWorkingDay(day), c.what);
      // One click assigned 1.00, held as 100. The use has to be there first, or its absence after
      // the flip would mean nothing.
      QVERIFY2(p.main.session().usage().Use(crane, row) == 100, c.what);
      const dates::DayNumber finish = p.plan.tasks.earlyFinish[task];
      const QString date = model.headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
      const int asked = p.prompter.asked.size();

      p.prompter.queue(c.answer);
      auto* grid = p.schedule();
      if (c.onTheDate) {
        // The header scrolls together with the grid, so bringing the row's first cell into view
        // also brings its date there.
        grid->scrollTo(model.index(row, 0));
        auto* header = grid->verticalHeader();
        QTest::mouseClick(header->viewport(), Qt::RightButton, {}, QPoint(6, header->sectionViewportPosition(row) + 5));
        p.tick();
      } else {
        p.pressCell(grid, Qt::RightButton, row, crane - 1);
      }
      QVERIFY2(p.prompter.asked.size() == asked + 1, c.what);
      // The question names the date as the row heading shows it, whichever of the two places was
      // clicked.
      QCOMPARE(p.prompter.asked.last().text, "Change " + date + " to non-working day?");
      QCOMPARE(p.prompter.asked.last().caption, QString("Please Confirm"));
      QVERIFY2(p.plan.workingDays.IsWorkingDay(day) == !c.flipped, c.what);
      // The flip only marks the plan for recalculation; use and finish are right after this wait.
      p.settle();
      if (c.flipped) {
        // The use left the day and the task finishes a working day later.
        QVERIFY2(p.main.session().usage().Use(crane, row) == 0, c.what);
        // The task keeps its length, so losing a working day pushes its finish back. After Cancel
        // the finish must be the very same day.
        QVERIFY2(p.plan.tasks.earlyFinish[task] > finish, c.what);
        // One step of Undo gives the day back.
        p.main.session().undo();
        p.tick();
        QVERIFY2(p.plan.workingDays.IsWorkingDay(day), c.what);
      } else {
        QVERIFY2(p.main.session().usage().Use(crane, row) == 100, c.what);
        QVERIFY2(p.plan.tasks.earlyFinish[task] == finish, c.what);
      }
    }
  }

  void theEnlargedScheduleOpensAtTheCurrentCellAndHandsItBack() {
    ResourceProgram p;
    for (const char* name : {"R1", "R2", "R3"}) p.define(name, "1", "");
    const int r1 = p.base + 1, r3 = p.base + 3;
    const std::vector<int> tasks = p.workingTasks(2);
    p.assign(tasks[0], r1);
    p.assign(tasks[1], r3);
    p.settle();
    const int row = p.firstDayOf(tasks[1]);
    p.pressCell(p.schedule(), Qt::LeftButton, row, r3 - 1);
    QCOMPARE(p.list()->currentRow(), r3 - 1);

    auto& schedule = p.panel().schedulePanel();
    QCOMPARE(schedule.enlargeButton()->objectName(), QString("SpeedButton4"));
    QVERIFY(!schedule.enlargeButton()->toolTip().isEmpty());
    QTest::mouseClick(schedule.enlargeButton(), Qt::LeftButton);
    p.tick();
    auto* big = p.main.findChild<resources::ui::ResourceScheduleBigPanel*>("ResourceCalendarPanelBig");
    QVERIFY(big && big->isVisible());
    // A view beside the task grid: the tool bar and the grid stay in sight.
    QVERIFY(DockedBesideTheGrid(p.main, *big));
    auto* grid2 = p.main.findChild<resources::ui::ScheduleGridView*>("ResourceScheduleGrid2");
    QVERIFY(grid2 && grid2->isVisible());
    // At least 120 across, and wide enough for a use text in full whatever the font.
    QVERIFY(grid2->columnWidth(0) >= 120);
    QVERIFY(grid2->columnWidth(0) > grid2->fontMetrics().horizontalAdvance("3.50 Used, Limit is 2.00") + 2);
    QCOMPARE(grid2->rowHeight(0), 15);
    QCOMPARE(grid2->currentIndex(), grid2->model()->index(row, r3 - 1));
    QVERIFY(grid2->viewport()->rect().intersects(grid2->visualRect(grid2->currentIndex())));
    QVERIFY(big->findChild<QPushButton*>("CloseResourceCalendarPanelBig"));
    // A window made smaller keeps the view beside the grid.
    p.main.resize(p.main.width() - 120, p.main.height() - 80);
    p.tick();
    QVERIFY(DockedBesideTheGrid(p.main, *big));

    // A press on another resource's cell makes it the master list's choice.
    const int later = row + 2;
    p.pressCell(grid2, Qt::LeftButton, later, r1 - 1);
    QCOMPARE(p.list()->currentRow(), r1 - 1);
    QTest::mouseClick(big->findChild<QPushButton*>("CloseResourceCalendarPanelBig"), Qt::LeftButton);
    p.tick();
    QVERIFY(!big->isVisible());
    QCOMPARE(p.schedule()->currentIndex(), p.schedule()->model()->index(later, r1 - 1));
    QCOMPARE(p.main.session().resourceChoice().scheduleRow, later + 1);
    // The day the users are listed for is the day handed back.
    QCOMPARE(p.main.findChild<QLabel*>("TaskResTypeDatePanel")->text(),
             "is used on " + p.schedule()->model()->headerData(later, Qt::Vertical).toString());
  }

  // An empty master list has nothing to choose or edit until a resource is added.
  void theMasterListWaitsForAResource() {
    Program p({"A", "B"});
    p.main.actions().resources->trigger();
    p.tick();
    resources::ui::ResourcesPanel& panel = p.main.resourcesPanel();
    QVERIFY(panel.isVisible());
    QVERIFY(!panel.masterList()->isEnabled());
    QTest::mouseClick(panel.addButton(), Qt::LeftButton);
    p.tick();
    QCOMPARE(p.plan.resourceCount, 1);
    QVERIFY(panel.masterList()->isEnabled());
  }

  void thePanelOpensBesideTheGridAtTheChosenDay() {
    ResourceProgram p;
    QVERIFY(DockedBesideTheGrid(p.main, p.panel()));
    p.define("Crane", "1", "");
    const int crane = p.base + 1;
    p.assign(p.workingTasks(1)[0], crane);
    p.settle();
    // The plan's last day, well below the rows the grid shows at once.
    const int row = p.panel().scheduleModel().rowCount() - 1;
    QVERIFY(row * 15 > p.schedule()->viewport()->height());
    p.pressCell(p.schedule(), Qt::LeftButton, row, crane - 1);
    p.main.actions().resources->trigger();  // closed
    p.tick();
    p.schedule()->scrollToTop();
    QVERIFY(!p.schedule()->viewport()->rect().intersects(p.schedule()->visualRect(p.schedule()->currentIndex())));
    p.main.actions().resources->trigger();  // and opened again
    p.tick();
    QVERIFY(p.panel().isVisible());
    auto* grid = p.schedule();
    QCOMPARE(grid->currentIndex().row(), row);
    QVERIFY(grid->viewport()->rect().intersects(grid->visualRect(grid->currentIndex())));
  }

  void aRightClickOnAUserGoesToItsTaskAndGivesTheGridTheKeys() {
    ResourceProgram p;
    const std::vector<int> tasks = p.listTwoUsersOfCrane();
    QListWidget* users = p.panel().usersList();
    QCOMPARE(users->count(), 2);

    // Nothing happens while the insert panel shows.
    p.selectTask(1);
    // With this flag set the same click as below has to leave the current task at 1; it is cleared
    // again before the click that counts.
    p.main.session().session().insertPanelShowing = true;
    QTest::mouseClick(users->viewport(), Qt::RightButton, {}, users->visualItemRect(users->item(1)).center());
    p.tick();
    QCOMPARE(p.main.session().currentTask(), 1);
    p.main.session().session().insertPanelShowing = false;

    users->setFocus();
    // The list holds the keys at this point, so the check at the end shows that they were really
    // passed on to the task grid.
    QCOMPARE(p.main.focusWidget(), users);
    QTest::mouseClick(users->viewport(), Qt::RightButton, {}, users->visualItemRect(users->item(1)).center());
    p.tick();
    // The right button selects the line it hits, as the left one does, before going to the task.
    QCOMPARE(users->currentRow(), 1);
    QCOMPARE(p.main.session().currentTask(), tasks[1]);
    // The grid, or the cell editor it keeps open.
    QWidget* focus = p.main.focusWidget();
    QVERIFY(focus == &p.grid() || p.grid().isAncestorOf(focus));
  }

  void theUsersListGoesToTheTaskChosen() {
    ResourceProgram p;
    const std::vector<int> tasks = p.listTwoUsersOfCrane();
    QListWidget* users = p.panel().usersList();
    QCOMPARE(users->count(), 2);
    // A line is the task's number in brackets and then its name: task 7 named "Walls" reads "[7]
    // Walls".
    QCOMPARE(users->item(1)->text(),
             QString("[%1] %2").arg(tasks[1]).arg(QString::fromStdString(p.plan.tasks.name[tasks[1]])));
    p.selectTask(1);
    // The current task was set to 1 just before, so landing on the second user's task can only
    // come from this click.
    QTest::mouseClick(users->viewport(), Qt::LeftButton, {}, users->visualItemRect(users->item(1)).center());
    p.tick();
    QCOMPARE(p.main.session().currentTask(), tasks[1]);
    // Among the task's resources, the one chosen is the line selected.
    QTableWidget* assigned = p.panel().assigned();
    // Guards the item lookup that follows, which needs a row to read.
    QVERIFY(assigned->rowCount() >= 1);
    // Hoist was assigned to this task first, so Crane is on its second line; a grid left at its
    // first line would give Hoist here.
    QCOMPARE(assigned->item(assigned->currentRow(), 0)->text(), QString("Crane"));
  }

  // A change made elsewhere shows in both panels as soon as the session tells it, before
  // any refresh: each panel follows every group of the plan it shows.
  void thePanelsFollowChangesMadeElsewhere() {
    ResourceProgram p;
    const std::vector<int> tasks = p.listTwoUsersOfCrane();
    const int crane = p.base + 1;
    QCOMPARE(p.main.session().currentTask(), tasks[1]);
    app::ui::PlanSession& session = p.main.session();
    const auto editPlan = [&session](std::function<void(model::ProjectData&)> change) {
      session.edit("Change elsewhere", [&](model::ProjectData& plan) {
        change(plan);
        return true;
      });
    };
    // The schedule has a row a day, up to the latest finish: it grows when either end moves out.
    int daysBefore = 0;
    const auto scheduleFollows = [&] {
      const int rows = p.panel().scheduleModel().rowCount();
      return rows == resources::ui::ScheduleDays(p.plan) && rows > daysBefore;
    };
    struct Case {
      const char* what;
      std::function<void()> change;
      std::function<bool()> shown;
    } cases[] = {
        {"a resource renamed", [&] { editPlan([&](auto& plan) { plan.resources.name[crane] = "Tower crane"; }); },
         [&] { return p.list()->item(crane - 1, 0)->text() == "Tower crane"; }},
        {"the rename undone", [&] { session.undo(); }, [&] { return p.list()->item(crane - 1, 0)->text() == "Crane"; }},
        {"a resource added",
         [&] {
           editPlan([](auto& plan) {
             const int r = ++plan.resourceCount;
             plan.resources.name[r] = "Skip";
           });
         },
         [&] { return p.panel().scheduleModel().columnCount() == p.base + 3; }},
        {"the current task renamed", [&] { editPlan([&](auto& plan) { plan.tasks.name[tasks[1]] = "Lift"; }); },
         [&] {
           return p.panel().assigned()->horizontalHeaderItem(0)->text() ==
                  QString("Resources for [%1] Lift").arg(tasks[1]);
         }},
        {"the other user renamed", [&] { editPlan([&](auto& plan) { plan.tasks.name[tasks[0]] = "Haul"; }); },
         [&] {
           return !p.panel().usersList()->findItems(QString("[%1] Haul").arg(tasks[0]), Qt::MatchExactly).isEmpty();
         }},
        {"a user made longer and calculated",
         [&] {
           p.plan.tasks.duration[tasks[0]] += 400;
           session.recalculate();
         },
         scheduleFollows},
        {"an earlier project start", [&] { editPlan([](auto& plan) { plan.projectStart -= 14; }); }, scheduleFollows},
    };
    for (const Case& c : cases) {
      daysBefore = p.panel().scheduleModel().rowCount();
      c.change();
      // Events alone: the status tick, and with it any refresh, stays still.
      QTRY_VERIFY2_WITH_TIMEOUT(c.shown(), c.what, 1000);
    }
  }
};

QTEST_MAIN(ResourcesPanelTest)
#include "resources_panel_test.moc"
