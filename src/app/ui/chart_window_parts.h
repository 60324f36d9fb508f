#pragma once
#include "style/colour_items.h"

class QWidget;

namespace app::ui {

// The Gantt and PERT windows' common controls.

// "Critical this colr" and "Marginal this colr" written in the colours they name.
void ColourCriticalLabels(QWidget& critical, QWidget& marginal, const style::ColourTable& colours);

}  // namespace app::ui
