// The baseline in the window: saved from the File menu (asked before it replaces one,
// undone as any edit), saved with the plan and by Save As, shown in the task grid's
// columns and drawn under the Gantt chart's bars, and chosen in the report and export.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <memory>

#include "exchange/report_lines.h"
#include "exchange/ui/export_panel.h"
#include "exchange/ui/report_panel.h"
#include "files/baseline_side_file.h"
#include "files/project_file.h"
#include "gantt/chart_drawing.h"
#include "gantt/ui/gantt_window.h"
#include "gfx/recording_canvas.h"
#include "support/program_fixture.h"

namespace {

using app::ui::Prompter;

constexpr dates::DayNumber Monday = 2453374;  // 3 January 2005

// Five tasks of two days each, one after another from a Monday.
struct Chained : Program {
  Chained() : Program(Program::Letters(5)) {
    plan.today = plan.projectStart = Monday;
    for (int r = 1; r <= plan.taskCount; ++r) plan.tasks.duration[r] = 2;
    for (int r = 2; r <= plan.taskCount; ++r) link(r, r - 1);
    main.session().recalculate();
    tick();
  }
  // A menu item by its menu's and its own mnemonic, as the keyboard chooses it.
  void chooseFromMenu(Qt::Key menu, Qt::Key item) {
    // The offscreen platform leaves a closed menu the active window; a window manager would not.
    if (QApplication::activeWindow() != &main) QApplication::setActiveWindow(&main);
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &main, menu, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QTest::keyClick(popup, item);
    tick();
  }
  void saveBaseline() { chooseFromMenu(Qt::Key_F, Qt::Key_B); }
  // Types a duration into row `row`, then Return, as a user does.
  void typeDuration(int row, const QString& text) {
    grid().setCurrentCell(2, row);
    auto* editor = static_cast<QLineEdit*>(this->editor());
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    tick(3);
  }
  bool baselineIsTheEarlyDates() const {
    const auto& t = plan.tasks;
    for (int r = 1; r <= plan.taskCount; ++r)
      if (t.baselineStart[r] != t.earlyStart[r] || t.baselineFinish[r] != t.earlyFinish[r] ||
          t.baselineDuration[r] != t.duration[r])
        return false;
    return true;
  }
  void click(QAbstractButton* button) {
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    tick();
  }
};

// The grey rectangles the chart draws for the window as it stands.
std::vector<gfx::Call> BaselineBars(Chained& p, const GanttWindow& gantt) {
  gfx::RecordingCanvas canvas;
  gantt::DrawGantt(gantt::LayoutGantt(p.plan, gantt.view(), gantt.options(), p.main.session().display().colours(),
                                      p.main.session().display().dateFormat(), canvas),
                   canvas);
  std::vector<gfx::Call> bars;
  for (const gfx::Call& call : canvas.CallsOf(gfx::CallKind::Rectangle))
    if (call.brush.colour == gantt::BaselineBar && call.brush.style == gfx::BrushStyle::Solid) bars.push_back(call);
  return bars;
}

}  // namespace

class BaselineWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void saveBaselineKeepsTheDatesAsksBeforeReplacingAndUndoes() {
    Chained p;
    QVERIFY(!files::PlanHasBaseline(p.plan));
    const int asked = p.prompter.asked.size();
    p.saveBaseline();
    QVERIFY(p.baselineIsTheEarlyDates());
    QCOMPARE(p.prompter.asked.size(), asked);  // nothing to replace: no question

    // Row 2 lasts a day longer: the baseline stays where it was taken.
    const dates::DayNumber takenFinish = p.plan.tasks.earlyFinish[5];
    p.typeDuration(2, "3");
    QVERIFY(p.plan.tasks.earlyFinish[5] > takenFinish);
    QCOMPARE(p.plan.tasks.baselineFinish[5], takenFinish);

    // Cancel keeps the old baseline; OK takes the new dates.
    p.prompter.queue(Prompter::Cancel);
    p.saveBaseline();
    QCOMPARE(p.prompter.asked.size(), asked + 1);
    QCOMPARE(p.prompter.asked.last().caption, QString("Please Confirm"));
    QVERIFY2(p.prompter.asked.last().text.contains("already has a baseline"), qPrintable(p.prompter.asked.last().text));
    QCOMPARE(p.plan.tasks.baselineFinish[5], takenFinish);
    p.prompter.queue(Prompter::Ok);
    p.saveBaseline();
    QVERIFY(p.baselineIsTheEarlyDates());

    // Undo gives back the baseline saved before, then none.
    p.main.session().undo();
    p.tick();
    QCOMPARE(p.plan.tasks.baselineFinish[5], takenFinish);
    p.main.session().undo();  // the typed duration
    p.main.session().undo();  // the first baseline
    p.tick();
    QVERIFY(!files::PlanHasBaseline(p.plan));
  }

  void theBaselineIsUnsavedWorkSavedWithThePlanAndBySaveAs() {
    Chained p;
    QTemporaryDir dir;
    const QString first = dir.filePath("chain.QVL");
    p.chooser.queue(first);
    p.main.actions().saveAs->trigger();
    p.tick();
    QVERIFY(QFile::exists(first));
    QVERIFY(!QFile::exists(dir.filePath("chain.baseline")));

    p.saveBaseline();
    // New asks to save what the baseline changed.
    p.prompter.queue(Prompter::Cancel);
    const int asked = p.prompter.asked.size();
    p.main.actions().newPlan->trigger();
    p.tick();
    QCOMPARE(p.prompter.asked.size(), asked + 1);
    QVERIFY2(p.prompter.asked.last().text.startsWith("Save File"), qPrintable(p.prompter.asked.last().text));
    QCOMPARE(p.plan.taskCount, 5);

    p.main.actions().save->trigger();
    p.tick();
    QVERIFY(QFile::exists(dir.filePath("chain.baseline")));
    const QString second = dir.filePath("copy.QVL");
    p.chooser.queue(second);
    p.main.actions().saveAs->trigger();
    p.tick();
    QVERIFY(QFile::exists(dir.filePath("copy.baseline")));
    // Each plan file reads back with the baseline saved beside it.
    for (const QString& path : {first, second}) {
      auto read = std::make_unique<model::ProjectData>();
      files::ClearPlanForOpen(*read);
      const files::FileOutcome outcome = files::OpenProject(path.toStdString(), *read);
      QVERIFY2(outcome.ok, qPrintable(path));
      for (int r = 1; r <= 5; ++r) {
        QCOMPARE(read->tasks.baselineStart[r], p.plan.tasks.baselineStart[r]);
        QCOMPARE(read->tasks.baselineFinish[r], p.plan.tasks.baselineFinish[r]);
      }
    }
  }

  void theGridShowsTheVarianceAfterAnEdit() {
    Chained p;
    app::ui::StringGrid& grid = p.grid();
    for (int c = 8; c < 12; ++c) QVERIFY(grid.isColumnHidden(c));
    p.saveBaseline();
    p.chooseFromMenu(Qt::Key_O, Qt::Key_S);
    QVERIFY(p.main.actions().baselineColumns->isChecked());
    const QStringList titles = {"Baseline Start", "Baseline Finish", "Start Variance", "Finish Variance"};
    for (int c = 8; c < 12; ++c) {
      QVERIFY(!grid.isColumnHidden(c));
      QVERIFY(grid.colWidth(c) > 0);
      QCOMPARE(grid.cell(c, 0), titles[c - 8]);
    }
    QCOMPARE(grid.cell(8, 3), grid.cell(3, 3));
    QCOMPARE(grid.cell(10, 3), QString("0"));

    // Two more days on row 2 move row 3 and the rows after it two working days later.
    p.typeDuration(2, "4");
    QCOMPARE(grid.cell(10, 2), QString("0"));
    QCOMPARE(grid.cell(11, 2), QString("2"));
    for (int r = 3; r <= 5; ++r) {
      QCOMPARE(grid.cell(10, r), QString("2"));
      QCOMPARE(grid.cell(11, r), QString("2"));
    }
    QVERIFY(grid.cell(8, 3) != grid.cell(3, 3));
    // The cells show what they hold, on screen.
    QVERIFY(grid.cellRect(11, 3).width() > 0);

    p.chooseFromMenu(Qt::Key_O, Qt::Key_S);
    for (int c = 8; c < 12; ++c) QVERIFY(grid.isColumnHidden(c));
  }

  void theGanttChartDrawsBaselineBarsUnderTheLiveOnes() {
    Chained p;
    p.main.actions().gantt->trigger();
    p.tick();
    auto* gantt = static_cast<GanttWindow*>(p.main.ganttWindow());
    QCheckBox* box = gantt->boxes().baseline;
    QVERIFY(box && box->isVisible() && !box->isChecked());
    p.saveBaseline();
    QVERIFY(BaselineBars(p, *gantt).empty());

    p.click(box);
    QVERIFY(box->isChecked() && gantt->options().baseline);
    // One bar a row, where the live bar is until the plan moves.
    std::vector<gfx::Call> bars = BaselineBars(p, *gantt);
    QCOMPARE(int(bars.size()), 5);
    const int rowHeight = gantt->view().rowHeight;
    const gfx::Rect third = bars[2].rect;
    p.typeDuration(2, "4");
    bars = BaselineBars(p, *gantt);
    QCOMPARE(int(bars.size()), 5);
    QCOMPARE(bars[2].rect.left, third.left);
    QVERIFY(bars[1].rect.top - bars[0].rect.top == rowHeight);
    // The real chart shows it: grey under the bar, inside its row.
    gantt->chart()->repaint();
    const QImage image = gantt->chart()->grab().toImage();
    const QPoint inside((third.left + third.right) / 2, (third.top + third.bottom) / 2);
    QCOMPARE(image.pixelColor(inside), QColor(0x90, 0x90, 0x90));

    p.click(box);
    QVERIFY(BaselineBars(p, *gantt).empty());
  }

  void theReportAndTheExportOfferTheBaselineColumns() {
    Chained p;
    p.saveBaseline();
    p.typeDuration(1, "3");

    exchange::ui::ReportPanel& report = p.main.reportPanel();
    p.main.actions().previewReport->trigger();
    p.tick();
    QVERIFY(report.isVisible());
    QCheckBox* baseline = report.option(&exchange::ReportOptions::baseline);
    QVERIFY(baseline && baseline->isVisible());
    const auto baselineLines = [&report] {
      int count = 0;
      for (const exchange::ReportLine& line : report.lines()) count += line.text.find("Baseline:") != std::string::npos;
      return count;
    };
    QCOMPARE(baselineLines(), 0);
    p.click(baseline);
    QCOMPARE(baselineLines(), 5);

    exchange::ui::ExportPanel& panel = p.main.exportPanel();
    p.click(qobject_cast<QAbstractButton*>(p.main.findChild<QToolBar*>()->widgetForAction(p.main.actions().copyTasks)));
    QVERIFY(panel.isVisible());
    for (const char* name : {"ClipDuration", "ClipES", "ClipLS", "ClipEF", "ClipLF"}) {
      auto* box = panel.findChild<QCheckBox*>(name);
      if (box->isChecked()) p.click(box);
    }
    for (const char* name : {"ClipBaselineFinish", "ClipFinishVariance"}) p.click(panel.findChild<QCheckBox*>(name));
    QGuiApplication::clipboard()->setText("before");
    p.click(panel.exportButton());
    const QStringList lines = QGuiApplication::clipboard()->mimeData()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0], QString("Task Name/Description\tBaseline Finish\tFinish Variance"));
    QVERIFY2(lines[2].startsWith("B\t") && lines[2].endsWith("\t1"), qPrintable(lines[2]));
  }
};

QTEST_MAIN(BaselineWindowTest)
#include "baseline_window_test.moc"
