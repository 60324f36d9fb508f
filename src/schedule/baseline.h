#pragma once
#include <optional>

#include "model/project_data.h"

namespace schedule {

// "Save Baseline": every row keeps its early start, early finish, duration and cost as
// the last calculation left them.
void TakeBaseline(model::ProjectData& plan);

// How far a row's early dates lie from its baseline, in working days; later is positive.
struct BaselineVariance {
  int start = 0;
  int finish = 0;
};
// Nothing for a row without a baseline.
std::optional<BaselineVariance> VarianceFromBaseline(const model::ProjectData& plan, int row);

}  // namespace schedule
