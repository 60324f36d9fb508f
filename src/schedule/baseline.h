#pragma once
#include <array>
#include <optional>
#include <string>

#include "dates/date_format.h"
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

// The task grid's baseline columns: the baseline's start and finish and the variance of
// each in working days; empty for a row without a baseline.
constexpr int BaselineColumns = 4;
extern const std::array<const char*, BaselineColumns> BaselineColumnTitles;
std::array<std::string, BaselineColumns> BaselineColumnTexts(const model::ProjectData& plan, int row,
                                                             const dates::DateFormat& format);

}  // namespace schedule
