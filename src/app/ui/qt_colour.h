#pragma once
#include <QColor>

#include "style/colour_items.h"

namespace app::ui {

// Our colours are 0xBBGGRR, red in the low byte.
inline QColor ToQColor(style::Colour c) { return QColor(style::RedOf(c), style::GreenOf(c), style::BlueOf(c)); }
inline style::Colour FromQColor(const QColor& c) {
  return static_cast<style::Colour>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

}  // namespace app::ui
