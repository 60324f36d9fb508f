#include <QAction>
#include <QButtonGroup>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QUndoStack>
#include <QtTest>
#include <functional>
#include <memory>

#include "editing/ui/precedence_panel.h"
#include "editing/ui/task_options_panel.h"
#include "files/project_file.h"
#include "support/program_fixture.h"

using app::ui::Prompter;

namespace {

using Edit = std::function<void(Program&)>;

// A plan of five one-day tasks in a chain A -> B -> C -> D -> E, calculated.
void ChainOfFive(Program& p) {
  for (int r = 2; r <= 5; ++r) p.link(r, r - 1);
  p.plan.tasks.duration[3] = 4;
  p.main.session().recalculate();
}

// Keys over the current cell's text, as a person types them.
void Type(Program& p, const QString& text) {
  static_cast<QLineEdit*>(p.editor())->selectAll();
  QTest::keyClicks(p.editor(), text);
}

void TypeInto(Program& p, int col, int row, const QString& text) {
  p.grid().setCurrentCell(col, row);
  Type(p, text);
}

// Ctrl+Z (or another undo/redo key) into whatever has the focus, as a person
// presses it; the session runs it once the key has been handled.
void Press(Program& p, const QKeySequence& keys) {
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus ? focus : &p.grid(), Qt::Key(keys[0].key()), keys[0].keyboardModifiers());
  QCoreApplication::processEvents();
}

}  // namespace

Q_DECLARE_METATYPE(Edit)

class PlanSessionTest : public QObject {
  Q_OBJECT
 private slots:
  // Each edit, made with real keys or the real menu, is taken back whole by Undo
  // and made again by Redo: the plan matches field by field both ways.
  void undoAndRedoRestoreThePlanExactly_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QKeySequence>("redoKeys");
    QTest::newRow("typing a duration") << 3 << 2 << Edit([](Program& p) { Type(p, "12"); })
                                       << QKeySequence(Qt::CTRL | Qt::Key_Y);
    QTest::newRow("typing a duration, then its recalculation") << 3 << 2 << Edit([](Program& p) {
      Type(p, "12");
      QVERIFY(p.tickUntil([&] { return p.plan.recalcNeeded == 0; }));
    }) << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QTest::newRow("inserting a linked row")
        << 2 << 1 << Edit([](Program& p) { p.key(Qt::Key_Insert, Qt::ShiftModifier | Qt::AltModifier); })
        << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QTest::newRow("deleting a row with links") << 3 << 1 << Edit([](Program& p) {
      p.prompter.queue(Prompter::Yes);
      p.key(Qt::Key_Delete, Qt::ControlModifier);
    }) << QKeySequence(Qt::CTRL | Qt::Key_Y);
    QTest::newRow("splitting a task") << 3 << 1 << Edit([](Program& p) {
      p.main.taskGridPanel().menuItems().splitTask->trigger();
    }) << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
  }
  void undoAndRedoRestoreThePlanExactly() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(Edit, edit);
    QFETCH(QKeySequence, redoKeys);
    Program p({"A", "B", "C", "D", "E"});
    ChainOfFive(p);
    // Choosing the cell is no edit of the plan; the plan is compared from there.
    p.grid().setCurrentCell(column, row);
    const auto before = std::make_unique<model::ProjectData>(p.plan);

    edit(p);
    const auto after = std::make_unique<model::ProjectData>(p.plan);
    QVERIFY(!(*after == *before));
    QVERIFY(p.main.actions().undo->isEnabled());

    Press(p, QKeySequence::Undo);
    QVERIFY(p.plan == *before);
    QCOMPARE(p.grid().cell(1, 3), QString::fromStdString(before->tasks.name[3]));
    Press(p, redoKeys);
    QVERIFY(p.plan == *after);
    // The menu does the same as the keys.
    p.main.actions().undo->trigger();
    QCoreApplication::processEvents();
    QVERIFY(p.plan == *before);
    p.main.actions().redo->trigger();
    QCoreApplication::processEvents();
    QVERIFY(p.plan == *after);
  }

  // Every keystroke into one cell is one step: Undo takes back the whole word.
  void theKeystrokesOfOneCellAreOneStep() {
    Program p({"Survey", "Dig"});
    const std::string name = p.plan.tasks.name[2];
    TypeInto(p, 1, 2, "Excavate");
    TypeInto(p, 2, 2, "5");
    QCOMPARE(p.main.session().undoStack().count(), 2);
    Press(p, QKeySequence::Undo);
    QCOMPARE(p.plan.tasks.duration[2], 1);
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[2]), QString("Excavate"));
    Press(p, QKeySequence::Undo);
    QCOMPARE(p.plan.tasks.name[2], name);
    QCOMPARE(p.grid().cell(1, 2), QString("Dig"));
    // The editor shows the plan again, not the text typed before the undo.
    QCOMPARE(static_cast<QLineEdit*>(p.editor())->text(), QString("1"));
  }

  // Undo keeps a bounded number of steps; the oldest go first.
  void undoKeepsAHundredSteps() {
    Program p({"A", "B"});
    for (int i = 0; i < app::ui::PlanSession::UndoSteps + 20; ++i) {
      p.grid().setCurrentCell(1, 2);
      p.key(Qt::Key_Insert);
    }
    QUndoStack& stack = p.main.session().undoStack();
    QCOMPARE(stack.count(), app::ui::PlanSession::UndoSteps);
    for (int i = 0; i < app::ui::PlanSession::UndoSteps; ++i) Press(p, QKeySequence::Undo);
    QCOMPARE(p.plan.taskCount, 22);
    QVERIFY(!p.main.actions().undo->isEnabled());
  }

  // A refused edit and an edit that changes nothing leave no step to undo.
  void refusalsLeaveNoStep() {
    Program p({"A"});
    p.plan.taskCount = model::MaxTasks;
    p.main.session().notifyPlanChanged();
    p.grid().setCurrentCell(1, 1);
    p.key(Qt::Key_Insert);
    QCOMPARE(p.prompter.asked.last().caption, QString("Sorry"));
    QCOMPARE(p.main.session().undoStack().count(), 0);
  }

  // An edit in one panel shows in the others through the session alone.
  void anEditInOnePanelShowsInTheOthers() {
    Program p({"Survey", "Dig", "Pour", "Site"});
    p.link(2, 1);
    p.link(3, 2);
    p.grid().setCurrentCell(1, 2);
    auto* lag = p.main.lagGrid();
    QCOMPARE(lag->cell(1, 1), QString("Survey"));
    QListWidget* dependents = p.main.precedencePanel().dependents();
    QVERIFY(dependents->item(0)->text().endsWith("Pour"));

    // Typing the task's name in the task grid renames it over the precedence grid.
    Type(p, "Excavate");
    QVERIFY(lag->cell(1, 0).startsWith("Precedents for [2] Excavate"));

    // A click on a row type in the task options reaches the grid and the precedence panel.
    p.grid().setCurrentCell(1, 4);
    QAbstractButton* header = p.main.taskOptions().rowType()->button(1);
    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(6, header->height() / 2));
    QVERIFY(model::IsHeader(p.plan.tasks.flags[4]));
    QCOMPARE(lag->cell(1, 1), QString("PRECEDENTS CANNOT BE ASSIGNED TO GROUP/HEADER"));

    // Its undo puts the task options and the precedence grid back too.
    Press(p, QKeySequence::Undo);
    QVERIFY(!model::IsHeader(p.plan.tasks.flags[4]));
    QVERIFY(p.main.taskOptions().rowType()->button(0)->isChecked());
    QCOMPARE(lag->cell(1, 1), QString("NO PRECEDENT DEFINED FOR THIS TASK"));

    // A click on a dependent makes it current everywhere.
    p.grid().setCurrentCell(1, 2);
    QTest::mouseClick(dependents->viewport(), Qt::LeftButton, {},
                      dependents->visualItemRect(dependents->item(0)).center());
    QCOMPARE(p.main.currentRow(), 3);
    QCOMPARE(p.main.session().currentTask(), 3);
    QVERIFY(lag->cell(1, 0).startsWith("Precedents for [3]"));
  }

  // The change notice names the groups that changed, so a view that follows only some
  // of them misses nothing it shows.
  void theChangeNoticeNamesWhatChanged() {
    using editing::PlanChanges;
    using editing::PlanGroup;
    Program p({"Survey", "Dig"});
    p.plan.resourceCount = 1;
    p.plan.resources.name[1] = "Crane";
    app::ui::PlanSession& session = p.main.session();
    PlanChanges told;
    QObject::connect(&session, &app::ui::PlanSession::changed, &p.main, [&](PlanChanges what) { told = what; });

    session.edit("Edit resource", [](model::ProjectData& plan) {
      plan.resources.name[1] = "Tower crane";
      return true;
    });
    QCOMPARE(told.bits(), PlanChanges(PlanGroup::Resources).bits());
    // Undo writes back the groups of its step.
    told = {};
    session.undo();
    QCoreApplication::processEvents();
    QCOMPARE(told.bits(), PlanChanges(PlanGroup::Resources).bits());

    // The last keystroke types the name back to what it was: the step has changed the row all the same.
    TypeInto(p, 1, 2, "Dig");
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[2]), QString("Dig"));
    QVERIFY(told.any(PlanGroup::Rows));

    // A calculation tells the dates and whatever else it rewrote.
    p.plan.tasks.wbsCode[2] = "old code";
    session.recalculate();
    QVERIFY(told.any(PlanGroup::Dates));
    QVERIFY(told.any(PlanGroup::Rows));

    // What was written outside a step is not known: a refresh names every group.
    told = {};
    session.refreshViews();
    QCOMPARE(told.bits(), PlanChanges::All().bits());
  }

  // Opening a plan is no step: Undo cannot reach into the plan before it.
  void openingAPlanStartsAFreshHistory() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/fresh.QVL";
    QVERIFY(SavePlanFile(path, {"One", "Two"}));
    Program p({"A", "B", "C"});
    TypeInto(p, 1, 2, "Typed");
    QVERIFY(p.main.actions().undo->isEnabled());
    p.main.lifecycle().open(path);
    QVERIFY(!p.main.actions().undo->isEnabled());
    QCOMPARE(p.plan.taskCount, 2);
  }
};

QTEST_MAIN(PlanSessionTest)
#include "plan_session_test.moc"
