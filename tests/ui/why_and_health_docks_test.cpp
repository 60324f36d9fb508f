// The why dock and the health check dock over the sample plan: they follow the current
// task and the calculation, their task lines go to the task, and the driving chain is
// picked out on the Gantt chart.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <set>

#include "app/ui/dock_host.h"
#include "gantt/chart_drawing.h"
#include "gantt/ui/gantt_window.h"
#include "gfx/recording_canvas.h"
#include "schedule/driving_chain.h"
#include "schedule/ui/health_check_panel.h"
#include "schedule/ui/task_link_line.h"
#include "schedule/ui/why_panel.h"
#include "support/program_fixture.h"

namespace {

// A running program with a writable copy of the sample plan open, plus the two docks under test.
// The tests drive it through makeCurrent, windowKey and clickItem, then read back what the docks
// list or what the chart would draw. The helpers post work to the window, so a test lets the event
// loop run with tick before it looks at the result.
struct SampleProgram : Program {
  QTemporaryDir dir;
  // Built from dir, so it must be declared after it; members are initialised in the order they are
  // declared.
  QString path = dir.filePath("house.QVL");
  schedule::ui::WhyPanel& why = *main.schedulePanels().why;
  schedule::ui::HealthCheckPanel& health = *main.schedulePanels().healthCheck;

  SampleProgram() {
    QFile::copy(QUORVEL_SAMPLE_PLAN, path);
    // QFile::copy carries over the permissions of its source, so a read-only sample would
    // otherwise give a plan that cannot be saved.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    main.session().openPlan(path);
    tick();
    main.activateWindow();
  }
  void makeCurrent(int row) {
    main.taskGridPanel().makeCurrent(row);
    tick();
  }
  // A key of the window, typed where the keys are.
  void windowKey(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    // The control key is held down, so Qt::Key_7 here is Ctrl+7. With no focus widget the key goes
    // to the grid.
    QTest::keyClick(focus ? focus : &grid(), key, Qt::ControlModifier);
    tick();
  }
  // It has to return void because QVERIFY leaves the function it stands in with a plain return.
  static void clickItem(QTreeWidget& tree, QTreeWidgetItem* item) {
    QVERIFY(item);
    // visualItemRect gives a place in the viewport only for a line that is scrolled into view, and
    // the events must run before the rectangle is read.
    tree.scrollToItem(item);
    QCoreApplication::processEvents();
    // On the line's text, near its start: a narrow dock may show only that.
    const QRect line = tree.visualItemRect(item);
    const QPoint at(line.left() + 6, line.center().y());
    QVERIFY(tree.viewport()->rect().contains(at));
    // The click goes to the viewport because the rectangle is in its coordinates, not in those of
    // the tree with its header.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
  }
  static QStringList headings(const QTreeWidget& tree) {
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) texts << tree.topLevelItem(i)->text(0);
    return texts;
  }
  // The first line under the headings of `tree` that goes to `row`.
  static QTreeWidgetItem* lineGoingTo(const QTreeWidget& tree, int row) {
    // Looks at the children of the headings only, not at the headings themselves, and gives null
    // when none goes to the row.
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
      for (int k = 0; k < tree.topLevelItem(i)->childCount(); ++k)
        if (schedule::ui::TaskOfLine(*tree.topLevelItem(i)->child(k)) == row) return tree.topLevelItem(i)->child(k);
    return nullptr;
  }
  QTreeWidgetItem* checkNamed(const QString& title) {
    // Without Qt::MatchRecursive only top-level lines are searched, so a task line with the same
    // text is not taken for a check. Null when there is none.
    const auto found = health.checks()->findItems(title, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.first();
  }
  // The Gantt chart as it draws now, into a recording canvas.
  gfx::RecordingCanvas drawnChart() {
    // Laid out with the window's own view and options and the session's colours and date format,
    // so the recorded calls show the state at this moment. Call it again after each change.
    auto* gantt = static_cast<GanttWindow*>(main.ganttWindow());
    gfx::RecordingCanvas canvas;
    const auto layout = gantt::LayoutGantt(plan, gantt->view(), gantt->options(), main.session().display().colours(),
                                           main.session().display().dateFormat(), canvas);
    gantt::DrawGantt(layout, canvas);
    return canvas;
  }
};

// The rows and links of both early chains of `task`, as the calculation recorded them.
std::pair<std::set<int>, std::set<int>> EarlyChain(const model::ProjectData& plan, int task) {
  // Sets, because the chains of the early start and the early finish can pass through the same
  // tasks, and a row is to count once.
  std::set<int> rows, links;
  for (const auto date : {schedule::DateKind::EarlyStart, schedule::DateKind::EarlyFinish})
    for (const auto& step : schedule::DrivingChain(plan, task, date)) {
      rows.insert(step.task);
      // A link of 0 means that the step was not reached through a link, so it is left out.
      if (step.link) links.insert(step.link);
    }
  return {rows, links};
}

}  // namespace

// Each test starts its own SampleProgram, so a plan edited or a threshold changed in one does not
// reach the next.
class WhyAndHealthDocksTest : public QObject {
  Q_OBJECT
 private slots:
  void theWhyDockFollowsTheCurrentTaskAndItsStepsGoToTheirTasks() {
    SampleProgram p;
    p.makeCurrent(14);
    // Ctrl+7 is to open the dock and also tick its menu action.
    p.windowKey(Qt::Key_7);
    QVERIFY(p.why.isVisible());
    QVERIFY(DockedBesideTheGrid(p.main, p.why));
    QVERIFY(p.main.actions().whyDates->isChecked());
    QTreeWidget& steps = *p.why.steps();
    QCOMPARE(
        SampleProgram::headings(steps),
        (QStringList{
            "Early start of 14 Painting: " +
                QString::fromStdString(p.main.session().display().dateFormat().Format(p.plan.tasks.earlyStart[14])),
            "Early finish of 14 Painting: " +
                QString::fromStdString(p.main.session().display().dateFormat().Format(p.plan.tasks.earlyFinish[14]))}));
    // Each step reproduces the recorded date of its task, and the chain starts at the project start.
    const auto chain = schedule::DrivingChain(p.plan, 14, schedule::DateKind::EarlyStart);
    // One line for each step of the chain, in the chain's order: the project start comes first and
    // the link that governs the task itself comes last.
    QCOMPARE(steps.topLevelItem(0)->childCount(), static_cast<int>(chain.size()));
    QCOMPARE(steps.topLevelItem(0)->child(0)->text(3), QString("project start"));
    QVERIFY(
        steps.topLevelItem(0)->child(static_cast<int>(chain.size()) - 1)->text(3).startsWith("finish-to-start link"));

    // Return on the current line, the governing precedent, walks the chain back a task at a time.
    steps.setFocus();
    // Giving the list the focus is enough: the line to 13 is already current, so Return works
    // without an arrow key first.
    QCOMPARE(schedule::ui::TaskOfLine(*steps.currentItem()), 13);
    QTest::keyClick(&steps, Qt::Key_Return);
    p.tick();
    QCOMPARE(p.main.session().currentTask(), 13);
    QCOMPARE(p.main.currentRow(), 13);
    QVERIFY(SampleProgram::headings(steps).first().startsWith("Early start of 13 Insulation and drywall"));
    // Key_Enter is the Enter of the number pad, which must work like Return. The list now explains
    // task 13, so its current line leads to 8.
    QTest::keyClick(&steps, Qt::Key_Enter);
    p.tick();
    QCOMPARE(p.main.session().currentTask(), 8);

    // A click on a step goes to its task; the task's own steps go nowhere.
    SampleProgram::clickItem(steps, SampleProgram::lineGoingTo(steps, 2));
    p.tick();
    QCOMPARE(p.main.session().currentTask(), 2);
    QVERIFY(SampleProgram::headings(steps).first().startsWith("Early start of 2 Survey"));
    SampleProgram::clickItem(steps, steps.topLevelItem(0)->child(0));
    p.tick();
    QCOMPARE(p.main.session().currentTask(), 2);

    // The late dates, forward from the project finish.
    p.makeCurrent(14);
    // The choice of late dates changes both headings; the current task stays 14.
    QTest::mouseClick(p.why.lateDates(), Qt::LeftButton);
    p.tick();
    QVERIFY(SampleProgram::headings(steps).first().startsWith("Late start of 14 Painting"));
    // The late finish is the second heading, hence the top-level item 1 below.
    const auto late = schedule::DrivingChain(p.plan, 14, schedule::DateKind::LateFinish);
    QCOMPARE(steps.topLevelItem(1)->childCount(), static_cast<int>(late.size()));
    QCOMPARE(steps.topLevelItem(1)->child(0)->text(3), QString("project finish"));
  }

  void taskLinksReadOnADarkList() {
    // The palette belongs to the whole application, so it is kept here and put back after the
    // inner block has destroyed the window.
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Link, QColor(0x00, 0x00, 0xff));
    QApplication::setPalette(dark);
    {
      SampleProgram p;
      p.makeCurrent(14);
      p.main.actions().whyDates->trigger();
      p.tick();
      QTreeWidget& steps = *p.why.steps();
      const QTreeWidgetItem* link = SampleProgram::lineGoingTo(steps, 13);
      QVERIFY(link);
      const int background = steps.palette().color(QPalette::Base).lightness();
      // The palette's own link blue has a lightness of about 128 and the background about 38, some
      // 90 apart. That is under 96, so the line passes only in a lighter colour than the
      // palette's.
      QVERIFY(std::abs(link->foreground(0).color().lightness() - background) >= 96);
    }
    QApplication::setPalette(before);
  }

  void theWhyDockFollowsEachRecalculation() {
    SampleProgram p;
    p.makeCurrent(14);
    p.main.actions().whyDates->trigger();
    p.tick();
    const QString before = SampleProgram::headings(*p.why.steps()).first();
    // Insulation and drywall, which drives painting, takes three days more.
    p.main.session().edit("Duration", [](model::ProjectData& plan) {
      plan.tasks.duration[13] += 3;
      return true;
    });
    // The heading shows calculated dates, so the longer duration has to go through the calculation
    // before the new heading is read.
    p.main.session().recalculate();
    p.tick();
    const QString after = SampleProgram::headings(*p.why.steps()).first();
    QVERIFY(after != before);
    // Being different is not enough: the heading must end with the early start that the plan now
    // holds.
    QVERIFY(after.endsWith(
        QString::fromStdString(p.main.session().display().dateFormat().Format(p.plan.tasks.earlyStart[14]))));
  }

  void theDrivingChainIsPickedOutOnTheGanttChartWhileAsked() {
    SampleProgram p;
    p.main.actions().gantt->trigger();
    p.makeCurrent(14);
    p.main.actions().whyDates->trigger();
    p.tick();
    // Draws the chart afresh at each call and tells the chain by its colours alone. Bands are
    // keyed by their top plus 11, which is the row's base line, and arrows by the height of their
    // first point, with a pen width of 3 required as well.
    auto bandsAndLinks = [&p] {
      std::set<int> bandLines, chainArrows;
      const gfx::RecordingCanvas canvas = p.drawnChart();
      for (const gfx::Call& call : canvas.CallsOf(gfx::CallKind::FillRect))
        if (call.brush.colour == gantt::ChainBand) bandLines.insert(call.rect.top + 11);
      for (const gfx::Call& call : canvas.CallsOf(gfx::CallKind::Polyline))
        if (call.pen.colour == gantt::ChainOutline && call.pen.width == 3) chainArrows.insert(call.points.front().y);
      return std::pair{bandLines, chainArrows};
    };
    // The dock alone marks nothing; the chain shows only after the highlight box is ticked.
    QVERIFY(bandsAndLinks().first.empty());

    QTest::mouseClick(p.why.highlight(), Qt::LeftButton);
    p.tick();
    auto* gantt = static_cast<GanttWindow*>(p.main.ganttWindow());
    const gantt::ChartView view = gantt->view();
    const auto [rows, links] = EarlyChain(p.plan, 14);
    std::set<int> expected;
    // Rows count from view.firstRow, so with firstRow 0 row 13 gets BaseLine(13, rowHeight). Rows
    // up to firstRow are scrolled off and get no band.
    for (int row : rows)
      if (row > view.firstRow) expected.insert(gantt::BaseLine(row - view.firstRow, view.rowHeight));
    // Guards the comparison below: the chain must hold near and far precedents of 14 and must
    // leave out a task that does not drive it.
    QVERIFY(rows.count(13) && rows.count(2) && !rows.count(10));
    const auto [bands, arrows] = bandsAndLinks();
    QCOMPARE(bands, expected);
    // The chain's links are drawn though the chart hides the others.
    QVERIFY(gantt->boxes().allLinks->isChecked());
    QVERIFY(!arrows.empty());

    // The chain follows the current task.
    p.makeCurrent(3);
    QCOMPARE(bandsAndLinks().first.size(), EarlyChain(p.plan, 3).first.size());
    // Another tab in front of the dock leaves the chain; closing the dock takes it off the chart.
    p.main.actions().healthCheck->trigger();
    p.tick();
    QVERIFY(!bandsAndLinks().first.empty());
    // The health check dock was opened in front, and the close button has to be visible to be
    // clicked.
    app::ui::DockHost::bringForward(*p.main.docks().dockOf(p.why));
    p.tick();
    QPushButton* close = p.main.findChild<QPushButton*>("CloseWhy");
    QVERIFY(close && close->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    p.tick();
    // Closing must do three things together: hide the dock, untick its action and clear the bands,
    // although the highlight box was never unticked.
    QVERIFY(!p.why.isVisible());
    QVERIFY(!p.main.actions().whyDates->isChecked());
    QVERIFY(bandsAndLinks().first.empty());
  }

  void theCheckDockListsTheChecksAndGoesToTheirTasks() {
    SampleProgram p;
    p.windowKey(Qt::Key_8);
    QVERIFY(p.health.isVisible());
    QVERIFY(DockedBesideTheGrid(p.main, p.health));
    QTreeWidget& checks = *p.health.checks();
    QTreeWidgetItem* lags = p.checkNamed("Lags");
    QVERIFY(lags);
    // Column 1 holds the count, 3 the threshold and 4 the verdict. The threshold is a percentage:
    // 4 of 12 is about 33, which fails against 5, while the bare count of 4 would pass.
    QCOMPARE(lags->text(1), QString("4 of 12"));
    QCOMPARE(lags->text(3), QString("< 5"));
    QCOMPARE(lags->text(4), QString("FAIL"));
    // The task lines are clicked below, so the failing check must show them without being opened
    // first.
    QVERIFY(lags->isExpanded());
    QStringList named;
    for (int k = 0; k < lags->childCount(); ++k) named << lags->child(k)->text(0);
    QCOMPARE(named, (QStringList{"6 Frame walls", "7 Roof trusses and sheathing", "11 Electrical rough-in",
                                 "15 Floor coverings"}));
    QCOMPARE(p.checkNamed("Hard constraints")->text(4), QString("pass"));
    QVERIFY(p.health.summary()->text().contains("checks fail"));

    // Child 1 is the second name in the list above, task 7. The Down key later moves from it to
    // the third, task 11.
    SampleProgram::clickItem(checks, lags->child(1));
    p.tick();
    QCOMPARE(p.main.session().currentTask(), 7);
    // Down to the next task and Return.
    checks.setFocus();
    QTest::keyClick(&checks, Qt::Key_Down);
    QTest::keyClick(&checks, Qt::Key_Return);
    p.tick();
    QCOMPARE(p.main.session().currentTask(), 11);
    // A line that names no task goes nowhere.
    SampleProgram::clickItem(checks, p.checkNamed("Lags"));
    p.tick();
    QCOMPARE(p.main.session().currentTask(), 11);
  }

  void theThresholdsAreTheUsersAndKeptInTheSettings() {
    SampleProgram p;
    p.main.actions().healthCheck->trigger();
    p.tick();
    // Boxes are found by the same key under which their value is kept in the settings.
    QDoubleSpinBox* lags = p.health.thresholdBox("lags");
    QVERIFY(lags);
    QCOMPARE(lags->value(), 5.0);
    // Alt+T turns to the thresholds' page.
    QTest::keyClick(p.health.pages(), Qt::Key_T, Qt::AltModifier);
    QCOMPARE(p.health.pages()->currentIndex(), 1);
    QTest::mouseDClick(lags->findChild<QLineEdit*>(), Qt::LeftButton);
    // With the old value selected, the typed digits replace it instead of being added to it.
    lags->selectAll();
    QTest::keyClicks(lags, "40");
    // Return commits the typed number; from then on the settings and the list of checks must both
    // follow.
    QTest::keyClick(lags, Qt::Key_Return);
    p.tick();
    QCOMPARE(p.settings.read("HealthCheck", "lags"), QString("40"));
    QCOMPARE(p.checkNamed("Lags")->text(3), QString("< 40"));
    // About 33 percent is below 40, so the same four lags now pass.
    QCOMPARE(p.checkNamed("Lags")->text(4), QString("pass"));

    // The standard values come back by their button.
    QTest::mouseClick(p.health.findChild<QPushButton*>("StandardThresholds"), Qt::LeftButton);
    p.tick();
    QCOMPARE(lags->value(), 5.0);
    QCOMPARE(p.checkNamed("Lags")->text(4), QString("FAIL"));
    // The button also writes the standard value to the settings, so the 40 does not come back at
    // the next start.
    QCOMPARE(p.settings.read("HealthCheck", "lags"), QString("5"));
  }

  void storedThresholdsAreReadAndEachCalculationChecksAgain() {
    SampleProgram p;
    // Written before the dock is opened, so that they are there when the panel takes its values.
    p.settings.write("HealthCheck", "high-duration-days", "3");
    p.settings.write("HealthCheck", "lags", "not a number");
    p.main.actions().healthCheck->trigger();
    p.tick();
    QCOMPARE(p.health.thresholdBox("high-duration-days")->value(), 3.0);
    // A stored text that is not a number falls back to the standard 5.
    QCOMPARE(p.health.thresholdBox("lags")->value(), 5.0);
    QTreeWidgetItem* high = p.checkNamed("High duration");
    QVERIFY(high);
    const int before = high->childCount();
    QVERIFY(before > 0);
    // A task made longer than three days after the next calculation.
    int shortTask = 0;
    for (int r = 1; r <= p.plan.taskCount && !shortTask; ++r)
      if (!model::IsHeader(p.plan.tasks.flags[r]) && p.plan.tasks.duration[r] > 0 && p.plan.tasks.duration[r] <= 3)
        shortTask = r;
    QVERIFY(shortTask > 0);
    p.main.session().edit("Duration", [shortTask](model::ProjectData& plan) {
      // From at most 3 to 9 days crosses the threshold of 3, so this one task joins the list and
      // the count grows by exactly one.
      plan.tasks.duration[shortTask] = 9;
      return true;
    });
    p.main.session().recalculate();
    p.tick();
    // Looked up by title again, so that nothing rests on the earlier item outliving the new
    // calculation.
    QCOMPARE(p.checkNamed("High duration")->childCount(), before + 1);
  }
};

// Makes the application object and runs the private slots as tests. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(WhyAndHealthDocksTest)
#include "why_and_health_docks_test.moc"
