#include "app/ui/chart_window_frame.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "app/ui/flow_layout.h"
#include "app/ui/link_boxes.h"
#include "app/ui/plan_session.h"
#include "app/ui/qt_colour.h"
#include "style/colour_items.h"

namespace app::ui {
namespace {

constexpr int FlowSpacing = 6;  // between the controls, across and down

// The controls, as tall as their lines at the width given up to three lines; in a dock
// too narrow for them in three they scroll, and the chart keeps its room.
class ControlsArea : public QScrollArea {
 public:
  explicit ControlsArea(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);  // Tab goes to the controls themselves
    setWidget(new QWidget(this));
  }
  QSize sizeHint() const override {
    const QLayout* flow = widget()->layout();
    const int line = flow->minimumSize().height();
    return {flow->minimumSize().width(),
            std::min(flow->heightForWidth(viewport()->width()), 3 * line + 2 * FlowSpacing)};
  }
  QSize minimumSizeHint() const override { return {0, widget()->layout()->minimumSize().height()}; }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QScrollArea::resizeEvent(event);
    if (event->oldSize().width() != event->size().width()) updateGeometry();
  }
};

}  // namespace

ChartWindowFrame::ChartWindowFrame(PlanSession& session, QWidget* parent) : QWidget(parent), session_(session) {
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(2, 2, 2, 2);
  layout_->setSpacing(2);
  // The user may make the view smaller than its controls; the chart matters more, and a
  // dock as wide as every tick box would push the window off a small screen.
  layout_->setSizeConstraint(QLayout::SetNoConstraint);
  setMinimumSize(240, 160);
  // The two rows run on as one, in the order their controls are made, so that a narrow
  // dock takes as few lines as their widths allow.
  auto* controls = new ControlsArea(this);
  controls_ = controls;
  linkRow_ = toolRow_ = new FlowLayout(controls->widget(), FlowSpacing);
  layout_->addWidget(controls);
  connect(&session_.display(), &DisplaySettings::coloursChanged, this, &ChartWindowFrame::colourCriticalLabels);
  connect(&session_, &PlanSession::currentTaskChanged, this, &ChartWindowFrame::followSelectedTask);
}

QCheckBox* ChartWindowFrame::addTickBox(const char* name, const char* caption, const char* hint, bool ticked,
                                        ChartRow row, const char* marginalCaption) {
  // "Critical this colr" and the label of the other colour are read together: they wrap
  // as one block.
  QWidget* holder = this;
  QHBoxLayout* pair = nullptr;
  if (marginalCaption) {
    holder = new QWidget(this);
    holder->setObjectName("CriticalColours");
    pair = new QHBoxLayout(holder);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(FlowSpacing);
  }
  auto* box = new QCheckBox(tr(caption), holder);
  box->setObjectName(name);
  if (hint) box->setToolTip(tr(hint));
  box->setChecked(ticked);
  if (pair) {
    pair->addWidget(box);
    marginalLabel_ = new QLabel(tr(marginalCaption), holder);
    marginalLabel_->setObjectName("MarginLabel");
    pair->addWidget(marginalLabel_);
  }
  rowLayout(row).addWidget(holder == this ? static_cast<QWidget*>(box) : holder);
  connect(box, &QCheckBox::clicked, this, [this, box](bool on) {
    ExcludeLinkBoxes({chartBoxes_.allLinks, chartBoxes_.criticalLinks, chartBoxes_.selectedTaskLinks}, *box, on);
    if (box == chartBoxes_.autoPosition && on) followSelectedTask(session_.currentTask());
  });
  // Ticked by the user or by the insert panel's arrangement, the chart follows.
  connect(box, &QCheckBox::toggled, this, [this] { chart_->update(); });
  return box;
}

QPoint ChartWindowFrame::chartPoint(const QPointF& position) const {
  QPoint point = position.toPoint();
  if (chart_->isRightToLeft()) point.setX(chart_->width() - 1 - point.x());
  return point;
}

void ChartWindowFrame::colourCriticalLabels() {
  const style::ColourTable& colours = session_.display().colours();
  chartBoxes_.showCritical->setStyleSheet("color: " + ToQColor(colours.Get(style::ColourCritical)).name());
  marginalLabel_->setStyleSheet("color: " + ToQColor(colours.Get(style::ColourMarginal)).name());
}

void ChartWindowFrame::followSelectedTask(int row) {
  if (chartBoxes_.autoPosition->isChecked()) bringIntoView(row);
  chart_->update();
}

void ChartWindowFrame::addScaleControls(const ScaleControls& controls) {
  pageLabel_ = new QLabel(tr(controls.pageText), this);
  pageLabel_->setObjectName(controls.pageName);
  toolRow_->addWidget(pageLabel_);
  // The caption and its two buttons stay together on one line.
  auto* scale = new QWidget(this);
  auto* scaleRow = new QHBoxLayout(scale);
  scaleRow->setContentsMargins(0, 0, 0, 0);
  scaleRow->setSpacing(6);
  auto* caption = new QLabel(tr(controls.caption), scale);
  caption->setObjectName(controls.captionName);
  scaleRow->addWidget(caption);
  struct Button {
    QPushButton*& button;
    const char* name;
    const char* text;
    const char* hint;
    int step;
  };
  for (const Button& b : {Button{scaleDown_, "ScaleDown", "<<", controls.downHint, -1},
                          Button{scaleUp_, "ScaleUp", ">>", controls.upHint, 1}}) {
    b.button = new QPushButton(b.text, scale);
    b.button->setObjectName(b.name);
    b.button->setToolTip(tr(b.hint));
    b.button->setFixedWidth(b.button->fontMetrics().horizontalAdvance(">>") + 16);
    connect(b.button, &QPushButton::clicked, this, [this, step = b.step] { changeScale(step); });
    scaleRow->addWidget(b.button);
  }
  toolRow_->addWidget(scale);
}

void ChartWindowFrame::addChart(QWidget& chart, const char* verticalName, const char* horizontalName,
                                bool aboveRows) {
  chart_ = &chart;
  auto* grid = new QGridLayout;
  grid->setSpacing(0);
  vertical_ = new QScrollBar(Qt::Vertical, this);
  vertical_->setObjectName(verticalName);
  horizontal_ = new QScrollBar(Qt::Horizontal, this);
  horizontal_->setObjectName(horizontalName);
  grid->addWidget(chart_, 0, 0);
  grid->addWidget(vertical_, 0, 1);
  grid->addWidget(horizontal_, 1, 0);
  layout_->insertLayout(aboveRows ? 0 : -1, grid, 1);
  for (QScrollBar* bar : {vertical_, horizontal_})
    connect(bar, &QScrollBar::valueChanged, chart_, qOverload<>(&QWidget::update));
}

void ChartWindowFrame::resizeEvent(QResizeEvent* event) {
  // A short view (a dock sharing its column) keeps two thirds for the chart; the controls
  // keep at least a line and scroll, and show whole lines only.
  const int line = controls_->minimumSizeHint().height();
  const int lines = std::max(1, (event->size().height() / 3 + FlowSpacing) / (line + FlowSpacing));
  controls_->setMaximumHeight(lines * (line + FlowSpacing) - FlowSpacing);
  QWidget::resizeEvent(event);
}

void ChartWindowFrame::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F9) {
    session_.recalculate();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace app::ui
