/*
 * Stores the shared top row and row height, and signals real changes.
 */
#include "app/ui/shared_rows.h"

#include <algorithm>

namespace app::ui {

void SharedRows::setTopRow(int row) {
  // Clamped before comparing: 0 at row 1 emits nothing.
  row = std::max(1, row);
  if (row == topRow_) return;
  topRow_ = row;
  emit topRowChanged(row);
}

void SharedRows::setRowHeight(int height) {
  height = std::max(1, height);
  if (height == rowHeight_) return;
  rowHeight_ = height;
  emit rowHeightChanged(height);
}

}  // namespace app::ui
