/*
 * Writes two widgets in the table's critical and marginal colours, replacing whatever style sheet
 * either of them had before.
 */
#include "app/ui/chart_window_parts.h"

#include <QWidget>

#include "app/ui/qt_colour.h"

namespace app::ui {

void ColourCriticalLabels(QWidget& critical, QWidget& marginal, const style::ColourTable& colours) {
  critical.setStyleSheet("color: " + ToQColor(colours.Get(style::ColourCritical)).name());
  marginal.setStyleSheet("color: " + ToQColor(colours.Get(style::ColourMarginal)).name());
}

}  // namespace app::ui
