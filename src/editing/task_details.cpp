/*
 * Applies edits of one task to the columns of plan.tasks, indexed by a row that is not
 * range-checked here, so callers must pass a valid one. Constraint and date edits also raise
 * recalcNeeded, because the calculated dates may no longer agree with them; texts, keys and costs
 * leave it alone. A refused date or key comes back as an outcome carrying the message, and stored
 * turns true only after the write.
 */
#include "editing/task_details.h"

#include "editing/integer_reader.h"
#include "model/task_flags.h"
#include "model/text_encoding.h"
#include "model/value_limits.h"

namespace editing {
namespace {

constexpr int NoteLines = 4;

std::string& AdminField(model::TaskTable& t, AdminText field, int row) {
  switch (field) {
    case AdminText::CostCode: return t.costCode[row];
    case AdminText::Manager: return t.manager[row];
    case AdminText::EventDescription: break;
  }
  return t.eventDescription[row];
}

// Whether UTF-8 text fits a NUL-terminated field of `width` bytes as it is.
bool FitsField(std::string_view text, size_t width) { return text.size() < width; }

}  // namespace

void SetFixedFinish(model::ProjectData& plan, int row, bool ticked) {
  auto& t = plan.tasks;
  t.flags[row] =
      ticked ? model::WithConstraint(t.flags[row], model::FlagFixedFinish) : t.flags[row] & ~model::FlagFixedFinish;
  t.fixedDate[row] = t.earlyFinish[row];
  plan.recalcNeeded = 1;
}

void SetConstrainedStart(model::ProjectData& plan, int row, bool ticked) {
  auto& t = plan.tasks;
  t.flags[row] = ticked ? model::WithConstraint(t.flags[row], model::FlagStartNotBefore)
                        : t.flags[row] & ~model::FlagStartNotBefore;
  t.fixedDate[row] = t.startFromFinish[row];
  plan.recalcNeeded = 1;
}

namespace {

model::Refusal DayOutOfBounds(int row) {
  return {"Task row " + std::to_string(row) + ": a fixed date lies from " + model::PlanDaysText +
              ", the span of the calendar.",
          model::Caption::InvalidAction};
}

}  // namespace

// A day out of bounds is turned away before anything changes. recalcNeeded is raised ahead of the
// second test because that refusal edits the plan too, by dropping the constraint. With a
// constrained task starting on day 100, picking 100 removes the flag and keeps fixedDate, while
// 101 is stored. Without the flag the start is not compared.
TaskDateOutcome PickTaskDate(model::ProjectData& plan, int row, dates::DayNumber day) {
  auto& t = plan.tasks;
  if (!model::PlanDayInBounds(day)) return model::Refused<TaskDateOutcome>(DayOutOfBounds(row));
  plan.recalcNeeded = 1;
  if ((t.flags[row] & model::FlagStartNotBefore) && t.startFromFinish[row] >= day) {
    t.flags[row] &= ~model::FlagStartNotBefore;
    return model::Refused<TaskDateOutcome>({LaterDateText, model::Caption::MustUseLaterDate});
  }
  t.fixedDate[row] = day;
  TaskDateOutcome outcome;
  outcome.stored = true;
  return outcome;
}

TaskDateOutcome ConstrainStartTo(model::ProjectData& plan, int row, dates::DayNumber day) {
  auto& t = plan.tasks;
  if (!model::PlanDayInBounds(day)) return model::Refused<TaskDateOutcome>(DayOutOfBounds(row));
  // Both tests come before the first write, so a refused drop leaves flags, date and recalcNeeded
  // alone.
  if (t.startFromFinish[row] >= day)
    return model::Refused<TaskDateOutcome>({LaterDateText, model::Caption::MustUseLaterDate});
  t.flags[row] = model::WithConstraint(t.flags[row], model::FlagStartNotBefore);
  t.fixedDate[row] = day;
  plan.recalcNeeded = 1;
  TaskDateOutcome outcome;
  outcome.stored = true;
  return outcome;
}

bool SetAdminText(model::ProjectData& plan, int row, AdminText field, std::string_view text) {
  // The width counts UTF-8 bytes and the closing NUL: a width of 10 would take 9 plain letters but
  // only 4 two-byte ones.
  if (!FitsField(text, model::AdminTextWidth)) return false;
  AdminField(plan.tasks, field, row) = std::string(text);
  return true;
}

std::string NotesLine(std::string_view memoText) {
  std::string joined;
  int lines = 0;
  size_t start = 0;
  // A final line break starts no line of its own.
  while (lines < NoteLines && start < memoText.size()) {
    size_t end = memoText.find('\n', start);
    if (end == std::string_view::npos) end = memoText.size();
    std::string_view line = memoText.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lines > 0) joined += ' ';
    joined += line;
    ++lines;
    start = end + 1;
  }
  // Spaces are collapsed after joining, so an empty line leaves no double space: "a  b", "" and
  // "c" join as "a  b  c" and end as "a b c".
  std::string line;
  for (char c : joined)
    if (c != ' ' || line.empty() || line.back() != ' ') line += c;
  return model::FitToField(line, model::NotesWidth);
}

void SetNotes(model::ProjectData& plan, int row, std::string_view memoText) {
  plan.tasks.notes[row] = NotesLine(memoText);
}

int32_t SetEventCost(model::ProjectData& plan, int row, std::string_view text) {
  return plan.tasks.eventCost[row] = ReadInteger(text);
}

int TaskHoldingKey(const model::ProjectData& plan, const std::string& key, int row) {
  // Rows count from 1, which leaves 0 free to mean that no other task holds the key.
  for (int i = 1; i <= plan.taskCount; ++i)
    if (i != row && plan.tasks.uniqueKey[i] == key) return i;
  return 0;
}

KeyOutcome SetUniqueKey(model::ProjectData& plan, int row, std::string_view text) {
  // Cut before the search, so the comparison uses the text that would be stored. An empty key
  // skips the search, since several tasks may have none.
  const std::string key = model::FitToField(text, model::AdminTextWidth);
  if (!key.empty()) {
    if (const int holder = TaskHoldingKey(plan, key, row)) {
      return model::Refused<KeyOutcome>(
          {"Key \"" + key + "\" is already used by [" + std::to_string(holder) + "] " + plan.tasks.name[holder],
           model::Caption::KeyMustBeUnique});
    }
  }
  plan.tasks.uniqueKey[row] = key;
  KeyOutcome outcome;
  outcome.stored = true;
  return outcome;
}

}  // namespace editing
