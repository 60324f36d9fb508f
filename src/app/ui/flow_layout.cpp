/*
 * Places blocks left to right and starts a new line where the next one would pass the right edge.
 * Measuring for a width and the real placement share the same walk in place, so the height
 * reported and the height used agree. The layout owns its items and deletes them at the end.
 */
#include "app/ui/flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace app::ui {

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent) {
  setContentsMargins(0, 0, 0, 0);
  setSpacing(spacing);
}

FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* FlowLayout::takeAt(int index) {
  // The null for a bad index is also what ends the destructor's loop.
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

// All in one line.
QSize FlowLayout::sizeHint() const {
  QSize size;
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize hint = item->sizeHint();
    size.rwidth() += (size.width() > 0 ? spacing() : 0) + hint.width();
    size.rheight() = std::max(size.height(), hint.height());
  }
  return size;
}

// One block a line: as narrow as the widest block.
QSize FlowLayout::minimumSize() const {
  QSize size;
  for (QLayoutItem* item : items_)
    if (!item->isEmpty()) size = size.expandedTo(item->sizeHint());
  return size;
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  place(rect, true);
}

int FlowLayout::place(const QRect& rect, bool apply) const {
  int x = rect.x();
  int y = rect.y();
  int lineHeight = 0;
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize hint = item->sizeHint();
    // A line's first block never wraps, however wide. At width 100 and spacing 4, blocks of 60 and
    // 36 fit exactly; 60 and 40 would end at 104, so the second wraps.
    if (x > rect.x() && x + hint.width() > rect.right() + 1) {
      x = rect.x();
      y += lineHeight + spacing();
      lineHeight = 0;
    }
    if (apply) item->setGeometry(QRect(QPoint(x, y), hint));
    x += hint.width() + spacing();
    lineHeight = std::max(lineHeight, hint.height());
  }
  return y + lineHeight - rect.y();
}

}  // namespace app::ui
