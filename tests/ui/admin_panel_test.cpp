// The administrative details panel, driven by real keys and clicks.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

#include "editing/ui/admin_panel.h"
#include "model/task_flags.h"
#include "support/program_fixture.h"

using app::ui::Prompter;

namespace {

// The program with three tasks and the panel opened by its tool button. Row 1 has no event cost
// and row 2 has one of 75, so tests can reach both states of the description box by choosing a
// row.
struct AdminProgram : Program {
  AdminProgram() : Program({"Survey", "Dig", "Pour"}) {
    auto& t = plan.tasks;
    t.costCode[1] = "CC-1";
    t.manager[1] = "Ann, A1";
    t.uniqueKey[1] = "K1";
    t.uniqueKey[2] = "K2";
    t.notes[1] = "bring boots";
    t.eventCost[1] = 0;
    t.eventCost[2] = 75;
    t.eventDescription[2] = "Skip hire";
    main.session().recalculate();
    main.activateWindow();
    tick();
    main.actions().admin->trigger();
    tick();
  }
  editing::ui::AdminPanel& panel() { return main.adminPanel(); }
  // Compared before and after an action, this tells how many undo steps the action stored.
  int steps() { return main.session().undoStack().count(); }
  void select(int row) {
    // The column comes first, then the row.
    grid().setCurrentCell(1, row);
    tick();
  }
  // Clicks into a box (the previous one is left) and types.
  void typeInto(QWidget* box, const QString& text) {
    // A real click moves the focus, which is what makes the previous box see that it was left. It
    // also drops any selection, so tests that replace a text click first with an empty string and
    // select all afterwards.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    QTest::keyClicks(box, text);
  }
};

}  // namespace

// Each test builds its own AdminProgram, so no plan, focus or undo step carries over to the next.
class AdminPanelTest : public QObject {
  Q_OBJECT
 private slots:
  void theToolButtonShowsThePanelLoadedFromTheTask() {
    AdminProgram p;
    QVERIFY(p.panel().isVisible());
    QVERIFY(p.main.actions().admin->isChecked());
    QCOMPARE(p.panel().taskLabel()->text(), QString("Survey"));
    QCOMPARE(p.panel().wbsLabel()->text(), QString("WBS: ") + QString::fromStdString(p.plan.tasks.wbsCode[1]));
    QCOMPARE(p.panel().costCode()->text(), QString("CC-1"));
    QCOMPARE(p.panel().manager()->text(), QString("Ann, A1"));
    QCOMPARE(p.panel().uniqueKey()->text(), QString("K1"));
    QCOMPARE(p.panel().notes()->toPlainText(), QString("bring boots"));
    QCOMPARE(p.panel().eventCost()->text(), QString("0"));
    // Row 1 costs 0, so there is nothing to describe.
    QVERIFY(!p.panel().eventDescription()->isVisible());
    QVERIFY(!p.panel().forLabel()->isVisible());

    // Another task loads without storing anything.
    const model::ProjectData before = p.plan;
    const int steps = p.steps();
    p.select(2);
    QCOMPARE(p.panel().taskLabel()->text(), QString("Dig"));
    QCOMPARE(p.panel().eventCost()->text(), QString("75"));
    QCOMPARE(p.panel().eventDescription()->text(), QString("Skip hire"));
    QVERIFY(p.panel().eventDescription()->isVisible());
    QCOMPARE(p.panel().uniqueKey()->text(), QString("K2"));
    // Filling the boxes from row 2 changes their texts, but must not be taken for typing: no undo
    // step, and the task columns stay equal to the copy.
    QCOMPARE(p.steps(), steps);
    QVERIFY(p.plan.tasks == before.tasks);

    QTest::mouseClick(p.panel().closeButton(), Qt::LeftButton);
    QVERIFY(!p.panel().isVisible());
    QVERIFY(!p.main.actions().admin->isChecked());
    p.tick();
    // Looked at again once pending events have run, in case a late update checks the button again.
    QVERIFY(!p.main.actions().admin->isChecked());
  }

  void textBoxesStoreEveryKeystrokeAsOneStepPerBox_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("field");  // 0 cost code, 1 manager, 2 event description
    QTest::newRow("cost code") << "CostCodeEditBox" << 0;
    QTest::newRow("manager") << "ManagerEditBox" << 1;
    QTest::newRow("event description") << "EventDescIn" << 2;
  }
  void textBoxesStoreEveryKeystrokeAsOneStepPerBox() {
    QFETCH(QString, box);
    QFETCH(int, field);
    AdminProgram p;
    // Row 2 has an event cost, so its description box is visible and can be clicked like the other
    // two.
    p.select(2);
    auto* edit = p.panel().findChild<QLineEdit*>(box);
    edit->clear();
    std::string* const fields[] = {&p.plan.tasks.costCode[2], &p.plan.tasks.manager[2],
                                   &p.plan.tasks.eventDescription[2]};
    // Read after clear(), as is the step count, so the undo below is measured from this point
    // whether or not clearing stored anything.
    const QString original = QString::fromStdString(*fields[field]);
    const int steps = p.steps();
    p.typeInto(edit, "Crane");
    QCOMPARE(QString::fromStdString(*fields[field]), QString("Crane"));
    // Five keystrokes reach the plan, yet they merge into one step, and a single undo takes back
    // the whole word.
    QCOMPARE(p.steps(), steps + 1);
    QCOMPARE(edit->cursorPosition(), 5);

    // A refresh while typing keeps the caret where it is.
    edit->setCursorPosition(2);
    p.main.session().notifyPlanChanged();
    p.tick();
    QCOMPARE(edit->text(), QString("Crane"));
    QCOMPARE(edit->cursorPosition(), 2);

    p.main.session().undo();
    p.tick();
    QCOMPARE(QString::fromStdString(*fields[field]), original);
    QCOMPARE(edit->text(), original);
  }

  void aTextLongerThanItsFieldIsNotStored() {
    AdminProgram p;
    QLineEdit* code = p.panel().costCode();
    code->selectAll();
    QString typed;
    // 64 letters, one more than the 63 the field is expected to hold.
    for (int i = 0; i < 64; ++i) typed += QChar('a' + i % 26);
    p.typeInto(code, QString());
    code->selectAll();
    QTest::keyClicks(code, typed);
    // Keystrokes are stored one by one up to the 63rd; the 64th makes the text too long, so the
    // plan keeps the value from the keystroke before.
    QCOMPARE(QString::fromStdString(p.plan.tasks.costCode[1]), typed.left(63));
    // The box keeps what was typed until the panel is loaded again.
    p.main.session().notifyPlanChanged();
    p.tick();
    QCOMPARE(code->text(), typed);
    // Going to another row and back reloads the box from the plan, which drops the extra letter.
    p.select(2);
    p.select(1);
    QCOMPARE(code->text(), typed.left(63));
  }

  void notesKeepTheirFirstFourLinesAsOne() {
    AdminProgram p;
    QPlainTextEdit* notes = p.panel().notes();
    notes->selectAll();
    p.typeInto(notes, QString());
    notes->selectAll();
    // Removes "bring boots", so that only the keys typed below end up in the note.
    QTest::keyClick(notes, Qt::Key_Delete);
    QTest::keyClicks(notes, "a");
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClicks(notes, "b  c");
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClicks(notes, "d");
    // Line breaks and runs of blanks each become one blank: "a", "b  c" and "d" on three lines are
    // stored as "a b c d".
    QCOMPARE(QString::fromStdString(p.plan.tasks.notes[1]), QString("a b c d"));
    // The memo keeps its lines while the user types.
    QCOMPARE(notes->toPlainText(), QString("a\nb  c\nd"));
    // After a reload the memo shows the stored single line instead of the typed ones.
    p.select(2);
    p.select(1);
    QCOMPARE(notes->toPlainText(), QString("a b c d"));
  }

  void anEventCostShowsItsDescription() {
    AdminProgram p;
    QLineEdit* cost = p.panel().eventCost();
    QVERIFY(!p.panel().eventDescription()->isVisible());
    cost->selectAll();
    p.typeInto(cost, QString());
    cost->selectAll();
    QTest::keyClicks(cost, "250");
    QCOMPARE(p.plan.tasks.eventCost[1], 250);
    // The description appears as soon as the typed cost is above 0, without leaving the box, and
    // goes again when the cost returns to 0.
    QVERIFY(p.panel().eventDescription()->isVisible());
    QVERIFY(p.panel().forLabel()->isVisible());
    // The box takes a number only.
    QTest::keyClicks(cost, "x");
    QCOMPARE(p.plan.tasks.eventCost[1], 250);
    QCOMPARE(cost->text(), QString("250"));
    cost->selectAll();
    QTest::keyClicks(cost, "0");
    QCOMPARE(p.plan.tasks.eventCost[1], 0);
    QVERIFY(!p.panel().eventDescription()->isVisible());
  }

  void groupRowsHaveNoEventCost() {
    AdminProgram p;
    // Written straight into the plan, so the panel learns of it only when the row is selected
    // next. The row keeps its cost of 75, which shows that hiding the box does not erase the
    // value.
    p.plan.tasks.flags[2] = model::FlagHeader1;
    p.select(2);
    QVERIFY(!p.panel().eventCost()->isVisible());
    QVERIFY(p.panel().eventCost()->text().isEmpty());
    QVERIFY(!p.panel().eventDescription()->isVisible());
    // Emptying the box stores nothing.
    QCOMPARE(p.plan.tasks.eventCost[2], 75);
    // An ordinary row brings the box back, with 0 for a task that was given no cost.
    p.select(3);
    QVERIFY(p.panel().eventCost()->isVisible());
    QCOMPARE(p.panel().eventCost()->text(), QString("0"));
  }

  // An empty message means the key is accepted. For a key in use the stored value stays K1, and
  // the message names the row and task that hold the key.
  void aKeyIsCheckedWhenItsBoxIsLeft_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("message");
    QTest::newRow("its own key") << "K1"
                                 << "K1"
                                 << "";
    QTest::newRow("a new key") << "K7"
                               << "K7"
                               << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    QTest::newRow("another task's key") << "K2"
                                        << "K1"
                                        << "Key \"K2\" is already used by [2] Dig";
  }
  void aKeyIsCheckedWhenItsBoxIsLeft() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    AdminProgram p;
    QLineEdit* key = p.panel().uniqueKey();
    p.typeInto(key, QString());
    // The click in typeInto dropped the selection, so it is made again. Delete then empties the
    // box, which is already the whole input for the "empty" case.
    key->selectAll();
    QTest::keyClick(key, Qt::Key_Delete);
    QTest::keyClicks(key, typed);
    // Nothing is stored while typing.
    QCOMPARE(QString::fromStdString(p.plan.tasks.uniqueKey[1]), QString("K1"));

    // Leaving the box for the manager box.
    p.typeInto(p.panel().manager(), QString());
    QCOMPARE(QString::fromStdString(p.plan.tasks.uniqueKey[1]), stored);
    // The refusal is not shown while the focus is still changing. It comes with the events handled
    // by the next tick, so the order of these checks matters.
    QVERIFY(p.prompter.asked.isEmpty());
    p.tick();
    if (message.isEmpty()) {
      QVERIFY(p.prompter.asked.isEmpty());
      return;
    }
    QCOMPARE(p.prompter.asked.size(), 1);
    QCOMPARE(p.prompter.asked[0].text, message);
    QCOMPARE(p.prompter.asked[0].caption, QString("Key must be unique"));
    QCOMPARE(p.prompter.asked[0].buttons, int(Prompter::Ok));
    QCOMPARE(p.prompter.asked[0].icon, Prompter::Error);
    // After the message the user is back in the key box with the refused text still there to
    // correct, although the plan holds the old key.
    QCOMPARE(QApplication::focusWidget(), key);
    QCOMPARE(key->text(), typed);
  }

  void useWbsMakesTheOutlineNumbersTheKeys() {
    AdminProgram p;
    QCheckBox* useWbs = p.panel().useWbs();
    // Near the left edge, where the check mark is, since a click on the empty space beside the
    // label may not toggle the box.
    QTest::mouseClick(useWbs, Qt::LeftButton, {}, QPoint(8, useWbs->height() / 2));
    QVERIFY(p.main.session().choices().useWbs);
    QVERIFY(!p.panel().uniqueKey()->isEnabled());
    // The box shows the outline number at once, while the plan is still marked for recalculation.
    QCOMPARE(p.panel().uniqueKey()->text(), QString::fromStdString(p.plan.tasks.wbsCode[1]));
    QCOMPARE(p.plan.recalcNeeded, 1);
    // The recalculation runs later from the event loop, so the keys of the rows are compared only
    // after the flag has dropped to 0.
    QVERIFY(p.tickUntil([&] { return p.plan.recalcNeeded == 0; }));
    for (int r = 1; r <= 3; ++r) {
      QVERIFY(!p.plan.tasks.wbsCode[r].empty());
      QCOMPARE(p.plan.tasks.uniqueKey[r], p.plan.tasks.wbsCode[r]);
    }
    QTest::mouseClick(useWbs, Qt::LeftButton, {}, QPoint(8, useWbs->height() / 2));
    QVERIFY(!p.main.session().choices().useWbs);
    QVERIFY(p.panel().uniqueKey()->isEnabled());
    // Switching back also asks for a recalculation, and the key box can be edited again.
    QCOMPARE(p.plan.recalcNeeded, 1);
  }
};

// Supplies main() with a QApplication, which widgets need. The .moc include must follow because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(AdminPanelTest)
#include "admin_panel_test.moc"
