/*
 * Plays a user at the main window through its actions, key presses and dialogs, then compares the
 * plan in memory with the plan, lock and undo files left on disk. A test queues its answers in the
 * fixture's chooser and prompter first, because the dialogs come up while Press triggers an action
 * and ticks. What the program said collects in the prompter's asked list, so tests note its length
 * beforehand and expect it to grow by one, or not at all. The helpers write small plans and read
 * files back as raw bytes, which is how a refused save is shown to have changed nothing.
 */
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "files/plan_lock.h"
#include "files/profile_store.h"
#include "files/project_file.h"
#include "files/ui/plan_files.h"
#include "files/ui/project_details_panel.h"
#include "files/undo_side_file.h"
#include "support/program_fixture.h"
#include "support/small_disk.h"

using app::ui::Prompter;

namespace {

// Keys over the current cell's text, as a person types them.
void Type(Program& p, const QString& text) {
  // Selecting the old text makes the first key replace it. The cast is unchecked, so the current
  // cell's editor must be a QLineEdit. No closing key is sent; a caller that needs one presses it
  // itself.
  static_cast<QLineEdit*>(p.editor())->selectAll();
  QTest::keyClicks(p.editor(), text);
}

// Presses a tool-bar button or menu item and lets its queued command run.
void Press(Program& p, QAction* action) {
  // Triggering only queues the command; without the tick below, the checks that follow would run
  // before it had done its work.
  action->trigger();
  p.tick();
}

// Gives an empty array for an empty file and also for one that cannot be opened, so a comparison
// does not tell these two apart.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A saved plan of three tasks beside the test's other files.
QString SavedPlan(const QTemporaryDir& dir, const char* name = "plan.QVL") {
  const QString path = dir.filePath(name);
  auto plan = std::make_unique<model::ProjectData>();
  plan->SetStartupDefaults(2453365);
  plan->taskCount = 3;
  // Task rows count from 1. The digit is made by character arithmetic, '0' + 3 giving "Task 3",
  // which holds up to row 9.
  for (int r = 1; r <= 3; ++r) plan->tasks.name[r] = std::string("Task ") + char('0' + r);
  files::SaveProject(path.toStdString(), *plan);
  return path;
}

}  // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first, to get the rows
// for the slot of the same name. Each test builds its own Program, so no plan or queued answer
// carries over. Where there is a temporary folder it is declared before the Program, so it is
// destroyed after it and is still there while the program shuts down.
class PlanFilesTest : public QObject {
  Q_OBJECT
 private slots:
  void newTypeSaveAsAndReopenGivesTheSamePlan() {
    QTemporaryDir dir;
    Program p;
    Press(p, p.main.actions().newPlan);
    files::ui::ProjectDetailsPanel& details = p.main.projectDetails();
    QVERIFY(details.isVisible());
    QCOMPARE(details.author()->text(), QString("Pat Planner / Acme"));
    QCOMPARE(p.main.statusPanel(1)->text(), QString("NEW PROJECT - NOT SAVED"));
    details.projectName()->selectAll();
    QTest::keyClicks(details.projectName(), "Shed & Roof");
    // The plan already holds the typed name here, before OK is clicked.
    QCOMPARE(QString::fromStdString(p.plan.projectName), QString("Shed & Roof"));
    QTest::mouseClick(details.findChild<QPushButton*>("ProjectDetailOKButton"), Qt::LeftButton);
    QVERIFY(!details.isVisible());

    p.grid().setCurrentCell(1, 1);
    const QStringList names = {"Dig", "Pour", "Build"};
    for (int i = 0; i < names.size(); ++i) {
      if (i > 0) p.key(Qt::Key_Down);  // "Last Row" answered OK: a new row
      Type(p, names[i]);
    }
    QCOMPARE(p.plan.taskCount, 3);

    const QString path = dir.filePath("shed.QVL");
    p.chooser.queue(path);
    Press(p, p.main.actions().saveAs);
    QCOMPARE(p.chooser.shown.size(), 1);
    QVERIFY(p.chooser.shown[0].save);
    // The name is made fit for a file: the space, the ampersand and the second space of "Shed &
    // Roof" each become an underscore, hence three in a row.
    QCOMPARE(p.chooser.shown[0].request.suggestedName, QString("Shed___Roof"));
    QCOMPARE(p.chooser.shown[0].request.defaultExtension, QString("QVL"));
    QVERIFY(QFile::exists(path));
    QCOMPARE(p.main.statusPanel(1)->text(), path);
    // Saving under a new name also takes the lock for that name, as a file with the same stem
    // beside the plan.
    QVERIFY(QFile::exists(dir.filePath("shed.LCK")));
    // The details become the defaults of the next new plan.
    QCOMPARE(p.settings.read("Setup", "ProjectAuthor"), QString("Pat Planner / Acme"));

    // Open it again through the dialog; the three-task plan offers to save first.
    p.prompter.queue(Prompter::No);
    p.chooser.queue(path);
    Press(p, p.main.actions().open);
    QCOMPARE(p.chooser.shown.last().request.title, QString("Please select the plan to open"));
    QVERIFY(p.chooser.shown.last().request.readOnlyBox);
    QCOMPARE(p.plan.taskCount, 3);
    // "Build" was typed without a Return or arrow key after it, so row 3 also shows that the last
    // typed text reaches the saved file.
    for (int r = 1; r <= 3; ++r) QCOMPARE(QString::fromStdString(p.plan.tasks.name[r]), names[r - 1]);
    QCOMPARE(QString::fromStdString(p.plan.projectName), QString("Shed & Roof"));
    // An empty readOnlyFileName marks a plan that Save may write.
    QVERIFY(p.plan.readOnlyFileName.empty());
    // Its own lock, renewed: no message.
    for (const auto& asked : p.prompter.asked) QVERIFY2(asked.caption != "ACCESS IS READ-ONLY", qPrintable(asked.text));
  }

  // Every refused save leaves the file on disk byte for byte as it was.
  void saveRefusesWhatItMayNotWrite_data() {
    // The situation picks the setup branch in the test; caption and textPart describe the one
    // message that Save must then show. In the "changed" row the refusal is the user's own No, in
    // the others the program's.
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("textPart");
    QTest::newRow("file marked read-only") << "mode"
                                           << "ACCESS IS READ-ONLY"
                                           << "your access to it is READ-ONLY";
    QTest::newRow("read-only box ticked") << "box"
                                          << "ACCESS IS READ-ONLY"
                                          << "your access to it is READ-ONLY";
    QTest::newRow("locked by another instance") << "lock"
                                                << "ACCESS IS READ-ONLY"
                                                << "It is locked by Sam on desk9";
    QTest::newRow("changed on disk, No") << "changed"
                                         << "Caution"
                                         << "has been changed by another program";
    QTest::newRow("damaged file") << "damaged"
                                  << "ACCESS IS READ-ONLY"
                                  << "your access to it is READ-ONLY";
  }
  void saveRefusesWhatItMayNotWrite() {
    QFETCH(QString, situation);
    QFETCH(QString, caption);
    QFETCH(QString, textPart);
    QTemporaryDir dir;
    const QString path = SavedPlan(dir);
    // The other owner has to hold the lock before the Program opens the plan, so that opening
    // finds it taken.
    if (situation == "lock") {
      auto other = std::make_unique<model::ProjectData>();
      other->projectFileName = path.toStdString();
      files::LockOwner sam;
      sam.identity = {"Sam", "desk9", 99};
      QCOMPARE(int(files::LockPlan(*other, sam, QDateTime::currentSecsSinceEpoch()).result),
               int(files::LockResult::Taken));
    }
    if (situation == "mode") ::chmod(path.toUtf8().constData(), 0444);
    if (situation == "damaged") {
      QFile file(path);
      // Losing its last ten bytes does not stop the file from opening: the three tasks are still
      // read below, but the user is told of the damage and the plan becomes read-only.
      QVERIFY(file.resize(file.size() - 10));
    }
    Program p;
    p.chooser.queue(path, situation == "box");
    Press(p, p.main.actions().open);
    QCOMPARE(p.plan.taskCount, 3);
    // The number of messages at opening differs between the situations, so the messages at Save
    // are counted from here.
    const int askedAtOpen = p.prompter.asked.size();
    if (situation == "lock") QVERIFY(p.prompter.asked.last().caption.startsWith("Sam acquired file at "));
    if (situation == "damaged") QVERIFY(!p.prompter.asked.isEmpty() && p.prompter.asked[0].caption == "DAMAGED FILE");
    if (situation == "mode" || situation == "box")
      QCOMPARE(p.prompter.asked.last().caption, QString("ACCESS IS READ-ONLY"));
    // Gives the window one more turn before its title is read.
    p.tick();
    if (situation != "changed") QVERIFY(p.main.windowTitle().endsWith("[READ ONLY]"));

    // This has to happen after the open, because the warning is about a file that differs from the
    // one opened. The plan is still writable in this case, which is why the title check above
    // leaves it out.
    if (situation == "changed") {
      QFile file(path);
      QVERIFY(file.open(QIODevice::Append));
      file.write("more");
      file.close();
      p.prompter.queue(Prompter::No);
    }
    // Taken after the append, so in the "changed" case the comparison at the end also proves that
    // the added "more" survives.
    const QByteArray before = Bytes(path);
    // Makes memory differ from the disk. Without it, a save that wrongly went through could write
    // the same bytes and pass unnoticed.
    p.plan.tasks.name[1] = "Changed here";
    Press(p, p.main.actions().save);
    QCOMPARE(p.prompter.asked.size(), askedAtOpen + 1);
    QCOMPARE(p.prompter.asked.last().caption, caption);
    QVERIFY2(p.prompter.asked.last().text.contains(textPart), qPrintable(p.prompter.asked.last().text));
    QCOMPARE(Bytes(path), before);
  }

  // Save As never writes over the plan it came from through the undo side files.
  void saveAsKeepsOffTheFilesOfThePlanItCameFrom_data() {
    // The side file takes the plan's stem, which gives three ways to collide. Saving plan.QVL as
    // plan.undo hits its own list; saving x.undo as x.QVL would put the new list in x.undo, the
    // plan itself; plan.QVL and plan.qvl differ as names but both lead to plan.undo.
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("textPart");
    QTest::newRow("onto its own undo list") << "plan.QVL"
                                            << "plan.undo"
                                            << "plan.undo is the undo list of ";
    QTest::newRow("its undo list onto the plan") << "x.undo"
                                                 << "x.QVL"
                                                 << "would write its undo list over ";
    QTest::newRow("sharing its undo list") << "plan.QVL"
                                           << "plan.qvl"
                                           << ", which is the undo list of ";
  }
  void saveAsKeepsOffTheFilesOfThePlanItCameFrom() {
    QFETCH(QString, origin);
    QFETCH(QString, target);
    QFETCH(QString, textPart);
    QTemporaryDir dir;
    const QString originPath = SavedPlan(dir, origin.toUtf8().constData());
    const QString originSide = QString::fromStdString(files::UndoSideFileName(originPath.toStdString()));
    // SavedPlan stores no undo entries, so there may be no side file yet. The filler gives the
    // later comparison something that an overwrite would change.
    if (!QFile::exists(originSide)) {
      QFile side(originSide);
      QVERIFY(side.open(QIODevice::WriteOnly));
      side.write(QByteArray(12000, '\0'));
    }
    Program p;
    p.main.lifecycle().open(originPath);
    QCOMPARE(p.plan.taskCount, 3);
    const QByteArray planBefore = Bytes(originPath);
    const QByteArray sideBefore = Bytes(originSide);
    // Gives the plan an undo entry, so that a save has a list to write and the collision matters.
    p.plan.undoList.columns[3][0] = 1700000000;
    // Counted after the open, so that anything said about the filler side file is left out.
    const int asked = p.prompter.asked.size();
    p.chooser.queue(dir.filePath(target));
    Press(p, p.main.actions().saveAs);
    QCOMPARE(p.prompter.asked.size(), asked + 1);
    QCOMPARE(p.prompter.asked.last().caption, QString("UNABLE TO SAVE"));
    QVERIFY2(p.prompter.asked.last().text.contains(textPart), qPrintable(p.prompter.asked.last().text));
    QCOMPARE(Bytes(originPath), planBefore);
    QCOMPARE(Bytes(originSide), sideBefore);
    // After the refusal the plan must keep its old file name, or the Save below would go to the
    // refused target.
    QCOMPARE(QString::fromStdString(p.plan.projectFileName), originPath);
    // The plan's own Save still works.
    Press(p, p.main.actions().save);
    QCOMPARE(p.prompter.asked.size(), asked + 1);
    // One changed file is enough: the new undo entry may show in the side file while the plan's
    // own bytes stay the same.
    QVERIFY(Bytes(originPath) != planBefore || Bytes(originSide) != sideBefore);
  }

  void aChangedFileIsWrittenOverWhenTheUserSaysYes() {
    QTemporaryDir dir;
    const QString path = SavedPlan(dir);
    Program p;
    // Opens by path directly, so no answer for the file dialog is needed.
    p.main.lifecycle().open(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write("more");
    file.close();
    p.prompter.queue(Prompter::Yes);
    Press(p, p.main.actions().save);
    QVERIFY(
        p.prompter.asked.last().text.startsWith(path + " has been changed by another program since you opened it."));
    // Return keeps the other program's work.
    QVERIFY(p.prompter.asked.last().buttons & Prompter::NoIsDefault);
    // The four appended bytes are gone: the size is again exactly that of a plan with three tasks
    // and 0 for the other arguments.
    QCOMPARE(QFile(path).size(), files::ProjectFileSize(3, 0, 0, 0));
    // Saved now: the next save asks nothing.
    const int asked = p.prompter.asked.size();
    Press(p, p.main.actions().save);
    QCOMPARE(p.prompter.asked.size(), asked);
  }

  // Exit with Yes saves through the window's Save; a save that does not happen keeps it open.
  void exitWithYesSavesOrStaysOpen() {
    QTemporaryDir dir;
    Program p({"A", "B", "C"});
    p.prompter.queue(Prompter::Yes);  // save before exit: no name yet, the dialog is cancelled
    // The chooser has nothing queued, which counts as cancelling. The refused close must also
    // reset closing(), so that the second attempt below starts afresh.
    QVERIFY(!p.main.close());
    QVERIFY(!p.main.closing());

    const QString path = dir.filePath("exit.QVL");
    p.prompter.queue(Prompter::Yes);
    p.chooser.queue(path);
    QVERIFY(p.main.close());
    QVERIFY(QFile::exists(path));
    // Closing gives up the lock.
    QVERIFY(!QFile::exists(dir.filePath("exit.LCK")));
  }

  // What does not open as a plan leaves no lock file, and asks nothing about access.
  void whatDoesNotOpenLeavesNoLock_data() {
    QTest::addColumn<QString>("situation");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a pipe") << "pipe";
    QTest::newRow("not a plan") << "garbage";
  }
  void whatDoesNotOpenLeavesNoLock() {
    QFETCH(QString, situation);
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.QVL");
    // The folder, the pipe and the garbage file all get the same plan name, so the name alone
    // cannot tell the program what it is about to open.
    if (situation == "folder") QVERIFY(QDir(dir.path()).mkdir("plan.QVL"));
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a program
    // that simply opened it would hang the test.
    if (situation == "pipe") QCOMPARE(::mkfifo(path.toUtf8().constData(), 0644), 0);
    if (situation == "garbage") {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("not a plan at all");
    }
    Program p;
    p.chooser.queue(path);
    Press(p, p.main.actions().open);
    QVERIFY(!p.prompter.asked.isEmpty());
    for (const auto& asked : p.prompter.asked) QVERIFY2(asked.caption != "ACCESS IS READ-ONLY", qPrintable(asked.text));
    // AllEntries leaves out pipes and broken links; System adds them, so a leftover lock of such a
    // kind would be found too.
    QCOMPARE(QDir(dir.path()).entryList({"*.LCK"}, QDir::AllEntries | QDir::System), QStringList());
  }

  void valuesOutOfRangeAreSaidAndThePlanStaysEditable() {
    QTemporaryDir dir;
    const QString path = dir.filePath("far.QVL");
    auto stored = std::make_unique<model::ProjectData>();
    stored->SetStartupDefaults(2453365);
    stored->taskCount = 2;
    stored->tasks.name[1] = "Forever";
    stored->tasks.name[2] = "After";
    // The largest 32-bit signed value. SaveProject stores it as it is; opening brings it down to
    // the upper limit, 36,500 days, and one message covers both this duration and the project
    // start.
    stored->tasks.duration[1] = 2147483647;
    stored->projectStart = 0;
    QVERIFY(files::SaveProject(path.toStdString(), *stored).ok);
    Program p;
    p.chooser.queue(path);
    Press(p, p.main.actions().open);
    QCOMPARE(p.prompter.asked.size(), 1);
    QCOMPARE(p.prompter.asked[0].caption, QString("VALUES OUT OF RANGE"));
    const QString& text = p.prompter.asked[0].text;
    QVERIFY2(text.contains("Task row 1: the duration 2,147,483,647 is outside 0 to 36,500 days"), qPrintable(text));
    QVERIFY2(text.contains("The project start"), qPrintable(text));
    QCOMPARE(p.plan.tasks.duration[1], 36500);
    QVERIFY(p.plan.readOnlyFileName.empty());
    // Saved as it now is, it opens without a word.
    Press(p, p.main.actions().save);
    QCOMPARE(p.prompter.asked.size(), 1);
    p.chooser.queue(path);
    Press(p, p.main.actions().open);
    // Starts at 1 because entry 0 is the message from the first open. Other questions may come up
    // while reopening, so just this caption is ruled out.
    for (int i = 1; i < p.prompter.asked.size(); ++i) QVERIFY(p.prompter.asked[i].caption != "VALUES OUT OF RANGE");
    QCOMPARE(p.plan.tasks.duration[1], 36500);
  }

  // Out of room or out of a folder at Save: said as it is, and the plan stays writable,
  // so that the same Save works once it is cleared up.
  void aSaveThatCannotWriteKeepsThePlanWritable_data() {
    // The trouble names what gets in the way of writing; textPart is the reason the message must
    // give for it.
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QString>("textPart");
    QTest::newRow("full disk") << "disk"
                               << "disk full";
    QTest::newRow("file size limit") << "limit"
                                     << "file size limit";
    QTest::newRow("folder removed") << "folder"
                                    << "does not exist";
  }
  void aSaveThatCannotWriteKeepsThePlanWritable() {
    QFETCH(QString, trouble);
    QFETCH(QString, textPart);
    // Created for all three rows, though just the "disk" row puts its folder there. Like the
    // temporary folder, it must outlive the Program.
    SmallDisk disk(256);
    QTemporaryDir dir;
    if (trouble == "disk" && !disk.mounted()) QSKIP("no tmpfs may be mounted here; the file size limit stands in");
    const QString folder = trouble == "disk" ? QString::fromStdString(disk.File("plans")) : dir.filePath("plans");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/plan.QVL";
    QVERIFY(SavePlanFile(path, {"Dig", "Pour"}));
    Program p;
    p.main.lifecycle().open(path);
    QCOMPARE(p.plan.taskCount, 2);
    const QByteArray before = Bytes(path);
    p.grid().setCurrentCell(1, 1);
    Type(p, "Changed");
    // Return closes the edit, so the new name is in the plan before the trouble starts.
    p.key(Qt::Key_Return);
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[1]), QString("Changed"));

    // Held by pointer so that the limit begins after the plan has been written and opened, and
    // ends at the reset below, before the second Save.
    std::unique_ptr<FileSizeLimit> limit;
    if (trouble == "disk") QVERIFY(disk.leaveFree(0));
    if (trouble == "limit") limit = std::make_unique<FileSizeLimit>(20000);
    if (trouble == "folder") QVERIFY(QDir(folder).removeRecursively());
    const int asked = p.prompter.asked.size();
    Press(p, p.main.actions().save);
    limit.reset();
    QCOMPARE(p.prompter.asked.size(), asked + 1);
    QCOMPARE(p.prompter.asked.last().caption, QString("UNABLE TO SAVE"));
    QVERIFY2(p.prompter.asked.last().text.contains(textPart), qPrintable(p.prompter.asked.last().text));
    QVERIFY2(!p.prompter.asked.last().text.contains("READ-ONLY"), qPrintable(p.prompter.asked.last().text));
    p.tick();
    QVERIFY(p.plan.readOnlyFileName.empty());
    QVERIFY(!p.main.windowTitle().endsWith("[READ ONLY]"));
    // Skipped for the removed folder, where the plan file went with it and there is nothing left
    // to compare.
    if (trouble != "folder") QCOMPARE(Bytes(path), before);
    // The failed save must leave no hidden .qv file behind. A folder that does not exist lists as
    // empty, so this also holds for the "folder" row.
    QCOMPARE(QDir(folder).entryList({".qv*"}, QDir::Hidden | QDir::Files), QStringList());

    // Cleared up, the same Save writes the plan.
    if (trouble == "disk") disk.clearBallast();
    // The folder comes back empty, so this Save has to create the plan file from memory alone.
    if (trouble == "folder") QVERIFY(QDir().mkpath(folder));
    Press(p, p.main.actions().save);
    QCOMPARE(p.prompter.asked.size(), asked + 1);
    auto saved = std::make_unique<model::ProjectData>();
    // Read into a separate plan, so the name checked comes from the disk and not from the open
    // window.
    QVERIFY(files::OpenProject(path.toStdString(), *saved).ok);
    QCOMPARE(QString::fromStdString(saved->tasks.name[1]), QString("Changed"));
  }

  // A list saved with another version of the plan is left out, and the user is told.
  void anUndoListOfAnotherVersionIsLeftOutWithAWord() {
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.QVL");
    auto plan = std::make_unique<model::ProjectData>();
    plan->SetStartupDefaults(2453365);
    plan->tasks.name[1] = "Dig";
    plan->undoList.columns[3][0] = 1700000000;
    QVERIFY(files::SaveProject(path.toStdString(), *plan).ok);
    // Another program saves the plan and leaves the side file alone.
    plan->tasks.name[1] = "Dig deeper";
    std::string image;
    // The image holds the plan file alone. Writing it directly bypasses SaveProject, so plan.undo
    // still belongs to the version named "Dig" while the plan now says "Dig deeper".
    QVERIFY(files::ProjectFileImage(*plan, image));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(image.data(), qint64(image.size()));
    file.close();

    Program p;
    p.main.lifecycle().open(path);
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[1]), QString("Dig deeper"));
    // The entry stored in the side file must not be loaded, as it belongs to a different state of
    // the plan.
    QVERIFY(!files::UndoListHasEntries(p.plan.undoList));
    QVERIFY(!p.prompter.asked.isEmpty());
    QCOMPARE(p.prompter.asked.last().caption, QString("Caution"));
    QVERIFY2(p.prompter.asked.last().text.startsWith("The undo list in " + dir.filePath("plan.undo") +
                                                     " was saved with another version of " + path),
             qPrintable(p.prompter.asked.last().text));
    // Saved, the plan has no list and no side file.
    Press(p, p.main.actions().save);
    QVERIFY(!QFile::exists(dir.filePath("plan.undo")));
  }

  // Opened through a link, the plan takes the lock of the file the link names: another
  // user opening that file is kept out, and Save leaves the link a link.
  void aPlanOpenedThroughALinkTakesTheLockOfItsFile() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("real"));
    const QString real = dir.filePath("real/plan.QVL");
    QVERIFY(SavePlanFile(real, {"Dig", "Pour"}));
    const QString link = dir.filePath("plan.QVL");
    // The target is relative, so it is resolved from the folder the link stands in and leads to
    // the same file as the full path in real.
    QVERIFY(QFile::link("real/plan.QVL", link));
    Program p;
    p.main.lifecycle().open(link);
    QCOMPARE(p.plan.taskCount, 2);
    QVERIFY(QFile::exists(dir.filePath("real/plan.LCK")));
    QVERIFY(!QFile::exists(dir.filePath("plan.LCK")));

    auto other = std::make_unique<model::ProjectData>();
    // The second user comes by the real path, not the link. The two meet at one lock because it
    // lies beside the real file.
    other->projectFileName = real.toStdString();
    files::LockOwner sam;
    sam.identity = {"Sam", "desk9", 99};
    QCOMPARE(int(files::LockPlan(*other, sam, QDateTime::currentSecsSinceEpoch()).result),
             int(files::LockResult::LockedByOther));

    // Gives Save an undo list to write, so the checks below can tell in which folder the side file
    // lands.
    p.plan.undoList.columns[3][0] = 1700000000;
    Press(p, p.main.actions().save);
    // Had Save put a plain file in the link's place, there would be no link target here. Qt
    // returns the target as an absolute path, so it can be compared with real.
    QCOMPARE(QFileInfo(link).symLinkTarget(), real);
    QVERIFY(QFile::exists(dir.filePath("real/plan.undo")));
    QVERIFY(!QFile::exists(dir.filePath("plan.undo")));
    QVERIFY(p.main.close());
    QVERIFY(!QFile::exists(dir.filePath("real/plan.LCK")));
  }

  void cancellingTheOpenDialogStartsANewPlan() {
    // With no path queued, the open dialog counts as cancelled, and the plan holding "A" gives way
    // to a new one with the default name.
    Program p({"A"});
    Press(p, p.main.actions().open);
    QCOMPARE(QString::fromStdString(p.plan.projectName), QString("New Project - Enter Name Here"));
    QVERIFY(p.main.projectDetails().isVisible());
  }
};

// Supplies main with an application object. The .moc include after it is needed because a Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_MAIN(PlanFilesTest)
#include "plan_files_test.moc"
