/*
 * Reads the Task elements into rows the plan can hold, and their predecessors into links between
 * those rows. Read runs the passes: each task is read with its constraint, links and baseline,
 * then PlaceGroups settles which rows are groups, and only then do durations and PlanLinks follow,
 * since both depend on the group levels. Links stay as UIDs until every task is known, because a
 * predecessor may stand later in the document. What the plan cannot hold is either reported and
 * changed or left out, or it refuses the document. Finish days are exclusive throughout: they name
 * the first day after the work.
 */
#include "exchange/mspdi_task_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

#include "exchange/mspdi_elements.h"
#include "model/project_data.h"
#include "model/task_flags.h"
#include "model/text_encoding.h"
#include "model/value_limits.h"

namespace exchange::mspdi {
namespace {

using dates::DayNumber;

// Also the highest bit FillPlan sets for a group row, as it turns the level into a flag.
constexpr int MaxHeaderLevel = 3;
constexpr int32_t MaxLagDays = model::MaxLag;

}  // namespace

// A text cut to its field in the plan, and the cut reported.
std::string TaskReader::Fitted(const std::string& text, size_t width, const std::string& what, bool keepLineBreaks) {
  // The comparison below is with the converted text, not the original, so a change made by
  // PlanText alone is not reported as a cut.
  const std::string plain = PlanText(text, keepLineBreaks);
  std::string fitted = model::FitToField(plain, width);
  if (fitted.size() < plain.size()) {
    report_.push_back(what + " was cut to " + std::to_string(width - 1) + " bytes: " + Quoted(fitted) + ".");
  }
  return fitted;
}

// Days of a duration in minutes, rounded, with the rounding reported.
int32_t TaskReader::Days(double minutes, bool elapsed, const std::string& owner, const char* what, int32_t most) {
  // 2400 minutes are 5 days of 480 working minutes, but 1.67 elapsed days, which round to 2.
  const double days = minutes / (elapsed ? ElapsedMinutesPerDay : minutesPerDay_);
  const double rounded = std::round(days);
  // Written as a negated comparison so that a value that is not a number is refused too. It also
  // keeps the cast at the end within range, as long as `most` fits 32 bits.
  if (!(rounded <= most))
    Refuse(owner + ": the " + std::string(what) + " is longer than a plan can hold (" + model::GroupedNumber(most) +
           " days).");
  if (rounded < 0) Refuse(owner + ": the " + std::string(what) + " is negative.");
  // Tiny differences pass silently: 479 of 480 minutes is 0.998 days and becomes 1 without a line,
  // while 500 minutes is 1.04 days and is reported.
  if (std::fabs(days - rounded) > 0.005) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", days);
    report_.push_back(owner + ": the " + what + " of " + text + (elapsed ? " calendar" : " working") +
                      " days was rounded to " + std::to_string(static_cast<int>(rounded)) + ".");
  }
  return static_cast<int32_t>(rounded);
}

// Weekdays count from 1, the hours from index 0.
const DayHours& TaskReader::HoursOn(DayNumber day) const { return hours_[dates::WeekdayOf(day) - 1]; }

// The day a start's work begins: writers put a dependent's start at the end of the
// day its precedent finishes, which is the next working day's beginning.
DayNumber TaskReader::StartDay(DateTime start) const { return days_.AddWorkingDays(DayOfStart(start), 0, false); }

// A start at or after the end of the day's work belongs to the next day. With hours to 17:00,
// Friday 17:00 gives Saturday and Friday 16:59 gives Friday. The result may be a non-working day;
// StartDay moves it on, while ReadBaseline keeps it.
DayNumber TaskReader::DayOfStart(DateTime start) const {
  return start.minute >= HoursOn(start.day).end ? start.day + 1 : start.day;
}

// The first day after the work, from a finish moment: a finish at or before the
// beginning of a day's work ends before that day.
DayNumber TaskReader::FinishDay(DateTime finish, bool allDays) const {
  // With hours from 08:00 to 17:00, a finish on Friday at 17:00 gives Saturday, which moves on to
  // Monday for a working-day task in a week with free weekends. A finish on Monday at 08:00 gives
  // Monday as well, so both ways of writing the same finish agree.
  DayNumber day = finish.minute > HoursOn(finish.day).start ? finish.day + 1 : finish.day;
  if (!allDays) day = days_.AddWorkingDays(day, 0, false);
  return day;
}

// Stands in for a missing Duration, working out the length from Start and Finish. Unusable dates
// give 0 days and a line in the report; dates outside the calendar or a span too long refuse the
// document.
int32_t TaskReader::DurationFromDates(const ImportedTask& task, const std::string& owner) {
  const auto& start = task.start;
  const auto& finish = task.finish;
  if (!start || !finish) {
    report_.push_back(owner + " has neither a duration nor a start and finish: it lasts 0 days.");
    return 0;
  }
  // Equal moments are a milestone and need no report. This comes before the adjustment for dates
  // alone, which would otherwise turn a milestone at midnight into a day of work.
  if (*finish == *start) return 0;
  DateTime end = *finish;
  // Writers of dates alone mean the finish day itself as the last day of work.
  if (start->minute == 0 && finish->minute == 0) end.minute = HoursOn(end.day).end;
  // Compared after the adjustment: Monday to Wednesday as bare dates now ends on Wednesday at the
  // end of work, and so covers three days.
  if (end.day < start->day || (end.day == start->day && end.minute <= start->minute)) {
    report_.push_back(owner + " finishes before it starts: it lasts 0 days.");
    return 0;
  }
  if (task.allDays) {
    // Elapsed tasks count every hour and need no calendar: Monday 08:00 to Wednesday 08:00 is 2880
    // minutes, or 2 days. The product is taken in double, so a far-off date cannot overflow it.
    const double minutes = (end.day - start->day) * double{ElapsedMinutesPerDay} + end.minute - start->minute;
    return Days(minutes, true, owner, "span from start to finish", model::MaxDuration);
  }
  // The calendar counts no working days beyond its span: such a task would last 0 days.
  if (!model::PlanDayInBounds(start->day) || !model::PlanDayInBounds(end.day))
    Refuse(owner + ": its Start and Finish must lie within the calendar, " + model::PlanDaysText + ".");
  // Monday 08:00 to Friday 17:00 counts from Monday up to, but not including, the following
  // Monday: 5 days in a week with free weekends.
  const int working = days_.CountWorkingDays(StartDay(*start), FinishDay(end, false));
  // This count does not pass through Days, so it needs its own test against the limit.
  if (working > model::MaxDuration)
    Refuse(owner + ": the span from start to finish is longer than a plan can hold (" +
           model::GroupedNumber(model::MaxDuration) + " days).");
  return working;
}

// Runs after PlaceGroups and for non-group rows only. An empty Duration element is treated like a
// missing one.
void TaskReader::ReadDuration(ImportedTask& task, const std::string& owner) {
  const pugi::xml_node duration = task.node.child("Duration");
  if (!duration || duration.child_value()[0] == '\0') {
    task.duration = DurationFromDates(task, owner);
    return;
  }
  // The text is parsed with the same minutes per day that Days divides by, so "P5D" gives 5 for a
  // working-day task and for an elapsed one.
  const auto minutes =
      ParseDurationMinutes(duration.child_value(), task.allDays ? ElapsedMinutesPerDay : minutesPerDay_);
  if (!minutes) Refuse(owner + ": Duration " + Quoted(duration.child_value()) + " is not a duration.");
  task.duration = Days(*minutes, task.allDays, owner, "duration", model::MaxDuration);
}

// Relies on task.allDays being set already, since FinishDay depends on it. A missing type means as
// soon as possible, which needs nothing in the plan.
void TaskReader::ReadConstraint(pugi::xml_node node, ImportedTask& task, const std::string& owner) {
  const auto type = IntegerElement(node, "ConstraintType", owner);
  if (!type || *type == AsSoonAsPossible) return;
  const auto date = DateElement(node, "ConstraintDate", owner);
  const auto passedOver = [&](const char* kind) {
    report_.push_back(owner + ": the constraint " + kind + " has no counterpart in the plan and was left out.");
  };
  if (*type < 0 || *type > FinishNoLaterThan)
    Refuse(owner + ": ConstraintType " + std::to_string(*type) + " is unknown.");
  // The kinds without a counterpart leave before the date is looked at, so each gives one line and
  // a date outside the calendar does not refuse the document for their sake.
  if (*type == AsLateAsPossible) return passedOver("\"as late as possible\"");
  if (*type == StartNoLaterThan) return passedOver("\"start no later than\"");
  if (*type == FinishNoEarlierThan) return passedOver("\"finish no earlier than\"");
  if (!date) {
    report_.push_back(owner + ": a constraint without a date was left out.");
    return;
  }
  if (!model::PlanDayInBounds(date->day))
    Refuse(owner + ": ConstraintDate " + FormatDateTime(*date) + " lies outside the calendar, " + model::PlanDaysText +
           ".");
  if (*type == StartNoEarlierThan || *type == MustStartOn) {
    task.constraint = model::FlagStartNotBefore;
    // The same rule as DayOfStart: a date at the end of a day's work means the next day. It is not
    // moved onto a working day here.
    task.fixedDate = date->minute >= HoursOn(date->day).end ? date->day + 1 : date->day;
    if (*type == MustStartOn) {
      report_.push_back(owner + ": \"must start on\" became \"Can't start before\" the same day.");
    }
    return;
  }
  // Two types are left at this point: must finish on, and finish no later than.
  task.constraint = model::FlagFixedFinish;
  // The exclusive finish day is stored: Friday 17:00 becomes Monday for a working-day task in a
  // week with free weekends, and Saturday for an elapsed one.
  task.fixedDate = FinishDay(*date, task.allDays);
  if (*type == FinishNoLaterThan) {
    report_.push_back(owner + ": \"finish no later than\" became a Fixed Finish on that day.");
  }
}

// Collects the links by UID without checking that the predecessor exists; PlanLinks does that once
// all tasks are read.
void TaskReader::ReadLinks(pugi::xml_node node, ImportedTask& task, const std::string& owner) {
  for (pugi::xml_node link : node.children("PredecessorLink")) {
    ImportedLink imported;
    const auto uid = IntegerElement(link, "PredecessorUID", owner);
    if (!uid) Refuse(owner + ": a PredecessorLink has no PredecessorUID.");
    imported.predecessorUid = *uid;
    const auto type = IntegerElement(link, "Type", owner);
    if (type && (*type < LinkFinishFinish || *type > LinkStartStart)) {
      Refuse(owner + ": link Type " + std::to_string(*type) + " is unknown.");
    }
    imported.type = type ? static_cast<int>(*type) : LinkFinishStart;
    // The lag is in tenths of a minute whatever the LagFormat, which only tells elapsed, working
    // and percent apart.
    const long long tenths = IntegerElement(link, "LinkLag", owner).value_or(0);
    const auto format = IntegerElement(link, "LagFormat", owner);
    const int lagFormat = format ? static_cast<int>(*format) : FormatDays;
    const std::string which = owner + ": the link from task UID " + std::to_string(*uid);
    // A percent lag of 0 is no lag at all, so nothing is lost and nothing is reported.
    if (tenths != 0 && IsPercentFormat(lagFormat)) {
      report_.push_back(which + " has a lag in percent of its predecessor, which the plan cannot hold; it has none.");
    } else if (tenths < 0) {
      report_.push_back(which + " has a lead (negative lag), which the plan cannot hold; it has no lag.");
    } else if (tenths > 0) {
      const bool elapsed = IsElapsedFormat(lagFormat);
      // A lag past the plan's is shortened, not refused.
      int32_t days = Days(static_cast<double>(tenths) / 10, elapsed, which, "lag", std::numeric_limits<int32_t>::max());
      // The limit passed to Days above is the largest 32-bit number, so that an overlong lag
      // reaches this line; with MaxLagDays there it would refuse the document.
      if (days > MaxLagDays) {
        report_.push_back(which + " has a lag longer than " + std::to_string(MaxLagDays) + " days; it was shortened.");
        days = MaxLagDays;
      }
      // The sign carries the unit: positive lags are calendar days, negative ones working days. A
      // LinkLag of 4800 is 480 minutes, so with 480 minutes a day it is stored as -1; 14400 in
      // elapsed days is stored as 1.
      imported.lag = elapsed ? days : -days;
    }
    task.links.push_back(imported);
  }
}

// Gives false when the task has a baseline other than number 0, so that Read can report it once
// for the whole document. A task with no baseline gives true.
bool TaskReader::ReadBaseline(pugi::xml_node node, ImportedTask& task, const std::string& owner) {
  bool onlyFirst = true;
  for (pugi::xml_node baseline : node.children("Baseline")) {
    if (IntegerElement(baseline, "Number", owner).value_or(0) != 0) {
      onlyFirst = false;
      continue;
    }
    const auto start = DateElement(baseline, "Start", owner);
    const auto finish = DateElement(baseline, "Finish", owner);
    // A baseline without both dates is skipped whole, its duration and cost included.
    if (!start || !finish) continue;
    // Out-of-range dates cost the task its baseline alone, unlike a constraint date, which refuses
    // the document.
    if (!model::PlanDayInBounds(start->day) || !model::PlanDayInBounds(finish->day)) {
      report_.push_back(owner + ": its baseline lies outside the calendar, " + model::PlanDaysText +
                        ", and was left out.");
      continue;
    }
    // Without a DurationFormat of its own the baseline takes the kind of the task, elapsed or
    // working.
    const bool allDays = IsElapsedFormat(static_cast<int>(
        IntegerElement(baseline, "DurationFormat", owner).value_or(task.allDays ? FormatElapsedDays : 0)));
    // A record of dates as they were: read as written, never moved onto working days.
    task.baselineStart = DayOfStart(*start);
    // The two days are derived by different rules and can cross: a start on Monday at 17:00 counts
    // as Tuesday, while a finish that Monday at 08:00 counts as Monday. The larger one keeps the
    // finish from lying before the start.
    task.baselineFinish = std::max(task.baselineStart, FinishDay(*finish, true));
    const char* text = baseline.child_value("Duration");
    if (const auto minutes = ParseDurationMinutes(text, allDays ? ElapsedMinutesPerDay : minutesPerDay_)) {
      task.baselineDuration = Days(*minutes, allDays, owner, "baseline duration", model::MaxDuration);
    } else if (text[0] != '\0') {
      report_.push_back(owner + ": the baseline Duration " + Quoted(text) + " is not a duration; it is 0.");
    }
    if (const auto cost = DecimalElement(baseline, "Cost", owner)) {
      // A Cost of 12345 is 123.45 and becomes 123; the rounding is not reported.
      const double units = std::round(*cost / 100);  // hundredths of the currency, as FixedCost
      if (std::fabs(units) > std::numeric_limits<int32_t>::max()) Refuse(owner + ": the baseline Cost is too large.");
      task.baselineCost = static_cast<int32_t>(units);
    }
  }
  return onlyFirst;
}

void TaskReader::Read(pugi::xml_node tasks) {
  bool manualSeen = false;
  int blankRows = 0;
  // Task data the plan has no place for, each kind reported once.
  struct LeftOut {
    const char* element;
    const char* text;
    bool seen = false;
  };
  LeftOut leftOut[] = {
      {"ActualStart", "Actual starts and finishes were left out; percent complete was kept."},
      {"Deadline", "Deadlines were left out: the plan has none."},
      {"ExtendedAttribute", "Custom fields (extended attributes) were left out."},
  };
  bool otherBaselines = false;
  for (pugi::xml_node node : tasks.children("Task")) {
    ImportedTask task;
    const auto uid = IntegerElement(node, "UID", "A task");
    if (!uid) Refuse("A task has no UID.");
    task.uid = *uid;
    const std::string owner = "Task UID " + std::to_string(*uid);
    // UID 0 is the project's own summary row; blank rows hold nothing.
    if (*uid == 0) continue;
    // Blank rows leave before the UID is recorded, so they neither clash with another task nor
    // count towards the limit.
    if (FlagElement(node, "IsNull", owner).value_or(false)) {
      ++blankRows;
      continue;
    }
    if (!uids_.insert(*uid).second) Refuse("Two tasks have the UID " + std::to_string(*uid) + ".");
    // Tested before the task is added, so a document with exactly MaxTasks tasks is accepted.
    if (tasks_.size() >= static_cast<size_t>(model::MaxTasks)) {
      RefuseOverLimit("The document holds more than " + std::to_string(model::MaxTasks) +
                      " tasks, the most a plan can hold.");
    }
    task.name = Fitted(node.child_value("Name"), model::TaskNameWidth, owner + ": the name");
    // From here on messages use the name as the plan will hold it, already cut to its field.
    const std::string named = "Task " + Quoted(task.name);
    const auto level = IntegerElement(node, "OutlineLevel", named);
    if (level && (*level < 0 || *level > 100))
      Refuse(named + ": OutlineLevel " + std::to_string(*level) + " is out of range.");
    // A missing level and level 0 both count as 1, so group levels start at 1 and 0 stays free to
    // mean an ordinary task.
    task.outlineLevel = level ? std::max(1, static_cast<int>(*level)) : 1;
    task.summary = FlagElement(node, "Summary", named).value_or(false);
    // A handle into the parsed document, kept for ReadDuration in a later pass; the document must
    // outlive that pass.
    task.node = node;
    task.start = DateElement(node, "Start", named);
    task.finish = DateElement(node, "Finish", named);
    manualSeen = manualSeen || FlagElement(node, "Manual", named).value_or(false);
    if (!FlagElement(node, "Active", named).value_or(true)) {
      report_.push_back(named + " is inactive in the document; in the plan it counts.");
    }
    // Set before ReadConstraint and ReadBaseline, which both read it. Without a DurationFormat the
    // task counts in working days.
    task.allDays = IsElapsedFormat(static_cast<int>(IntegerElement(node, "DurationFormat", named).value_or(0)));
    const auto percent = IntegerElement(node, "PercentComplete", named);
    if (percent && (*percent < 0 || *percent > 100))
      Refuse(named + ": PercentComplete " + std::to_string(*percent) + " is not 0 to 100.");
    task.percent = static_cast<int8_t>(percent.value_or(0));
    task.notes = Fitted(node.child_value("Notes"), model::NotesWidth, named + ": the notes", true);
    const auto cost = DecimalElement(node, "FixedCost", named);
    if (cost) {
      const double units = std::round(*cost / 100);  // the format holds hundredths of the currency
      if (std::fabs(units) > std::numeric_limits<int32_t>::max()) Refuse(named + ": FixedCost is too large.");
      task.eventCost = static_cast<int32_t>(units);
    }
    ReadConstraint(node, task, named);
    ReadLinks(node, task, named);
    // The call stands on the left of the ||, so the baseline is read even after the flag is set;
    // swapped round, later tasks would lose theirs.
    otherBaselines = !ReadBaseline(node, task, named) || otherBaselines;
    for (LeftOut& kind : leftOut) kind.seen = kind.seen || node.child(kind.element);
    tasks_.push_back(std::move(task));
  }
  for (const LeftOut& kind : leftOut) {
    if (kind.seen) report_.push_back(kind.text);
  }
  if (otherBaselines) report_.push_back("Baselines 1 to 10 were left out: the plan keeps one, baseline 0.");
  // A document with nothing but blank rows or the project's own summary row ends here as well.
  if (tasks_.empty()) Refuse("The document holds no tasks.");
  if (manualSeen) report_.push_back("Manually scheduled tasks are scheduled from their links like every other task.");
  if (blankRows == 1) report_.push_back("A blank task row was left out.");
  if (blankRows > 1) report_.push_back(std::to_string(blankRows) + " blank task rows were left out.");
  // Fixes headerLevel for every row, which the duration loop and Encloses both read.
  PlaceGroups();
  // Group rows have no duration of their own.
  for (ImportedTask& task : tasks_) {
    if (task.headerLevel == 0) ReadDuration(task, "Task " + Quoted(task.name));
  }
  PlanLinks();
}

// Summary tasks become group rows of their outline level; the plan has three.
void TaskReader::PlaceGroups() {
  int groupOutline = 0;  // outline level of the last group row, which encloses what follows
  std::string groupName;
  for (size_t i = 0; i < tasks_.size(); ++i) {
    ImportedTask& task = tasks_[i];
    // A task with a deeper row straight after it is a group even if its Summary flag is missing.
    // With levels 1, 2, 2 the first row is a group and the others are not. A flagged summary
    // without children becomes one too.
    const bool parent = i + 1 < tasks_.size() && tasks_[i + 1].outlineLevel > task.outlineLevel;
    const std::string named = "Task " + Quoted(task.name);
    if (task.summary || parent) {
      task.headerLevel = std::min(task.outlineLevel, MaxHeaderLevel);
      if (task.outlineLevel > MaxHeaderLevel) {
        report_.push_back(named + " is a summary task at outline level " + std::to_string(task.outlineLevel) +
                          "; the plan has three levels of groups, so it is a level 3 group row.");
      }
      // These lines only report the loss; FillPlan writes 0 in place of the values.
      if (task.constraint != 0) report_.push_back(named + ": a group row holds no constraint; it was left out.");
      if (task.percent != 0) report_.push_back(named + ": a group row holds no percent complete; it was left out.");
      // The level as the document has it, not cut to 3, because it is compared with the document's
      // levels below.
      groupOutline = task.outlineLevel;
      groupName = task.name;
      continue;
    }
    // With levels 1, 2, 1, where the first row is a group, the third task has left the group in
    // the document. The plan has no end mark for a group, which runs on until another group row
    // closes it, so the task lands inside.
    if (groupOutline > 0 && task.outlineLevel <= groupOutline) {
      report_.push_back(named + " follows the group " + Quoted(groupName) +
                        " without belonging to it; in the plan the group takes it in.");
    }
  }
}

// Whether row `group` is a group row that takes in row `row`: the rows after a group
// row belong to it up to the next group row of its level or a higher one.
bool TaskReader::Encloses(int group, int row) const {
  // Rows count from 1, tasks_ from 0. With group levels 1, 0, 2, 0, 1 for rows 1 to 5, row 1
  // encloses row 4, because the level 2 group between them lies inside it, but not row 5.
  const int level = tasks_[group - 1].headerLevel;
  if (level == 0 || row <= group) return false;
  for (int r = group + 1; r < row; ++r) {
    const int other = tasks_[r - 1].headerLevel;
    if (other != 0 && other <= level) return false;
  }
  // The loop stops short of the row itself, so a group row is judged here: it belongs to the group
  // only if its level is deeper.
  const int own = tasks_[row - 1].headerLevel;
  return own == 0 || own > level;
}

void TaskReader::PlanLinks() {
  // Built after all tasks are read, so a link to a later task is found as well.
  std::map<long long, int> rowOf;
  for (size_t i = 0; i < tasks_.size(); ++i) rowOf[tasks_[i].uid] = static_cast<int>(i) + 1;
  for (size_t i = 0; i < tasks_.size(); ++i) {
    const ImportedTask& task = tasks_[i];
    const int dependent = static_cast<int>(i) + 1;
    for (const ImportedLink& link : task.links) {
      const std::string which =
          "The link from task UID " + std::to_string(link.predecessorUid) + " to " + Quoted(task.name);
      const auto found = rowOf.find(link.predecessorUid);
      if (found == rowOf.end()) {
        report_.push_back(which + " names no task of the document and was left out.");
        continue;
      }
      const int precedent = found->second;
      const ImportedTask& from = tasks_[precedent - 1];
      // Tested before Encloses, which is false for a row and itself and would let the link
      // through.
      if (precedent == dependent) {
        report_.push_back(which + " joins the task to itself and was left out.");
        continue;
      }
      // A link on a summary task stays on its group row, where it holds the group's
      // tasks; between a group and a task of its own it could never be met.
      if (Encloses(precedent, dependent) || Encloses(dependent, precedent)) {
        report_.push_back("The link from " + Quoted(from.name) + " to " + Quoted(task.name) +
                          " joins a summary task to a task of its own and was left out.");
        continue;
      }
      if (link.type == LinkStartFinish) {
        report_.push_back("The start-to-finish link from " + Quoted(from.name) + " to " + Quoted(task.name) +
                          " has no counterpart in the plan and was left out.");
        continue;
      }
      AddRelation(precedent, dependent, link);
    }
  }
}

// Relations of one pair share a link while they come in the order finish-to-start,
// start-to-start, finish-to-finish, as the export writes a link's relations; any
// other relation starts another link. The calculation's forward pass reads the
// first link of a pair only, so links are kept as they were written.
void TaskReader::AddRelation(int precedent, int dependent, const ImportedLink& link) {
  // Start-to-finish relations were dropped in PlanLinks, so the last case is finish-to-finish.
  const int rank = link.type == LinkFinishStart ? 0 : link.type == LinkStartStart ? 1 : 2;
  const auto slot = [&](PlannedLink& planned) -> int32_t& {
    return rank == 0 ? planned.lagFS : rank == 1 ? planned.lagSS : planned.lagFF;
  };
  // Searched from the back to find the newest link of the pair; an earlier one that was already
  // closed is not reopened.
  for (auto planned = links_.rbegin(); planned != links_.rend(); ++planned) {
    if (planned->precedent != precedent || planned->dependent != dependent) continue;
    const int lastRank = model::LagInUse(planned->lagFF) ? 2 : model::LagInUse(planned->lagSS) ? 1 : 0;
    // Start-to-start after finish-to-start goes into the same link. Finish-to-start after
    // start-to-start, or the same type twice, does not rank higher and starts a new link, so no
    // lag already stored is overwritten.
    if (rank > lastRank) {
      slot(*planned) = link.lag;
      return;
    }
    break;
  }
  // Reached only when a new link is needed, so relations that share a link do not count towards
  // the limit.
  if (links_.size() >= static_cast<size_t>(model::MaxLinks)) {
    RefuseOverLimit("The document's links need more than the " + std::to_string(model::MaxLinks) +
                    " links a plan can hold.");
  }
  PlannedLink planned{precedent, dependent};
  slot(planned) = link.lag;
  links_.push_back(planned);
}

}  // namespace exchange::mspdi
