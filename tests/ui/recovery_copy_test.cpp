// Unsaved work outlives the run: a copy beside the settings, written once edits pause,
// kept when the run ends by SIGTERM or SIGHUP, offered at the next start, and gone once
// the plan is saved or its changes are given up.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <csignal>
#include <memory>

#include "files/baseline_side_file.h"
#include "files/plan_lock.h"
#include "files/project_file.h"
#include "files/ui/plan_files.h"
#include "files/ui/recovery_copy.h"
#include "shell/ui/termination_signals.h"
#include "support/program_fixture.h"

namespace {

using app::ui::Prompter;

// A settings folder shared by the runs of one test, and a saved three-task plan.
struct Runs {
  QTemporaryDir settings;
  QTemporaryDir plans;
  QString plan = plans.filePath("house.QVL");
  Runs() {
    FakeSystem::nextFolder = settings.path();
    SavePlanFile(plan, {"Dig", "Pour", "Cure"});
  }
  ~Runs() { FakeSystem::nextFolder.clear(); }
  QStringList copies() const { return QDir(settings.filePath("recovery")).entryList({"*.recovery"}, QDir::Files); }
  bool locked() const { return QFile::exists(QString::fromStdString(files::LockFileName(plan.toStdString()))); }
};

// The plan named on the command line, opened as at start-up.
std::unique_ptr<Program> StartWith(const QString& plan) {
  auto p = std::make_unique<Program>(QStringList{}, QStringList{plan});
  p->tick(shell::ui::WindowLifecycle::OpenAfterTicks);
  return p;
}

files::ui::RecoveryCopy& Recovery(Program& p) { return *p.main.filesPanels().recovery; }

// Types `text` into the duration cell of row 1, as a user does.
void TypeDuration(Program& p, const QString& text) {
  p.grid().setCurrentCell(2, 1);
  auto* editor = static_cast<QLineEdit*>(p.editor());
  editor->selectAll();
  QTest::keyClicks(editor, text);
}

// Lets the event loop run until `done`, a bounded number of times (no clock is read).
template <typename Done>
bool RunEventsUntil(Done done) {
  for (int i = 0; i < 200 && !done(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

}  // namespace

class RecoveryCopyTest : public QObject {
  Q_OBJECT
 private slots:
  void aTerminatedRunLeavesItsEditsForTheNextStart_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
  }
  void aTerminatedRunLeavesItsEditsForTheNextStart() {
    QFETCH(int, signal);
    Runs runs;
    auto first = StartWith(runs.plan);
    QCOMPARE(first->plan.taskCount, 3);
    QVERIFY(runs.locked());
    shell::ui::TerminationSignals termination;
    QObject::connect(&termination, &shell::ui::TerminationSignals::received, &first->main,
                     &MainWindow::closeUnattended);

    TypeDuration(*first, "12");
    QCOMPARE(first->plan.tasks.duration[1], 12);
    // Typing writes nothing itself: the copy waits for a pause.
    QVERIFY(runs.copies().isEmpty());

    const int asked = first->prompter.asked.size();
    std::raise(signal);
    QVERIFY(RunEventsUntil([&] { return !first->main.isVisible(); }));
    QCOMPARE(first->prompter.asked.size(), asked);  // no question on the way out
    QVERIFY(!runs.locked());
    QCOMPARE(runs.copies().size(), 1);
    const QFileInfo copy(QDir(runs.settings.filePath("recovery")).filePath(runs.copies()[0]));
    const QString written = copy.lastModified().toString("d MMMM yyyy 'at' HH:mm");
    first.reset();

    // The next start offers the copy by the plan's name and the copy's time; Yes restores it.
    Program second;
    QCOMPARE(second.prompter.asked.size(), 1);
    const ScriptedPrompter::Asked& offer = second.prompter.asked[0];
    QCOMPARE(offer.caption, QString(files::ui::RecoveryCopy::Caption));
    QVERIFY2(offer.text.contains("\"house.QVL\""), qPrintable(offer.text));
    QVERIFY2(offer.text.contains(written), qPrintable(offer.text));
    QCOMPARE(second.plan.taskCount, 3);
    QCOMPARE(second.plan.tasks.duration[1], 12);
    QCOMPARE(QString::fromStdString(second.plan.projectFileName), runs.plan);
    QVERIFY2(runs.locked(), "the restored plan is open as an open leaves it, with its lock");
    QVERIFY(!runs.copies().contains(copy.fileName()));
    // Undo gives back the plan as it was saved.
    second.main.session().undo();
    second.tick();
    QCOMPARE(second.plan.tasks.duration[1], 0);
  }

  void theCopyFollowsEditsAndGoesWithASaveOrADiscard_data() {
    QTest::addColumn<QString>("end");
    QTest::newRow("saved") << "save";
    QTest::newRow("taken back") << "undo";
    QTest::newRow("given up at exit") << "exit without saving";
  }
  void theCopyFollowsEditsAndGoesWithASaveOrADiscard() {
    QFETCH(QString, end);
    Runs runs;
    auto p = StartWith(runs.plan);
    Recovery(*p).setPauses(0, 60000);
    TypeDuration(*p, "7");
    QVERIFY(RunEventsUntil([&] { return runs.copies().size() == 1; }));
    QFile copy(Recovery(*p).copyPath());
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QVERIFY(copy.readAll().contains("house.QVL"));
    copy.close();

    if (end == "save") {
      p->main.actions().save->trigger();
      p->tick();
      QVERIFY(RunEventsUntil([&] { return runs.copies().isEmpty(); }));
    } else if (end == "undo") {
      p->main.session().undo();
      p->tick();
      QVERIFY(RunEventsUntil([&] { return runs.copies().isEmpty(); }));
    } else {
      p->prompter.queue(Prompter::No);
      p->main.close();
      QVERIFY(!p->main.isVisible());
      QVERIFY(runs.copies().isEmpty());
      QVERIFY(!runs.locked());
    }
  }

  void aBaselineSavedAndNotYetWrittenIsInTheCopy() {
    Runs runs;
    auto first = StartWith(runs.plan);
    Recovery(*first).setPauses(0, 60000);
    first->main.actions().saveBaseline->trigger();
    first->tick();
    QVERIFY(files::PlanHasBaseline(first->plan));
    // Nothing the plan file holds has changed, yet the copy is written.
    QVERIFY(RunEventsUntil([&] { return runs.copies().size() == 1; }));
    const auto taken = first->plan.tasks.baselineFinish;
    first->main.closeUnattended();
    QVERIFY(RunEventsUntil([&] { return !first->main.isVisible(); }));
    first.reset();

    Program second;
    QCOMPARE(second.prompter.asked.size(), 1);
    QCOMPARE(second.prompter.asked[0].caption, QString(files::ui::RecoveryCopy::Caption));
    QVERIFY(files::PlanHasBaseline(second.plan));
    for (int r = 1; r <= 3; ++r) QCOMPARE(second.plan.tasks.baselineFinish[r], taken[r]);
  }

  void aCopyOfTheFirstFormWithoutABaselineIsStillRestored() {
    Runs runs;
    auto plan = std::make_unique<model::ProjectData>();
    files::ClearPlanForOpen(*plan);
    QVERIFY(files::OpenProject(runs.plan.toStdString(), *plan).ok);
    plan->tasks.duration[1] = 12;
    std::string image;
    QVERIFY(files::ProjectFileImage(*plan, image));
    QDir().mkpath(runs.settings.filePath("recovery"));
    QFile copy(runs.settings.filePath("recovery/quorvel-1-1.recovery"));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write("Quorvel recovery copy 1\n" + QUrl::toPercentEncoding(runs.plan) + "\nhouse\n\n" +
               QByteArray::fromStdString(image));
    copy.close();

    Program second;
    QCOMPARE(second.prompter.asked.size(), 1);
    QCOMPARE(second.plan.taskCount, 3);
    QCOMPARE(second.plan.tasks.duration[1], 12);
    QVERIFY(!files::PlanHasBaseline(second.plan));
  }

  void aCopyOfARunStillGoingIsNotOffered() {
    Runs runs;
    auto first = StartWith(runs.plan);
    Recovery(*first).setPauses(0, 60000);
    TypeDuration(*first, "9");
    QVERIFY(RunEventsUntil([&] { return runs.copies().size() == 1; }));
    Program second;
    QVERIFY(second.prompter.asked.isEmpty());
    QCOMPARE(runs.copies().size(), 1);
  }
};

QTEST_MAIN(RecoveryCopyTest)
#include "recovery_copy_test.moc"
