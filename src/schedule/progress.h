#pragma once
#include <cstdint>

#include "dates/day_number.h"
#include "model/project_data.h"

namespace schedule {

// The percent complete a task should have on `today` from its early dates.
// A task without duration (a milestone pushed past its start) has no work to
// share out: it stays at 0 until its early finish.
int OnTimePercent(const model::ProjectData& plan, int task, dates::DayNumber today);

// "Mark all tasks as on time": every ordinary task; nothing with fewer than 2 rows.
void MarkAllOnTime(model::ProjectData& plan, dates::DayNumber today);

// "Clear all percent completions": every slot of the table, used or not.
void ClearAllProgress(model::ProjectData& plan);

// Every fixed-finish task takes its on-time percent.
void UpdateFixedFinishProgress(model::ProjectData& plan, dates::DayNumber today);

// Sum over rows of cost x percent / 100, each term truncated.
int64_t EarnedValue(const model::ProjectData& plan);

// Stores a percent into the 8-bit column, keeping values an 8-bit field can hold.
int8_t PercentForStorage(int percent);

}  // namespace schedule
