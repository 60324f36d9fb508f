#pragma once
#include <QColor>

#include "app/colour_items.h"

namespace app::ui {

// Our colours are 0xBBGGRR, red in the low byte.
inline QColor ToQColor(app::Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline app::Colour FromQColor(const QColor& c) {
  return static_cast<app::Colour>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

}  // namespace app::ui
