// Plans to and from Microsoft Project XML in the window: saved through the File menu,
// opened again as a new, unnamed plan, and a refused document changes nothing.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "support/program_fixture.h"

namespace {

struct SampleOpen : Program {
  QTemporaryDir dir;
  QString planPath = dir.filePath("house.QVL");
  SampleOpen() {
    QFile::copy(QUORVEL_SAMPLE_PLAN, planPath);
    main.session().openPlan(planPath);
    tick();
  }
  void trigger(QAction* item) {
    item->trigger();
    tick();
  }
};

}  // namespace

class PlanInterchangeTest : public QObject {
  Q_OBJECT
 private slots:
  void aPlanSavedAsADocumentOpensAgainAsANewUnnamedPlan() {
    SampleOpen p;
    // Float rules other than the ones a new plan starts with, to see them come back.
    project::CalculationChoices choices = p.main.session().choices();
    choices.floatCalendarDays = !choices.floatCalendarDays;
    choices.critType = 3;
    p.main.session().setChoices(choices);
    p.main.session().recalculate();
    p.tick();
    const model::ProjectData before = p.plan;
    const QString document = p.dir.filePath("house.xml");
    p.chooser.queue(document);
    p.prompter.queue(app::ui::Prompter::Ok);
    p.trigger(p.main.actions().saveMspdi);
    QFile file(document);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("http://schemas.microsoft.com/project"));
    QCOMPARE(QFile(p.planPath).size(), QFile(QUORVEL_SAMPLE_PLAN).size());  // the plan itself untouched
    // Rows 10 and 11 share a start-to-start and a finish-to-finish relation; other
    // planners take one, and the window says which.
    QCOMPARE(p.prompter.asked.size(), 1);
    const QString told = p.prompter.asked.front().text;
    QVERIFY2(told.contains("Other planners keep one relation for each pair of tasks"), qPrintable(told));
    QVERIFY2(told.contains("from row 10 \"Plumbing rough-in\" to row 11 \"Electrical rough-in\""), qPrintable(told));

    p.chooser.queue(document);
    p.trigger(p.main.actions().openMspdi);
    QVERIFY(p.plan.projectFileName.empty());
    QCOMPARE(p.plan.taskCount, before.taskCount);
    for (int r = 1; r <= before.taskCount; ++r) {
      QCOMPARE(p.plan.tasks.name[r], before.tasks.name[r]);
      QCOMPARE(p.plan.tasks.earlyStart[r], before.tasks.earlyStart[r]);
      QCOMPARE(p.plan.tasks.lateFinish[r], before.tasks.lateFinish[r]);
      QCOMPARE(p.plan.tasks.totalFloat[r], before.tasks.totalFloat[r]);
    }
    QVERIFY(p.main.session().choices() == choices);
    QVERIFY(p.main.statusPanel(1)->text().contains("NOT SAVED"));
  }

  void aRefusedDocumentLeavesTheOpenPlanAsItWas() {
    SampleOpen p;
    const std::string name = p.plan.tasks.name[2];
    const int tasks = p.plan.taskCount;
    const QString document = p.dir.filePath("broken.xml");
    QFile file(document);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<Project xmlns=\"http://schemas.microsoft.com/project\"><Tasks><Task>");
    file.close();
    p.chooser.queue(document);
    p.prompter.queue(app::ui::Prompter::Ok);
    p.trigger(p.main.actions().open);
    QVERIFY(!p.prompter.asked.isEmpty());
    QCOMPARE(p.plan.taskCount, tasks);
    QCOMPARE(p.plan.tasks.name[2], name);
  }
};

QTEST_MAIN(PlanInterchangeTest)
#include "plan_interchange_test.moc"
