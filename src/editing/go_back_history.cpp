/*
 * Keeps the visited rows in a fixed array that shifts down when a new row is seen and up on a step
 * back, and counts ticks until a requested refresh is due.
 */
#include "editing/go_back_history.h"

namespace editing {

bool GoBackHistory::Observe(int currentRow) {
  if (currentRow == rows_[0]) return false;
  for (int i = Entries - 1; i >= 1; --i) rows_[i] = rows_[i - 1];
  rows_[0] = currentRow;
  return true;
}

std::string GoBackHistory::CaptionFor(int row) {
  return row == 0 ? std::string("Go Back") : "Go Back to " + std::to_string(row);
}

int GoBackHistory::GoBack(int taskCount) {
  int target = rows_[1];
  if (target == 0 || taskCount < 1) return 0;
  // The last entry keeps its value, as the history only ever shifts.
  for (int i = 0; i + 1 < Entries; ++i) rows_[i] = rows_[i + 1];
  if (target > taskCount) target = taskCount;
  // Entry 0 takes the clamped row, so the next Observe of that row finds no change and pushes
  // nothing.
  rows_[0] = target;
  return target;
}

void GoBackHistory::Renumber(const RowShift& shift) {
  if (shift.kind == RowShift::None) return;
  const int step = shift.kind == RowShift::Inserted ? 1 : -1;
  for (auto& entry : rows_) {
    if (entry > shift.at) entry += step;
  }
}

bool DeferredRefresh::Tick() {
  if (value_ < 0) return false;
  ++value_;
  // A request of 8 counts 9, 10, 11 and comes due on the third tick.
  if (value_ <= NextTick) return false;
  value_ = Idle;
  return true;
}

}  // namespace editing
