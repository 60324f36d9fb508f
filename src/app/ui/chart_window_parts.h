#pragma once
#include <functional>

#include "style/colour_items.h"

class QBoxLayout;
class QScrollBar;
class QWidget;

namespace app::ui {

// The Gantt and PERT windows' common controls.

// "<<" and ">>" at the end of `row`, named ScaleDown and ScaleUp; each asks `change`
// for a step of -1 or +1.
void AddScaleButtons(QWidget& window, QBoxLayout& row, const char* downHint, const char* upHint,
                     const std::function<void(int step)>& change);

struct ChartScrollBars {
  QScrollBar* vertical = nullptr;
  QScrollBar* horizontal = nullptr;
};

// `chart` with a scroll bar to its right and one below, taking the rest of `layout`;
// scrolling repaints the chart.
ChartScrollBars AddScrolledChart(QWidget& window, QBoxLayout& layout, QWidget& chart, const char* verticalName,
                                 const char* horizontalName);

// "Critical this colr" and "Marginal this colr" written in the colours they name.
void ColourCriticalLabels(QWidget& critical, QWidget& marginal, const style::ColourTable& colours);

}  // namespace app::ui
