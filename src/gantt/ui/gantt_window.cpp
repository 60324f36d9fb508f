#include "gantt/ui/gantt_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QTransform>
#include <QWheelEvent>

#include "app/ui/plan_session.h"
#include "app/ui/shared_rows.h"
#include "app/ui/window_language.h"
#include "gantt/chart_drawing.h"
#include "gantt/chart_window.h"
#include "gantt/ui/gantt_bar_drag.h"
#include "gfx/qt/qt_canvas.h"
#include "model/value_limits.h"
#include "schedule/driving_chain.h"
#include "style/colour_items.h"

namespace {

using app::ui::ChartRow;
constexpr app::ui::TickBox<GanttBoxes> TickBoxes[] = {
    {"ShowDeps", QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "Hide all dependency links"), nullptr,
     &GanttBoxes::allLinks, true, ChartRow::Links},
    {"CritDepOnly", QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "Crit and Marg deps"), nullptr,
     &GanttBoxes::criticalLinks, false, ChartRow::Links},
    {"SelTaskDeps", QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "Selected Task deps"), nullptr,
     &GanttBoxes::selectedTaskLinks, false, ChartRow::Links},
    {"ShowFloat", QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "Show Float"), nullptr, &GanttBoxes::showFloat, true,
     ChartRow::Tools},
    {"ShowCritical", QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "Critical this colr"), nullptr,
     &GanttBoxes::showCritical, false, ChartRow::Tools},
    {"ShowRowNumbers", QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "Show Row Numbers"), nullptr,
     &GanttBoxes::rowNumbers, false, ChartRow::Tools},
    {"AutoPosition", QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "Auto Position Chart"), nullptr,
     &GanttBoxes::autoPosition, true, ChartRow::Links},
    {"NamesBesideBars", QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "Names beside bars"),
     QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "Write each task's name after its bar, clear of every bar"),
     &GanttBoxes::namesBesideBars, true, ChartRow::Links},
    {"ShowBaseline", QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "Show Baseline"),
     QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "Draw each task's saved baseline as a grey bar under its bar"),
     &GanttBoxes::baseline, false, ChartRow::Tools},
};

// The rows and links of the chains that fixed both dates of `task`, as the why panel lists them.
void AddDrivingChain(const model::ProjectData& plan, int task, bool late, gantt::ChartOptions& options) {
  using schedule::DateKind;
  const DateKind dates[2] = {late ? DateKind::LateStart : DateKind::EarlyStart,
                             late ? DateKind::LateFinish : DateKind::EarlyFinish};
  for (const DateKind date : dates) {
    for (const schedule::ChainStep& step : schedule::DrivingChain(plan, task, date)) {
      options.chainRows.push_back(step.task);
      if (step.link > 0) options.chainLinks.push_back(step.link);
    }
  }
  for (std::vector<int>* list : {&options.chainRows, &options.chainLinks}) {
    std::sort(list->begin(), list->end());
    list->erase(std::unique(list->begin(), list->end()), list->end());
  }
}

}  // namespace

// The drawing surface: paints the chart, turns presses into task selection and drags
// into edits.
class GanttChart : public QWidget {
 public:
  explicit GanttChart(GanttWindow& window)
      : QWidget(&window), window_(window), drag_(window, window.session_, *this) {
    setObjectName("GanttImage");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Small, so that in a short dock the controls under it keep their room.
    setMinimumSize(120, gantt::RowsTop + 2 * gantt::RowHeight + 18);
    setMouseTracking(true);  // the cursor tells what a press would do
    setFocusPolicy(Qt::ClickFocus);
  }
  // Room for some rows before the controls under it take more lines.
  QSize sizeHint() const override { return {400, gantt::RowsTop + 8 * gantt::RowHeight + 18}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    window_.paintChart(painter);
    // The drag's outlines are in the chart's own columns: mirrored with it right to left.
    if (isRightToLeft()) painter.setTransform(QTransform(-1, 0, 0, 1, width() - 1, 0));
    drag_.paint(painter);
  }
  void mousePressEvent(QMouseEvent* event) override {
    const int row = window_.rowAt(window_.chartPoint(event->position()));
    window_.pressed_ = true;
    if (row >= 1) window_.session_.goToTask(row);
    window_.pressed_ = false;
    drag_.press(*event);
  }
  void mouseMoveEvent(QMouseEvent* event) override { drag_.move(*event); }
  void mouseReleaseEvent(QMouseEvent* event) override { drag_.release(*event); }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (!drag_.doubleClick(*event)) QWidget::mouseDoubleClickEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (!drag_.key(*event)) QWidget::keyPressEvent(event);
  }
  bool event(QEvent* event) override {
    // Esc drops a drag here, before any shortcut of the window takes it.
    if (event->type() == QEvent::ShortcutOverride && drag_.dragging() &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      event->accept();
      return true;
    }
    return QWidget::event(event);
  }
  void wheelEvent(QWheelEvent* event) override { window_.wheel(*event); }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    window_.updateRanges();
  }

 private:
  GanttWindow& window_;
  GanttBarDrag drag_;
};

GanttWindow::GanttWindow(app::ui::PlanSession& session, QWidget* parent) : ChartWindowFrame(session, parent) {
  setObjectName("GanttWindow");
  setWindowTitle(tr("Quorvel Pro - Gantt Chart: "));
  setToolTip(tr("You may move or re-size this window"));
  build();
  resize(920, 330);
  auto redraw = [this] {
    updateRanges();
    chart()->update();
    schedulePageCount();
  };
  connect(&session_, &app::ui::PlanSession::planChanged, this, redraw);
  connect(&session_, &app::ui::PlanSession::datesRecalculated, this, redraw);
  connect(&session_.display(), &app::ui::DisplaySettings::coloursChanged, this, redraw);
  connect(&session_.display(), &app::ui::DisplaySettings::dateFormatChanged, this, redraw);
  connect(&session_, &app::ui::PlanSession::paperChanged, this, &GanttWindow::schedulePageCount);
  connect(&session_, &app::ui::PlanSession::chainHighlightChanged, chart(), qOverload<>(&QWidget::update));
  app::ui::SharedRows& rows = session_.display().rows();
  connect(&rows, &app::ui::SharedRows::topRowChanged, this, &GanttWindow::followSharedRows);
  connect(&rows, &app::ui::SharedRows::rowHeightChanged, this, &GanttWindow::followSharedRows);
  // Moving the chart's own bar scrolls the grid, which the chart then follows.
  connect(verticalBar(), &QScrollBar::valueChanged, this, [this](int value) { scrollRowsTo(value + 1); });
  followSharedRows();
}

void GanttWindow::followSharedRows() {
  beyondGrid_ = 0;
  const int top = session_.display().rows().topRow();
  showFirstRow(top);
  // Rows scrolled in whose bars all lie outside the days shown bring the top one's days in.
  const model::ProjectData& plan = session_.plan();
  if (!boxes_.autoPosition->isChecked() || !chart()->isVisible() || top > plan.taskCount) return;
  const gantt::ChartView now = view();
  const int rows = gantt::VisibleRowCount(now.height, plan.taskCount - (top - 1), now.rowHeight, now.rowsTop);
  const dates::DayNumber first = plan.projectStart + now.scrollDays;
  const dates::DayNumber last = first + now.width / std::max(1, plan.ganttScale);
  for (int r = top; r < top + rows; ++r)
    if (plan.tasks.earlyStart[r] <= last && std::max(plan.tasks.earlyFinish[r], plan.tasks.lateFinish[r]) >= first)
      return;
  showDaysOf(top);
}

void GanttWindow::scrollRowsTo(int row) {
  app::ui::SharedRows& rows = session_.display().rows();
  rows.setTopRow(row);
  // The chart shows fewer rows than the grid beside it; its last rows lie past the grid's end.
  beyondGrid_ = std::max(0, row - rows.topRow());
  showFirstRow(rows.topRow() + beyondGrid_);
}

void GanttWindow::showFirstRow(int row) {
  const QSignalBlocker quiet(verticalBar());
  verticalBar()->setValue(row - 1);
  chart()->update();
}

void GanttWindow::wheel(QWheelEvent& event) {
  const int steps = event.angleDelta().y();
  if (event.modifiers() & Qt::ControlModifier) {
    // The keys stay where the user was typing, unlike after the scale buttons.
    if (steps != 0) stepScale(steps > 0 ? 1 : -1);
    event.accept();
    return;
  }
  // A plain turn scrolls the rows, and with them the grid's.
  QCoreApplication::sendEvent(verticalBar(), &event);
}

void GanttWindow::build() {
  addTickBoxes(boxes_, TickBoxes, QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", ", Marginal this colr"));
  addScaleControls({"PageCountLabel", "", "", QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "Time Scale:"),
                    QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "Make Chart Days Narrower"),
                    QT_TRANSLATE_NOOP("app::ui::ChartWindowFrame", "Spread Chart Days Wider")});
  addOutputButtons(toolRow());
  // Above the controls, so that its rows can stand level with the grid's beside it.
  addChart(*new GanttChart(*this), "BarChartVert", "BarChartHoriz", true);
}

gantt::ChartOptions GanttWindow::options() const {
  gantt::ChartOptions options;
  options.hideLinks = boxes_.allLinks->isChecked();
  options.criticalLinksOnly = boxes_.criticalLinks->isChecked();
  options.selectedTaskLinks = boxes_.selectedTaskLinks->isChecked();
  options.showFloat = boxes_.showFloat->isChecked();
  options.showCritical = boxes_.showCritical->isChecked();
  options.showRowNumbers = boxes_.rowNumbers->isChecked();
  options.namesBesideBars = boxes_.namesBesideBars->isChecked();
  options.baseline = boxes_.baseline->isChecked();
  options.selectedRow = session_.currentTask();
  using Highlight = app::ui::PlanSession::ChainHighlight;
  if (const Highlight chain = session_.chainHighlight(); chain != Highlight::None)
    AddDrivingChain(session_.plan(), options.selectedRow, chain == Highlight::Late, options);
  return options;
}

gantt::ChartView GanttWindow::view() const {
  const model::ProjectData& plan = session_.plan();
  gantt::ChartView view;
  view.width = chart()->width();
  view.height = chart()->height();
  view.rowHeight = session_.display().rows().rowHeight();
  view.firstRow = std::clamp(verticalBar()->value(), 0, std::max(0, plan.taskCount - 1));
  // Beside the grid in one window, each row at the height of the grid's row of that task;
  // a chart well above or below the grid's rows, or torn off, keeps its own.
  const QWidget* area = session_.display().rows().rowsArea();
  if (area && beyondGrid_ == 0 && area->isVisible() && area->window() == window()) {
    const int top = area->mapToGlobal(QPoint()).y() - chart()->mapToGlobal(QPoint()).y();
    if (top >= gantt::HeaderHeight + 4 - view.rowHeight / 2 && top <= view.height / 2) view.rowsTop = top;
  }
  view.scrollDays = gantt::ScrollDays(gantt::LatestLateFinish(plan), plan.projectStart, horizontalBar()->value(),
                                      horizontalBar()->maximum());
  return view;
}

int GanttWindow::rowAt(const QPoint& pos) const {
  const gantt::ChartView now = view();
  return gantt::RowAtY(pos.y(), now.firstRow, session_.plan().taskCount, now.rowHeight, now.rowsTop);
}

void GanttWindow::updateRanges() {
  const model::ProjectData& plan = session_.plan();
  {
    // The bar counts rows above the chart, as the grid's does.
    const QSignalBlocker quiet(verticalBar());
    verticalBar()->setMaximum(std::max(0, plan.taskCount - 1));
    const gantt::ChartView now = view();
    verticalBar()->setPageStep(
        std::max(1, gantt::VisibleRowCount(now.height, plan.taskCount, now.rowHeight, now.rowsTop)));
    verticalBar()->setValue(session_.display().rows().topRow() - 1 + beyondGrid_);
  }
  const dates::DayNumber latest = gantt::LatestLateFinish(plan);
  if (plan.projectStart < latest) horizontalBar()->setMaximum(latest - plan.projectStart);
  horizontalBar()->setPageStep(std::max(1, chart()->width() / std::max(1, plan.ganttScale)));
}

void GanttWindow::changeScale(int step) {
  stepScale(step);
  verticalBar()->setFocus();
}

void GanttWindow::stepScale(int step) {
  const int scale = session_.plan().ganttScale + step;
  if (scale < 1 || scale > model::MaxGanttScale) return;
  session_.edit(QT_TRANSLATE_NOOP("app::ui::EditSteps", "Time Scale"), [scale](model::ProjectData& plan) {
    plan.ganttScale = scale;
    return true;
  });
}

void GanttWindow::bringIntoView(int row) {
  if (row < 1 || pressed_) return;
  const model::ProjectData& plan = session_.plan();
  // Only a chart on screen has a size to measure its rows and days by; it is positioned when shown.
  if (row > plan.taskCount || !chart()->isVisible()) return;
  const gantt::ChartView now = view();
  const int top = session_.display().rows().topRow();
  if (row < top) {
    scrollRowsTo(row);
  } else {
    // The grid shows its current row itself; the chart, shorter than the grid beside it,
    // looks further down for a row under its last one, and never moves the grid for it.
    // Scrolled past the grid's rows, the chart's rows are its own again, under its axis.
    const auto rows = [&](int rowsTop) {
      return std::max(1, gantt::VisibleRowCount(now.height, plan.taskCount - (top - 1), now.rowHeight, rowsTop));
    };
    beyondGrid_ = row - (top - 1) <= rows(now.rowsTop) ? 0 : std::max(0, row - (top - 1) - rows(gantt::RowsTop));
    showFirstRow(top + beyondGrid_);
  }
  showDaysOf(row);
}

void GanttWindow::showDaysOf(int row) {
  const model::ProjectData& plan = session_.plan();
  const gantt::ChartView now = view();
  const dates::DayNumber latest = gantt::LatestLateFinish(plan);
  const int ppd = std::max(1, plan.ganttScale);
  const int days = chart()->width() / ppd;
  const int start = plan.tasks.earlyStart[row] - plan.projectStart;
  const int finish = std::max(plan.tasks.earlyFinish[row], plan.tasks.lateFinish[row]) - plan.projectStart;
  if (plan.projectStart < latest && (start < now.scrollDays || start >= now.scrollDays + days)) {
    // About a third of the way across; from the plan's start while the task fits from there.
    const int first = finish < days ? 0 : std::max(0, start - days / 3);
    const long long position =
        static_cast<long long>(horizontalBar()->maximum()) * first / (latest - plan.projectStart);
    horizontalBar()->setValue(static_cast<int>(std::clamp<long long>(position, 0, horizontalBar()->maximum())));
  }
}

void GanttWindow::paintChart(QPainter& painter) {
  app::ui::ChartCanvas chartCanvas(painter, *chart());
  gfx::Canvas& canvas = chartCanvas.canvas();
  // On screen the legend speaks the window's language; printouts keep their own words.
  gantt::ChartOptions shown = options();
  shown.legendText = [](const char* text) { return app::ui::ShownText("gantt::Legend", text).toStdString(); };
  const auto layout = gantt::LayoutGantt(session_.plan(), view(), shown, session_.display().colours(),
                                         session_.display().dateFormat(), canvas);
  gantt::DrawGantt(layout, canvas);
}

void GanttWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  schedulePageCount();
  // Positioned while hidden, the chart had no width to measure; now it has.
  if (boxes_.autoPosition->isChecked()) QTimer::singleShot(0, this, [this] { bringIntoView(session_.currentTask()); });
}
