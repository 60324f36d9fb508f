#include "gantt/ui/gantt_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "app/ui/plan_session.h"
#include "gantt/chart_drawing.h"
#include "gantt/chart_window.h"
#include "gfx/qt/qt_canvas.h"
#include "model/value_limits.h"
#include "style/colour_items.h"

namespace {

using app::ui::ChartRow;
constexpr app::ui::TickBox<GanttBoxes> TickBoxes[] = {
    {"ShowDeps", "Hide all dependency links", nullptr, &GanttBoxes::allLinks, true, ChartRow::Links},
    {"CritDepOnly", "Crit and Marg deps", nullptr, &GanttBoxes::criticalLinks, false, ChartRow::Links},
    {"SelTaskDeps", "Selected Task deps", nullptr, &GanttBoxes::selectedTaskLinks, false, ChartRow::Links},
    {"ShowFloat", "Show Float", nullptr, &GanttBoxes::showFloat, true, ChartRow::Tools},
    {"ShowCritical", "Critical this colr", nullptr, &GanttBoxes::showCritical, false, ChartRow::Tools},
    {"ShowRowNumbers", "Show Row Numbers", nullptr, &GanttBoxes::rowNumbers, false, ChartRow::Tools},
    {"AutoPosition", "Auto Position Chart", nullptr, &GanttBoxes::autoPosition, true, ChartRow::Links},
};

}  // namespace

// The drawing surface: paints the chart and turns presses into task selection.
class GanttChart : public QWidget {
 public:
  explicit GanttChart(GanttWindow& window) : QWidget(&window), window_(window) {
    setObjectName("GanttImage");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(200, gantt::HeaderHeight + 3 * gantt::RowHeight + 40);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    window_.paintChart(painter);
  }
  void mousePressEvent(QMouseEvent* event) override {
    const int row = window_.rowAt(event->position().toPoint());
    if (row >= 1) window_.session_.goToTask(row);
  }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    window_.updateRanges();
  }

 private:
  GanttWindow& window_;
};

GanttWindow::GanttWindow(app::ui::PlanSession& session, QWidget* parent) : ChartWindowFrame(session, parent) {
  setObjectName("GanttWindow");
  setWindowTitle("Quorvel Pro - Gantt Chart: ");
  setToolTip("You may move or re-size this window");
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
}

void GanttWindow::build() {
  addTickBoxes(boxes_, TickBoxes, ", Marginal this colr");
  addScaleControls({"PageCountLabel", "", "", "Time Scale:", "Make Chart Days Narrower", "Spread Chart Days Wider"});
  addOutputButtons(toolRow());
  addChart(*new GanttChart(*this), "BarChartVert", "BarChartHoriz");
}

gantt::ChartOptions GanttWindow::options() const {
  gantt::ChartOptions options;
  options.hideLinks = boxes_.allLinks->isChecked();
  options.criticalLinksOnly = boxes_.criticalLinks->isChecked();
  options.selectedTaskLinks = boxes_.selectedTaskLinks->isChecked();
  options.showFloat = boxes_.showFloat->isChecked();
  options.showCritical = boxes_.showCritical->isChecked();
  options.showRowNumbers = boxes_.rowNumbers->isChecked();
  options.selectedRow = session_.currentTask();
  return options;
}

gantt::ChartView GanttWindow::view() const {
  const model::ProjectData& plan = session_.plan();
  gantt::ChartView view;
  view.width = chart()->width();
  view.height = chart()->height();
  const int rows = gantt::VisibleRowCount(view.height, plan.taskCount);
  view.firstRow = gantt::FirstVisibleRow(plan.taskCount, rows, verticalBar()->value(), verticalBar()->maximum());
  view.scrollDays = gantt::ScrollDays(gantt::LatestLateFinish(plan), plan.projectStart, horizontalBar()->value(),
                                      horizontalBar()->maximum());
  return view;
}

int GanttWindow::rowAt(const QPoint& pos) const {
  return gantt::RowAtY(pos.y(), view().firstRow, session_.plan().taskCount);
}

void GanttWindow::updateRanges() {
  const model::ProjectData& plan = session_.plan();
  verticalBar()->setMaximum(plan.taskCount);
  const dates::DayNumber latest = gantt::LatestLateFinish(plan);
  if (plan.projectStart < latest) horizontalBar()->setMaximum(latest - plan.projectStart);
  horizontalBar()->setPageStep(std::max(1, chart()->width() / std::max(1, plan.ganttScale)));
}

void GanttWindow::changeScale(int step) {
  const int scale = session_.plan().ganttScale + step;
  if (scale < 1 || scale > model::MaxGanttScale) return;
  session_.edit("Time Scale", [scale](model::ProjectData& plan) {
    plan.ganttScale = scale;
    return true;
  });
  verticalBar()->setFocus();
}

void GanttWindow::bringIntoView(int row) {
  if (row < 1) return;
  const model::ProjectData& plan = session_.plan();
  const int rows = gantt::VisibleRowCount(chart()->height(), plan.taskCount);
  const gantt::ChartView now = view();
  if (row <= now.firstRow || row > now.firstRow + rows) {
    // The position that puts the row near the top, in the scroll bar's own measure.
    const int spare = plan.taskCount - rows;
    if (spare > 0) verticalBar()->setValue(std::clamp(row - 1, 0, spare) * verticalBar()->maximum() / spare);
  }
  // A start out of sight is brought to about a third of the way across.
  const dates::DayNumber latest = gantt::LatestLateFinish(plan);
  const int ppd = std::max(1, plan.ganttScale);
  const int days = chart()->width() / ppd;
  const int start = plan.tasks.earlyStart[row] - plan.projectStart;
  if (plan.projectStart < latest && (start < now.scrollDays || start >= now.scrollDays + days)) {
    const long long position =
        static_cast<long long>(horizontalBar()->maximum()) * (start - days / 3) / (latest - plan.projectStart);
    horizontalBar()->setValue(static_cast<int>(std::clamp<long long>(position, 0, horizontalBar()->maximum())));
  }
}

void GanttWindow::paintChart(QPainter& painter) {
  gfx::QtCanvas canvas(painter);
  const auto layout = gantt::LayoutGantt(session_.plan(), view(), options(), session_.display().colours(),
                                         session_.display().dateFormat(), canvas);
  gantt::DrawGantt(layout, canvas);
}

void GanttWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  schedulePageCount();
}
