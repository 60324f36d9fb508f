// The window at full size: a 1000-task, 2000-link plan open with the Gantt chart shown
// (and the PERT chart beside it in the second case), and an edit committed in each of the
// ways a user commits one: a duration typed into the task grid and committed with Return,
// with Tab or by a click on another cell, and a precedent's lag typed into the precedent
// panel and committed with its OK button; and a bar's end dragged on the Gantt chart.
// Timed: from the committing key or click (or the press on the bar) to the moment both the
// grid and the chart in front have painted the recalculated dates, with the window's own
// 100 ms tick and event loop running; nothing is refreshed by the benchmark itself.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "editing/ui/add_precedent_panel.h"
#include "gantt/chart_layout.h"
#include "gantt/ui/gantt_window.h"
#include "pert/ui/pert_window.h"
#include "ui/support/program_fixture.h"

namespace {

constexpr int EditedRow = 500;
constexpr int NameColumn = 1;
constexpr int DurationColumn = 2;

// How the edit is committed.
enum Commit { ReturnKey, TabKey, ClickOnAnotherCell, PanelOk };
const char* const CommitNames[] = {"Return", "Tab", "click on another cell", "precedent panel's OK"};
// A frame that does not come within this is a fault, not a slow figure.
constexpr int GiveUpMs = 5000;

// Notes when a widget paints while `ready` holds: a paint of stale dates does not count.
class PaintWatch : public QObject {
 public:
  PaintWatch(QWidget& widget, std::function<bool()> ready) : ready_(std::move(ready)) {
    widget.installEventFilter(this);
  }
  void arm() { painted_ = false; }
  bool painted() const { return painted_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && ready_()) painted_ = true;
    return false;
  }

 private:
  std::function<bool()> ready_;
  bool painted_ = false;
};

struct FullWindow : Program {
  // The plan of `planFile` when one is named, else the benchmark's own.
  explicit FullWindow(bool withPert, const QString& planFile = {}) : Program(Letters(model::MaxTasks)) {
    if (!planFile.isEmpty()) {
      opened = main.session().openPlan(planFile);
    } else {
      for (int r = 2; plan.linkCount < model::MaxLinks; ++r) {
        const int row = (r - 2) % (model::MaxTasks - 1) + 2;
        link(row, row - 1);
        if (plan.linkCount < model::MaxLinks && row / 2 < row - 1) link(row, row / 2);
      }
      main.session().recalculate();
    }
    main.actions().gantt->trigger();
    if (withPert) main.actions().pert->trigger();
    tick();
    main.session().goToTask(EditedRow);
    tick();
    main.statusTick().start();
    settle();
  }
  bool opened = true;
  // Lets the window finish what is pending (the refreshes its tick runs) before a try.
  void settle() {
    QEventLoop loop;
    QTimer::singleShot(3 * shell::ui::StatusTick::IntervalMs, &loop, &QEventLoop::quit);
    loop.exec();
  }
  // Keystrokes of the edit in progress: the deferred refresh waits for the pause.
  void typeDuration(int days) {
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cellCentre(DurationColumn, EditedRow));
    QTest::keyClick(editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor(), QString::number(days));
  }
  // The finish-to-start lag of the edited row's first precedent link, typed into the
  // precedent panel opened on it by a double click in the precedent grid.
  void typeLag(int days) {
    app::ui::StringGrid& lags = *main.lagGrid();
    const QPoint cell = lags.cellRect(1, 1).center();
    QTest::mouseClick(lags.viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(lags.viewport(), Qt::LeftButton, {}, cell);
    QCoreApplication::processEvents();
    auto* lag = main.findChild<QLineEdit*>("FtoSin");
    lag->setFocus();
    QTest::keyClick(lag, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(lag, QString::number(days));
  }
  bool panelOpen() { return main.addPrecedentPanel().isOpen(); }
  // The link the precedent grid lists first for the edited row.
  int editedLink() const {
    for (int i = 1; i <= plan.linkCount; ++i)
      if (plan.links.dependent[i] == EditedRow) return i;
    return 0;
  }
  // The edited row's finish has moved from where it was before the edit.
  bool datesFollow(dates::DayNumber finishBefore) const {
    return !plan.recalcNeeded && plan.tasks.earlyFinish[EditedRow] != finishBefore;
  }
  // What the status tick does when the refresh delay has run out, then one frame of
  // the grid and the chart.
  void refreshAndRepaint() {
    main.session().refreshViews();
    QCoreApplication::processEvents();
    grid().viewport()->repaint();
    main.ganttWindow()->chart()->repaint();
  }
  // The commit, then the event loop until every view on screen has painted; the seconds
  // it took, or a negative number when no frame came.
  double commitAndWaitForFrame(Commit commit, const std::vector<PaintWatch*>& watches) {
    for (PaintWatch* watch : watches) watch->arm();
    QPushButton* ok = main.addPrecedentPanel().okButton();
    QElapsedTimer clock;
    clock.start();
    switch (commit) {
      case ReturnKey: QTest::keyClick(editor(), Qt::Key_Return); break;
      case TabKey: QTest::keyClick(editor(), Qt::Key_Tab); break;
      case ClickOnAnotherCell:
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cellCentre(NameColumn, EditedRow + 1));
        break;
      case PanelOk: QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center()); break;
    }
    return waitForFrame(clock, watches);
  }
  // The point on the edited row's bar end in the Gantt chart, or none when it is not in view.
  std::optional<QPoint> barEnd() const {
    auto* gantt = static_cast<GanttWindow*>(main.ganttWindow());
    const gantt::ChartView view = gantt->view();
    const QPoint at(gantt::ColumnOfDay(plan, view, plan.tasks.earlyFinish[EditedRow]) + 2,
                    gantt::BaseLine(EditedRow - view.firstRow, view.rowHeight, view.rowsTop) - 3);
    if (gantt->rowAt(at) != EditedRow || at.x() < 0 || at.x() >= view.width) return std::nullopt;
    return at;
  }
  // The press on the bar's end, a move of `days` and the release, then the event loop
  // until every view on screen has painted; as commitAndWaitForFrame.
  double dragAndWaitForFrame(QPoint end, int days, const std::vector<PaintWatch*>& watches) {
    for (PaintWatch* watch : watches) watch->arm();
    QWidget* chart = main.ganttWindow()->chart();
    const QPoint to = end + QPoint(days * plan.ganttScale, 0);
    QElapsedTimer clock;
    clock.start();
    QTest::mousePress(chart, Qt::LeftButton, {}, end);
    QTest::mouseMove(chart, (end + to) / 2);
    QTest::mouseMove(chart, to);
    QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
    return waitForFrame(clock, watches);
  }
  double waitForFrame(const QElapsedTimer& clock, const std::vector<PaintWatch*>& watches) {
    const auto painted = [&] {
      return std::all_of(watches.begin(), watches.end(), [](const PaintWatch* w) { return w->painted(); });
    };
    while (!painted()) {
      if (clock.elapsed() > GiveUpMs) return -1;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return static_cast<double>(clock.nsecsElapsed()) * 1e-9;
  }
  // Paint watches on the grid and each chart on screen, which a paint counts for once
  // `ready` holds. The charts docked together show one at a time: the one in front is watched.
  std::vector<std::unique_ptr<PaintWatch>> watchViews(const std::function<bool()>& ready) {
    std::vector<std::unique_ptr<PaintWatch>> watches;
    for (QWidget* view : {static_cast<QWidget*>(grid().viewport()), main.ganttWindow()->chart(),
                          main.pertWindow() ? main.pertWindow()->chart() : nullptr})
      if (view && view->isVisible() && !view->visibleRegion().isEmpty())
        watches.push_back(std::make_unique<PaintWatch>(*view, ready));
    return watches;
  }
};

std::vector<PaintWatch*> Watched(const std::vector<std::unique_ptr<PaintWatch>>& watches) {
  std::vector<PaintWatch*> watched;
  for (const auto& watch : watches) watched.push_back(watch.get());
  return watched;
}

void CommitAnEditToRepaintedWindows(benchmark::State& state) {
  const auto commit = static_cast<Commit>(state.range(0));
  FullWindow window(state.range(1) != 0);
  int days = 2;
  dates::DayNumber finishBefore = 0;
  const auto ready = [&] { return window.datesFollow(finishBefore); };
  const auto watches = window.watchViews(ready);
  const std::vector<PaintWatch*> watched = Watched(watches);
  if (watched.size() < 2) state.SkipWithError("no chart is on screen");
  for (auto _ : state) {
    days = days == 2 ? 3 : 2;
    finishBefore = window.plan.tasks.earlyFinish[EditedRow];
    if (commit == PanelOk) {
      window.typeLag(7 * days);  // whole weeks, so the dates move whatever the weekday
      if (!window.panelOpen()) {
        state.SkipWithError("the precedent panel did not open");
        break;
      }
    } else {
      window.typeDuration(days);
    }
    const double seconds = window.commitAndWaitForFrame(commit, watched);
    if (seconds < 0) {
      state.SkipWithError("no frame with the recalculated dates came after the commit");
      break;
    }
    state.SetIterationTime(seconds);
    window.settle();  // the next edit starts from a window at rest, as a user's would
  }
  const int stored =
      commit == PanelOk ? window.plan.links.lagFS[window.editedLink()] / 7 : window.plan.tasks.duration[EditedRow];
  if (stored != days) state.SkipWithError("the typed value was not stored");
  state.SetLabel(CommitNames[commit]);
}
BENCHMARK(CommitAnEditToRepaintedWindows)
    ->ArgNames({"commit", "pert"})
    ->ArgsProduct({{ReturnKey, TabKey, ClickOnAnotherCell, PanelOk}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A bar's end dragged four days right, then back, on the Gantt chart beside the grid.
void DragABarsEndToRepaintedWindows(benchmark::State& state) {
  FullWindow window(false);
  int32_t durationBefore = 0;
  dates::DayNumber finishBefore = 0;
  const auto ready = [&] {
    return window.datesFollow(finishBefore) && window.plan.tasks.duration[EditedRow] != durationBefore;
  };
  const auto watches = window.watchViews(ready);
  const std::vector<PaintWatch*> watched = Watched(watches);
  if (watched.size() < 2) state.SkipWithError("no chart is on screen");
  int days = -4;
  for (auto _ : state) {
    const std::optional<QPoint> end = window.barEnd();
    if (!end) {
      state.SkipWithError("the edited row's bar end is not in view");
      break;
    }
    days = -days;
    durationBefore = window.plan.tasks.duration[EditedRow];
    finishBefore = window.plan.tasks.earlyFinish[EditedRow];
    const double seconds = window.dragAndWaitForFrame(*end, days, watched);
    if (seconds < 0) {
      state.SkipWithError("no frame with the recalculated dates came after the drag");
      break;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(DragABarsEndToRepaintedWindows)->UseManualTime()->Unit(benchmark::kMillisecond);

// The work alone, as the refresh runs it: recalculation, re-reading and one frame.
void RefreshToRepaintedWindows(benchmark::State& state) {
  FullWindow window(false);
  window.main.statusTick().stop();
  for (auto _ : state) {
    window.plan.recalcNeeded = 1;
    window.refreshAndRepaint();
  }
}
BENCHMARK(RefreshToRepaintedWindows)->Unit(benchmark::kMillisecond);

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The window's peak memory with the plan of `path` open and both charts shown, and
// again after committed edits, which should leave it where it was.
int ReportPeakMemory(const QString& path) {
  FullWindow window(true, path);
  if (!window.opened) {
    std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
    return 1;
  }
  std::printf("window, plan open, both charts shown: %ld kB\n", PeakKilobytes());
  for (int i = 0; i < 50; ++i) {
    window.typeDuration(2 + i % 2);
    QTest::keyClick(window.editor(), Qt::Key_Return);
    window.settle();
  }
  std::printf("window, after 50 committed edits:     %ld kB\n", PeakKilobytes());
  return 0;
}

}  // namespace

// With --peak-memory PLAN it reports the window's peak memory instead of timing.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc == 3 && std::strcmp(argv[1], "--peak-memory") == 0) return ReportPeakMemory(QString::fromLocal8Bit(argv[2]));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
