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
CellColumn<T> ColumnOf(std::array<T, N>& cells) {
  return {cells.data(), static_cast<int>(N)};
}
template <typename T, size_t N>
CellColumn<const T> ColumnOf(const std::array<T, N>& cells) {
  return {cells.data(), static_cast<int>(N)};
}
inline FlagColumn<bool> ColumnOf(bool& flag) { return {&flag}; }
inline FlagColumn<const bool> ColumnOf(const bool& flag) { return {&flag}; }
inline DayMarkColumn<dates::WorkingDayStore> ColumnOf(dates::WorkingDayStore& store) { return {&store}; }
inline DayMarkColumn<const dates::WorkingDayStore> ColumnOf(const dates::WorkingDayStore& store) { return {&store}; }
template <typename T>
requires(std::is_arithmetic_v<std::remove_const_t<T>> ||
         std::is_same_v<std::remove_const_t<T>, std::string>) CellColumn<T> ColumnOf(T& value) {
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
  ShiftedDown,  // an insert: cells f..l-1 moved down one; after[0] entered at f, before[0] left from l
  ShiftedUp,    // a delete: cells f+1..l moved up one; before[0] left from f, after[0] entered at l
                // Shifted cells that changed on the way are at places (where they landed), their
                // values in before[1..] (as they left) and after[1..] (as they landed).
  Offset,       // the cells marked in grown (a bit each) grew by offset; places holds the other
                // changed cells, before/after their values
  Removed,      // rows deleted inside the range: places holds the cells that left (before their values),
                // the rest moved up, those marked in grown grew by offset, and after entered at the end
};

template <typename T>
struct ColumnChange {
  uint16_t field = 0;
  Shape shape = Shape::Cells;
  int32_t first = 0;
  int32_t last = 0;
  int64_t offset = 0;
  std::vector<T> before;
  std::vector<T> after;
  std::vector<uint32_t> places;
  std::vector<uint32_t> grown;

  // Nothing when the columns are equal.
  template <typename Old, typename New>
  static std::optional<ColumnChange> Between(const Old& old, const New& now, uint16_t field);

  template <typename Column>
  void Redo(Column& column) const;
  template <typename Column>
  void Undo(Column& column) const;

  size_t HeapBytes() const {
    return HeapBytesOf(before) + HeapBytesOf(after) + HeapBytesOf(places) + HeapBytesOf(grown);
  }
  bool operator==(const ColumnChange&) const = default;
};

template <typename T>
size_t CellBytes(const T& value) {
  return sizeof(T) + HeapBytesOf(value);
}

inline bool Marked(const std::vector<uint32_t>& bits, int i) { return (bits[i / 32] >> (i % 32)) & 1u; }
inline void Mark(std::vector<uint32_t>& bits, int i) { bits[i / 32] |= 1u << (i % 32); }
inline size_t BitWords(int count) { return static_cast<size_t>(count + 31) / 32; }

template <typename T>
T Grow(const T& value, int64_t offset) {
  if constexpr (CanOffset<T>) return WrappingSum<T>(value, static_cast<T>(offset));
  return value;
}
template <typename T>
T Shrink(const T& value, int64_t offset) {
  if constexpr (CanOffset<T>) return WrappingDifference<T>(value, static_cast<T>(offset));
  return value;
}

// The rows deleted from old[f..l] that leave now[f..l], where kept cells may
// also have grown by `offset`: matched front to back, the first fit wins. Any
// match found restores exactly; a poor one only costs bytes.
template <typename T, typename Old, typename New>
std::optional<ColumnChange<T>> RemovedRows(const Old& old, const New& now, int f, int l, int64_t offset) {
  ColumnChange<T> change;
  change.shape = Shape::Removed;
  change.first = f;
  change.last = l;
  change.offset = offset;
  if (offset != 0) change.grown.assign(BitWords(l - f + 1), 0);
  int j = f;
  for (int i = f; i <= l; ++i) {
    if (j <= l && now.get(j) == old.get(i)) {
      ++j;
    } else if (j <= l && offset != 0 && now.get(j) == Grow<T>(old.get(i), offset)) {
      Mark(change.grown, j - f);
      ++j;
    } else {
      change.places.push_back(static_cast<uint32_t>(i));
      change.before.push_back(old.get(i));
    }
  }
  if (change.places.empty()) return std::nullopt;
  for (; j <= l; ++j) change.after.push_back(now.get(j));
  return change;
}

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
  // A shift by one place, with the cells that also changed as they moved.
  auto shifted = [&](Shape shape, int step) {
    ColumnChange moved = change;
    moved.shape = shape;
    const int entering = step > 0 ? f : l;
    moved.before = {old.get(step > 0 ? l : f)};
    moved.after = {now.get(entering)};
    for (int i = f; i <= l; ++i) {
      if (i == entering || now.get(i) == old.get(i - step)) continue;
      moved.places.push_back(static_cast<uint32_t>(i));
      moved.before.push_back(old.get(i - step));
      moved.after.push_back(now.get(i));
    }
    return moved;
  };
  std::optional<ColumnChange> cheapest;
  if (l > f) {
    for (auto [shape, step] : {std::pair{Shape::ShiftedDown, 1}, std::pair{Shape::ShiftedUp, -1}}) {
      // Most ranges are no shift at all: give up at the first few misfits.
      int misfits = 0;
      for (int i = f; i <= l && misfits <= 8; ++i) {
        if (i != (step > 0 ? f : l) && !(now.get(i) == old.get(i - step))) ++misfits;
      }
      if (misfits > 8) continue;
      auto moved = shifted(shape, step);
      if (moved.places.empty()) return moved;
      if (!cheapest || moved.HeapBytes() < cheapest->HeapBytes()) cheapest = std::move(moved);
    }
  }

  // Otherwise the cheapest of: the whole range, the changed cells, cells grown
  // by one offset (rows renumbered) with the other changed cells, deleted rows.
  size_t rangeBytes = 0;
  size_t changedBytes = 0;
  int changed = 0;
  // Renumbering moves references by one; anything else is the first difference.
  std::array<T, 3> offsets{};
  std::array<int, 3> grownCounts{};
  for (int i = f; i <= l; ++i) {
    const size_t bytes = CellBytes<T>(old.get(i)) + CellBytes<T>(now.get(i));
    rangeBytes += bytes;
    if (old.get(i) == now.get(i)) continue;
    changedBytes += bytes + sizeof(uint32_t);
    if constexpr (CanOffset<T>) {
      const T difference = WrappingDifference<T>(now.get(i), old.get(i));
      if (changed == 0) offsets = {T(1), static_cast<T>(-1), difference};
      for (size_t k = 0; k < offsets.size(); ++k) grownCounts[k] += difference == offsets[k];
    }
    ++changed;
  }
  const int count = l - f + 1;
  size_t best = std::min(rangeBytes, changedBytes);
  if (cheapest && cheapest->HeapBytes() < best) {
    best = cheapest->HeapBytes();
    change = std::move(*cheapest);
  }
  if constexpr (CanOffset<T>) {
    const size_t k = std::max_element(grownCounts.begin(), grownCounts.end()) - grownCounts.begin();
    const size_t exceptionBytes = changedBytes / changed * (changed - grownCounts[k]);
    const size_t offsetBytes = BitWords(count) * sizeof(uint32_t) + exceptionBytes;
    if (grownCounts[k] > 0 && offsetBytes < best) {
      ColumnChange grownCells;
      grownCells.field = field;
      grownCells.shape = Shape::Offset;
      grownCells.first = f;
      grownCells.last = l;
      grownCells.offset = static_cast<int64_t>(offsets[k]);
      grownCells.grown.assign(BitWords(count), 0);
      for (int i = f; i <= l; ++i) {
        if (old.get(i) == now.get(i)) continue;
        if (WrappingDifference<T>(now.get(i), old.get(i)) == offsets[k]) {
          Mark(grownCells.grown, i - f);
        } else {
          grownCells.places.push_back(static_cast<uint32_t>(i));
          grownCells.before.push_back(old.get(i));
          grownCells.after.push_back(now.get(i));
        }
      }
      change = std::move(grownCells);
      best = offsetBytes;
    }
  }
  std::vector<int64_t> renumberings = {0};
  if constexpr (CanOffset<T>) renumberings = {0, 1, -1};
  for (const int64_t renumbering : renumberings) {
    auto removed = RemovedRows<T>(old, now, f, l, renumbering);
    if (!removed) continue;
    const size_t bytes = removed->HeapBytes();
    if (bytes < best) {
      removed->field = field;
      change = std::move(*removed);
      best = bytes;
    }
  }
  if (change.shape != Shape::Cells) return change;

  if (changedBytes < rangeBytes) {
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
      for (size_t k = 0; k < places.size(); ++k) column.put(static_cast<int>(places[k]), after[k + 1]);
      break;
    case Shape::ShiftedUp:
      for (int i = first; i < last; ++i) column.put(i, column.take(i + 1));
      column.put(last, after[0]);
      for (size_t k = 0; k < places.size(); ++k) column.put(static_cast<int>(places[k]), after[k + 1]);
      break;
    case Shape::Offset:
      for (int i = first; i <= last; ++i) {
        if (Marked(grown, i - first)) column.put(i, Grow<T>(column.get(i), offset));
      }
      for (size_t k = 0; k < places.size(); ++k) column.put(static_cast<int>(places[k]), after[k]);
      break;
    case Shape::Removed: {
      int to = first;
      size_t leaving = 0;
      for (int from = first; from <= last; ++from) {
        if (leaving < places.size() && places[leaving] == static_cast<uint32_t>(from)) {
          ++leaving;
          continue;
        }
        T value = column.take(from);
        column.put(to, offset != 0 && Marked(grown, to - first) ? Grow<T>(value, offset) : std::move(value));
        ++to;
      }
      for (const auto& entering : after) column.put(to++, entering);
      break;
    }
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
      for (size_t k = 0; k < places.size(); ++k) column.put(static_cast<int>(places[k]) - 1, before[k + 1]);
      break;
    case Shape::ShiftedUp:
      for (int i = last; i > first; --i) column.put(i, column.take(i - 1));
      column.put(first, before[0]);
      for (size_t k = 0; k < places.size(); ++k) column.put(static_cast<int>(places[k]) + 1, before[k + 1]);
      break;
    case Shape::Offset:
      for (int i = first; i <= last; ++i) {
        if (Marked(grown, i - first)) column.put(i, Shrink<T>(column.get(i), offset));
      }
      for (size_t k = 0; k < places.size(); ++k) column.put(static_cast<int>(places[k]), before[k]);
      break;
    case Shape::Removed: {
      // Back to front, so no kept cell is overwritten before it has moved.
      int from = last - static_cast<int>(places.size());
      size_t leaving = places.size();
      for (int to = last; to >= first; --to) {
        if (leaving > 0 && places[leaving - 1] == static_cast<uint32_t>(to)) {
          --leaving;
          column.put(to, before[leaving]);
          continue;
        }
        T value = column.take(from);
        column.put(to, offset != 0 && Marked(grown, from - first) ? Shrink<T>(value, offset) : std::move(value));
        --from;
      }
      break;
    }
  }
}

}  // namespace editing::delta
