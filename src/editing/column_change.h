#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "dates/working_day_store.h"

// The change of one plan field between two states, kept small. Every field is
// seen as a column of cells (a single value is a column of one cell).
namespace editing::delta {

// ---- Fields seen as columns ---------------------------------------------

// Cells in memory: an array column or one value. `Cell` may be const.
template <typename Cell>
struct CellColumn {
  using value_type = std::remove_const_t<Cell>;
  Cell* cells;
  int count;

  int size() const { return count; }
  const value_type& get(int i) const { return cells[i]; }
  value_type take(int i) { return std::move(cells[i]); }
  void put(int i, value_type value) { cells[i] = std::move(value); }
};

// A flag, held as a byte so no vector<bool> is ever needed.
template <typename Flag>
struct FlagColumn {
  using value_type = uint8_t;
  Flag* flag;

  int size() const { return 1; }
  uint8_t get(int) const { return *flag ? 1 : 0; }
  uint8_t take(int) { return get(0); }
  void put(int, uint8_t value) { *flag = value != 0; }
};

// The working-day store's day marks.
template <typename Store>
struct DayMarkColumn {
  using value_type = uint8_t;
  Store* store;

  int size() const { return dates::WorkingDayStore::Size; }
  uint8_t get(int i) const { return store->MarkAt(i); }
  uint8_t take(int i) { return store->MarkAt(i); }
  void put(int i, uint8_t value) { store->SetMarkAt(i, value); }
};

template <typename T, size_t N>
CellColumn<T> ColumnOf(std::array<T, N>& cells) { return {cells.data(), static_cast<int>(N)}; }
template <typename T, size_t N>
CellColumn<const T> ColumnOf(const std::array<T, N>& cells) { return {cells.data(), static_cast<int>(N)}; }
inline FlagColumn<bool> ColumnOf(bool& flag) { return {&flag}; }
inline FlagColumn<const bool> ColumnOf(const bool& flag) { return {&flag}; }
inline DayMarkColumn<dates::WorkingDayStore> ColumnOf(dates::WorkingDayStore& store) { return {&store}; }
inline DayMarkColumn<const dates::WorkingDayStore> ColumnOf(const dates::WorkingDayStore& store) { return {&store}; }
template <typename T>
  requires(std::is_arithmetic_v<std::remove_const_t<T>> || std::is_same_v<std::remove_const_t<T>, std::string>)
CellColumn<T> ColumnOf(T& value) {
  return {&value, 1};
}

// ---- Sizes -----------------------------------------------------------------

inline size_t HeapBytesOf(const std::string& text) {
  static const size_t inlineCapacity = std::string().capacity();
  return text.capacity() > inlineCapacity ? text.capacity() + 1 : 0;
}
template <typename T>
size_t HeapBytesOf(const T&) {
  return 0;
}
template <typename T>
size_t HeapBytesOf(const std::vector<T>& values) {
  size_t bytes = values.capacity() * sizeof(T);
  if constexpr (std::is_same_v<T, std::string>) {
    for (const auto& value : values) bytes += HeapBytesOf(value);
  }
  return bytes;
}

// ---- One column's change ---------------------------------------------------

template <typename T>
constexpr bool CanOffset = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// a - b and a + b, wrapping, so every offset can be taken back exactly.
template <typename T>
T WrappingDifference(T a, T b) {
  using U = std::make_unsigned_t<T>;
  return static_cast<T>(static_cast<U>(static_cast<U>(a) - static_cast<U>(b)));
}
template <typename T>
T WrappingSum(T a, T b) {
  using U = std::make_unsigned_t<T>;
  return static_cast<T>(static_cast<U>(static_cast<U>(a) + static_cast<U>(b)));
}

enum class Shape : uint8_t {
  Cells,        // before/after hold the whole range first..last
  SomeCells,    // places holds the changed cells; before/after their values
  ShiftedDown,  // an insert: after[f+1..l] was before[f..l-1]; after[0] entered at f, before[0] left from l
  ShiftedUp,    // a delete: after[f..l-1] was before[f+1..l]; before[0] left from f, after[0] entered at l
  Offset,       // the cells marked in places (a bit each) grew by after[0]
};

template <typename T>
struct ColumnChange {
  uint16_t field = 0;
  Shape shape = Shape::Cells;
  int32_t first = 0;
  int32_t last = 0;
  std::vector<T> before;
  std::vector<T> after;
  std::vector<uint32_t> places;

  // Nothing when the columns are equal.
  template <typename Old, typename New>
  static std::optional<ColumnChange> Between(const Old& old, const New& now, uint16_t field);

  template <typename Column>
  void Redo(Column& column) const;
  template <typename Column>
  void Undo(Column& column) const;

  size_t HeapBytes() const { return HeapBytesOf(before) + HeapBytesOf(after) + HeapBytesOf(places); }
  bool operator==(const ColumnChange&) const = default;
};

template <typename T>
size_t CellBytes(const T& value) {
  return sizeof(T) + HeapBytesOf(value);
}

inline bool PlaceMarked(const std::vector<uint32_t>& bits, int i) { return (bits[i / 32] >> (i % 32)) & 1u; }

template <typename T>
template <typename Old, typename New>
std::optional<ColumnChange<T>> ColumnChange<T>::Between(const Old& old, const New& now, uint16_t field) {
  const int size = old.size();
  int f = 0;
  while (f < size && old.get(f) == now.get(f)) ++f;
  if (f == size) return std::nullopt;
  int l = size - 1;
  while (old.get(l) == now.get(l)) --l;

  ColumnChange change;
  change.field = field;
  change.first = f;
  change.last = l;
  if (l > f) {
    bool down = true;
    for (int i = f + 1; down && i <= l; ++i) down = now.get(i) == old.get(i - 1);
    if (down) {
      change.shape = Shape::ShiftedDown;
      change.before = {old.get(l)};
      change.after = {now.get(f)};
      return change;
    }
    bool up = true;
    for (int i = f; up && i < l; ++i) up = now.get(i) == old.get(i + 1);
    if (up) {
      change.shape = Shape::ShiftedUp;
      change.before = {old.get(f)};
      change.after = {now.get(l)};
      return change;
    }
  }

  // Otherwise the cheapest of: the whole range, the changed cells, one offset.
  size_t rangeBytes = 0;
  size_t changedBytes = 0;
  int changed = 0;
  bool oneOffset = CanOffset<T>;
  T offset{};
  for (int i = f; i <= l; ++i) {
    const size_t bytes = CellBytes<T>(old.get(i)) + CellBytes<T>(now.get(i));
    rangeBytes += bytes;
    if (old.get(i) == now.get(i)) continue;
    changedBytes += bytes + sizeof(uint32_t);
    if constexpr (CanOffset<T>) {
      const T difference = WrappingDifference<T>(now.get(i), old.get(i));
      if (changed == 0) offset = difference;
      oneOffset = oneOffset && difference == offset;
    }
    ++changed;
  }
  const int count = l - f + 1;
  const size_t offsetBytes = oneOffset ? ((count + 31) / 32) * sizeof(uint32_t) + sizeof(T) : SIZE_MAX;
  if (offsetBytes < rangeBytes && offsetBytes < changedBytes) {
    change.shape = Shape::Offset;
    change.after = {offset};
    change.places.assign((count + 31) / 32, 0);
    for (int i = f; i <= l; ++i) {
      if (!(old.get(i) == now.get(i))) change.places[(i - f) / 32] |= 1u << ((i - f) % 32);
    }
  } else if (changedBytes < rangeBytes) {
    change.shape = Shape::SomeCells;
    change.places.reserve(changed);
    change.before.reserve(changed);
    change.after.reserve(changed);
    for (int i = f; i <= l; ++i) {
      if (old.get(i) == now.get(i)) continue;
      change.places.push_back(static_cast<uint32_t>(i));
      change.before.push_back(old.get(i));
      change.after.push_back(now.get(i));
    }
  } else {
    change.shape = Shape::Cells;
    change.before.reserve(count);
    change.after.reserve(count);
    for (int i = f; i <= l; ++i) {
      change.before.push_back(old.get(i));
      change.after.push_back(now.get(i));
    }
  }
  return change;
}

template <typename T>
template <typename Column>
void ColumnChange<T>::Redo(Column& column) const {
  switch (shape) {
    case Shape::Cells:
      for (int i = first; i <= last; ++i) column.put(i, after[i - first]);
      break;
    case Shape::SomeCells:
      for (size_t k = 0; k < places.size(); ++k) column.put(static_cast<int>(places[k]), after[k]);
      break;
    case Shape::ShiftedDown:
      for (int i = last; i > first; --i) column.put(i, column.take(i - 1));
      column.put(first, after[0]);
      break;
    case Shape::ShiftedUp:
      for (int i = first; i < last; ++i) column.put(i, column.take(i + 1));
      column.put(last, after[0]);
      break;
    case Shape::Offset:
      if constexpr (CanOffset<T>) {
        for (int i = first; i <= last; ++i) {
          if (PlaceMarked(places, i - first)) column.put(i, WrappingSum<T>(column.get(i), after[0]));
        }
      }
      break;
  }
}

template <typename T>
template <typename Column>
void ColumnChange<T>::Undo(Column& column) const {
  switch (shape) {
    case Shape::Cells:
      for (int i = first; i <= last; ++i) column.put(i, before[i - first]);
      break;
    case Shape::SomeCells:
      for (size_t k = 0; k < places.size(); ++k) column.put(static_cast<int>(places[k]), before[k]);
      break;
    case Shape::ShiftedDown:
      for (int i = first; i < last; ++i) column.put(i, column.take(i + 1));
      column.put(last, before[0]);
      break;
    case Shape::ShiftedUp:
      for (int i = last; i > first; --i) column.put(i, column.take(i - 1));
      column.put(first, before[0]);
      break;
    case Shape::Offset:
      if constexpr (CanOffset<T>) {
        for (int i = first; i <= last; ++i) {
          if (PlaceMarked(places, i - first)) column.put(i, WrappingDifference<T>(column.get(i), after[0]));
        }
      }
      break;
  }
}

}  // namespace editing::delta
