#include "app/ui/chart_window_frame.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "app/ui/link_boxes.h"
#include "app/ui/plan_session.h"
#include "app/ui/qt_colour.h"
#include "style/colour_items.h"

namespace app::ui {

ChartWindowFrame::ChartWindowFrame(PlanSession& session, QWidget* parent) : QWidget(parent), session_(session) {
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(2, 2, 2, 2);
  layout_->setSpacing(2);
  // The user may make the view smaller than its controls; the chart matters more, and a
  // dock as wide as every tick box would push the window off a small screen.
  layout_->setSizeConstraint(QLayout::SetNoConstraint);
  setMinimumSize(240, 160);
  linkRow_ = new QHBoxLayout;
  toolRow_ = new QHBoxLayout;
  for (QHBoxLayout* row : {linkRow_, toolRow_}) {
    row->setSpacing(6);
    layout_->addLayout(row);
  }
  connect(&session_.display(), &DisplaySettings::coloursChanged, this, &ChartWindowFrame::colourCriticalLabels);
  connect(&session_, &PlanSession::currentTaskChanged, this, &ChartWindowFrame::followSelectedTask);
}

QCheckBox* ChartWindowFrame::addTickBox(const char* name, const char* caption, const char* hint, bool ticked,
                                        ChartRow row) {
  auto* box = new QCheckBox(tr(caption), this);
  box->setObjectName(name);
  if (hint) box->setToolTip(tr(hint));
  box->setChecked(ticked);
  rowLayout(row).addWidget(box);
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

void ChartWindowFrame::addMarginalLabel(const char* caption, ChartRow row) {
  marginalLabel_ = new QLabel(tr(caption), this);
  marginalLabel_->setObjectName("MarginLabel");
  rowLayout(row).addWidget(marginalLabel_);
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
  linkRow_->addStretch(1);
  toolRow_->addStretch(1);
  pageLabel_ = new QLabel(tr(controls.pageText), this);
  pageLabel_->setObjectName(controls.pageName);
  toolRow_->addWidget(pageLabel_);
  auto* caption = new QLabel(tr(controls.caption), this);
  caption->setObjectName(controls.captionName);
  toolRow_->addWidget(caption);
  struct Button {
    QPushButton*& button;
    const char* name;
    const char* text;
    const char* hint;
    int step;
  };
  for (const Button& b : {Button{scaleDown_, "ScaleDown", "<<", controls.downHint, -1},
                          Button{scaleUp_, "ScaleUp", ">>", controls.upHint, 1}}) {
    b.button = new QPushButton(b.text, this);
    b.button->setObjectName(b.name);
    b.button->setToolTip(tr(b.hint));
    b.button->setFixedWidth(b.button->fontMetrics().horizontalAdvance(">>") + 16);
    connect(b.button, &QPushButton::clicked, this, [this, step = b.step] { changeScale(step); });
    toolRow_->addWidget(b.button);
  }
}

void ChartWindowFrame::addChart(QWidget& chart, const char* verticalName, const char* horizontalName) {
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
  layout_->addLayout(grid, 1);
  for (QScrollBar* bar : {vertical_, horizontal_})
    connect(bar, &QScrollBar::valueChanged, chart_, qOverload<>(&QWidget::update));
}

void ChartWindowFrame::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F9) {
    session_.recalculate();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace app::ui
