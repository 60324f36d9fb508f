#pragma once
#include "dates/day_number.h"
#include "model/project_data.h"

namespace editing {

// Automatic emphasis: each criterion sets FlagEmphasized on the tasks it picks and
// leaves every other flag alone; only ClearEmphasis takes emphasis away. Each
// returns how many tasks it newly emphasised (or cleared).

// Ordinary tasks at work on `day`: earlyStart <= day < earlyFinish.
int EmphasiseScheduledActive(model::ProjectData& plan, dates::DayNumber day);

// Ordinary tasks due to start from `today` up to the day before `until`; nothing
// when `until` is before `today`.
int EmphasiseDueToStart(model::ProjectData& plan, dates::DayNumber today, dates::DayNumber until);

// The percent complete a task should show on `day` by its early dates: 0 before
// its start, 100 from its finish, in between the share of its duration elapsed
// (calendar days for an all-days task, working days otherwise), never above 100.
// A task without duration has no work to be part-way through: 0 until its finish.
int ExpectedPercent(const model::ProjectData& plan, int row, dates::DayNumber day);

// Tasks whose percent complete is below ExpectedPercent on `day`. A plan of one
// row is left alone.
int EmphasiseLate(model::ProjectData& plan, dates::DayNumber day);

// Clears the emphasis of every row.
int ClearEmphasis(model::ProjectData& plan);

// Tasks using a resource are emphasised by the next calculation, which reads the
// mode (1 the selected resource, 2 any resource) and resets it.
void RequestResourceEmphasis(model::ProjectData& plan, int mode);

// The reporting date "Today" moves to `day`; the plan needs a recalculation.
// False when it is already there.
bool SetReportingDate(model::ProjectData& plan, dates::DayNumber day);

}  // namespace editing
