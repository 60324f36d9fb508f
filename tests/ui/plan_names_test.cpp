// New, Open and Save keep to the plan in hand: they ask only about changes it has,
// start a new plan's details clean, name only the file the plan belongs to, and open
// their dialogs where the user's plans are.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "files/plan_lock.h"
#include "files/project_file.h"
#include "files/ui/project_details_panel.h"
#include "support/program_fixture.h"

using app::ui::Prompter;

namespace {

// A saved plan of three tasks for the company "Other Firm".
QString SavedPlan(const QString& path) {
  auto plan = std::make_unique<model::ProjectData>();
  plan->SetStartupDefaults(2453365);
  plan->taskCount = 3;
  for (int r = 1; r <= 3; ++r) plan->tasks.name[r] = std::string("Task ") + char('0' + r);
  plan->companyName = "Other Firm";
  files::SaveProject(path.toStdString(), *plan);
  return path;
}

// Presses a tool-bar button or menu item and lets its queued command run.
void Press(Program& p, QAction* action) {
  action->trigger();
  p.tick();
}

QString Title(Program& p) {
  p.tick();
  return p.main.windowTitle();
}

}  // namespace

class PlanNamesTest : public QObject {
  Q_OBJECT
 private slots:
  // An opened plan left as it was is not asked about; one changed by a key is, until
  // Undo takes the change back.
  void newAsksOnlyAboutUnsavedChanges() {
    QTemporaryDir dir;
    const QString path = SavedPlan(dir.filePath("plan.QVL"));
    Program p;
    p.main.lifecycle().open(path);
    p.tick();
    QCOMPARE(p.plan.taskCount, 3);

    p.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.main));
    p.main.taskGridPanel().makeCurrent(2, 1);
    QTest::keyClick(p.editor(), Qt::Key_End);
    QTest::keyClicks(p.editor(), "x");
    p.key(Qt::Key_Return);
    p.tick();
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[2]), QString("Task 2x"));
    p.prompter.queue(Prompter::Cancel);
    Press(p, p.main.actions().newButton);
    QCOMPARE(p.prompter.asked.size(), 1);
    QCOMPARE(p.prompter.asked[0].text, "Save File " + path + " (Otherwise changes will be lost)?");
    QCOMPARE(p.plan.taskCount, 3);

    p.main.session().undo();
    p.tick();
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[2]), QString("Task 2"));
    Press(p, p.main.actions().newButton);
    QCOMPARE(p.prompter.asked.size(), 1);
    QCOMPARE(p.plan.taskCount, 1);
    QVERIFY(p.main.projectDetails().isVisible());
  }

  // Looking at a plan changes nothing a save keeps: the charts' own layout, the
  // recalculations and the tick's refreshes do not make New ask.
  void lookingAtThePlansChartsIsNoChange() {
    QTemporaryDir dir;
    const QString path = dir.filePath("house.QVL");
    QVERIFY(QFile::copy(QUORVEL_SAMPLE_PLAN, path));
    Program p;
    p.main.lifecycle().open(path);
    p.tick();
    QVERIFY(p.plan.taskCount > 3);
    for (QAction* chart : {p.main.actions().gantt, p.main.actions().pert}) {
      chart->trigger();
      p.tick(12);
    }
    p.main.actions().recalc->setEnabled(true);
    p.main.actions().recalc->trigger();
    p.tick(12);
    Press(p, p.main.actions().newPlan);
    QVERIFY(p.prompter.asked.isEmpty());
    QCOMPARE(p.plan.taskCount, 1);
  }

  // The last plan's company does not follow into a new plan; the user's stored default does.
  void aNewPlansCompanyIsTheUsersDefaultOrNone_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("no default") << QString();
    QTest::newRow("a default") << QString("My Firm");
  }
  void aNewPlansCompanyIsTheUsersDefaultOrNone() {
    QFETCH(QString, stored);
    QTemporaryDir dir;
    Program p;
    p.main.lifecycle().open(SavedPlan(dir.filePath("plan.QVL")));
    p.tick();
    QCOMPARE(QString::fromStdString(p.plan.companyName), QString("Other Firm"));
    if (!stored.isEmpty()) p.settings.write("Setup", "CompanyName", stored);
    Press(p, p.main.actions().newPlan);
    QVERIFY(p.prompter.asked.isEmpty());
    files::ui::ProjectDetailsPanel& details = p.main.projectDetails();
    QVERIFY(details.isVisible());
    QCOMPARE(details.company()->text(), stored);
    QCOMPARE(QString::fromStdString(p.plan.companyName), stored);
    QCOMPARE(details.company()->placeholderText(), QString("Enter Company Name Here"));
  }

  // After an open that fails, a save that is refused or a Save As that is cancelled,
  // the caption and the status bar name the file the plan belongs to, and no other.
  void theCaptionAndStatusNameOnlyThePlansFile_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("named");  // the plan keeps the file it was opened from
    QTest::newRow("open of a missing file") << "open" << false;
    QTest::newRow("save as into a missing folder") << "save as" << true;
    QTest::newRow("save as cancelled on a new plan") << "cancel" << false;
  }
  void theCaptionAndStatusNameOnlyThePlansFile() {
    QFETCH(QString, step);
    QFETCH(bool, named);
    QTemporaryDir dir;
    const QString path = SavedPlan(dir.filePath("plan.QVL"));
    Program p;
    if (step == "cancel") {
      Press(p, p.main.actions().newPlan);
      p.chooser.queue("");
      Press(p, p.main.actions().saveAs);
    } else {
      p.main.lifecycle().open(path);
      p.tick();
      p.chooser.queue(dir.filePath(step == "open" ? "gone.QVL" : "no such folder/copy.QVL"));
      Press(p, step == "open" ? p.main.actions().open : p.main.actions().saveAs);
      QCOMPARE(p.prompter.asked.size(), 1);
      QCOMPARE(int(p.prompter.asked[0].icon), int(Prompter::Error));
    }
    const QString file = named ? path : QString();
    QCOMPARE(QString::fromStdString(p.plan.projectFileName), file);
    QCOMPARE(Title(p), "Quorvel Pro - List: " + file);
    QCOMPARE(p.main.statusPanel(1)->text(), named ? path : QString("NEW PROJECT - NOT SAVED"));
    // The plan that stayed open is still ours: nobody else can open it for writing.
    QCOMPARE(QFileInfo::exists(QString::fromStdString(files::LockFileName(path.toStdString()))), named);
  }

  // Open starts in the open plan's folder, else the last one used, else the user's
  // documents; never in the program's own folder.
  void openStartsWhereTheUsersPlansAre() {
    QTemporaryDir dir;
    const QString folder = dir.filePath("plans");
    QVERIFY(QDir().mkpath(folder));
    const QString path = SavedPlan(folder + "/plan.QVL");
    Program p;
    const auto openFolder = [&p] {
      p.chooser.queue(p.plan.projectFileName.empty() ? "" : QString::fromStdString(p.plan.projectFileName));
      Press(p, p.main.actions().openButton);
      return p.chooser.shown.last().request.folder;
    };
    QCOMPARE(openFolder(), p.system.documentsFolder());
    QVERIFY(p.chooser.shown.last().request.folder != p.system.programFolder());
    p.main.lifecycle().open(path);
    p.tick();
    QCOMPARE(openFolder(), folder);
    Press(p, p.main.actions().newPlan);
    QCOMPARE(openFolder(), folder);
  }
};

QTEST_MAIN(PlanNamesTest)
#include "plan_names_test.moc"
