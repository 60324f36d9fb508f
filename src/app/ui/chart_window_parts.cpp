/*
 * Builds the controls the chart windows share and leaves their meaning to the caller. The scale
 * buttons just pass a step to the caller's function. The scroll bars only ask the chart to
 * repaint, so the chart has to read their values as it paints, and their ranges are not set here.
 */
#include "app/ui/chart_window_parts.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QPushButton>
#include <QScrollBar>

#include "app/ui/qt_colour.h"

namespace app::ui {

void AddScaleButtons(QWidget& window, QBoxLayout& row, const char* downHint, const char* upHint,
                     const std::function<void(int step)>& change) {
  struct Button {
    const char* name;
    const char* text;
    const char* hint;
    int step;
  };
  for (const Button& b : {Button{"ScaleDown", "<<", downHint, -1}, Button{"ScaleUp", ">>", upHint, 1}}) {
    auto* button = new QPushButton(b.text, &window);
    button->setObjectName(b.name);
    button->setToolTip(b.hint);
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(">>") + 16);
    // The function and the step are copied into the connection, because the caller's reference and
    // the loop's Button may be gone when the click comes. Whatever the function itself refers to
    // must still exist at that time.
    QObject::connect(button, &QPushButton::clicked, &window, [change, step = b.step] { change(step); });
    row.addWidget(button);
  }
}

ChartScrollBars AddScrolledChart(QWidget& window, QBoxLayout& layout, QWidget& chart, const char* verticalName,
                                 const char* horizontalName) {
  auto* grid = new QGridLayout;
  grid->setSpacing(0);
  ChartScrollBars bars;
  bars.vertical = new QScrollBar(Qt::Vertical, &window);
  bars.vertical->setObjectName(verticalName);
  bars.horizontal = new QScrollBar(Qt::Horizontal, &window);
  bars.horizontal->setObjectName(horizontalName);
  grid->addWidget(&chart, 0, 0);
  grid->addWidget(bars.vertical, 0, 1);
  grid->addWidget(bars.horizontal, 1, 0);
  layout.addLayout(grid, 1);
  for (QScrollBar* bar : {bars.vertical, bars.horizontal})
    QObject::connect(bar, &QScrollBar::valueChanged, &chart, qOverload<>(&QWidget::update));
  return bars;
}

// The colours are written into the style sheets as they are now, so this has to be called again
// after the table changes.
void ColourCriticalLabels(QWidget& critical, QWidget& marginal, const style::ColourTable& colours) {
  critical.setStyleSheet("color: " + ToQColor(colours.Get(style::ColourCritical)).name());
  marginal.setStyleSheet("color: " + ToQColor(colours.Get(style::ColourMarginal)).name());
}

}  // namespace app::ui
