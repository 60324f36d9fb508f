// The task definition assistance, driven with keys and clicks as a user would.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "editing/ui/admin_panel.h"
#include "editing/ui/insert_panel.h"
#include "files/ui/project_details_panel.h"
#include "gantt/ui/gantt_window.h"
#include "support/program_fixture.h"

using app::ui::Prompter;
using editing::ui::InsertPanel;

namespace {

// Runs the program with the task assistance switched on and plays the user who defines rows in its
// panel. Insert on a row only opens the panel; choosing a place creates the row, newRow() tells
// its number, and what is typed in the boxes then goes into that row. OK keeps the row, while
// Cancel takes it away with the link the panel made. The tests follow this path and also check the
// keyboard focus, the recalculated dates and the Gantt window that is arranged meanwhile. The
// assistance action is a toggle, so triggering it again switches the option off.
struct Assisted : Program {
  explicit Assisted(const QStringList& names) : Program(names) {
    main.actions().assistance->trigger();
    panel = &main.insertPanel();
  }
  // Points at the main window's own panel and is not owned here. It is set in the constructor's
  // body, once the base program exists.
  InsertPanel* panel = nullptr;

  void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    tick();
  }
  // Button 1 of the group is the place below the current row; this click is what inserts the row.
  void chooseBelow() { click(panel->location()->button(1)); }
  // Finds the entry by the row number kept as its data, since its position in the list need not
  // match. Setting the index from code does not emit activated, so the signal is sent by hand for
  // the panel to take it as a user's choice.
  void choosePrecedent(int row) {
    QComboBox* list = panel->precedents();
    const int index = list->findData(row);
    QVERIFY(index >= 0);
    list->setCurrentIndex(index);
    emit list->activated(index);  // the user's choice in the drop-down
    tick();
  }
  QStringList choices() const {
    QStringList items;
    for (int i = 0; i < panel->precedents()->count(); ++i) items << panel->precedents()->itemText(i);
    return items;
  }
};

}  // namespace

class InsertPanelTest : public QObject {
  Q_OBJECT
 private slots:
  void insertWaitsForAPlaceThenTheRowTakesWhatIsTyped() {
    Assisted p({"Dig", "Pour"});
    p.main.taskGridPanel().makeCurrent(2, 1);
    p.key(Qt::Key_Insert);
    p.tick();
    QVERIFY(p.panel->isVisible());
    QCOMPARE(p.plan.taskCount, 2);  // nothing inserted yet
    QVERIFY(!p.panel->nameBox()->isVisible());
    QCOMPARE(p.panel->findChild<QLabel*>("InsertRowLabel")->text(), QString("[2] Pour"));

    p.chooseBelow();
    QCOMPARE(p.plan.taskCount, 3);
    QCOMPARE(p.panel->newRow(), 3);
    QVERIFY(p.panel->nameBox()->isVisible());
    QCOMPARE(p.panel->findChild<QLabel*>("InsertRowLabel")->text(), QString("[2] Pour"));
    QCOMPARE(p.panel->addAnotherButton()->text(), QString("Insert another row below this one"));
    // The new row 3 is not offered as its own precedent, and the row above it is preselected.
    QCOMPARE(p.choices(), QStringList({"1 Dig", "2 Pour"}));
    QCOMPARE(p.panel->precedents()->currentText(), QString("2 Pour"));

    // Selecting all first makes the typed name replace the one the row was given; without it the
    // keys would add to that text.
    p.panel->nameBox()->selectAll();
    QTest::keyClicks(p.panel->nameBox(), "Cure");
    p.panel->durationBox()->selectAll();
    QTest::keyClicks(p.panel->durationBox(), "4");
    // Gives the typed values time to settle before the plan and the grid are read.
    p.tick(12);
    QCOMPARE(p.plan.tasks.name[3], std::string("Cure"));
    QCOMPARE(p.plan.tasks.duration[3], 4);
    QCOMPARE(p.grid().cell(1, 3), QString("Cure"));
  }

  // A typed duration waits for the pause; Return, Tab or OK commits it and the dates
  // follow at once, with no tick of the clock.
  void aDurationCommittedInThePanelShowsItsDatesAtOnce_data() {
    QTest::addColumn<QString>("commit");
    QTest::newRow("Return") << "Return";
    QTest::newRow("Tab") << "Tab";
    QTest::newRow("OK") << "OK";
  }
  void aDurationCommittedInThePanelShowsItsDatesAtOnce() {
    QFETCH(QString, commit);
    Assisted p({"Dig", "Pour"});
    p.main.taskGridPanel().makeCurrent(2, 1);
    p.key(Qt::Key_Insert);
    p.tick();
    p.chooseBelow();
    QCOMPARE(p.panel->newRow(), 3);
    p.panel->durationBox()->setFocus();
    p.panel->durationBox()->selectAll();
    QTest::keyClicks(p.panel->durationBox(), "4");
    QCOMPARE(p.plan.tasks.duration[3], 4);
    // The duration is in the plan already, but the dates still wait to be recalculated. That makes
    // the 0 after the commit meaningful.
    QCOMPARE(p.plan.recalcNeeded, 1);  // the keystrokes alone wait
    if (commit == "OK") {
      auto* ok = p.panel->findChild<QPushButton*>("InsertFinish");
      QTest::mouseClick(ok, Qt::LeftButton);
    } else {
      QTest::keyClick(p.panel->durationBox(), commit == "Tab" ? Qt::Key_Tab : Qt::Key_Return);
    }
    // Events are handled without tick(), so a recalculation that still waited for the program's
    // clock would leave recalcNeeded at 1.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(p.plan.recalcNeeded, 0);
    QCOMPARE(p.plan.tasks.earlyFinish[3] - p.plan.tasks.earlyStart[3], 4);
  }

  void theStartAfterBoxOwnsExactlyOneLinkAndRemoveTakesRowAndLink() {
    Assisted p({"Dig", "Pour", "Set"});
    p.main.taskGridPanel().makeCurrent(3, 1);
    p.key(Qt::Key_Insert);
    p.tick();
    p.chooseBelow();
    const int row = p.panel->newRow();
    QCOMPARE(row, 4);

    // Ticking the box links the new row 4 to the preselected row above it, row 3.
    p.click(p.panel->precedentBox());
    QCOMPARE(p.plan.linkCount, 1);
    QVERIFY(p.hasLink(4, 3));
    // Choosing another row moves the panel's link and does not add one: the count stays at 1 while
    // 4 after 3 becomes 4 after 1.
    p.choosePrecedent(1);
    QCOMPARE(p.plan.linkCount, 1);
    QVERIFY(p.hasLink(4, 1));

    // Another command appends a link while the panel is open: unticking leaves it alone.
    p.link(2, 1);
    // The panel's link is no longer the newest, so removing whichever came last would take the
    // wrong one. Of 4 after 1 and 2 after 1, only the first may go.
    p.click(p.panel->precedentBox());
    QCOMPARE(p.plan.linkCount, 1);
    QVERIFY(p.hasLink(2, 1));

    // Ticking again brings back the link to row 1, the last choice, so that Cancel has both a row
    // and a link to remove.
    p.click(p.panel->precedentBox());
    QVERIFY(p.hasLink(4, 1));
    p.click(p.panel->findChild<QPushButton*>("InsertCancel"));
    QVERIFY(!p.panel->isVisible());
    QCOMPARE(p.plan.taskCount, 3);
    QCOMPARE(p.plan.linkCount, 1);
    QVERIFY(p.hasLink(2, 1));
    QVERIFY(p.prompter.asked.isEmpty());  // no "Please Confirm" while defining a row
  }

  void downOnTheLastRowOpensBelowAndDownInTheBoxesAddsAnother() {
    Assisted p({"Dig"});
    p.main.taskGridPanel().makeCurrent(1, 1);
    // Queued before the key, because Down on the last row asks before it adds a row.
    p.prompter.queue(Prompter::Ok);  // "last row" question
    p.key(Qt::Key_Down);
    p.tick();
    QVERIFY(p.panel->isVisible());
    QCOMPARE(p.plan.taskCount, 2);
    QCOMPARE(p.panel->newRow(), 2);
    // The place below is already chosen here and row 2 exists, with no click on a location.
    QCOMPARE(p.panel->location()->checkedId(), 1);

    p.click(p.panel->precedentBox());
    QVERIFY(p.hasLink(2, 1));
    // Down inside a box finishes row 2 and starts row 3. The box for the link must start unticked
    // for the new row, or it would still stand for row 2's link.
    QTest::keyClick(p.panel->durationBox(), Qt::Key_Down);
    p.tick();
    QCOMPARE(p.plan.taskCount, 3);
    QCOMPARE(p.panel->newRow(), 3);
    QVERIFY(!p.panel->precedentBox()->isChecked());
    QVERIFY(p.hasLink(2, 1));  // the finished row keeps its link
    QCOMPARE(p.panel->findChild<QLabel*>("InsertRowLabel")->text(), QString("[2] UN-NAMED TASK # 2"));
  }

  void okPutsTheGanttWindowBackAndTurningTheOptionOffCloses() {
    Assisted p({"Dig", "Pour"});
    GanttWindow& gantt = *p.main.ganttWindow();
    // While a row is defined the chart shows the selected task's links and row numbers.
    const GanttBoxes& b = gantt.boxes();
    QCheckBox* const boxes[] = {b.allLinks, b.selectedTaskLinks, b.showFloat, b.autoPosition, b.rowNumbers};
    // Pairs with the boxes above by position, so the two lists must keep the same order and
    // length.
    const bool arranged[] = {false, true, false, true, true};
    QList<bool> own;
    // Read before Insert, since the panel changes these boxes while a row is being defined and
    // must put these values back.
    for (QCheckBox* box : boxes) own << box->isChecked();
    p.main.taskGridPanel().makeCurrent(2, 1);
    p.key(Qt::Key_Insert);
    p.tick();
    p.chooseBelow();
    QVERIFY(gantt.isVisible());
    QVERIFY(p.main.actions().gantt->isChecked());
    for (int i = 0; i < 5; ++i) QVERIFY2(boxes[i]->isChecked() == arranged[i], qPrintable(boxes[i]->objectName()));
    p.click(p.panel->findChild<QPushButton*>("InsertFinish"));
    QVERIFY(!p.panel->isVisible());
    QCOMPARE(p.plan.taskCount, 3);
    QVERIFY(!gantt.isVisible());
    QVERIFY(!p.main.actions().gantt->isChecked());
    for (int i = 0; i < 5; ++i) QVERIFY2(boxes[i]->isChecked() == own[i], qPrintable(boxes[i]->objectName()));

    // A second round ends by switching the option off in place of OK; the panel and the chart must
    // both go, and the check box in the project details must follow.
    p.key(Qt::Key_Insert);
    p.tick();
    p.chooseBelow();
    QVERIFY(p.panel->isVisible());
    p.main.actions().assistance->trigger();
    QVERIFY(!p.panel->isVisible());
    QVERIFY(!gantt.isVisible());
    QVERIFY(!p.main.projectDetails().useAssistance()->isChecked());
  }

  // Wherever the new row comes from, the keys land in its name box, though the admin
  // panel opens beside it: the user types the name next.
  void theNewRowsNameTakesTheKeys_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("below, clicked") << 0;
    QTest::newRow("Down on the last row") << 1;
    QTest::newRow("first row of a new plan") << 2;
  }
  void theNewRowsNameTakesTheKeys() {
    QFETCH(int, way);
    Assisted p({"Dig", "Pour"});
    // The panel must be hidden at the start, so that its opening beside the new row has a chance
    // to take the focus.
    QVERIFY(!p.main.adminPanel().isVisible());
    p.main.taskGridPanel().makeCurrent(2, 1);
    if (way == 0) {
      p.key(Qt::Key_Insert);
      p.tick();
      p.chooseBelow();
    } else if (way == 1) {
      p.prompter.queue(Prompter::Ok);  // "last row" question
      p.key(Qt::Key_Down);
    } else {
      p.main.actions().newPlan->trigger();
      p.tick();
      p.click(p.main.projectDetails().findChild<QPushButton*>("ProjectDetailOKButton"));
    }
    p.tick(2);
    QCOMPARE(QApplication::focusWidget(), p.panel->nameBox());
    const int row = p.panel->newRow();
    p.panel->nameBox()->selectAll();
    // Typed into whatever has the focus and not into the name box directly, so keys that went
    // astray would leave the name unchanged.
    QTest::keyClicks(QApplication::focusWidget(), "Cure");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    p.tick();
    QCOMPARE(p.plan.tasks.name[row], std::string("Cure"));
  }

  void aNewPlanOpensTheAssistanceForItsFirstRow() {
    Assisted p({"Dig"});
    p.main.actions().newPlan->trigger();
    p.tick();
    QVERIFY(p.main.projectDetails().isVisible());
    QVERIFY(p.main.projectDetails().useAssistance()->isChecked());
    p.click(p.main.projectDetails().findChild<QPushButton*>("ProjectDetailOKButton"));
    QVERIFY(p.panel->isVisible());
    QCOMPARE(p.panel->newRow(), 1);
    QCOMPARE(p.panel->durationBox()->text(), QString("0"));
    QCOMPARE(p.panel->findChild<QLabel*>("InsertRowLabel")->text(),
             QString("Please enter the details of your first row, then click [OK] or [Insert another]."));
    // Nothing is selected first, so the keys follow the first row's given name and the result is
    // both texts run together.
    QTest::keyClicks(p.panel->nameBox(), "Survey");
    // Insert another keeps row 1 as typed and adds row 2 below it.
    p.click(p.panel->addAnotherButton());
    QCOMPARE(p.plan.taskCount, 2);
    QCOMPARE(p.plan.tasks.name[1], std::string("TASK ONE (you may edit)Survey"));
  }
};

QTEST_MAIN(InsertPanelTest)
#include "insert_panel_test.moc"
