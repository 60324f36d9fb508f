// Where the task grid's input goes: a click on a computed cell, typing committed by
// Return, Tab or another cell, and row commands that move dates, with real events.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

#include "app/ui/string_grid.h"
#include "editing/ui/task_options_panel.h"
#include "model/task_flags.h"
#include "pert/ui/pert_window.h"
#include "support/program_fixture.h"

using app::ui::Prompter;

namespace {

// Three tasks of five days in a chain, calculated.
struct ChainProgram : Program {
  ChainProgram() : Program({"Dig", "Pour", "Cure"}) {
    for (int r = 1; r <= 3; ++r) plan.tasks.duration[r] = 5;
    link(2, 1);
    link(3, 2);
    main.session().recalculate();
    tick();
  }
  void click(int col, int row) { QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cellCentre(col, row)); }
  // Types into the duration cell of `row` over what it shows, as a user does.
  void typeDuration(int row, const QString& text) {
    click(2, row);
    QVERIFY(editor());
    static_cast<QLineEdit*>(editor())->selectAll();
    QTest::keyClicks(editor(), text);
  }
  // The events waiting, and those they post, run; no tick passes.
  static void settleEvents() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  QString status() const { return main.statusBar()->currentMessage(); }
};

// Every warning Qt or the program prints while it lives.
class WarningsCaught {
 public:
  WarningsCaught() {
    caught_ = &texts_;
    previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
      if (type != QtDebugMsg && type != QtInfoMsg) caught_->append(text);
    });
  }
  ~WarningsCaught() {
    qInstallMessageHandler(previous_);
    caught_ = nullptr;
  }
  const QStringList& texts() const { return texts_; }

 private:
  static inline QStringList* caught_ = nullptr;
  QStringList texts_;
  QtMessageHandler previous_;
};

}  // namespace

class TaskGridInputTest : public QObject {
  Q_OBJECT
 private slots:
  void aComputedCellTakesNoKeys_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::newRow("early start of the same row") << 3 << 1;
    QTest::newRow("early start of another row") << 3 << 2;
    QTest::newRow("late finish") << 6 << 3;
    QTest::newRow("float") << 7 << 1;
    QTest::newRow("row number") << 0 << 2;
  }
  void aComputedCellTakesNoKeys() {
    QFETCH(int, col);
    QFETCH(int, row);
    ChainProgram p;
    const int steps = p.main.session().undoStack().count();
    p.typeDuration(1, "7");
    QCOMPARE(p.plan.tasks.duration[1], 7);

    p.click(col, row);
    ChainProgram::settleEvents();
    // The duration was handed over as leaving its cell does: one step, calculated at once.
    QVERIFY(!p.editor() || !p.editor()->isVisible());
    QCOMPARE(p.grid().lookedAtCell(), p.grid().model()->index(row, col));
    QCOMPARE(p.main.session().currentTask(), row);
    QCOMPARE(p.main.session().undoStack().count(), steps + 1);
    QCOMPARE(p.plan.recalcNeeded, 0);
    QCOMPARE(p.plan.tasks.earlyStart[2], p.plan.tasks.earlyFinish[1]);
    QCOMPARE(p.plan.tasks.earlyFinish[1] - p.plan.tasks.earlyStart[1] >= 7, true);
    const model::ProjectData committed = p.plan;

    QTest::keyClicks(&p.grid(), "31/02/2027");
    QTest::keyClick(&p.grid(), Qt::Key_Backspace);
    QTest::keyClick(&p.grid(), Qt::Key_F2);
    QCOMPARE(p.status(), QString("Only the task name and the duration are typed in; this cell is calculated"));
    QVERIFY(!p.editor() || !p.editor()->isVisible());
    QVERIFY(p.tickUntil([&] { return !p.main.session().session().refresh.Pending(); }));
    QVERIFY(p.plan.tasks.duration == committed.tasks.duration);
    QVERIFY(p.plan.tasks.name == committed.tasks.name);
    QVERIFY(p.plan.tasks.earlyStart == committed.tasks.earlyStart);
    QVERIFY(p.plan.tasks.earlyFinish == committed.tasks.earlyFinish);
    QVERIFY(p.plan.tasks.lateFinish == committed.tasks.lateFinish);
    QCOMPARE(p.main.session().undoStack().count(), steps + 1);

    // Moving on brings the editor back on the row's own cell.
    QTest::keyClick(&p.grid(), Qt::Key_Down);
    QVERIFY(!p.grid().lookedAtCell().isValid());
    QVERIFY(p.editor() && p.editor()->isVisible());
  }

  // Every box for a count of days takes digits only; the event cost may be a credit.
  void numberBoxesTakeWhatTheirFieldMeans_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");
    for (const char* name : {"InsertDuration", "NewDurationEditBox", "FtoSin", "StoSin", "FtoFin", "PertDuration"})
      QTest::newRow(name) << name << "3";
    QTest::newRow("EventCostIn") << "EventCostIn"
                                 << "-3";
  }
  void numberBoxesTakeWhatTheirFieldMeans() {
    QFETCH(QString, box);
    QFETCH(QString, shown);
    ChainProgram p;
    auto* edit = p.main.findChild<QLineEdit*>(box);
    if (!edit) edit = p.main.pertWindow()->findChild<QLineEdit*>(box);
    QVERIFY(edit);
    edit->clear();
    QTest::keyClicks(edit, "-3 weeks");
    QCOMPARE(edit->text(), shown);
    edit->clear();
    QTest::keyClicks(edit, "abc+12.5");
    QCOMPARE(edit->text(), QString("125"));
  }

  // Tab and Shift+Tab step from editor to editor over the calculated columns between
  // them, quietly: no cell the grid cannot edit is asked to open one.
  void tabStepsOverTheCalculatedColumnsQuietly_data() {
    QTest::addColumn<bool>("forward");
    QTest::newRow("Tab") << true;
    QTest::newRow("Shift+Tab") << false;
  }
  void tabStepsOverTheCalculatedColumnsQuietly() {
    QFETCH(bool, forward);
    ChainProgram p;
    p.click(forward ? 1 : 2, forward ? 1 : 3);
    QVERIFY(p.editor());
    const WarningsCaught warnings;
    QList<QPoint> visited;
    for (int i = 0; i < 4; ++i) {
      p.key(forward ? Qt::Key_Tab : Qt::Key_Backtab);
      p.settleEvents();
      const QModelIndex at = p.grid().currentIndex();
      visited << QPoint(at.column(), at.row());
      QVERIFY2(p.editor(), qPrintable(QString("no editor at column %1").arg(at.column())));
    }
    QVERIFY2(warnings.texts().isEmpty(), qPrintable(warnings.texts().join("; ")));
    const QList<QPoint> expected =
        forward ? QList<QPoint>{{2, 1}, {1, 2}, {2, 2}, {1, 3}} : QList<QPoint>{{1, 3}, {2, 2}, {1, 2}, {2, 1}};
    QCOMPARE(visited, expected);
  }

  void typingWaitsForItsPauseAndACommitCalculatesAtOnce_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Return") << "Return";
    QTest::newRow("Tab") << "Tab";
    QTest::newRow("another row's name") << "click";
  }
  void typingWaitsForItsPauseAndACommitCalculatesAtOnce() {
    QFETCH(QString, how);
    ChainProgram p;
    const dates::DayNumber start = p.plan.tasks.earlyStart[3];
    p.typeDuration(1, "9");
    p.tick();
    // While the user types the dates wait for the pause.
    QCOMPARE(p.plan.tasks.duration[1], 9);
    QCOMPARE(p.plan.tasks.earlyStart[3], start);
    QVERIFY(p.main.session().session().refresh.Pending());

    if (how == "Return") QTest::keyClick(p.editor(), Qt::Key_Return);
    if (how == "Tab") QTest::keyClick(p.editor(), Qt::Key_Tab);
    if (how == "click") p.click(1, 3);
    ChainProgram::settleEvents();
    QCOMPARE(p.plan.recalcNeeded, 0);
    QCOMPARE(p.plan.tasks.earlyStart[3] > start, true);
    QCOMPARE(p.grid().cell(3, 3),
             QString::fromStdString(p.main.session().display().dateFormat().Format(p.plan.tasks.earlyStart[3])));
  }

  void deletingALinkedTaskShowsItsSuccessorsDatesAtOnce() {
    ChainProgram p;
    p.plan.tasks.duration[3] = 2;
    p.main.session().recalculate();
    p.click(1, 2);
    p.prompter.queue(Prompter::Yes);  // it breaks a chain
    p.key(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(p.plan.taskCount, 2);
    QCOMPARE(p.plan.tasks.name[2], std::string("Cure"));
    // No tick has passed: the former third task starts with the first, as it now may.
    QCOMPARE(p.plan.tasks.earlyStart[2], p.plan.tasks.earlyStart[1]);
    QCOMPARE(p.grid().cell(3, 2),
             QString::fromStdString(p.main.session().display().dateFormat().Format(p.plan.tasks.earlyStart[1])));
  }

  void aRowMadeAGroupShowsItsSummaryDatesAtOnce() {
    Program p({"Stage", "Dig", "Pour"});
    p.plan.tasks.duration[2] = 4;
    p.plan.tasks.duration[3] = 6;
    p.link(3, 2);
    p.main.session().recalculate();
    p.tick();
    p.grid().setCurrentCell(1, 1);
    QTest::mouseClick(p.main.taskOptions().rowType()->button(1), Qt::LeftButton);
    QCOMPARE(p.plan.tasks.flags[1] & model::FlagHeaderMask, model::FlagHeader1);
    // No tick has passed: the group spans its tasks.
    QCOMPARE(p.plan.tasks.earlyStart[1], p.plan.tasks.earlyStart[2]);
    QCOMPARE(p.plan.tasks.earlyFinish[1], p.plan.tasks.earlyFinish[3]);
    QCOMPARE(p.grid().cell(5, 1),
             QString::fromStdString(p.main.session().display().dateFormat().Format(p.plan.tasks.earlyFinish[3])));
  }
};

QTEST_MAIN(TaskGridInputTest)
#include "task_grid_input_test.moc"
