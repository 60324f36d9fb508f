#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "editing/row_shift.h"

namespace editing {

// The rows the user visited: entry 0 is the current row as last seen, entries
// 1..50 the rows before it, most recent first, 0 for none. Its owner renumbers
// the entries after each row operation.
class GoBackHistory {
 public:
  static constexpr int Entries = 51;

  // Called on every tick: a row other than the last one seen is pushed.
  // Returns whether the history changed.
  bool Observe(int currentRow);

  // The row Go Back leads to, 0 when there is none.
  int Target() const { return rows_[1]; }
  bool CanGoBack() const { return rows_[1] != 0; }
  // "Go Back to %d", or "Go Back" when there is nowhere to go.
  std::string ButtonCaption() const { return CaptionFor(rows_[1]); }
  static std::string CaptionFor(int row);

  // Steps back: returns the row to make current (0: nothing to do) and drops it
  // from the history, so that the next Go Back goes further. A row that no
  // longer exists (the last rows were deleted) leads to the last row.
  int GoBack(int taskCount);

  // Follows the rows a row operation moved. Only entries after the row move: an
  // entry equal to an inserted row names the new row, one equal to a removed row
  // the row that moved up into its place.
  void Renumber(const RowShift& shift);
  // A plan opened or started afresh: its rows have nothing to do with these.
  void Clear() { rows_.fill(0); }

  int Entry(int i) const { return rows_[i]; }

 private:
  std::array<int32_t, Entries> rows_{};
};

// The deferred refresh counter (refreshDelay), in 100 ms ticks. Edits request a
// refresh of the task and precedence lists after a pause; a refresh that runs
// first cancels the pending one.
class DeferredRefresh {
 public:
  static constexpr int Idle = -1;
  static constexpr int AfterPause = 0;  // about 1.1 s
  static constexpr int Soon = 8;        // about 0.3 s
  static constexpr int NextTick = 10;

  void Request(int delay) { value_ = delay; }
  void Cancel() { value_ = Idle; }
  int Value() const { return value_; }
  bool Pending() const { return value_ >= 0; }
  // One tick; true when the refresh is due now (the counter is idle again).
  bool Tick();

 private:
  int value_ = Idle;
};

}  // namespace editing
