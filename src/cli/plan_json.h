#pragma once
#include <optional>

#include "cli/calculated_plan.h"
#include "cli/json_writer.h"

namespace cli {

// Inside an open object: "plan", the plan's fields and totals, and "tasks", every task's
// computed columns under the names `schedule` gives them. Dates are strings as `dateType`
// shows them, or day numbers when it is unset.
void WritePlanAndTasks(JsonWriter& json, const CalculatedPlan& calculated, const std::optional<int>& dateType);

// The date as a JSON value: a string in `dateType`, or the day number.
void WriteDate(JsonWriter& json, dates::DayNumber day, const std::optional<int>& dateType);

}  // namespace cli
