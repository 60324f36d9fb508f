// The task spread panel over the sample plan: a task spread over its free float,
// saved with its undo entries, reopened and taken back.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>
#include <functional>

#include "files/project_file.h"
#include "model/task_flags.h"
#include "resources/ui/resources_panel.h"
#include "schedule/task_spread.h"
#include "schedule/ui/task_spread_panel.h"
#include "schedule/ui/undo_chain_panel.h"
#include "support/program_fixture.h"

namespace {

struct SpreadProgram : Program {
  QTemporaryDir dir;
  QString path = dir.filePath("house.QVL");
  SpreadProgram() {
    QFile::copy(QUORVEL_SAMPLE_PLAN, path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    main.session().openPlan(path);
    tick();
  }
  schedule::ui::TaskSpreadPanel& panel() { return main.taskSpreadPanel(); }
  void select(int row) {
    grid().setCurrentCell(1, row);
    tick();
  }
  void click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    tick();
  }
  // A working task with free float and no resources yet.
  int taskWithFreeFloat() {
    for (int r = 1; r <= plan.taskCount; ++r) {
      bool assigned = false;
      for (int a = 1; a <= plan.assignmentCount; ++a) assigned = assigned || plan.assignments.task[a] == r;
      if (!model::IsHeader(plan.tasks.flags[r]) && plan.tasks.duration[r] > 0 && !assigned &&
          plan.tasks.earlyFinish[r] < plan.tasks.freeFinishLimit[r])
        return r;
    }
    return 0;
  }
  // Gives `task` one unit a day of a new resource through the resource panel.
  int assignNewResource(int task) {
    main.actions().resources->trigger();
    tick();
    auto& resources = main.resourcesPanel();
    click(resources.addButton());
    const int r = plan.resourceCount;
    select(task);
    QTableWidget* list = resources.masterList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(r - 1, 0)).center());
    tick();
    click(resources.assignButton());
    return r;
  }
};

// A copy of the sample whose undo side file holds `entries` (task, resource,
// amount, time, duration, duration), newest first.
QString SampleWithUndoEntries(const QTemporaryDir& dir, const std::vector<std::array<int32_t, 6>>& entries) {
  auto plan = std::make_unique<model::ProjectData>();
  if (!files::OpenProject(QUORVEL_SAMPLE_PLAN, *plan).ok) return {};
  for (size_t e = 0; e < entries.size(); ++e)
    for (int col = 0; col < 6; ++col) plan->undoList.columns[col][e] = entries[e][static_cast<size_t>(col)];
  const QString path = dir.filePath("undo.QVL");
  return files::SaveProject(path.toStdString(), *plan).ok ? path : QString();
}

}  // namespace

class TaskSpreadPanelTest : public QObject {
  Q_OBJECT
 private slots:
  void spreadOverFreeFloatSaveReopenAndTakeBack() {
    SpreadProgram p;
    const int task = p.taskWithFreeFloat();
    QVERIFY(task != 0);
    const int oldDuration = p.plan.tasks.duration[task];
    const int resource = p.assignNewResource(task);
    const int assignment = p.plan.assignmentCount;
    QCOMPARE(p.plan.assignments.resource[assignment], resource);
    QCOMPARE(p.plan.assignments.amount[assignment], 100);
    QVERIFY(p.tickUntil([&] { return p.plan.recalcNeeded == 0; }));

    p.main.taskGridPanel().menuItems().changeDuration->trigger();
    p.tick();
    QVERIFY(p.panel().isVisible());
    QCOMPARE(p.panel().newDuration()->text(), QString::number(oldDuration));
    QVERIFY(p.panel().freeButton()->isVisible());
    const int spread = schedule::PrepareSpread(p.plan, task).freeDuration;
    QVERIFY(spread > oldDuration);

    p.click(p.panel().freeButton());
    QCOMPARE(p.plan.tasks.duration[task], spread);
    QCOMPARE(p.plan.assignments.amount[assignment], 100 * oldDuration / spread);
    QCOMPARE(p.plan.undoList.columns[schedule::UndoTask][0], task);
    QCOMPARE(p.plan.undoList.columns[schedule::UndoAmount][0], 100);
    QVERIFY(p.panel().takeBackButton()->isEnabled());
    // The undo chain lists the change.
    p.main.actions().undoChain->trigger();
    p.tick();
    QTableWidget* chain = p.main.undoChainPanel().grid();
    QVERIFY(chain->isVisible());
    QCOMPARE(chain->rowCount(), 1);
    QCOMPARE(chain->item(0, 1)->text(),
             QString("[%1] %2").arg(task).arg(QString::fromStdString(p.plan.tasks.name[task])));
    QCOMPARE(chain->item(0, 2)->text(), QString::number(oldDuration));
    QCOMPARE(chain->item(0, 4)->text(), QString("1.00"));
    // Spreading within its free float leaves the other tasks where they were.
    QVERIFY(p.tickUntil([&] { return p.plan.recalcNeeded == 0; }));
    QCOMPARE(p.plan.tasks.earlyFinish[task], p.plan.tasks.freeFinishLimit[task]);

    // Saved with its undo side file and opened again, the change can still be taken back.
    p.chooser.queue(p.path);
    p.main.actions().saveAs->trigger();
    p.tick();
    QVERIFY(QFile::exists(QString::fromStdString(files::UndoSideFileName(p.path.toStdString()))));
    p.main.session().openPlan(p.path);
    p.tick();
    QCOMPARE(p.plan.undoList.columns[schedule::UndoTask][0], task);
    p.select(task);
    p.main.taskGridPanel().menuItems().changeDuration->trigger();
    p.tick();
    p.click(p.panel().takeBackButton());
    QCOMPARE(p.plan.tasks.duration[task], oldDuration);
    QCOMPARE(p.plan.assignments.amount[assignment], 100);
    QCOMPARE(schedule::NewestUndoEntry(p.plan.undoList, task), -1);
    QVERIFY(!p.panel().takeBackButton()->isEnabled());
    p.tick();
    QCOMPARE(p.main.undoChainPanel().grid()->rowCount(), 0);
  }

  // Pressed exactly while the panel shows, however it was opened or closed.
  void theSpreadButtonFollowsThePanel() {
    SpreadProgram p;
    QAction* spreadOn = p.main.actions().taskSpread;
    auto* button = p.main.findChild<QToolButton*>("TaskSpreadOnButton");
    QVERIFY(button && button->isVisible());
    QCOMPARE(spreadOn->toolTip(), QString("Adjust durations and resources for constant resource-day use"));
    const auto clickButton = [&] {
      QTest::mouseClick(button, Qt::LeftButton);
      p.tick();
    };
    struct Step {
      const char* what;
      std::function<void()> act;
      bool shows;
    } steps[] = {
        {"button pressed", clickButton, true},
        {"button released", clickButton, false},
        {"menu item", [&] { p.main.taskGridPanel().menuItems().changeDuration->trigger(); }, true},
        {"menu item again", [&] { p.main.taskGridPanel().menuItems().changeDuration->trigger(); }, true},
        {"the panel's X", [&] { QTest::mouseClick(p.panel().closeButton(), Qt::LeftButton); }, false},
        {"button pressed again", clickButton, true},
    };
    for (const Step& step : steps) {
      step.act();
      p.tick();
      QVERIFY2(p.panel().isVisible() == step.shows, step.what);
      QVERIFY2(spreadOn->isChecked() == step.shows, step.what);
      QVERIFY2(button->isChecked() == step.shows, step.what);
    }
    // The panel shows the task made current while it is open.
    p.select(3);
    QCOMPARE(p.panel().findChild<QLabel*>("TaskSpreadName")->text(),
             QString("[3] %1").arg(QString::fromStdString(p.plan.tasks.name[3])).prepend("for "));
  }

  // Like the resources it adjusts, the button waits for a plan of two rows or more; the
  // start-up row alone is no task to spread.
  void theSpreadButtonWaitsForAPlan() {
    for (const auto& [names, enabled] : {std::pair<QStringList, bool>{{"A"}, false}, {{"A", "B"}, true}}) {
      Program p(names);
      p.tick();
      QCOMPARE(p.main.actions().taskSpread->isEnabled(), enabled);
      QCOMPARE(p.main.actions().resources->isEnabled(), enabled);
    }
  }

  // Repeated entries of the side file are one change: listed once, taken back once.
  void anOpenedPlanListsRepeatedUndoEntriesOnceAndSelectsTheTasksEntry() {
    QTemporaryDir dir;
    const std::vector<std::array<int32_t, 6>> entries = {
        {2, 1, 100, 1700000300, 4, 4}, {2, 1, 100, 1700000300, 4, 4}, {6, 1, 50, 1700000200, 3, 3},
        {6, 1, 50, 1700000200, 3, 3},  {2, 1, 80, 1700000100, 5, 5},
    };
    const QString path = SampleWithUndoEntries(dir, entries);
    QVERIFY(!path.isEmpty());
    SpreadProgram p;
    p.main.actions().undoChain->trigger();
    p.tick();
    p.main.session().openPlan(path);
    p.tick();
    QTableWidget* chain = p.main.undoChainPanel().grid();
    QVERIFY(chain->isVisible());
    QCOMPARE(chain->rowCount(), 3);
    QCOMPARE(p.plan.undoList.columns[schedule::UndoTask][1], 6);
    QCOMPARE(chain->item(2, 4)->text(), QString("0.80"));

    // The task grid's current row takes the chain to that task's newest entry.
    struct Case {
      int task, line;
    } cases[] = {{6, 1}, {2, 0}, {6, 1}};
    for (const Case& c : cases) {
      QTest::mouseClick(p.grid().viewport(), Qt::LeftButton, {}, p.cellCentre(1, c.task));
      p.tick();
      QCOMPARE(p.main.session().currentTask(), c.task);
      QCOMPARE(chain->currentRow(), c.line);
    }
    // A task without an entry leaves the chain where it was.
    QTest::mouseClick(p.grid().viewport(), Qt::LeftButton, {}, p.cellCentre(1, 3));
    p.tick();
    QCOMPARE(chain->currentRow(), 1);
  }

  // The chain names each entry's task and resource as they are named now, and lists the
  // entries the plan holds, as soon as the session tells of a change: before any refresh.
  void theUndoChainFollowsItsEntriesAndTheirNames() {
    QTemporaryDir dir;
    const QString path = SampleWithUndoEntries(dir, {{6, 1, 50, 1700000200, 3, 3}});
    QVERIFY(!path.isEmpty());
    SpreadProgram p;
    p.main.session().openPlan(path);
    p.main.undoChainPanel().open();
    p.tick();
    QTableWidget* chain = p.main.undoChainPanel().grid();
    QCOMPARE(chain->rowCount(), 1);
    struct Case {
      const char* what;
      std::function<void(model::ProjectData&)> change;
      std::function<bool()> shown;
    } cases[] = {
        {"its task renamed", [](auto& plan) { plan.tasks.name[6] = "Renamed task"; },
         [&] { return chain->item(0, 1)->text() == "[6] Renamed task"; }},
        {"its resource renamed", [](auto& plan) { plan.resources.name[1] = "Renamed resource"; },
         [&] { return chain->item(0, 3)->text() == "Renamed resource"; }},
        {"the entries cleared", [](auto& plan) { plan.undoList.Clear(); }, [&] { return chain->rowCount() == 0; }},
    };
    for (const Case& c : cases) {
      p.main.session().edit(c.what, [&](model::ProjectData& plan) {
        c.change(plan);
        return true;
      });
      // Events alone: the status tick, and with it any refresh, stays still.
      QTRY_VERIFY2_WITH_TIMEOUT(c.shown(), c.what, 1000);
    }
  }

  // The take-back button is there exactly when the current task has a change to take back.
  void takeBackFollowsTheUndoEntriesOfTheCurrentTask() {
    QTemporaryDir dir;
    const QString path = SampleWithUndoEntries(dir, {{6, 1, 50, 1700000200, 3, 3}});
    QVERIFY(!path.isEmpty());
    SpreadProgram p;
    p.main.session().openPlan(path);
    p.tick();
    p.main.actions().taskSpread->trigger();
    p.tick();
    struct Case {
      int task;
      bool enabled;
    } cases[] = {{6, true}, {2, false}, {6, true}};
    for (const Case& c : cases) {
      p.select(c.task);
      QCOMPARE(p.panel().takeBackButton()->isEnabled(), c.enabled);
    }
    // Row 6 deleted from the plan takes its entry with it.
    p.select(6);
    const int tasks = p.plan.taskCount;
    p.prompter.queue(app::ui::Prompter::Yes);  // it breaks a chain of links
    p.main.actions().deleteTask->trigger();
    p.tick(3);
    QCOMPARE(p.plan.taskCount, tasks - 1);
    QCOMPARE(schedule::NewestUndoEntry(p.plan.undoList, p.main.session().currentTask()), -1);
    QVERIFY(!p.panel().takeBackButton()->isEnabled());
  }

  void aZeroDurationIsRefusedAndTheSameOneChangesNothing() {
    SpreadProgram p;
    const int task = p.taskWithFreeFloat();
    const int oldDuration = p.plan.tasks.duration[task];
    p.assignNewResource(task);
    p.main.taskGridPanel().menuItems().changeDuration->trigger();
    p.tick();
    const int steps = p.main.session().undoStack().count();
    p.click(p.panel().changeButton());  // the box holds the current duration
    QCOMPARE(p.main.session().undoStack().count(), steps);

    p.panel().newDuration()->selectAll();
    QTest::keyClicks(p.panel().newDuration(), "0");
    p.click(p.panel().changeButton());
    QCOMPARE(p.prompter.asked.last().text, QString("If you set a zero duration you cannot assign enough resources"));
    QCOMPARE(p.prompter.asked.last().caption, QString("Cannot use zero duration"));
    QCOMPARE(p.plan.tasks.duration[task], oldDuration);
    QCOMPARE(p.plan.undoList.columns[schedule::UndoTime][0], 0);
  }
};

QTEST_MAIN(TaskSpreadPanelTest)
#include "task_spread_panel_test.moc"
