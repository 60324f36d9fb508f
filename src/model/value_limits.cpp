/*
 * Forces a plan's numbers into the ranges the calculation and charts can handle, and writes a
 * sentence for each value it changes. BringIntoBounds walks the tasks, then the links, then the
 * plan-wide values, and hands each to a small helper that leaves a good value alone or replaces it
 * and reports the old and new figures. BoundsMessage joins those sentences into one text for the
 * user. A second run over the same plan finds nothing left to change.
 */
#include "model/value_limits.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "model/link_rules.h"
#include "model/project_data.h"
#include "model/task_flags.h"

namespace model {
namespace {

// Year-month-day, so that a date thousands of years away still reads as one.
std::string DayText(DayNumber day) {
  const dates::CivilDate c = dates::CivilFromDayNumber(day);
  char text[48];
  std::snprintf(text, sizeof text, "%d-%02d-%02d", c.year, c.month, c.day);
  return text;
}

// A project start outside the calendar is held at its nearer end.
void BoundStart(DayNumber& day, std::vector<std::string>& notes) {
  if (PlanDayInBounds(day)) return;
  const DayNumber held = day < FirstPlanDay ? FirstPlanDay : LastPlanDay;
  // The note is built before the assignment below, because it quotes the old date.
  notes.push_back("The project start (" + DayText(day) + ") lies outside the calendar, " + PlanDaysText +
                  "; it is now " + (held == FirstPlanDay ? "24 December 1899." : "7 January 2100."));
  day = held;
}

// The upper limit is LastReachableDay, 167,568,000 days past the calendar's end, so a date the
// calculation produced is not pulled back to 2100.
void BoundFixedDate(DayNumber& day, const std::string& what, std::vector<std::string>& notes) {
  if (day >= FirstPlanDay && day <= LastReachableDay) return;
  const DayNumber held = day < FirstPlanDay ? FirstPlanDay : LastReachableDay;
  notes.push_back(what + " (" + DayText(day) +
                  ") lies before the calendar or beyond any date a plan can reach; it is now " + DayText(held) + ".");
  day = held;
}

// Only the upper end is checked; zero and negative scales pass through unchanged.
void BoundScale(int32_t& scale, int32_t most, const std::string& what, std::vector<std::string>& notes) {
  if (scale <= most) return;
  notes.push_back(what + " " + GroupedNumber(scale) + " is more than " + GroupedNumber(most) + "; it is now " +
                  GroupedNumber(most) + ".");
  scale = most;
}

}  // namespace

std::string GroupedNumber(int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  // Works from the right so that the positions still to come stay correct: 1234567 becomes
  // 1234,567 and then 1,234,567.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
  return (value < 0 ? "-" : "") + digits;
}

// Takes 64 bits so that an oversized input is held before it is narrowed. For -40000 the size is
// 40000, which is then held at 36500, and the all-days flag is cleared.
int32_t BoundDuration(int64_t days, uint32_t& flags, const std::string& what, std::string& note,
                      const std::string& shown) {
  note.clear();
  int64_t bounded = days;
  if (days < 0) {
    bounded = -days;
    flags &= ~FlagAllDays;
  }
  if (bounded > MaxDuration) bounded = MaxDuration;
  // A negative input never matches here, since its sign has changed, so it is always reported,
  // even when its size is in range: -5 becomes "5 working days".
  if (bounded == days) return static_cast<int32_t>(days);
  note = what + " " + (shown.empty() ? GroupedNumber(days) : shown) + " is outside 0 to " + GroupedNumber(MaxDuration) +
         " days; it is now " + GroupedNumber(bounded) + (days < 0 ? " working" : "") +
         (bounded == 1 ? " day." : " days.");
  return static_cast<int32_t>(bounded);
}

// A lag of 70000 is held at 65534, while -70000 counts as unused and comes back as it is.
int32_t BoundLag(int32_t lag, const std::string& what, std::string& note) {
  note.clear();
  if (!LagInUse(lag) || (lag >= -MaxLag && lag <= MaxLag)) return lag;
  const int32_t held = lag > 0 ? MaxLag : -MaxLag;
  note = what + " " + GroupedNumber(lag) + " is outside " + GroupedNumber(-MaxLag) + " to " + GroupedNumber(MaxLag) +
         " days; it is now " + GroupedNumber(held) + ".";
  return held;
}

std::vector<std::string> BringIntoBounds(ProjectData& plan) {
  std::vector<std::string> notes;
  std::string note;
  auto& t = plan.tasks;
  // The count is clamped for this loop only, so that a wrong one cannot index past the columns;
  // plan.taskCount itself is not changed.
  const int taskCount = std::clamp(plan.taskCount, 0, MaxTasks);
  for (int row = 1; row <= taskCount; ++row) {
    const std::string where = "Task row " + std::to_string(row);
    // BoundDuration empties note on each call, so one string can serve every row without repeating
    // an earlier message.
    t.duration[row] = BoundDuration(t.duration[row], t.flags[row], where + ": the duration", note);
    if (!note.empty()) notes.push_back(note);
    // A fixed date counts only while its box is ticked; "no date" is left as it is.
    if ((t.flags[row] & FlagConstraintMask) != 0 && t.fixedDate[row] != dates::NoDate)
      BoundFixedDate(t.fixedDate[row], where + ": the fixed date", notes);
  }
  auto& l = plan.links;
  const int linkCount = std::clamp(plan.linkCount, 0, MaxLinks);
  for (int n = 1; n <= linkCount; ++n) {
    const std::string where = "Link " + std::to_string(n) + " (task row " + std::to_string(l.precedent[n]) +
                              " to task row " + std::to_string(l.dependent[n]) + "): the ";
    // The pairs hold pointers into the link table, so the assignment in the loop changes the plan
    // itself and not a copy.
    for (auto [lag, kind] : {std::pair{&l.lagFS[n], "finish to start"}, std::pair{&l.lagSS[n], "start to start"},
                             std::pair{&l.lagFF[n], "finish to finish"}}) {
      *lag = BoundLag(*lag, where + kind + " lag", note);
      if (!note.empty()) notes.push_back(note);
    }
  }
  BoundStart(plan.projectStart, notes);
  // The scales are kept twice, in the settings block and as plan fields, and each copy is bounded
  // and reported by itself.
  BoundScale(plan.settings[SettingsBlock::GanttScale], MaxGanttScale, "The saved Gantt chart scale", notes);
  BoundScale(plan.settings[SettingsBlock::PertScale], MaxPertScale, "The saved PERT chart scale", notes);
  BoundScale(plan.ganttScale, MaxGanttScale, "The Gantt chart scale", notes);
  BoundScale(plan.pertScale, MaxPertScale, "The PERT chart scale", notes);
  return notes;
}

// With 15 notes the text lists 12 and ends with "... and 3 more."; with none it is the opening
// alone.
std::string BoundsMessage(const std::string& opening, const std::vector<std::string>& notes) {
  constexpr size_t Shown = 12;
  std::string text = opening;
  for (size_t i = 0; i < notes.size() && i < Shown; ++i) text += "\n" + notes[i];
  if (notes.size() > Shown) text += "\n... and " + std::to_string(notes.size() - Shown) + " more.";
  return text;
}

}  // namespace model
