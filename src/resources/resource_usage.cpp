/*
 * Holds the figures of one calculation and tells whether they still stand for the next.
 * BeginInputs, PutInputs and InputsAsBefore compare the new inputs with the recorded ones; a
 * rebuild goes through Clear, accumulation and Finish. BeginInputs has to run before Clear, which
 * drops the mark that the figures are whole.
 */
#include "resources/resource_usage.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace resources {

// The empty span, first = Days and last = -1, lets NoteWritten widen it with plain min and max.
ResourceUsage::ResourceUsage()
    : use_(static_cast<int32_t*>(std::calloc(static_cast<size_t>(Days) * ResourceRows, sizeof(int32_t)))),
      firstWritten_(ResourceRows, Days),
      lastWritten_(ResourceRows, -1),
      resourceOverLimit_(ResourceRows, 0),
      dayOverLimit_(Days, 0),
      dailyCost_(Days, 0),
      cumulativeCost_(Days, 0) {
  // calloc reports failure by null, not by an exception.
  if (!use_) throw std::bad_alloc();
}

int32_t ResourceUsage::Use(int resource, int day) const {
  if (resource < 0 || resource >= ResourceRows || day < 0 || day >= Days) return 0;
  return use_[static_cast<size_t>(resource) * Days + day];
}

bool ResourceUsage::ResourceOverLimit(int resource) const {
  return resource >= 0 && resource < ResourceRows && resourceOverLimit_[resource] != 0;
}

bool ResourceUsage::DayOverLimit(int day) const { return day >= 0 && day < Days && dayOverLimit_[day] != 0; }

void ResourceUsage::Clear() {
  // Only the spans written since the last clear can be non-zero, whatever
  // range of days the plan covered then.
  for (int r = 0; r < ResourceRows; ++r) {
    if (lastWritten_[r] >= firstWritten_[r]) {
      int32_t* row = use_.get() + static_cast<size_t>(r) * Days;
      std::fill(row + firstWritten_[r], row + lastWritten_[r] + 1, 0);
    }
    firstWritten_[r] = Days;
    lastWritten_[r] = -1;
  }
  std::fill(resourceOverLimit_.begin(), resourceOverLimit_.end(), 0);
  std::fill(dayOverLimit_.begin(), dayOverLimit_.end(), 0);
  anyOverLimit_ = false;
  users_.clear();
  // NoteWritten keeps costDays_ past the last day noted, so only the days before it need zeroing.
  std::fill(dailyCost_.begin(), dailyCost_.begin() + costDays_, 0);
  std::fill(cumulativeCost_.begin(), cumulativeCost_.begin() + costDays_, 0);
  costDays_ = 0;
  totalCost_ = 0;
  figuresOfInputs_ = false;
}

void ResourceUsage::PutInputs(const void* data, size_t bytes) {
  const size_t at = inputAt_;
  inputAt_ += bytes;
  if (inputs_.size() < inputAt_) inputs_.resize(inputAt_);  // takes space only while records grow
  // Bytes past inputsHeld_ are not from the last record and must not count as equal. After the
  // first difference, later runs are copied without comparing.
  if (inputsSame_ && inputAt_ <= inputsHeld_ && std::memcmp(inputs_.data() + at, data, bytes) == 0) return;
  inputsSame_ = false;
  std::memcpy(inputs_.data() + at, data, bytes);
}

void ResourceUsage::Finish() {
  // Calling Finish twice without a Clear between would turn the list back round.
  std::reverse(users_.begin(), users_.end());
  int64_t running = 0;
  for (int d = 0; d < costDays_; ++d) {
    // Costs near the greatest figure stop there rather than wrap round to a loss.
    if (__builtin_add_overflow(running, dailyCost_[d], &running))
      running = dailyCost_[d] > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    cumulativeCost_[d] = running;
  }
  totalCost_ = running;
  figuresOfInputs_ = true;
}

}  // namespace resources
