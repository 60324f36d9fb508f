#pragma once
#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "dates/day_number.h"

namespace resources {

// Daily use of every resource, the over-limit marks, and the cost of each day,
// rebuilt by every calculation. Day index d is the day projectStart + d. The
// store is large (3000 days x 500 resources), so it lives on the heap.
class ResourceUsage {
 public:
  static constexpr int Days = 3000;
  static constexpr int ResourceRows = 500;  // rows 0..499

  ResourceUsage();

  // hundredths of a unit; 0 outside the store
  int32_t Use(int resource, int day) const;
  bool ResourceOverLimit(int resource) const;
  bool DayOverLimit(int day) const;
  bool AnyOverLimit() const { return anyOverLimit_; }
  int64_t DailyCost(int day) const { return day >= 0 && day < Days ? dailyCost_[day] : 0; }
  int64_t CumulativeCost(int day) const {
    if (day < 0 || day >= Days) return 0;
    return day < costDays_ ? cumulativeCost_[day] : totalCost_;
  }
  // Task rows of the resource users list, in row order.
  const std::vector<int>& Users() const { return users_; }

  // Clears every figure, including all days written since the last clear.
  void Clear();
  // The calculation's steps, in the order it calls them.
  // Days first..last of a resource are about to be written through UseRow and DailyCosts.
  void NoteWritten(int resource, int first, int last) {
    firstWritten_[resource] = static_cast<int16_t>(std::min<int>(firstWritten_[resource], first));
    lastWritten_[resource] = static_cast<int16_t>(std::max<int>(lastWritten_[resource], last));
    costDays_ = std::max(costDays_, last + 1);
  }
  // The cells, for loops over many days: a resource's use by day, the costs by day.
  int32_t* UseRow(int resource) { return use_.get() + static_cast<size_t>(resource) * Days; }
  int64_t* DailyCosts() { return dailyCost_.data(); }
  // Marks a resource over its limit on the days of `days` (bit k: day first + k).
  void MarkOverLimit(int resource, int first, uint64_t days) {
    resourceOverLimit_[resource] = 1;
    anyOverLimit_ = true;
    for (; days != 0; days &= days - 1) dayOverLimit_[first + std::countr_zero(days)] = 1;
  }
  void AddUser(int task) { users_.push_back(task); }
  // Reverses the users list (collected bottom-up) and sums the cumulative costs.
  void Finish();

  // The inputs the figures were made from, recorded afresh by each calculation before
  // it accumulates, as runs of bytes: when they are those of the figures held, the
  // figures stand. Compared and copied a run at a time, so a run that changed costs
  // little more than its copy.
  void BeginInputs() {
    inputsHeld_ = inputs_.size();
    inputAt_ = 0;
    inputsSame_ = figuresOfInputs_;
  }
  void PutInputs(const void* data, size_t bytes);
  // Ends the record; true when the figures held are those of its inputs.
  bool InputsAsBefore() {
    inputsSame_ &= inputAt_ == inputsHeld_;
    inputs_.resize(inputAt_);
    return inputsSame_;
  }

 private:
  struct FreeMemory {
    void operator()(int32_t* p) const { std::free(p); }
  };
  // Resource-major. Taken zeroed from the system, so a small plan never touches the
  // pages of days and resources it does not use.
  std::unique_ptr<int32_t[], FreeMemory> use_;
  std::vector<int16_t> firstWritten_, lastWritten_;  // per resource: days that may be non-zero
  std::vector<uint8_t> resourceOverLimit_, dayOverLimit_;
  bool anyOverLimit_ = false;
  std::vector<int64_t> dailyCost_, cumulativeCost_;
  // Days before this may carry a cost; the cumulative cost stays at the total after them.
  int costDays_ = 0;
  int64_t totalCost_ = 0;
  std::vector<int> users_;
  std::vector<unsigned char> inputs_;
  size_t inputAt_ = 0, inputsHeld_ = 0;  // the size of the last record
  bool inputsSame_ = false;
  // Set by Finish, cleared by Clear: the figures are whole and made from inputs_.
  bool figuresOfInputs_ = false;
};

}  // namespace resources
