/*
 * Does the integer arithmetic for costs and the conversion between typed decimals and hundredths.
 * AddUseCost takes the 64-bit route through DayUseCost when its factors are small, and DayUseCost
 * falls back on AddUseCostWide when a plain sum could truncate differently. Results too large for
 * their type stop at its limit instead of wrapping.
 */
#include "resources/money.h"

#include <cctype>
#include <limits>

namespace resources {
namespace {

using Wide = __int128;

int64_t Saturate(Wide value) {
  constexpr int64_t hi = std::numeric_limits<int64_t>::max();
  constexpr int64_t lo = std::numeric_limits<int64_t>::min();
  if (value > hi) return hi;
  if (value < lo) return lo;
  return static_cast<int64_t>(value);
}

}  // namespace

// The base is scaled by 100 and joins the sum before the division, because truncating the product
// alone can differ: base 1 with amount -50 at cost 1 for one day gives 50 / 100 = 0, not 1 + 0 =
// 1.
int64_t AddUseCostWide(int64_t base, int64_t days, int64_t amountHundredths, int64_t costPerDay) {
  // Division of integers truncates toward zero, as the exact value would be.
  const Wide exact = static_cast<Wide>(days) * amountHundredths * costPerDay + static_cast<Wide>(base) * 100;
  return Saturate(exact / 100);
}

int64_t AddUseCost(int64_t base, int64_t days, int64_t amountHundredths, int64_t costPerDay) {
  constexpr int64_t Small = int64_t{1} << 20;  // three such factors stay inside 64 bits
  auto small = [](int64_t v) { return v > -Small && v < Small; };
  if (small(days) && small(amountHundredths) && small(costPerDay))
    return DayUseCost(days * amountHundredths * costPerDay).AddTo(base);
  return AddUseCostWide(base, days, amountHundredths, costPerDay);
}

int32_t ClampToInt32(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

int32_t ParseHundredths(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  constexpr int64_t cap = std::numeric_limits<int32_t>::max();
  int64_t hundredths = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    hundredths = std::min<int64_t>(hundredths * 10 + (text[i++] - '0'), cap);
  }
  // Capped before the decimals are added; they can push the sum past the cap again, hence the last
  // min. For 2.345 the steps are 200, 230, 234 and, for the third digit, 235.
  hundredths = std::min<int64_t>(hundredths * 100, cap);
  if (i < text.size() && text[i] == '.') {
    ++i;
    int place = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      const int64_t digit = text[i++] - '0';
      if (place == 0) hundredths += digit * 10;
      else if (place == 1) hundredths += digit;
      else if (place == 2 && digit >= 5) hundredths += 1;  // half up
      ++place;
    }
  }
  // Any negative number rounds to zero or below, and below zero is stored as 0.
  if (negative) return 0;
  return static_cast<int32_t>(std::min<int64_t>(hundredths, cap));
}

std::string FormatHundredths(int64_t hundredths) {
  const bool negative = hundredths < 0;
  // Negated as unsigned, since the lowest int64 has no positive counterpart.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(hundredths) : static_cast<uint64_t>(hundredths);
  std::string text = (negative ? "-" : "") + std::to_string(magnitude / 100);
  const int cents = static_cast<int>(magnitude % 100);
  // The tens digit is written even when it is 0, so 205 gives 2.05.
  if (cents != 0) {
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
  }
  return text;
}

// AccumulateTask takes a limit of 0 as no limit at all.
std::string LimitCellText(int32_t limit) { return limit == 0 ? std::string() : FormatHundredths(limit); }

}  // namespace resources
