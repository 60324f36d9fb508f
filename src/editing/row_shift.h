#pragma once

namespace editing {

// How a row operation moved the rows: a row inserted at `at` (the rows from
// `at` moved one down) or the row at `at` removed (the rows below moved up).
// Whoever keeps row numbers outside the plan renumbers them from this.
struct RowShift {
  enum Kind { None, Inserted, Removed };
  Kind kind = None;
  int at = 0;

  bool operator==(const RowShift&) const = default;
};

}  // namespace editing
