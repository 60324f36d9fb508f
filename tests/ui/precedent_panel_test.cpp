// The precedent panel, the lag grid's commands, the link class panel and the
// message for a circle of links, driven through real clicks and keys.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <map>

#include "editing/link_editing.h"
#include "editing/precedence_view.h"
#include "editing/ui/add_precedent_panel.h"
#include "editing/ui/lag_grid_model.h"
#include "editing/ui/precedence_panel.h"
#include "files/project_file.h"
#include "project/open_plan.h"
#include "schedule/ui/link_select_panel.h"
#include "support/program_fixture.h"
#include "support/special_link_plan.h"

using app::ui::Prompter;
using model::LagUnused;

namespace {

using app::ui::StringGrid;
struct Window : Program {
  using Program::Program;

  editing::ui::AddPrecedentPanel& panel() { return main.addPrecedentPanel(); }
  app::ui::StringGrid& lagGrid() { return *main.lagGrid(); }
  template <typename T>
  T* find(const char* name) {
    T* widget = main.findChild<T*>(name);
    if (!widget) qFatal("no widget %s", name);
    return widget;
  }
  // A check box or radio button is clicked on its box, as a user does.
  void click(const char* name) {
    QAbstractButton* button = find<QAbstractButton>(name);
    const bool box = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, box ? QPoint(6, button->height() / 2) : button->rect().center());
    tick();
  }
  void makeCurrent(int row) {
    main.taskGridPanel().makeCurrent(row, 1);
    tick();
  }
  // Clicks the choice list's item that reads `text`.
  bool choose(const QString& text) {
    QListWidget* list = panel().tasks();
    const auto items = list->findItems(text, Qt::MatchExactly);
    if (items.size() != 1) return false;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.front()).center());
    tick();
    return true;
  }
  void type(const char* input, const QString& text) {
    QLineEdit* edit = find<QLineEdit>(input);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
  }
  QStringList choices() {
    QStringList texts;
    for (int i = 0; i < panel().tasks()->count(); ++i) texts << panel().tasks()->item(i)->text();
    return texts;
  }
  QPoint lagCell(int row) { return lagGrid().cellRect(1, row).center(); }
  void clickLagRow(int row) {
    QTest::mouseClick(lagGrid().viewport(), Qt::LeftButton, {}, lagCell(row));
    tick();
  }
  // A real double click: the press and release of its first click come first.
  static void doubleClick(QWidget* viewport, QPoint at) {
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
  }
  void doubleClickLagRow(int row) {
    doubleClick(lagGrid().viewport(), lagCell(row));
    tick();
  }
  void lagKey(Qt::Key key) {
    lagGrid().setFocus();
    QTest::keyClick(&lagGrid(), key);
    tick();
  }
  // The text the lag grid draws in a cell.
  QString drawn(int col, int row) {
    editing::LagCellContext context;
    context.currentTask = main.session().currentTask();
    context.panelOpen = panel().isOpen();
    auto* model = static_cast<editing::ui::LagGridModel*>(lagGrid().gridModel());
    return QString::fromStdString(editing::LagGridCellStyle(plan, model->links(), main.session().display().colours(),
                                                            col, row, lagGrid().cell(col, row).toStdString(), context)
                                      .text);
  }
  int undoSteps() { return main.session().undoStack().count(); }
};

// The stored form of one link, for comparing it whole. LagUnused marks a relation the link does
// not have, while 0 is a real lag of no days. A lag in working days is stored negative, so 2
// working days is -2. The class is a bit, as in the plan's link masks: 1 for an ordinary link, 4
// for LinkType2.
struct LinkRow {
  int32_t fs, ss, ff;
  uint32_t linkClass;
};

bool operator==(const LinkRow& a, const LinkRow& b) {
  return a.fs == b.fs && a.ss == b.ss && a.ff == b.ff && a.linkClass == b.linkClass;
}

LinkRow Stored(const model::ProjectData& plan, int link) {
  const auto& l = plan.links;
  return {l.lagFS[link], l.lagSS[link], l.lagFF[link], l.linkClass[link]};
}

// The same plan with a link from "Clad" back to "Order steel", and a task of its own.
bool SaveCirclePlan(const QString& path) {
  auto plan = PlanWithSpecialLink(2453365);
  // Links fill the slots from 1 to linkCount, so raising the count first gives the next free slot.
  // Tasks 2, 3 and 4 already follow one another, and making 2 wait for 4 closes the circle. The
  // new link is number 6, which theCircleMessageLeadsToTheLinkThatClosesIt relies on.
  const int i = ++plan->linkCount;
  plan->links.dependent[i] = 2;
  plan->links.precedent[i] = 4;
  plan->links.lagFS[i] = 0;
  plan->links.lagSS[i] = plan->links.lagFF[i] = LagUnused;
  plan->links.linkClass[i] = 1;
  // Row 6 has no links, so it can become the precedent of a task in the circle without closing
  // another one.
  plan->taskCount = 6;
  plan->tasks.name[6] = "Snag list";
  plan->tasks.duration[6] = 2;
  return files::SaveProject(path.toStdString(), *plan).ok;
}

// The computed columns the command-line tool gives for `path`, one map per row.
std::vector<std::map<QString, QString>> ToolSchedule(const QString& path, dates::DayNumber today) {
  QProcess tool;
  tool.start(QUORVEL_CLI_PATH, {"schedule", path, "--today", QDate::fromJulianDay(today).toString("yyyy-MM-dd"),
                                    "--date-type", "day"});
  std::vector<std::map<QString, QString>> rows;
  if (!tool.waitForFinished(30000) || tool.exitCode() != 0) return rows;
  const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  const QStringList columns = lines.value(0).split('\t');
  for (int r = 1; r < lines.size(); ++r) {
    const QStringList cells = lines[r].split('\t');
    std::map<QString, QString> row;
    for (int c = 0; c < columns.size() && c < cells.size(); ++c) row[columns[c]] = cells[c];
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

class PrecedentPanelTest : public QObject {
  Q_OBJECT
 private slots:
  // Each relation and lag typed into the panel is the link stored and the lag drawn.
  void addingAPrecedentStoresTheRelationAndLagTyped_data() {
    QTest::addColumn<QStringList>("clicks");  // boxes and class choices, in order
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("lag");
    QTest::addColumn<int>("fs");
    QTest::addColumn<int>("ss");
    QTest::addColumn<int>("ff");
    QTest::addColumn<int>("linkClass");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("finish to start, calendar days") << QStringList{} << "FtoSin"
                                                    << "2" << 2 << LagUnused << LagUnused << 1 << 2 << "2+";
    QTest::newRow("finish to start, working days") << QStringList{"WorkDayLags"} << "FtoSin"
                                                   << "2" << -2 << LagUnused << LagUnused << 1 << 2 << "2";
    // The box takes no sign: "working days" says which days a lag counts.
    QTest::newRow("a sign typed") << QStringList{} << "FtoSin"
                                  << "-3" << 3 << LagUnused << LagUnused << 1 << 2 << "3+";
    QTest::newRow("start to start") << QStringList{"TaskOverlap"} << "StoSin"
                                    << "3" << LagUnused << 3 << LagUnused << 1 << 3 << "3+";
    QTest::newRow("finish to finish, working days") << QStringList{"TaskOverlap", "StoSbox", "WorkDayLags"} << "FtoFin"
                                                    << "4" << LagUnused << LagUnused << -4 << 1 << 4 << "4";
    QTest::newRow("both overlap relations") << QStringList{"TaskOverlap", "FtoFbox"} << "FtoFin"
                                            << "5" << LagUnused << 0 << 5 << 1 << 4 << "5+";
    QTest::newRow("a Special B link") << QStringList{"LinkType2"} << "FtoSin"
                                      << "1" << 1 << LagUnused << LagUnused << 4 << 2 << "1+";
  }
  void addingAPrecedentStoresTheRelationAndLagTyped() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, input);
    QFETCH(QString, lag);
    QFETCH(int, fs);
    QFETCH(int, ss);
    QFETCH(int, ff);
    QFETCH(int, linkClass);
    QFETCH(int, column);
    QFETCH(QString, drawn);
    Window w({"Dig", "Pour", "Cure"});
    w.makeCurrent(3);
    const int stepsBefore = w.undoSteps();
    w.click("AddPrecedent");
    QVERIFY(w.panel().isOpen());
    QCOMPARE(w.drawn(0, 1), QString("Adding"));
    QCOMPARE(w.plan.linkCount, 0);  // the plan gets the link with OK
    QVERIFY(!w.panel().okButton()->isEnabled());
    QVERIFY(w.choose("1 Dig"));
    QVERIFY(w.panel().okButton()->isEnabled());
    for (const QString& name : clicks) w.click(qPrintable(name));
    w.type(qPrintable(input), lag);
    w.click("LagEnterOK");

    QVERIFY(!w.panel().isOpen());
    QCOMPARE(w.plan.linkCount, 1);
    QCOMPARE(w.plan.links.dependent[1], 3);
    QCOMPARE(w.plan.links.precedent[1], 1);
    QVERIFY(Stored(w.plan, 1) == (LinkRow{fs, ss, ff, static_cast<uint32_t>(linkClass)}));
    QCOMPARE(w.plan.specialLinksPresent, linkClass != 1);
    QCOMPARE(w.lagGrid().cell(0, 1), QString("1"));
    QCOMPARE(w.drawn(column, 1), drawn);
    // Add and OK are one step, and the dates follow at once.
    QCOMPARE(w.undoSteps(), stepsBefore + 1);
    QCOMPARE(w.plan.recalcNeeded, 0);
    QVERIFY(w.plan.tasks.earlyStart[3] >= w.plan.tasks.earlyStart[1]);
    w.main.session().undo();
    w.tick();
    QCOMPARE(w.plan.linkCount, 0);
    QCOMPARE(w.lagGrid().cell(1, 1), QString(editing::NoPrecedentText));
  }

  void theChoiceListLeavesOutCirclesAndListedPrecedents() {
    Window w({"A", "B", "C", "D", "E"});
    w.plan.tasks.flags[5] = model::FlagHeader1;
    // The arguments are dependent, then precedent: B waits for A, and C for B. For A that rules
    // out B and C, which would close a circle, and the header E, leaving D. For C, B is already
    // listed, but A may still be chosen although C waits for it through B.
    w.link(2, 1);
    w.link(3, 2);
    w.makeCurrent(1);
    w.click("AddPrecedent");
    QCOMPARE(w.choices(), (QStringList{"4 D"}));
    w.click("LagEnterCancel");

    w.makeCurrent(3);
    w.click("AddPrecedent");
    QCOMPARE(w.choices(), (QStringList{"1 A", "4 D"}));
    w.click("LagEnterCancel");
    // Editing the listed precedent offers it again, chosen.
    w.clickLagRow(1);
    w.click("EditPrecedent");
    QCOMPARE(w.choices(), (QStringList{"1 A", "2 B", "4 D"}));
    QCOMPARE(w.panel().tasks()->currentItem()->text(), QString("2 B"));
    QVERIFY(w.panel().okButton()->isEnabled());
  }

  void aTaskWithNothingToWaitForIsToldSo() {
    Window w({"A", "B"});
    // B already waits for A, the only other task, so the choice list would be empty. The lag grid
    // keeps two rows at the end, the heading and this link, which shows that no "Adding" row was
    // left behind.
    w.link(2, 1);
    w.makeCurrent(2);
    w.prompter.asked.clear();
    w.click("AddPrecedent");
    QCOMPARE(w.prompter.asked.size(), 1);
    QCOMPARE(w.prompter.asked[0].text, QString("There are no valid precedents to add."));
    QCOMPARE(w.prompter.asked[0].caption, QString("PRECEDENT ADDING"));
    QCOMPARE(w.prompter.asked[0].buttons, int(Prompter::Ok));
    QVERIFY(!w.panel().isOpen());
    QCOMPARE(w.plan.linkCount, 1);
    QCOMPARE(w.lagGrid().rowCount(), 2);
  }

  // However the new link is abandoned, the plan and the undo list stay as they were.
  void abandoningANewLinkLeavesNoLink_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("a click on the lag grid") << "click";
    QTest::newRow("Delete on the Adding row") << "Delete";
    QTest::newRow("another task") << "task";
  }
  void abandoningANewLinkLeavesNoLink() {
    QFETCH(QString, how);
    Window w({"A", "B", "C"});
    w.link(3, 2);
    w.makeCurrent(3);
    const auto before = std::make_unique<model::ProjectData>(w.plan);
    const int steps = w.undoSteps();
    w.lagGrid().setFocus();
    w.lagKey(Qt::Key_Insert);
    QVERIFY(w.panel().isOpen());
    // Three rows: the heading, the link to B and the "Adding" row in row 2. The plan still holds
    // one link, because the new one exists only in the grid and panel until OK.
    QCOMPARE(w.lagGrid().rowCount(), 3);
    QCOMPARE(w.drawn(0, 2), QString("Adding"));
    QVERIFY(w.choose("1 A"));
    w.prompter.asked.clear();
    if (how == "Cancel") w.click("LagEnterCancel");
    if (how == "click") w.clickLagRow(1);
    if (how == "Delete") {
      w.lagGrid().setCurrentCell(1, 2);
      w.lagKey(Qt::Key_Delete);
    }
    if (how == "task") w.makeCurrent(1);
    w.tick();
    QVERIFY(!w.panel().isOpen());
    QVERIFY(w.prompter.asked.isEmpty());
    QCOMPARE(w.undoSteps(), steps);
    QCOMPARE(w.plan.linkCount, 1);
    QVERIFY(w.plan.links == before->links);
    // After moving to task A the grid lists the precedents of A, so these checks on the rows of C
    // apply only when C is still current.
    if (how != "task") {
      QCOMPARE(w.lagGrid().rowCount(), 2);
      QCOMPARE(w.lagGrid().cell(0, 1), QString("2"));
    }
  }

  void deleteAsksAndCancelKeepsTheLink_data() {
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("linksAfter");
    QTest::newRow("button, Cancel") << false << int(Prompter::Cancel) << 2;
    QTest::newRow("button, OK") << false << int(Prompter::Ok) << 1;
    QTest::newRow("Delete key, Cancel") << true << int(Prompter::Cancel) << 2;
    QTest::newRow("Delete key, OK") << true << int(Prompter::Ok) << 1;
  }
  void deleteAsksAndCancelKeepsTheLink() {
    QFETCH(bool, byKey);
    QFETCH(int, answer);
    QFETCH(int, linksAfter);
    Window w({"Dig", "Pour", "Cure"});
    w.link(3, 1);
    // The order of the two calls matters: Dig is linked first and so stands in row 1, the row that
    // is clicked and named in the question.
    w.link(3, 2);
    w.makeCurrent(3);
    w.clickLagRow(1);
    w.prompter.asked.clear();
    w.prompter.queue(Prompter::Button(answer));
    if (byKey) w.lagKey(Qt::Key_Delete);
    else w.click("DeletePrecedent");
    QCOMPARE(w.prompter.asked.size(), 1);
    QCOMPARE(w.prompter.asked[0].text, QString("Sure you want to delete as precedent: Dig?"));
    QCOMPARE(w.prompter.asked[0].caption, QString("Please Confirm"));
    QCOMPARE(w.prompter.asked[0].buttons, int(Prompter::Ok | Prompter::Cancel));
    QCOMPARE(w.plan.linkCount, linksAfter);
    // Links are looked up by their pair of tasks, not by number, so the check does not depend on
    // which slot the remaining link has after a deletion.
    QVERIFY(w.hasLink(3, 2));
    QCOMPARE(w.hasLink(3, 1), linksAfter == 2);
    QCOMPARE(w.lagGrid().rowCount(), linksAfter + 1);
  }

  // A double click on a listed precedent opens it with its inputs; OK rewrites it in place.
  void editingALinkLoadsItsInputsAndRewritesIt() {
    Window w({"Dig", "Pour", "Cure"});
    w.link(3, 1);
    // Set directly in the plan, so that the panel has to turn -2 back into its inputs: WorkDayLags
    // ticked and "2" without a sign in FtoSin.
    w.plan.links.lagFS[1] = -2;
    w.link(3, 2);
    w.makeCurrent(3);
    w.doubleClickLagRow(1);
    QVERIFY(w.panel().isOpen());
    QCOMPARE(w.panel().edited().link, 1);
    QCOMPARE(w.panel().tasks()->currentItem()->text(), QString("1 Dig"));
    QVERIFY(w.find<QCheckBox>("WorkDayLags")->isChecked());
    QVERIFY(!w.find<QCheckBox>("TaskOverlap")->isChecked());
    QCOMPARE(w.find<QLineEdit>("FtoSin")->text(), QString("2"));
    QVERIFY(w.find<QLineEdit>("FtoSin")->isVisible());
    QVERIFY(!w.find<QLineEdit>("StoSin")->isVisible());
    QVERIFY(w.panel().okButton()->isEnabled());
    // Switches the link from finish to start over to start to start. WorkDayLags stays ticked from
    // loading, so the 6 typed below is stored as -6 in ss, and the old -2 in fs gives way to
    // LagUnused.
    w.click("TaskOverlap");
    QVERIFY(w.find<QCheckBox>("StoSbox")->isChecked());
    QVERIFY(!w.find<QLineEdit>("FtoSin")->isVisible());
    w.type("StoSin", "6");
    // A double click on a task is OK.
    QListWidget* list = w.panel().tasks();
    Window::doubleClick(list->viewport(), list->visualItemRect(list->item(0)).center());
    w.tick();
    QVERIFY(!w.panel().isOpen());
    QCOMPARE(w.plan.linkCount, 2);
    QVERIFY(Stored(w.plan, 1) == (LinkRow{LagUnused, -6, LagUnused, 1}));
    QCOMPARE(w.lagGrid().row(), 1);  // back on the row edited
    QCOMPARE(w.drawn(3, 1), QString("6"));
  }

  // A link that may overlap keeps one of its two relations: a click on the only ticked
  // box ticks the other, and the panel says why beside the boxes and on them.
  void theLastOverlapRelationCannotBeUntickedAndThePanelSaysWhy() {
    Window w({"Dig", "Pour"});
    w.link(2, 1);
    w.makeCurrent(2);
    w.doubleClickLagRow(1);
    QVERIFY(w.panel().isOpen());
    auto* rule = w.find<QLabel>("OverlapRule");
    QVERIFY(!rule->isVisible());
    w.click("TaskOverlap");
    QVERIFY(rule->isVisible());
    QCOMPARE(rule->text(), QString(editing::OverlapRuleText));
    auto* startToStart = w.find<QCheckBox>("StoSbox");
    auto* finishToFinish = w.find<QCheckBox>("FtoFbox");
    QCOMPARE(startToStart->toolTip(), QString(editing::OverlapRuleText));
    QCOMPARE(finishToFinish->toolTip(), QString(editing::OverlapRuleText));
    QVERIFY(startToStart->isChecked() && !finishToFinish->isChecked());
    w.click("StoSbox");
    QVERIFY(!startToStart->isChecked() && finishToFinish->isChecked());
    w.click("FtoFbox");
    QVERIFY(startToStart->isChecked() && !finishToFinish->isChecked());
    QVERIFY(rule->isVisible());
    w.click("TaskOverlap");
    QVERIFY(!rule->isVisible());
    QVERIFY(w.prompter.asked.isEmpty());
  }

  void doubleClickAndInsertOnAnEmptyGridAdd() {
    Window w({"A", "B"});
    w.makeCurrent(2);
    w.doubleClickLagRow(1);
    QVERIFY(w.panel().isOpen());
    // Links are numbered from 1, so 0 stands for a new link that is not in the plan yet.
    QCOMPARE(w.panel().edited().link, 0);
    w.click("LagEnterCancel");
    // Not while the insert panel shows.
    w.main.session().session().insertPanelShowing = true;
    w.doubleClickLagRow(1);
    QVERIFY(!w.panel().isOpen());
  }

  void theButtonsFollowTheRow() {
    Window w({"A", "B", "Group"});
    w.plan.tasks.flags[3] = model::FlagHeader1;
    w.link(2, 1);
    // Row 1 has no precedent to edit or delete, row 2 has one, and a header can have none at all.
    // Add stays enabled on row 2 although no valid precedent is left there: that case is answered
    // by a message after the click, not by the button.
    const struct {
      int row;
      bool add, edit;
    } cases[] = {{1, true, false}, {2, true, true}, {3, false, false}};
    for (const auto& c : cases) {
      w.makeCurrent(c.row);
      QCOMPARE(w.find<QPushButton>("AddPrecedent")->isEnabled(), c.add);
      QCOMPARE(w.find<QPushButton>("EditPrecedent")->isEnabled(), c.edit);
      QCOMPARE(w.find<QPushButton>("DeletePrecedent")->isEnabled(), c.edit);
    }
  }

  // Switching Special A links off moves the dates as the command-line tool computes them.
  void aClassSwitchedOffChangesTheDatesAsTheToolDoes() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/special.QVL";
    Window w;
    QVERIFY(files::SaveProject(path.toStdString(), *PlanWithSpecialLink(w.plan.projectStart)).ok);
    w.main.lifecycle().open(path);
    QCOMPARE(w.plan.taskCount, 5);
    const dates::DayNumber heldBack = w.plan.tasks.earlyStart[3];

    QAction* menu = w.main.actions().selectLinks;
    QVERIFY(menu->isEnabled());
    menu->trigger();
    w.tick();
    schedule::ui::LinkSelectPanel& panel = w.main.linkSelectPanel();
    QVERIFY(panel.isVisible());
    QVERIFY(panel.useBox(0)->isChecked() && !panel.useBox(0)->isEnabled());
    QVERIFY(panel.useBox(1)->isChecked());
    QVERIFY(panel.hideBox(1)->isEnabled());
    // On the boxes: in a wide dock a box reaches far right of its text, where a click does nothing.
    w.click("LinkSelA");
    QCOMPARE(w.plan.linkSelectMask, model::LinkClassAll & ~0x02u);
    QVERIFY(!panel.hideBox(1)->isEnabled());
    w.click("LinkShowB");
    QCOMPARE(w.plan.linkShowMask, model::LinkClassAll & ~0x04u);
    QVERIFY(w.tickUntil([&] { return w.plan.recalcNeeded == 0; }));
    QVERIFY(w.plan.tasks.earlyStart[3] < heldBack);
    QCOMPARE(w.plan.tasks.earlyStart[3], w.plan.tasks.earlyFinish[2]);

    // The tool, given the plan as the window would save it, computes the same dates.
    auto saved = std::make_unique<model::ProjectData>(w.plan);
    // The saved options apply to a plan saved with row 2 or below current.
    project::StoreOptionsForSave(*saved, w.main.session().choices(), 3);
    const QString after = dir.path() + "/after.QVL";
    QVERIFY(files::SaveProject(after.toStdString(), *saved).ok);
    const auto rows = ToolSchedule(after, w.plan.today);
    QCOMPARE(int(rows.size()), w.plan.taskCount);
    const auto& t = w.plan.tasks;
    for (int r = 1; r <= w.plan.taskCount; ++r) {
      const auto& row = rows[r - 1];
      QCOMPARE(row.at("earlyStart"), QString::number(t.earlyStart[r]));
      QCOMPARE(row.at("earlyFinish"), QString::number(t.earlyFinish[r]));
      QCOMPARE(row.at("lateStart"), QString::number(t.lateStart[r]));
      QCOMPARE(row.at("lateFinish"), QString::number(t.lateFinish[r]));
      QCOMPARE(row.at("totalFloat"), QString::number(t.totalFloat[r]));
    }

    // Undo gives the class back, boxes and dates alike.
    w.main.session().undo();
    w.tick();
    w.main.session().undo();
    QVERIFY(w.tickUntil([&] { return w.plan.linkSelectMask == model::LinkClassAll && w.plan.recalcNeeded == 0; }));
    QVERIFY(panel.useBox(1)->isChecked());
    QVERIFY(!panel.hideBox(2)->isChecked());
    QCOMPARE(w.plan.tasks.earlyStart[3], heldBack);
  }

  // A circle of links is reported once, by its tasks, until the plan changes.
  void aCircleIsReportedOnceWithItsTasks() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/circle.QVL";
    QVERIFY(SaveCirclePlan(path));
    Window w;
    // Queued before the plan is opened, because opening it is what raises the question.
    w.prompter.queue(Prompter::No);
    w.main.lifecycle().open(path);
    auto circleQuestions = [&] {
      int n = 0;
      for (const auto& asked : w.prompter.asked) n += asked.text.contains("form a circle");
      return n;
    };
    QCOMPARE(circleQuestions(), 1);
    // This refers to an entry inside the prompter's list and may dangle once another question is
    // added, so it is read only up to the check for "Design". Later counts go through the lambda,
    // which walks the list afresh.
    const auto& asked = w.prompter.asked.last();
    QCOMPARE(asked.caption, QString("Sorry"));
    QCOMPARE(asked.buttons, int(Prompter::Yes | Prompter::No));
    for (const char* task : {"[2] Order steel", "[3] Erect", "[4] Clad"}) QVERIFY2(asked.text.contains(task), task);
    QVERIFY(!asked.text.contains("Design"));

    // Moving about and the refreshes that follow ask nothing more.
    for (int row : {3, 1, 4, 2}) {
      QTest::mouseClick(w.grid().viewport(), Qt::LeftButton, {}, w.cellCentre(1, row));
      w.tick(15);
    }
    QCOMPARE(circleQuestions(), 1);

    // An edit that leaves the circle is followed by the message once more.
    w.makeCurrent(5);
    w.click("AddPrecedent");
    QVERIFY(w.choose("1 Design"));
    // Task 5 lies outside the circle, so its new link to Design changes the plan without breaking
    // the circle. The message is therefore due again on OK, and its answer has to be waiting.
    w.prompter.queue(Prompter::No);
    w.click("LagEnterOK");
    w.tick(15);
    QCOMPARE(circleQuestions(), 2);
  }

  // Yes goes to the task and opens the panel on the link that closes the circle.
  void theCircleMessageLeadsToTheLinkThatClosesIt() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/circle.QVL";
    QVERIFY(SaveCirclePlan(path));
    Window w;
    w.prompter.queue(Prompter::Yes);
    w.main.lifecycle().open(path);
    w.tick();
    QCOMPARE(w.main.session().currentTask(), 2);
    QVERIFY(w.panel().isOpen());
    QCOMPARE(w.panel().edited().dependent, 2);
    // Link 6 is the one SaveCirclePlan added, from task 4 back to task 2. Its own precedent would
    // normally be offered again while editing, but task 4 is part of the circle. Task 5 waits for
    // 4, so it would close a circle too.
    QCOMPARE(w.panel().edited().link, 6);
    // Neither the tasks of the circle nor the listed precedent are offered.
    QCOMPARE(w.choices(), (QStringList{"6 Snag list"}));
    QVERIFY(w.choose("6 Snag list"));
    const int asked = w.prompter.asked.size();
    w.click("LagEnterOK");
    // The circle is broken: the dates come, and nothing more is asked.
    QCOMPARE(w.plan.recalcNeeded, 0);
    // The edit rewrites link 6 in place, changing its precedent from 4 to 6. Task 2 now waits for
    // the snag list, and the dates must hold from there down to task 5, which follows task 4.
    QCOMPARE(w.plan.links.precedent[6], 6);
    QVERIFY(w.plan.tasks.earlyStart[2] >= w.plan.tasks.earlyFinish[6]);
    QVERIFY(w.plan.tasks.earlyStart[5] >= w.plan.tasks.earlyFinish[4]);
    w.tick(15);
    QCOMPARE(w.prompter.asked.size(), asked);
  }
};

QTEST_MAIN(PrecedentPanelTest)
#include "precedent_panel_test.moc"
