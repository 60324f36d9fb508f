// The import panel and Paste: the source shown as a grid, columns mapped by clicks, the
// tasks brought in as one undoable step, and the same plan as the command-line import.
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUndoStack>
#include <QtTest>

#include "exchange/ui/import_panel.h"
#include "files/project_file.h"
#include "files/ui/plan_files.h"
#include "files/ui/project_details_panel.h"
#include "support/program_fixture.h"

namespace {

using app::ui::Prompter;

// Drives the import panel through real mouse clicks and checks the plan that results. A test
// usually fills the clipboard, pastes, picks a field and clicks a cell to map its column, then
// presses OK and reads the plan and the prompter's record of what was asked. Picking a field
// changes nothing until a cell is clicked, so that order matters, as does queuing an answer or a
// file before the click that asks for it. The later tests reach the same panel through a new
// plan's details, and one compares the outcome with the command-line tool's.
struct ImportProgram : Program {
  explicit ImportProgram(const QStringList& names = {"Old one", "Old two"}) : Program(names) {}
  exchange::ui::ImportPanel& panel() { return main.importPanel(); }
  // Clicks 6 pixels from the left edge, halfway down, because a check box or radio button reacts
  // only over its indicator and label, and the centre of a wide one can miss both. A failed
  // QVERIFY here returns from this helper alone; the calling test goes on.
  void click(QAbstractButton* button) {
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    tick();
  }
  // Uses the first tool bar found under the window, so the paste action must sit on that one.
  // Otherwise widgetForAction gives null and the check in click() fails the test.
  void paste() {
    click(qobject_cast<QAbstractButton*>(main.findChild<QToolBar*>()->widgetForAction(main.actions().pasteTasks)));
  }
  // The field's enum value serves as its button's id in the group.
  void pickField(exchange::ImportField field) { click(panel().fields()->button(field)); }
  // Takes the column first and then the row, both from 0, while the model's index wants the row
  // first. The click goes to the viewport because visualRect gives viewport coordinates.
  void clickCell(int column, int row) {
    QTableWidget* grid = panel().grid();
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    tick();
  }
  // Plan rows count from 1 to taskCount, so entry 0 of the returned list is row 1.
  QStringList names() const {
    QStringList list;
    for (int r = 1; r <= plan.taskCount; ++r) list << QString::fromStdString(plan.tasks.name[r]);
    return list;
  }
};

// A null string leaves its format off the clipboard altogether, which an empty string would not;
// that is how a test offers HTML without text. The clipboard takes ownership of the data, so it is
// not deleted here.
void PutOnClipboard(const QString& text, const QString& html) {
  auto* data = new QMimeData;
  if (!text.isNull()) data->setText(text);
  if (!html.isNull()) data->setHtml(html);
  QGuiApplication::clipboard()->setMimeData(data);
}

// Entry i belongs to the field whose enum value is i and holds the source column as shown, counted
// from 1, or nothing when unmapped. After clickCell(1, 0) the picked field therefore reads "2".
QStringList AssignedColumns(exchange::ui::ImportPanel& panel) {
  QStringList lines;
  for (int i = 0; i < panel.assigned()->count(); ++i) lines << panel.assigned()->item(i)->text();
  return lines;
}

}  // namespace

// Each test builds its own program, so plans and settings objects do not carry over. The clipboard
// is shared by the whole process, so every test that pastes sets or clears it first.
class ImportPanelTest : public QObject {
  Q_OBJECT
 private slots:
  void pasteMapsColumnsAndImportsAheadOfTheCurrentRowAsOneStep() {
    ImportProgram p;
    PutOnClipboard("Lay out\t3\tK1\nBuild\t5\tK2\n", QString());
    // The current row decides where the tasks go: with row 2 current they land ahead of "Old two",
    // which the question names.
    p.main.taskGridPanel().makeCurrent(2, 1);
    p.tick();
    p.prompter.queue(Prompter::Ok);
    p.paste();
    QCOMPARE(p.prompter.asked.size(), 1);
    QCOMPARE(p.prompter.asked[0].caption, QString("Import Tasks?"));
    QVERIFY(p.prompter.asked[0].text.endsWith("\"Old two\""));
    QVERIFY(p.panel().isVisible());
    QVERIFY(p.panel().height() >= p.panel().minimumSizeHint().height());
    QVERIFY(p.main.rect().contains(p.panel().geometry()));
    QCOMPARE(p.panel().grid()->rowCount(), 2);
    QCOMPARE(p.panel().grid()->columnCount(), 3);
    // The first column is already mapped to the name before any click.
    QCOMPARE(AssignedColumns(p.panel()), (QStringList{"", "1", "", "", "", "", "", "", ""}));

    p.pickField(exchange::FieldDuration);
    p.clickCell(1, 0);
    p.pickField(exchange::FieldUniqueKey);
    // Clicked in the second row, where the duration was clicked in the first: the cell's row makes
    // no difference, only its column.
    p.clickCell(2, 1);
    QCOMPARE(AssignedColumns(p.panel()), (QStringList{"", "1", "2", "", "", "3", "", "", ""}));
    // The chosen field's column is shaded.
    QCOMPARE(p.panel().grid()->item(0, 2)->background().color(), QColor(Qt::yellow));
    p.click(p.panel().chain());

    // Counted just before OK, so that two tasks, their values and the link must together add
    // exactly one step.
    const int stepsBefore = p.main.session().undoStack().count();
    p.click(p.panel().okButton());
    p.tick(3);
    QVERIFY(!p.panel().isVisible());
    QCOMPARE(p.names(), (QStringList{"Old one", "Lay out", "Build", "Old two"}));
    QCOMPARE(p.plan.tasks.duration[3], 5);
    QCOMPARE(QString::fromStdString(p.plan.tasks.uniqueKey[2]), QString("K1"));
    // hasLink takes the dependent row, then the precedent: Build in row 3 follows Lay out in row
    // 2. The count of 1 shows that the chain runs only among the imported tasks and does not tie
    // Lay out to Old one.
    QVERIFY(p.hasLink(3, 2));
    QCOMPARE(p.plan.linkCount, 1);
    QCOMPARE(p.main.session().undoStack().count(), stepsBefore + 1);

    p.main.session().undo();
    p.tick(3);
    QCOMPARE(p.names(), (QStringList{"Old one", "Old two"}));
    QCOMPARE(p.plan.linkCount, 0);
  }

  // A predecessor column: picked as the Precedents field, its row numbers are the
  // source's own; what cannot be linked is told once, and the rest imports.
  void precedentsLinkTheSourcesRowsAndTellWhatWasLeftOut() {
    ImportProgram p;
    // Source rows 1 to 3 become plan rows 2 to 4, so precedent numbers must be shifted by one:
    // Pour's "1FS+2d" has to link plan row 3 to plan row 2. Cure asks for two links, and its
    // second names a row 9 that the source lacks.
    PutOnClipboard("Dig\t3\t\nPour\t2\t1FS+2d\nCure\t1\t2SS; 9\n", QString());
    p.main.taskGridPanel().makeCurrent(2, 1);
    p.tick();
    p.prompter.queue(Prompter::Ok);
    p.paste();
    QCOMPARE(p.panel().fields()->button(exchange::FieldPrecedents)->text(), QString("Precedents"));
    p.pickField(exchange::FieldPrecedents);
    p.clickCell(2, 1);
    QCOMPARE(AssignedColumns(p.panel()), (QStringList{"", "1", "", "", "", "", "", "", "3"}));
    p.prompter.queue(Prompter::Ok);
    p.click(p.panel().okButton());
    p.tick(3);
    QCOMPARE(p.names(), (QStringList{"Old one", "Dig", "Pour", "Cure", "Old two"}));
    QVERIFY(p.hasLink(3, 2));
    // The lag is stored with its sign turned round: "+2d" in the source is -2 in the plan.
    QCOMPARE(p.plan.links.lagFS[1], -2);
    QVERIFY(p.hasLink(4, 3));
    QCOMPARE(p.plan.links.lagSS[2], 0);
    QCOMPARE(p.plan.linkCount, 2);
    // The first entry is the question asked by Paste, the second the message about the link left
    // out.
    QCOMPARE(p.prompter.asked.size(), 2);
    QCOMPARE(p.prompter.asked[1].caption, QString("PRECEDENT ADDING"));
    QVERIFY2(p.prompter.asked[1].text.endsWith(
                 "Row 3 of the source: the link from row 9 was left out: that row brought no task."),
             qPrintable(p.prompter.asked[1].text));
  }

  void resetAndCancelLeaveThePlanAlone() {
    ImportProgram p;
    PutOnClipboard("A\t1\n", QString());
    p.paste();
    p.pickField(exchange::FieldNotes);
    p.clickCell(1, 0);
    QCOMPARE(AssignedColumns(p.panel())[exchange::FieldNotes], QString("2"));
    p.click(p.panel().resetButton());
    // Reset restores the mapping the panel opened with, the name on column 1, and picks the name
    // field again.
    QCOMPARE(AssignedColumns(p.panel()), (QStringList{"", "1", "", "", "", "", "", "", ""}));
    QCOMPARE(p.panel().fields()->checkedId(), int(exchange::FieldName));
    p.click(p.panel().cancelButton());
    QVERIFY(!p.panel().isVisible());
    QCOMPARE(p.names(), (QStringList{"Old one", "Old two"}));

    // Escape closes it as Cancel does; a declined question shows nothing.
    p.paste();
    // The key is sent to the grid and not to the panel, so it must close the panel even while a
    // child has the focus.
    QTest::keyClick(p.panel().grid(), Qt::Key_Escape);
    QVERIFY(!p.panel().isVisible());
    p.prompter.queue(Prompter::Cancel);
    p.paste();
    QVERIFY(!p.panel().isVisible());
    QCOMPARE(p.names(), (QStringList{"Old one", "Old two"}));
  }

  // With no plain text offered, each table row becomes a grid row, and entities are decoded:
  // "&amp;" arrives as "&".
  void onlyHtmlOnTheClipboardGivesTheTablesCells() {
    ImportProgram p;
    PutOnClipboard(QString(),
                   "<html><body><table><tr><td>Roof &amp; walls</td><td>4</td></tr>"
                   "<tr><td>Paint</td><td>2</td></tr></table></body></html>");
    p.paste();
    QCOMPARE(p.panel().grid()->rowCount(), 2);
    QCOMPARE(p.panel().grid()->item(0, 0)->text(), QString("Roof & walls"));
    QCOMPARE(p.panel().grid()->item(1, 1)->text(), QString("2"));
  }

  void anEmptyClipboardIsReportedNotImported() {
    ImportProgram p;
    QGuiApplication::clipboard()->clear();
    p.paste();
    QVERIFY(!p.panel().isVisible());
    // The import question still comes first; the message that there is nothing to paste is the
    // second entry.
    QCOMPARE(p.prompter.asked.size(), 2);
    QCOMPARE(p.prompter.asked[1].caption, QString("Sorry"));
  }

  // The last column is the plan's task names after OK, which tells a refused import from one
  // carried out with a corrected value.
  void aPasteWithoutTasksOrWithValuesOutOfRangeIsSaid_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QStringList>("names");
    // One name cell is empty and the other holds a single space; neither counts as a task, though
    // both rows have a duration.
    QTest::newRow("no names") << "\t5\n \t6\n"
                              << "Sorry"
                              << "The source holds no tasks" << QStringList{"Old one", "Old two"};
    // The task is imported all the same, with its duration cut to the upper limit of 36500 and a
    // message giving the value as typed.
    QTest::newRow("a century too long")
        << "Forever\t99999999999\n"
        << "VALUES OUT OF RANGE"
        << "Row 1 of the source: the duration \"99999999999\" is outside 0 to 36,500 days"
        << QStringList{"Forever", "Old one", "Old two"};
  }
  void aPasteWithoutTasksOrWithValuesOutOfRangeIsSaid() {
    QFETCH(QString, clipboard);
    QFETCH(QString, caption);
    QFETCH(QString, says);
    QFETCH(QStringList, names);
    ImportProgram p;
    PutOnClipboard(clipboard, QString());
    p.prompter.queue(Prompter::Ok);
    p.paste();
    p.pickField(exchange::FieldDuration);
    p.clickCell(1, 0);
    p.click(p.panel().okButton());
    p.tick(3);
    QCOMPARE(p.prompter.asked.size(), 2);
    QCOMPARE(p.prompter.asked[1].caption, caption);
    QVERIFY2(p.prompter.asked[1].text.contains(says), qPrintable(p.prompter.asked[1].text));
    QCOMPARE(p.names(), names);
    // Three names mean the row was imported, so only then is there a limited duration to check.
    if (names.size() == 3) QCOMPARE(p.plan.tasks.duration[1], 36500);
  }

  void aPasteThatDoesNotFitIsRefusedWhole() {
    // 998 tasks leave room for 2, and the source brings 10. The count must stay at 998: filling up
    // with the first two would leave the user with part of a list.
    ImportProgram p(Program::Letters(998));
    QString lines;
    for (int i = 1; i <= 10; ++i) lines += QString("New %1\t1\n").arg(i);
    PutOnClipboard(lines, QString());
    p.paste();
    p.click(p.panel().okButton());
    p.tick();
    QCOMPARE(p.plan.taskCount, 998);
    QCOMPARE(p.prompter.asked.size(), 2);
    QVERIFY(p.prompter.asked[1].text.contains("room for only 2 more"));
    QVERIFY(p.prompter.asked[1].text.contains("Nothing was imported"));
  }

  void aNewPlanFromAFileIsTheCommandLineImportsPlan() {
    ImportProgram p;
    QTemporaryDir dir;
    const QString source = dir.filePath("Garden.csv");
    {
      QFile file(source);
      QVERIFY(file.open(QIODevice::WriteOnly));
      // The quoted comma must stay inside one cell, and the first line is a heading that both ways
      // of importing have to skip.
      file.write("Name,Days,WBS\nBeds,3,1\n\"Dig, deep\",4,1.1\nPlant,2,1.2\nWater,1,2\n");
    }
    // Written before the details open, so that the file dialog suggests the last file used.
    // Choosing another file then replaces the setting.
    p.settings.write("Setup", "TaskFile", dir.filePath("earlier.csv"));
    p.main.planFiles().newPlan();
    p.tick(2);
    files::ui::ProjectDetailsPanel& details = p.main.projectDetails();
    QVERIFY(details.isVisible());
    p.chooser.queue(source);
    p.click(details.sourceChoice()->findChildren<QRadioButton*>().at(files::ui::ProjectDetailsPanel::FromFile));
    QCOMPARE(p.chooser.shown.last().request.title, QString("Please select the file containing the tasks"));
    QCOMPARE(p.chooser.shown.last().request.suggestedName, dir.filePath("earlier.csv"));
    QCOMPARE(p.settings.read("Setup", "TaskFile"), source);
    QCOMPARE(details.projectName()->text(), QString("Garden"));
    p.click(details.findChild<QPushButton*>("ProjectDetailOKButton"));
    p.tick();
    QVERIFY(p.panel().isVisible());
    p.click(p.panel().omitFirstRow());
    p.click(p.panel().chain());
    p.pickField(exchange::FieldDuration);
    p.clickCell(1, 1);
    p.pickField(exchange::FieldWbs);
    p.clickCell(2, 2);
    p.click(p.panel().okButton());
    p.tick(3);
    QCOMPARE(p.names(), (QStringList{"Beds", "Dig, deep", "Plant", "Water"}));

    const QString cliPlan = dir.filePath("cli.QVL");
    QProcess tool;
    // The tool's columns count from 1, so this mapping matches the clicks on grid columns 1 and 2,
    // with the name on the first. Skipping a row and chaining match the two boxes clicked above.
    tool.start(QUORVEL_CLI_PATH, {"import", source, "--into", "new", "-o", cliPlan, "--map", "name=1,duration=2,wbs=3",
                                  "--skip-first-row", "--chain", "--today", "2004-12-25"});
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
    auto fromTool = std::make_unique<model::ProjectData>();
    QVERIFY(files::OpenProject(cliPlan.toStdString(), *fromTool).ok);
    QCOMPARE(fromTool->taskCount, p.plan.taskCount);
    QCOMPARE(fromTool->linkCount, p.plan.linkCount);
    for (int r = 1; r <= p.plan.taskCount; ++r) {
      QCOMPARE(fromTool->tasks.name[r], p.plan.tasks.name[r]);
      QCOMPARE(fromTool->tasks.duration[r], p.plan.tasks.duration[r]);
      // Only the low four bits of the flags are compared.
      QCOMPARE(fromTool->tasks.flags[r] & 0x0F, p.plan.tasks.flags[r] & 0x0F);
    }
    // Links are compared index by index, so both ways must make them in the same order as well as
    // between the same rows.
    for (int i = 1; i <= p.plan.linkCount; ++i) {
      QCOMPARE(fromTool->links.dependent[i], p.plan.links.dependent[i]);
      QCOMPARE(fromTool->links.precedent[i], p.plan.links.precedent[i]);
    }
  }

  void aCancelledFileDialogImportsNothing() {
    ImportProgram p;
    p.main.planFiles().newPlan();
    p.tick(2);
    files::ui::ProjectDetailsPanel& details = p.main.projectDetails();
    p.chooser.queue("");
    p.click(details.sourceChoice()->findChildren<QRadioButton*>().at(files::ui::ProjectDetailsPanel::FromFile));
    // Cancelling the dialog puts the choice back to Manual, so OK goes on to an ordinary new plan
    // with one task and no import panel.
    QCOMPARE(details.source(), files::ui::ProjectDetailsPanel::Manual);
    p.click(details.findChild<QPushButton*>("ProjectDetailOKButton"));
    p.tick();
    QVERIFY(!p.panel().isVisible());
    QCOMPARE(p.plan.taskCount, 1);
  }

  // A file chosen for a new plan and gone by its OK: reported, then back to the choice.
  void aMissingFileIsReported() {
    ImportProgram p;
    QTemporaryDir dir;
    const QString gone = dir.filePath("gone.txt");
    {
      QFile file(gone);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("Beds,3\n");
    }
    p.main.planFiles().newPlan();
    p.tick(2);
    files::ui::ProjectDetailsPanel& details = p.main.projectDetails();
    p.chooser.queue(gone);
    p.click(details.sourceChoice()->findChildren<QRadioButton*>().at(files::ui::ProjectDetailsPanel::FromFile));
    // The file has to exist while it is chosen and be gone before OK, so that the failure comes
    // when the import is about to start.
    QVERIFY(QFile::remove(gone));
    const int asked = p.prompter.asked.size();
    p.click(details.findChild<QPushButton*>("ProjectDetailOKButton"));
    p.tick(2);
    QVERIFY(!p.panel().isVisible());
    QCOMPARE(p.prompter.asked.size(), asked + 1);
    QCOMPARE(p.prompter.asked.last().caption, QString("File not found"));
    QCOMPARE(p.prompter.asked.last().text, gone + " you did not select a file which exists on this system");
    QVERIFY(details.isVisible());
    QVERIFY(details.sourceChoice()->isVisible());
    QCOMPARE(details.source(), files::ui::ProjectDetailsPanel::Manual);
    QCOMPARE(p.plan.taskCount, 1);
  }
};

// The class with Q_OBJECT is defined in this source file, so the generated .moc has to be included
// after it.
QTEST_MAIN(ImportPanelTest)
#include "import_panel_test.moc"
