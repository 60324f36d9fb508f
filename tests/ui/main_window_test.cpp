// Drives the real main window: typing, keys, row operations, the tick and closing.
#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ui/string_grid.h"
#include "app/ui/tool_tip_panel.h"
#include "editing/ui/precedence_panel.h"
#include "editing/ui/row_commands.h"
#include "editing/ui/task_grid_panel.h"
#include "editing/ui/task_options_panel.h"
#include "files/project_file.h"
#include "gantt/ui/gantt_window.h"
#include "model/project_data.h"
#include "shell/ui/application_shell.h"
#include "shell/ui/main_window.h"
#include "shell/ui/status_tick.h"
#include "support/fake_system.h"
#include "support/program_fixture.h"
#include "support/scripted_prompter.h"

using app::ui::Prompter;

// Each test builds its own Program, so no plan, window or scripted answer carries over between
// tests. Answers are queued before the action that raises the question, and the questions raised
// are collected in prompter.asked. Grid cells are addressed column first, then row: column 1 is
// the name, 2 the duration and 5 the early finish. link() and hasLink() take the successor first,
// so link(5, 4) means 4 -> 5. Tasks are numbered from 1, and slot 0 of the task table holds a
// copied or picked-up row.
class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void typingADurationRecalculatesAfterAPause() {
    Program p({"First", "Second"});
    QVERIFY(p.main.windowState().shown);
    p.grid().setCurrentCell(1, 2);
    QVERIFY(p.editor());
    // The recalculation flag and any waiting refresh are cleared first, so the checks below see
    // what the typing causes and nothing left from start-up.
    p.plan.recalcNeeded = 0;
    p.main.session().session().refresh.Cancel();
    // Selecting the old text makes the first key replace it; otherwise the new name would be mixed
    // into "First" or "Second".
    static_cast<QLineEdit*>(p.editor())->selectAll();
    QTest::keyClicks(p.editor(), "Dig trench");
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[2]), QString("Dig trench"));
    // A name alone asks for no recalculation.
    QVERIFY(!p.main.session().session().refresh.Pending());
    QCOMPARE(p.plan.recalcNeeded, 0);

    // The editor is fetched again after the move, because the current cell is now the duration and
    // not the name.
    p.grid().setCurrentCell(2, 2);
    static_cast<QLineEdit*>(p.editor())->selectAll();
    // The finish text is read before the key goes in, so that the check after typing can show the
    // grid still holding the old date.
    const QString startText = p.grid().cell(5, 2);
    QTest::keyClicks(p.editor(), "5");
    QCOMPARE(p.plan.tasks.duration[2], 5);
    QCOMPARE(p.plan.recalcNeeded, 1);
    QCOMPARE(p.grid().cell(5, 2), startText);  // nothing moves at once

    // About a second later the lists are refreshed from a fresh calculation.
    QVERIFY(p.tickUntil([&] { return p.plan.recalcNeeded == 0; }));
    // The fresh calculation has used the typed 5: the finish now lies after the start.
    QVERIFY(p.plan.tasks.earlyFinish[2] > p.plan.tasks.earlyStart[2]);
    // The expected text is built with the session's own date format, so the check holds whichever
    // format is set.
    QCOMPARE(p.grid().cell(5, 2),
             QString::fromStdString(p.shell.session().display().dateFormat().Format(p.plan.tasks.earlyFinish[2])));
    // The refresh rewrites the grid from the plan, and the name typed earlier must come through
    // it.
    QCOMPARE(p.grid().cell(1, 2), QString("Dig trench"));
  }

  // The duration editor takes digits only: letters, a sign and a unit go nowhere.
  void typedDurationsTakeDigitsOnly_data() {
    // The columns are the keys typed, the duration the plan must then hold and the text left in
    // the editor. The last two differ where a blank stays visible.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("duration");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digits then letters") << "12abc" << 12 << "12";
    // No key is accepted, so the selected text is not replaced and the row keeps its duration of
    // 1.
    QTest::newRow("no digits") << "abc" << 1 << "1";
    // The leading blank is taken and stays in the text, while the sign is dropped; " 4" still
    // reads as 4.
    QTest::newRow("blank and sign") << " -4" << 4 << " 4";
    // Unlike a leading blank, the blank after the 3 leaves no trace in the text, and neither do
    // the letters.
    QTest::newRow("a unit") << "3 weeks" << 3 << "3";
    // The sixth and seventh digits are refused, and the 12345 that remains is under the upper
    // limit.
    QTest::newRow("more digits than a duration has") << "1234567" << 12345 << "12345";
    // Five digits fit, but the value is cut to 36500 both in the plan and in the editor, so the
    // two never disagree.
    QTest::newRow("past the longest duration") << "99999" << 36500 << "36500";
  }
  void typedDurationsTakeDigitsOnly() {
    QFETCH(QString, typed);
    QFETCH(int, duration);
    QFETCH(QString, shown);
    Program p({"Only", "Other"});
    p.grid().setCurrentCell(2, 1);
    // Without the selection the keys would join the existing "1" instead of replacing it.
    static_cast<QLineEdit*>(p.editor())->selectAll();
    QTest::keyClicks(p.editor(), typed);
    QCOMPARE(p.plan.tasks.duration[1], duration);
    // The text is checked apart from the plan, because a value that was cut down must also be
    // shown cut down.
    QCOMPARE(static_cast<QLineEdit*>(p.editor())->text(), shown);
  }

  void erasingAWrittenNameAsksAndCancelPutsItBack() {
    Program p({"Survey", "UN-NAMED TASK # 2"});
    // The answer has to be waiting before the key is pressed, since the question comes up from the
    // event loop during the wait below.
    p.prompter.queue(Prompter::Cancel);
    p.grid().setCurrentCell(1, 1);
    static_cast<QLineEdit*>(p.editor())->selectAll();
    QTest::keyClick(p.editor(), Qt::Key_Backspace);
    // The question waits until the editor's keystroke has been handled.
    QTRY_COMPARE(p.prompter.asked.size(), 1);
    QCOMPARE(p.prompter.asked[0].caption, QString("Please Confirm"));
    // Cancel must restore both sides: the name in the plan and the text in the grid cell.
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[1]), QString("Survey"));
    QCOMPARE(p.grid().cell(1, 1), QString("Survey"));

    // The same erasure again, this time confirmed, so the name really becomes empty.
    p.prompter.queue(Prompter::Ok);
    static_cast<QLineEdit*>(p.editor())->selectAll();
    QTest::keyClick(p.editor(), Qt::Key_Backspace);
    QTRY_COMPARE(p.prompter.asked.size(), 2);
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[1]), QString());
    // Typing into a name that is already empty is no erasure, so the count of questions stays at
    // 2.
    QTest::keyClicks(p.editor(), "Site survey");
    QCOMPARE(p.prompter.asked.size(), 2);
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[1]), QString("Site survey"));

    // A new row's placeholder name goes without a question.
    p.grid().setCurrentCell(1, 2);
    static_cast<QLineEdit*>(p.editor())->selectAll();
    QTest::keyClick(p.editor(), Qt::Key_Backspace);
    QCOMPARE(p.prompter.asked.size(), 2);
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[2]), QString());
  }

  // Insert puts the new row at the current position and pushes the current row down. Shift links
  // the new row into the pushed one, and Alt links the row above into the new one.
  void insertKeysAddRowsAndLinks() {
    Program p({"A", "B", "C", "D", "E"});
    p.link(5, 4);  // 4 -> 5
    // Row 5 is E, the successor in the link above, and has a row above it, so both modifiers have
    // something to link.
    p.grid().setCurrentCell(1, 5);

    // Shift and Alt on row 5 of the chain 4 -> 5: the new row joins both neighbours.
    p.key(Qt::Key_Insert, Qt::ShiftModifier | Qt::AltModifier);
    QCOMPARE(p.plan.taskCount, 6);
    QCOMPARE(p.main.currentRow(), 5);
    // The placeholder number is the task count after the insert, not the row: the new row is row 5
    // but is called # 6.
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[5]), QString("UN-NAMED TASK # 6"));
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[6]), QString("E"));
    // E has moved from row 5 to row 6, so the Shift link 5 -> 6 runs from the new row into E.
    QVERIFY(p.hasLink(6, 5));
    QVERIFY(p.hasLink(5, 4));
    QVERIFY(p.hasLink(6, 4));  // the old link stays

    // Plain Insert adds a row and no link.
    const int links = p.plan.linkCount;
    p.grid().setCurrentCell(1, 2);
    p.key(Qt::Key_Insert);
    QCOMPARE(p.plan.taskCount, 7);
    QCOMPARE(p.plan.linkCount, links);
    // B was row 2 and is pushed to row 3, and the new row takes its place.
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[3]), QString("B"));
    QCOMPARE(p.grid().cell(1, 2), QString("UN-NAMED TASK # 7"));

    // Alt alone on row 1 has no row above to link.
    p.grid().setCurrentCell(1, 1);
    p.key(Qt::Key_Insert, Qt::AltModifier);
    QCOMPARE(p.plan.taskCount, 8);
    // The Alt link is left out without a message, and the row itself is still added.
    QCOMPARE(p.plan.linkCount, links);
    QVERIFY(p.prompter.asked.isEmpty());
  }

  // Inserting at row 5 turns the existing 5 -> 4 into 6 -> 4, because E moves down. Shift then
  // adds 5 -> 6. An Alt link 4 -> 5 would complete the loop 4 -> 5 -> 6 -> 4, so that link alone
  // is left out while the row and the Shift link stay.
  void altInsertNeverClosesACircle() {
    Program p({"A", "B", "C", "D", "E"});
    p.link(4, 5);  // 5 -> 4
    p.grid().setCurrentCell(1, 5);
    p.key(Qt::Key_Insert, Qt::ShiftModifier | Qt::AltModifier);
    QVERIFY(p.hasLink(6, 5));   // the Shift link
    QVERIFY(!p.hasLink(5, 4));  // 4 -> new 5 would close a circle
  }

  // The question depends on the links. A task in a chain brings a Yes/No caution, and a task
  // without links brings a plain confirmation that names it.
  void ctrlDeleteAsksTheRightQuestion() {
    Program p({"A", "B", "C"});
    p.link(2, 1);
    p.link(3, 2);  // B is in a chain
    p.grid().setCurrentCell(1, 2);

    // No must leave the row in place, so the same row can be used for the next attempt.
    p.prompter.queue(Prompter::No);
    p.key(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(p.plan.taskCount, 3);
    QCOMPARE(p.prompter.asked.last().caption, QString("Caution"));
    QCOMPARE(p.prompter.asked.last().buttons, int(Prompter::Yes | Prompter::No));

    p.prompter.queue(Prompter::Yes);
    p.key(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(p.plan.taskCount, 2);
    // Both links touched B and go with it. A and C are not joined to each other in its place.
    QCOMPARE(p.plan.linkCount, 0);
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[2]), QString("C"));

    // The current row is still 2, which is now C. It lost its link together with B, so the plain
    // question is asked this time.
    p.prompter.queue(Prompter::Cancel);
    p.key(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(p.plan.taskCount, 2);
    QCOMPARE(p.prompter.asked.last().text, QString("Sure you want to delete Task: C?"));
    QCOMPARE(p.prompter.asked.last().caption, QString("Please Confirm"));

    // The last remaining row is never deleted, and nothing is asked.
    p.prompter.queue(Prompter::Ok);
    p.key(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(p.plan.taskCount, 1);
    const int asked = p.prompter.asked.size();
    p.key(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(p.plan.taskCount, 1);
    QCOMPARE(p.prompter.asked.size(), asked);
  }

  void downArrowOnTheLastRowOffersAnotherRow() {
    Program p({"A", "B"});
    p.grid().setCurrentCell(1, 2);

    // Declining the offer leaves the plan with two rows.
    p.prompter.queue(Prompter::Cancel);
    p.key(Qt::Key_Down);
    QCOMPARE(p.plan.taskCount, 2);
    QCOMPARE(p.prompter.asked.last().caption, QString("Last Row"));

    p.prompter.queue(Prompter::Ok);
    p.key(Qt::Key_Down);
    QCOMPARE(p.plan.taskCount, 3);
    QCOMPARE(p.main.currentRow(), 3);
    // Down without Shift adds an unlinked row, even though it is placed directly after B.
    QCOMPARE(p.plan.linkCount, 0);
    // The new row's placeholder name is replaced by what is typed, once the refresh has run.
    p.tick(3);
    // An open editor on the new row is needed before typing, as the keys are sent straight to it.
    QVERIFY(p.editor());
    QTest::keyClicks(p.editor(), "Pour");
    p.tick();
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[3]), QString("Pour"));

    // Shift adds the row and a link from the row above without asking.
    const int asked = p.prompter.asked.size();
    p.key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(p.plan.taskCount, 4);
    QCOMPARE(p.prompter.asked.size(), asked);
    // The link runs 3 -> 4, from the row that was last into the new one.
    QVERIFY(p.hasLink(4, 3));

    // Down on any other row only moves.
    p.grid().setCurrentCell(1, 1);
    p.key(Qt::Key_Down);
    QCOMPARE(p.main.currentRow(), 2);
    QCOMPARE(p.plan.taskCount, 4);
  }

  // The table is filled by writing the count and the names straight into the plan, as adding the
  // rows by key would be slow. The two ways of adding a row, Insert and Down on the last row, must
  // then both end in the "Sorry" message with the count unchanged.
  void aFullTableRefusesAndChangesNothing() {
    Program p({"A", "B"});
    p.plan.taskCount = model::MaxTasks;
    for (int r = 3; r <= model::MaxTasks; ++r) p.plan.tasks.name[r] = "T";
    // The plan was edited behind the window's back, so the views have to be told before a row far
    // down the grid can be made current.
    p.main.session().notifyPlanChanged();
    p.grid().setCurrentCell(1, 1);
    p.key(Qt::Key_Insert);
    QCOMPARE(p.plan.taskCount, model::MaxTasks);
    // The refusal has to come before any row is shifted: A is still in row 1.
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[1]), QString("A"));
    QCOMPARE(p.prompter.asked.size(), 1);
    QCOMPARE(p.prompter.asked[0].caption, QString("Sorry"));

    p.grid().setCurrentCell(1, model::MaxTasks);
    // The check below looks at the last message alone, so it holds whether or not the offer of
    // another row comes before the refusal.
    p.prompter.queue(Prompter::Ok);
    p.key(Qt::Key_Down);
    QCOMPARE(p.plan.taskCount, model::MaxTasks);
    QCOMPARE(p.prompter.asked.last().caption, QString("Sorry"));
  }

  // A linked insert is all or nothing. With no room for the link, the row is not added either, and
  // B stays in row 2.
  void aFullLinkTableRefusesALinkedInsert() {
    Program p({"A", "B", "C"});
    // Raising the count is enough to make the link table full; the entries themselves are not
    // filled in.
    p.plan.linkCount = model::MaxLinks;
    p.grid().setCurrentCell(1, 2);
    p.key(Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(p.plan.taskCount, 3);
    QCOMPARE(p.plan.linkCount, model::MaxLinks);
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[2]), QString("B"));
    QCOMPARE(p.prompter.asked.size(), 1);
  }

  void whileARowIsPickedUpOtherRowsAreLeftAlone() {
    Program p({"A", "B", "C", "D"});
    p.grid().setCurrentCell(1, 2);
    // Picking up takes the row out of the table at once, which brings the count from 4 to 3, and
    // keeps the task in slot 0 until the drop.
    p.main.taskGridPanel().menuItems().cutRow->trigger();
    QCOMPARE(p.plan.taskCount, 3);
    // Row 2 is an ordinary row again, yet the delete is ignored without a question, because a drop
    // is still due.
    p.key(Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(p.plan.taskCount, 3);
    QVERIFY(p.prompter.asked.isEmpty());
    // Nor may another copy or pick-up overwrite the task held for the drop.
    p.main.taskGridPanel().menuItems().copyRow->trigger();
    p.main.taskGridPanel().menuItems().cutRow->trigger();
    QCOMPARE(p.plan.taskCount, 3);
    // Slot 0 must still hold B. A second copy or pick-up writing there would lose the task, as it
    // no longer has a row in the table.
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[0]), QString("B"));
  }

  // With C lifted out, the rows are A, B, D, E. Dropping it on row 1 gives C, A, B, D, E, and the
  // link B -> C, stored as 2 -> 3 at first, must come back as 3 -> 1.
  void pickUpAndDropMovesATaskWithItsLinks() {
    Program p({"A", "B", "C", "D", "E"});
    p.link(3, 2);  // B -> C
    p.grid().setCurrentCell(1, 3);
    p.main.taskGridPanel().menuItems().cutRow->trigger();
    QCOMPARE(p.plan.taskCount, 4);
    // The panel is found by its object name. Renaming the widget would make findChild return null,
    // and the next line would dereference it.
    QWidget* panel = p.main.findChild<QWidget*>("PickedUpPanel");
    QVERIFY(panel->isVisible());
    QCOMPARE(p.main.pickedUpLabel()->text(), QString("C"));

    // A click on row 1 drops it there, once the click has been handled.
    QTest::mouseClick(p.grid().viewport(), Qt::LeftButton, {}, p.cellCentre(1, 1));
    QTRY_VERIFY(!panel->isVisible());
    QCOMPARE(p.plan.taskCount, 5);
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[1]), QString("C"));
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[2]), QString("A"));
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[3]), QString("B"));
    QVERIFY(p.hasLink(1, 3));  // B (now 3) still leads into C (now 1)
    QCOMPARE(p.main.currentRow(), 1);
    // The window must accept input again once the drop is over.
    QVERIFY(p.main.isEnabled());
  }

  // Undo and redo must carry the picked-up state along with the rows. If the row came back while
  // the state stayed set, the same task would exist in the table and also be waiting for a drop.
  void undoingAPickUpPutsTheRowBackAndRedoPicksItUpAgain() {
    Program p({"A", "B", "C"});
    p.grid().setCurrentCell(1, 2);
    p.main.taskGridPanel().menuItems().cutRow->trigger();
    QVERIFY(p.main.session().rowPickedUp());
    // A tick follows the undo, and later the redo, before anything is checked.
    p.main.session().undo();
    p.tick();
    QCOMPARE(p.plan.taskCount, 3);
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[2]), QString("B"));
    QVERIFY(!p.main.session().rowPickedUp());
    p.main.session().redo();
    p.tick();
    QCOMPARE(p.plan.taskCount, 2);
    QVERIFY(p.main.session().rowPickedUp());
    // Redo must also bring back the caption that names the task, not just the state.
    QCOMPARE(p.main.pickedUpLabel()->text(), QString("B"));
  }

  void openingAPlanForgetsARowPickedUpFromThePreviousOne() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/next.QVL";
    // The second plan is saved to disk first, so the open below goes through the normal file path.
    QVERIFY(SavePlanFile(path, {"Next one", "Next two"}));
    Program p({"A", "B", "C"});
    p.grid().setCurrentCell(1, 2);
    p.main.taskGridPanel().menuItems().cutRow->trigger();
    QVERIFY(p.main.session().rowPickedUp());
    // The file is opened while B is still held. B belongs to the old plan, so the held state and
    // its panel must both go.
    p.main.lifecycle().open(path);
    QVERIFY(!p.main.session().rowPickedUp());
    QVERIFY(!p.main.findChild<QWidget*>("PickedUpPanel")->isVisible());
    // A click on the opened plan selects a row; it drops nothing into it.
    QTest::mouseClick(p.grid().viewport(), Qt::LeftButton, {}, p.cellCentre(1, 1));
    // A drop would have made this 3 and pushed "Next one" down a row.
    QCOMPARE(p.plan.taskCount, 2);
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[1]), QString("Next one"));
  }

  // Lifting row 4 of 4 leaves the grid without the row that was current. That change must not be
  // taken for the user's choice of a place to drop.
  void pickingUpTheLastRowWaitsForAClick() {
    Program p({"A", "B", "C", "D"});
    p.link(4, 3);  // C -> D
    p.grid().setCurrentCell(1, 4);
    p.main.taskGridPanel().menuItems().cutRow->trigger();
    // The grid losing its current row is no click: the task stays picked up.
    QCOMPARE(p.plan.taskCount, 3);
    QVERIFY(p.main.findChild<QWidget*>("PickedUpPanel")->isVisible());
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[0]), QString("D"));

    // Dropping on row 3 pushes C to row 4. The link C -> D therefore turns from 3 -> 4 into 4 ->
    // 3, which is what hasLink(3, 4) checks.
    QTest::mouseClick(p.grid().viewport(), Qt::LeftButton, {}, p.cellCentre(1, 3));
    QTRY_COMPARE(p.plan.taskCount, 4);
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[3]), QString("D"));
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[4]), QString("C"));
    QVERIFY(p.hasLink(3, 4));
  }

  // Lifting a row from a full table leaves one free row, and that row is reserved for the drop. If
  // a new row could take it, the held task would have no place to return to.
  void aPickedUpRowKeepsTheLastFreeRowForItsDrop() {
    Program p({"A", "B"});
    p.plan.taskCount = model::MaxTasks;
    for (int r = 3; r <= model::MaxTasks; ++r) p.plan.tasks.name[r] = "T";
    p.plan.tasks.name[model::MaxTasks] = "Moved";
    // The link B -> Moved shows further down that links survive the trip from the last row to the
    // first.
    p.link(model::MaxTasks, 2);
    p.main.session().notifyPlanChanged();
    p.tick();  // Pick Up is enabled once the plan has more than two rows
    p.grid().setCurrentCell(1, model::MaxTasks);
    p.main.taskGridPanel().menuItems().cutRow->trigger();
    QCOMPARE(p.plan.taskCount, model::MaxTasks - 1);

    // Another new row would leave the task nowhere to go.
    p.key(Qt::Key_Down, Qt::ShiftModifier);
    p.key(Qt::Key_Insert);
    QCOMPARE(p.plan.taskCount, model::MaxTasks - 1);
    // Two refused keys give two messages: one for Shift+Down and one for Insert.
    QCOMPARE(p.prompter.asked.size(), 2);
    QCOMPARE(p.prompter.asked.last().caption, QString("Sorry"));
    QVERIFY(p.main.findChild<QWidget*>("PickedUpPanel")->isVisible());
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[0]), QString("Moved"));

    QTest::mouseClick(p.grid().viewport(), Qt::LeftButton, {}, p.cellCentre(1, 1));
    QTRY_VERIFY(!p.main.findChild<QWidget*>("PickedUpPanel")->isVisible());
    // The drop uses the reserved row, so the table is exactly full again.
    QCOMPARE(p.plan.taskCount, model::MaxTasks);
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[1]), QString("Moved"));
    QVERIFY(p.hasLink(1, 3));  // B, now row 3, still leads into it
  }

  // The split rounds the first half down and gives the rest to the second: 5 days become 2 and 3,
  // so the total is kept. The link from A stays on the first half, a new link joins the halves,
  // and C moves down to row 4.
  void splitMakesTwoChainedHalves() {
    Program p({"A", "Build", "C"});
    p.plan.tasks.duration[2] = 5;
    p.link(2, 1);
    p.grid().setCurrentCell(1, 2);
    p.main.taskGridPanel().menuItems().splitTask->trigger();
    QCOMPARE(p.plan.taskCount, 4);
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[2]), QString("A: Build"));
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[3]), QString("B: Build"));
    QCOMPARE(p.plan.tasks.duration[2], 2);
    QCOMPARE(p.plan.tasks.duration[3], 3);
    QVERIFY(p.hasLink(2, 1));
    QVERIFY(p.hasLink(3, 2));
    QCOMPARE(p.grid().cell(1, 3), QString("B: Build"));
  }

  void rightClickSelectsTheRowAndNamesItInTheMenu() {
    QStringList names;
    for (int i = 1; i <= 8; ++i) names << QString("Task %1").arg(i);
    Program p(names);
    p.grid().setCurrentCell(1, 2);
    // The mouse position is relative to the visible part of the grid, so row 7 is scrolled into
    // view first. The model index takes row then column, the reverse of setCurrentCell.
    p.grid().scrollTo(p.grid().model()->index(7, 1));
    QTest::mousePress(p.grid().viewport(), Qt::RightButton, {}, p.cellCentre(1, 7));
    QTest::mouseRelease(p.grid().viewport(), Qt::RightButton, {}, p.cellCentre(1, 7));
    // The right button alone must move the current row from 2 to 7, since the menu acts on the
    // current row.
    QCOMPARE(p.main.currentRow(), 7);
    // The captions are brought up to date by a direct call, so the test needs no open menu.
    p.main.taskGridPanel().updateMenuCaptions();
    QCOMPARE(p.main.taskGridPanel().menuItems().deleteRow->text(), QString("Delete Row 7 \"Task 7\""));
    QCOMPARE(p.main.taskGridPanel().menuItems().workingDays->text(),
             QString("Row 7 \"Task 7\" duration is working days"));
    // With nothing copied yet, the caption names neither a source nor a target row.
    QCOMPARE(p.main.taskGridPanel().menuItems().pasteCopy->text(), QString("Insert Copy"));

    // A header row: its own caption, and the task-only items are disabled.
    p.plan.tasks.flags[7] = model::FlagHeader1;
    p.main.taskGridPanel().updateMenuCaptions();
    QCOMPARE(p.main.taskGridPanel().menuItems().workingDays->text(), QString("Row 7 \"Task 7\" is a Group/Header"));
    // A header row cannot be split, but it can still be copied.
    QVERIFY(!p.main.taskGridPanel().menuItems().splitTask->isEnabled());
    QVERIFY(p.main.taskGridPanel().menuItems().copyRow->isEnabled());

    p.main.taskGridPanel().menuItems().copyRow->trigger();
    p.tick();  // Insert Copy is enabled once the row clipboard holds a row
    p.grid().setCurrentCell(1, 3);
    p.main.taskGridPanel().updateMenuCaptions();
    QCOMPARE(p.main.taskGridPanel().menuItems().pasteCopy->text(),
             QString("Insert Copy of \"Task 7\" above  \"Task 3\""));
    p.main.taskGridPanel().menuItems().pasteCopy->trigger();
    // The copy goes in above the current row 3 and takes its number, with "Copy of " put before
    // the name.
    QCOMPARE(QString::fromStdString(p.plan.tasks.name[3]), QString("Copy of Task 7"));
  }

  void goBackReturnsToTheRowsVisited() {
    QStringList names;
    for (int i = 1; i <= 12; ++i) names << QString("T%1").arg(i);
    Program p(names);
    QVERIFY(p.main.windowState().shown);
    auto& tick = p.main.statusTick();
    // Each move is followed by a tick, so 3, 7 and 12 count as three separate visits.
    for (int row : {3, 7, 12}) {
      p.grid().setCurrentCell(1, row);
      tick.onTick();
    }
    auto* goBack = p.main.taskGridPanel().goBackButton();
    // The button offers the row visited before the current one: from 12 it offers 7, and from 7 it
    // offers 3.
    QCOMPARE(goBack->text(), QString("Go Back to 7"));
    QVERIFY(goBack->isEnabled());
    QTest::mouseClick(goBack, Qt::LeftButton);
    QCOMPARE(p.main.currentRow(), 7);
    tick.onTick();
    QCOMPARE(goBack->text(), QString("Go Back to 3"));
    // Both panels have such a button, and the two must agree.
    QCOMPARE(p.main.precedencePanel().goBackButton()->text(), QString("Go Back to 3"));

    // A row inserted above a remembered row: the button follows the task that moved.
    p.grid().setCurrentCell(1, 2);
    tick.onTick();
    QCOMPARE(goBack->text(), QString("Go Back to 7"));
    p.key(Qt::Key_Insert);
    tick.onTick();
    // The insert at row 2 pushed the remembered task from row 7 to row 8. Had the plain number
    // been kept, the button would lead to a different task.
    QCOMPARE(goBack->text(), QString("Go Back to 8"));
  }

  void captionsAndStatesFollowThePlan() {
    Program p({"A", "B", "C", "D", "E", "F", "G"});
    QVERIFY(p.main.windowState().shown);
    // The name and the flags are written straight into the plan, so the tick alone has to bring
    // the title, the menu and the panel into line.
    p.plan.projectFileName = "/plans/house.QVL";
    p.plan.tasks.flags[2] = model::FlagAllDays | model::FlagFixedFinish;
    p.grid().setCurrentCell(1, 2);
    p.main.statusTick().onTick();
    QCOMPARE(p.main.windowTitle(), QString("Quorvel Pro - List: /plans/house.QVL"));
    QCOMPARE(p.shell.session().state().plan->readOnlyFileName, std::string());
    // FlagAllDays is set, so the working-days item must be unchecked; FlagFixedFinish makes the
    // fixed-date box checked.
    QVERIFY(!p.main.taskGridPanel().menuItems().workingDays->isChecked());
    // The state is read through the Qt property "checked", so the test does not depend on the
    // class of the widget.
    QVERIFY(p.main.findChild<QWidget*>("FixedDate")->property("checked").toBool());
    QVERIFY(p.main.statusPanel(0)->text().contains(':'));
    QVERIFY(!p.main.taskGridPanel().lastRowLabel()->isVisible());
    QVERIFY(p.main.taskGridPanel().menuItems().cutRow->isEnabled());
    // The mirror changed nothing in the plan.
    QCOMPARE(p.plan.tasks.flags[2], model::FlagAllDays | model::FlagFixedFinish);

    // Row 7 is the last of seven, so the label hidden on row 2 must now appear.
    p.grid().setCurrentCell(1, 7);
    p.main.statusTick().onTick();
    QVERIFY(p.main.taskGridPanel().lastRowLabel()->isVisible());

    // The mark appears when the read-only name equals the project name. The notification updates
    // the title by itself, with no tick in between.
    p.plan.readOnlyFileName = p.plan.projectFileName;
    p.shell.session().notifyFileStateChanged();
    QCOMPARE(p.main.windowTitle(), QString("Quorvel Pro - List: /plans/house.QVL [READ ONLY]"));
  }

  void aSingleTaskPlanReleasesTheGanttWindow() {
    Program p({"Only"});
    QVERIFY(p.main.windowState().shown);
    // The action and the window are both switched on first, so the checks below see a real change
    // and not the starting state.
    p.main.actions().gantt->setChecked(true);
    p.main.ganttWindow()->show();
    // The plan is unchanged, but the notification makes the window look at the task count again:
    // with a single task the action is unchecked and disabled, and the chart is hidden.
    p.shell.session().notifyPlanChanged();
    QVERIFY(!p.main.actions().gantt->isChecked());
    QVERIFY(!p.main.actions().gantt->isEnabled());
    QVERIFY(!p.main.ganttWindow()->isVisible());
    QVERIFY(!p.main.taskGridPanel().menuItems().cutRow->isEnabled());
  }

  void anExplicitPrecedenceRefreshCancelsTheDeferredOne() {
    Program p({"A", "B"});
    // A refresh is left waiting, and refreshViews() then does the work at once. The request must
    // be dropped, or the same refresh would run a second time.
    p.main.session().session().refresh.Request(10);
    p.main.session().refreshViews();
    QVERIFY(!p.main.session().session().refresh.Pending());
  }

  void aRefreshRequestedForTheNextTickRunsThere() {
    Program p({"A", "B"});
    QVERIFY(p.main.windowState().shown);
    // The timer is stopped so that the one tick made by hand below is what carries out the
    // request.
    p.main.statusTick().stop();
    // The name is changed without a notification, so the grid still shows the old one until the
    // refresh runs.
    p.plan.tasks.name[1] = "Renamed";
    p.main.session().session().refresh.Request(10);
    p.main.statusTick().onTick();
    QCOMPARE(p.grid().cell(1, 1), QString("Renamed"));
    QVERIFY(!p.main.session().session().refresh.Pending());
  }

  void dependentsListShowsAndSelectsDependents() {
    Program p({"A", "B", "C"});
    // A leads into both B and C, so its list has two entries, each starting with the row number
    // and ending with the name.
    p.link(2, 1);
    p.link(3, 1);
    p.grid().setCurrentCell(1, 1);
    p.main.precedencePanel().refresh();
    QListWidget* list = p.main.precedencePanel().dependents();
    QCOMPARE(list->count(), 2);
    QVERIFY(list->item(0)->text().startsWith("2"));
    QVERIFY(list->item(1)->text().endsWith("C"));
    // The argument is a position in the list, counted from 0: entry 1 is C, which is row 3.
    p.main.precedencePanel().selectDependent(1);
    QCOMPARE(p.main.currentRow(), 3);
    // The lag grid is also addressed column first: column 0 holds the predecessor's number and
    // column 1 its name, while row 0 is the heading.
    QCOMPARE(p.main.lagGrid()->cell(0, 1), QString("1"));
    QCOMPARE(p.main.lagGrid()->cell(1, 1), QString("A"));
    QVERIFY(p.main.lagGrid()->cell(1, 0).startsWith("Precedents for [3]"));
  }

  void theCommandLineOpenReportsAnInvalidFile() {
    {
      // Until the window has been shown the caption is the command line.
      FakeSystem system;
      ScriptedPrompter prompter;
      // The two arguments are one path broken at its space, and the caption shows them joined
      // again with a space.
      shell::ui::ApplicationShell shell(system, prompter, {"/nonexistent/My", "Plans.QVL"}, false);
      QCOMPARE(shell.mainWindow().windowTitle(), QString("/nonexistent/My Plans.QVL"));
      shell.mainWindow().windowState().closing = true;
    }
    Program p({}, {"/nonexistent/My", "Plans.QVL"});
    QVERIFY(p.main.windowState().shown);
    // With the timer stopped, the ticks are made by hand. The open happens some ticks after the
    // window is shown, so up to 12 are allowed, ending at the first message.
    p.main.statusTick().stop();
    for (int i = 0; i < 12 && p.prompter.asked.isEmpty(); ++i) p.main.statusTick().onTick();
    QCOMPARE(p.prompter.asked.size(), 1);
    QCOMPARE(p.prompter.asked[0].text, QString("Unable to open file: /nonexistent/My Plans.QVL"));
    QCOMPARE(p.prompter.asked[0].caption, QString("INVALID FILE"));
    // The name is cleared after the failure, which leaves nothing for a later tick to open.
    QVERIFY(p.main.lifecycle().pendingOpenName().isEmpty());
  }

  void theCommandLineOpenSaysWhyADamagedFileIsRefused() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/damaged.QVL";
    {
      // The inner block closes the file, so its bytes are on disk before the program is started on
      // it.
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      const char counts[8] = {'\x40', '\x42', '\x0F', 0, 0, 0, 0, 0};  // a million tasks
      file.write(counts, sizeof counts);
    }
    Program p({}, {path});
    QVERIFY(p.main.windowState().shown);
    p.main.statusTick().stop();
    for (int i = 0; i < 12 && p.prompter.asked.isEmpty(); ++i) p.main.statusTick().onTick();
    QCOMPARE(p.prompter.asked.size(), 1);
    QCOMPARE(p.prompter.asked[0].caption, QString("INVALID FILE"));
    // The general wording is for a file that cannot be opened; a damaged one must give its own
    // reason.
    QVERIFY(!p.prompter.asked[0].text.startsWith("Unable to open file"));
    QVERIFY(p.plan.projectFileName.empty());  // a later save cannot overwrite the damaged file
  }

  void theCommandLineOpensAPlanWithSpacesInItsPath() {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/My Plans";
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/house.QVL";
    {
      auto saved = std::make_unique<model::ProjectData>();
      saved->SetStartupDefaults(2453365);
      saved->taskCount = 2;
      saved->tasks.name[1] = "House";
      saved->tasks.flags[1] = model::FlagHeader1;
      saved->tasks.name[2] = "Roof";
      saved->tasks.duration[2] = 3;
      QVERIFY(files::SaveProject(path.toStdString(), *saved).ok);
    }
    // Splitting at the blanks gives the arguments a shell would pass for an unquoted path, so the
    // program has to put the pieces together again.
    Program p({}, path.split(' '));
    QVERIFY(p.main.windowState().shown);
    // The plan is loaded some ticks after start-up, so the test waits for its two tasks instead of
    // checking at once.
    QVERIFY(p.tickUntil([&] { return p.plan.taskCount == 2; }));
    QVERIFY(p.prompter.asked.isEmpty());
    QCOMPARE(QString::fromStdString(p.plan.projectFileName), path);
    QCOMPARE(p.grid().cell(1, 2), QString("Roof"));
    QCOMPARE(p.main.statusPanel(1)->text(), path);
    QVERIFY(p.main.taskOptions().rowType()->button(1)->isChecked());  // row 1 is shown as a header
    // The title is checked after one more tick, as it follows the plan from there.
    p.tick();
    QCOMPARE(p.main.windowTitle(), "Quorvel Pro - List: " + path);
  }

  void cancellingTheExitLeavesEverythingAsItWas() {
    Program p({"A", "B", "C"});
    QVERIFY(p.main.windowState().shown);
    // The tick is started explicitly, so that a cancelled exit can be shown to leave it running.
    p.main.statusTick().start();
    p.prompter.queue(Prompter::Cancel);
    // close() returns false when the window refuses to close, as it must after Cancel.
    QVERIFY(!p.main.close());
    QCOMPARE(p.prompter.asked.last().buttons, int(Prompter::Yes | Prompter::No | Prompter::Cancel));
    QVERIFY(!p.main.closing());
    QVERIFY(p.main.statusTick().timer()->isActive());

    // No still lets the window close, unlike Cancel, and the closing state is then set.
    p.prompter.queue(Prompter::No);
    QVERIFY(p.main.close());
    QVERIFY(p.main.closing());
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
