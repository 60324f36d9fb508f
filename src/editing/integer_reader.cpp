#include "editing/integer_reader.h"

#include <limits>

namespace editing {

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

int32_t ReadInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // Accumulate as a negative number: its range reaches the minimum.
  constexpr int64_t Min = std::numeric_limits<int32_t>::min();
  constexpr int64_t Max = std::numeric_limits<int32_t>::max();
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > Max + 1) value = Max + 1;  // stays saturated for any digits that follow
  }
  if (negative) return static_cast<int32_t>(-value < Min ? Min : -value);
  return static_cast<int32_t>(value > Max ? Max : value);
}

}  // namespace editing
