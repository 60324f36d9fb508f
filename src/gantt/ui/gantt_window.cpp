#include "gantt/ui/gantt_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/ui/chart_window_parts.h"
#include "app/ui/link_boxes.h"
#include "app/ui/plan_session.h"
#include "gantt/chart_drawing.h"
#include "gantt/chart_window.h"
#include "gfx/qt/qt_canvas.h"
#include "style/colour_items.h"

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

GanttWindow::GanttWindow(app::ui::PlanSession& session, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), session_(session) {
  setObjectName("GanttWindow");
  setWindowTitle("Quorvel Pro - Gantt Chart: ");
  setToolTip("You may move or re-size this window");
  build();
  resize(920, 330);
  auto redraw = [this] {
    updateRanges();
    chart_->update();
    schedulePageCount();
  };
  connect(&session_, &app::ui::PlanSession::planChanged, this, redraw);
  connect(&session_, &app::ui::PlanSession::datesRecalculated, this, redraw);
  connect(&session_.display(), &app::ui::DisplaySettings::coloursChanged, this, [this, redraw] {
    app::ui::ColourCriticalLabels(*box("ShowCritical"), *marginLabel_, session_.display().colours());
    redraw();
  });
  connect(&session_.display(), &app::ui::DisplaySettings::dateFormatChanged, this, redraw);
  connect(&session_, &app::ui::PlanSession::currentTaskChanged, this, &GanttWindow::followSelectedTask);
  connect(&session_, &app::ui::PlanSession::paperChanged, this, &GanttWindow::schedulePageCount);
}

void GanttWindow::build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  // The user may make the window smaller than its controls; the chart matters more.
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  auto* links = new QHBoxLayout;
  auto* controls = new QHBoxLayout;
  links->setSpacing(6);
  controls->setSpacing(6);
  struct Box {
    const char* name;
    const char* text;
    bool checked;
  };
  const Box boxes[] = {
      {"ShowDeps", "Hide all dependency links", true}, {"CritDepOnly", "Crit and Marg deps", false},
      {"SelTaskDeps", "Selected Task deps", false},    {"ShowFloat", "Show Float", true},
      {"ShowCritical", "Critical this colr", false},   {"ShowRowNumbers", "Show Row Numbers", false},
      {"AutoPosition", "Auto Position Chart", true},
  };
  for (const Box& b : boxes) {
    auto* check = new QCheckBox(b.text, this);
    check->setObjectName(b.name);
    check->setChecked(b.checked);
    const std::string_view n = b.name;
    (n == "ShowDeps" || n == "CritDepOnly" || n == "SelTaskDeps" || n == "AutoPosition" ? links : controls)
        ->addWidget(check);
    if (std::string_view(b.name) == "ShowCritical") {
      marginLabel_ = new QLabel(", Marginal this colr", this);
      marginLabel_->setObjectName("MarginLabel");
      controls->addWidget(marginLabel_);
    }
    connect(check, &QCheckBox::clicked, this, [this, name = std::string(b.name)](bool on) {
      app::ui::ExcludeLinkBoxes(*this, "ShowDeps", name, on);
      if (name == "AutoPosition" && on) followSelectedTask(session_.currentTask());
    });
    // Ticked by the user or by the insert panel's arrangement, the chart follows.
    connect(check, &QCheckBox::toggled, this, [this] { chart_->update(); });
  }
  links->addStretch(1);
  controls->addStretch(1);
  pageCountLabel_ = new QLabel(this);
  pageCountLabel_->setObjectName("PageCountLabel");
  controls->addWidget(pageCountLabel_);
  controls->addWidget(new QLabel("Time Scale:", this));
  app::ui::AddScaleButtons(*this, *controls, "Make Chart Days Narrower", "Spread Chart Days Wider",
                           [this](int step) { changeScale(step); });
  addOutputButtons(*controls);
  layout->addLayout(links);
  layout->addLayout(controls);

  chart_ = new GanttChart(*this);
  const app::ui::ChartScrollBars bars =
      app::ui::AddScrolledChart(*this, *layout, *chart_, "BarChartVert", "BarChartHoriz");
  vertical_ = bars.vertical;
  horizontal_ = bars.horizontal;
  app::ui::ColourCriticalLabels(*box("ShowCritical"), *marginLabel_, session_.display().colours());
}

QCheckBox* GanttWindow::box(const char* name) const { return findChild<QCheckBox*>(name); }

gantt::ChartOptions GanttWindow::options() const {
  gantt::ChartOptions options;
  options.hideLinks = box("ShowDeps")->isChecked();
  options.criticalLinksOnly = box("CritDepOnly")->isChecked();
  options.selectedTaskLinks = box("SelTaskDeps")->isChecked();
  options.showFloat = box("ShowFloat")->isChecked();
  options.showCritical = box("ShowCritical")->isChecked();
  options.showRowNumbers = box("ShowRowNumbers")->isChecked();
  options.selectedRow = session_.currentTask();
  return options;
}

gantt::ChartView GanttWindow::view() const {
  const model::ProjectData& plan = session_.plan();
  gantt::ChartView view;
  view.width = chart_->width();
  view.height = chart_->height();
  const int rows = gantt::VisibleRowCount(view.height, plan.taskCount);
  view.firstRow = gantt::FirstVisibleRow(plan.taskCount, rows, vertical_->value(), vertical_->maximum());
  view.scrollDays =
      gantt::ScrollDays(gantt::LatestLateFinish(plan), plan.projectStart, horizontal_->value(), horizontal_->maximum());
  return view;
}

int GanttWindow::rowAt(const QPoint& pos) const {
  return gantt::RowAtY(pos.y(), view().firstRow, session_.plan().taskCount);
}

void GanttWindow::updateRanges() {
  const model::ProjectData& plan = session_.plan();
  vertical_->setMaximum(plan.taskCount);
  const dates::DayNumber latest = gantt::LatestLateFinish(plan);
  if (plan.projectStart < latest) horizontal_->setMaximum(latest - plan.projectStart);
  horizontal_->setPageStep(std::max(1, chart_->width() / std::max(1, plan.ganttScale)));
}

void GanttWindow::changeScale(int step) {
  const int scale = session_.plan().ganttScale + step;
  if (scale < 1) return;
  session_.edit("Time Scale", [scale](model::ProjectData& plan) {
    plan.ganttScale = scale;
    return true;
  });
  vertical_->setFocus();
}

void GanttWindow::followSelectedTask(int row) {
  if (!box("AutoPosition")->isChecked() || row < 1) {
    chart_->update();
    return;
  }
  const model::ProjectData& plan = session_.plan();
  const int rows = gantt::VisibleRowCount(chart_->height(), plan.taskCount);
  const gantt::ChartView now = view();
  if (row <= now.firstRow || row > now.firstRow + rows) {
    // The position that puts the row near the top, in the scroll bar's own measure.
    const int spare = plan.taskCount - rows;
    if (spare > 0) vertical_->setValue(std::clamp(row - 1, 0, spare) * vertical_->maximum() / spare);
  }
  // A start out of sight is brought to about a third of the way across.
  const dates::DayNumber latest = gantt::LatestLateFinish(plan);
  const int ppd = std::max(1, plan.ganttScale);
  const int days = chart_->width() / ppd;
  const int start = plan.tasks.earlyStart[row] - plan.projectStart;
  if (plan.projectStart < latest && (start < now.scrollDays || start >= now.scrollDays + days)) {
    const long long position =
        static_cast<long long>(horizontal_->maximum()) * (start - days / 3) / (latest - plan.projectStart);
    horizontal_->setValue(static_cast<int>(std::clamp<long long>(position, 0, horizontal_->maximum())));
  }
  chart_->update();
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

void GanttWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit closedByUser();
}

void GanttWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F9) {
    session_.recalculate();
    return;
  }
  QWidget::keyPressEvent(event);
}
