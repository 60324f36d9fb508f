#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "dates/day_number.h"
#include "editing/row_operations.h"
#include "model/project_data.h"

// The details of one task that the grid has no column for: its date constraint
// and date, and its administrative texts. Each function changes one task of the
// plan and says what happened; the window shows a refusal's message.
namespace editing {

// ---- Date constraints ----------------------------------------------------

// "Fixed Finish" ticked or unticked: the finish is pinned to the current early
// finish either way, so a later tick keeps the date the user saw.
void SetFixedFinish(model::ProjectData& plan, int row, bool ticked);

// "Can't start before" ticked or unticked: the date becomes the current start.
void SetConstrainedStart(model::ProjectData& plan, int row, bool ticked);

constexpr const char* LaterDateText =
    "You may not set a new constrained start date equal to or earlier than the currently calculated or constrained "
    "early start.";

// A day picked on the task date page. A constrained start may only move later
// than the current start: an earlier or equal day is refused and the constraint
// is removed, the date kept.
struct TaskDateOutcome : model::Outcome {
  bool stored = false;
};
TaskDateOutcome PickTaskDate(model::ProjectData& plan, int row, dates::DayNumber day);

// A bar put down on a chart at `day`: "Can't start before" that day. Held to the same rule
// as a picked date, a day equal to or earlier than the current start is refused, but the
// plan is left as it was, its constraint included.
TaskDateOutcome ConstrainStartTo(model::ProjectData& plan, int row, dates::DayNumber day);

// ---- Administrative texts ------------------------------------------------

enum class AdminText { CostCode, Manager, EventDescription };

// Stores a text typed into one of the boxes when it fits its field; a longer
// text is not stored and the field keeps its last text that fitted.
bool SetAdminText(model::ProjectData& plan, int row, AdminText field, std::string_view text);

// The memo's text as the one line the plan keeps: its first four lines joined
// by single spaces, every run of spaces made one, cut to fit the field.
std::string NotesLine(std::string_view memoText);
void SetNotes(model::ProjectData& plan, int row, std::string_view memoText);

// The one-time event cost read as a typed whole number; returns the stored cost.
int32_t SetEventCost(model::ProjectData& plan, int row, std::string_view text);

// The unique key as the box is left: cut to fit its field, empty allowed, and
// refused when another task already holds it (the first such task is named).
struct KeyOutcome : model::Outcome {
  bool stored = false;
};
KeyOutcome SetUniqueKey(model::ProjectData& plan, int row, std::string_view text);

// The first task other than `row` holding `key`, 0 when none does.
int TaskHoldingKey(const model::ProjectData& plan, const std::string& key, int row);

}  // namespace editing
