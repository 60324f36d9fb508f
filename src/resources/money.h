#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace resources {

// Exact money arithmetic: amounts are hundredths of a unit, costs whole units,
// and every product is truncated toward zero exactly as the true value would be
// (binary floating point turns 0.29 x 100 into 28).

// trunc(days x amount/100 x costPerDay + base), saturated to the int64 range.
int64_t AddUseCost(int64_t base, int64_t days, int64_t amountHundredths, int64_t costPerDay);
// The same in 128 bits, whatever the sizes.
int64_t AddUseCostWide(int64_t base, int64_t days, int64_t amountHundredths, int64_t costPerDay);

// AddUseCost(base, 1, amount, costPerDay) for day after day of one assignment,
// the product amount x costPerDay worked out once. Where the true value's
// truncation is the product's own, it is a plain sum; only mixed signs or huge
// sums need the wide form.
class DayUseCost {
 public:
  explicit DayUseCost(int64_t product) : product_(product), step_(product / 100) {
    // The plain sum holds for a base in (-Safe, Safe), or only on the product's side of
    // zero when the product is no whole number of units: base + offset_ < bound_, unsigned.
    constexpr uint64_t Safe = uint64_t{1} << 61;
    offset_ = product % 100 == 0 || product < 0 ? Safe - 1 : 0;
    bound_ = product % 100 == 0 ? 2 * Safe - 1 : Safe;
  }
  int64_t AddTo(int64_t base) const { return Plain(base) ? base + step_ : AddUseCostWide(base, 1, product_, 1); }
  // Whether adding to `base` is the plain sum base + Step().
  bool Plain(int64_t base) const { return static_cast<uint64_t>(base) + offset_ < bound_; }
  int64_t Step() const { return step_; }

 private:
  int64_t product_, step_;
  uint64_t offset_, bound_;
};

// Clamps a wide sum into an int32 plan field.
int32_t ClampToInt32(int64_t value);

// A typed decimal number ("2.345") as hundredths, rounded half up, i.e.
// trunc(value x 100 + 0.5); negative results become 0 and huge ones saturate.
// Leading blanks and one sign are allowed; reading stops at the first other
// character; text without digits reads as 0.
int32_t ParseHundredths(std::string_view text);

// Hundredths as a plain decimal number: 150 -> "1.5", 235 -> "2.35", 300 -> "3".
std::string FormatHundredths(int64_t hundredths);
// The master list's limit cell: empty for 0.
std::string LimitCellText(int32_t limit);

}  // namespace resources
