#pragma once
#include <cstdint>
#include <vector>

#include "model/project_data.h"
#include "schedule/critical_path.h"

namespace schedule_test {

// Daily figures as the slow loops accumulate them.
struct LiteralUsage {
  std::vector<int64_t> use = std::vector<int64_t>(500 * 3000, 0);  // [resource * 3000 + day]
  std::vector<uint8_t> resourceOverLimit = std::vector<uint8_t>(500, 0);
  std::vector<uint8_t> dayOverLimit = std::vector<uint8_t>(3000, 0);
  bool anyOverLimit = false;
  std::vector<int64_t> dailyCost = std::vector<int64_t>(3000, 0);
  std::vector<int64_t> cumulativeCost = std::vector<int64_t>(3000, 0);
  std::vector<int> users;
};

struct LiteralOutcome {
  bool settled = true;
  int forwardSweeps = 0;
  int backwardSweeps = 0;
};

// The calculation written as plainly as it reads: every sweep visits every row
// and every query scans every link. Slow on purpose; the engine must agree
// with it on every computed column.
LiteralOutcome LiteralCalculate(model::ProjectData& plan, const schedule::CalculationOptions& options,
                                LiteralUsage* usage = nullptr);

}  // namespace schedule_test
