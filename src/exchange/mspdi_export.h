#pragma once
#include <string>

#include "model/project_data.h"

namespace exchange {

// The plan as a Microsoft Project XML (MSPDI) document, UTF-8. The plan should be
// freshly calculated: the computed dates, float and outline numbers are written as
// they stand.
//
// Rows become tasks in row order (UID and ID the row number), group rows summary
// tasks, zero-length tasks milestones. Working-day durations and lags are written
// as days of the calendar's working hours, calendar-day ones as elapsed days.
// Only the links the calculation follows are written, one PredecessorLink per
// relation in use. One base calendar carries the plan's working days: the week
// that holds on most days, and every day from the plan's earliest date to its
// latest that differs from it.
std::string WriteMspdi(const model::ProjectData& plan);

}  // namespace exchange
