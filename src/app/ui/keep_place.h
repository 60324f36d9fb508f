#pragma once
#include <QSizePolicy>
#include <QWidget>

namespace app::ui {

// A widget that comes and goes with the current row or a ticked box keeps its
// place in the layout while hidden, so nothing around it moves.
inline void KeepPlaceWhenHidden(QWidget& widget) {
  QSizePolicy policy = widget.sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget.setSizePolicy(policy);
}

}  // namespace app::ui
