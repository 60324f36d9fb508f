#include "exchange/mspdi_export.h"

#include <algorithm>
#include <pugixml.hpp>
#include <vector>

#include "exchange/mspdi_calendar.h"
#include "exchange/mspdi_format.h"
#include "model/link_rules.h"
#include "model/task_flags.h"

namespace exchange {
namespace {

using dates::DayNumber;
using model::ProjectData;
using namespace mspdi;

constexpr int TenthsPerWorkingDay = MinutesPerDay * 10;
constexpr int TenthsPerElapsedDay = ElapsedMinutesPerDay * 10;

// XML 1.0 has no place for control characters other than tabs and line breaks,
// not even as references, so any other becomes a blank.
std::string XmlText(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') c = ' ';
  }
  return text;
}

void Add(pugi::xml_node parent, const char* name, const std::string& text) {
  parent.append_child(name).text().set(XmlText(text).c_str());
}
void Add(pugi::xml_node parent, const char* name, long long value) { Add(parent, name, std::to_string(value)); }

bool RealDay(DayNumber d) { return !dates::IsReservedDay(d); }

bool AllDays(const ProjectData& plan, int row) { return (plan.tasks.flags[row] & model::FlagAllDays) != 0; }

// A start is the morning of its day.
DateTime StartOf(DayNumber day) { return {day, DayStartMinute}; }

// A finish is held as the first day after the work. Working time ends in the
// evening of the last working day before it; elapsed time runs to the morning of
// that day, since a day counts from 8:00 to 7:59 the next morning.
DateTime FinishOf(const ProjectData& plan, int row, DayNumber start, DayNumber finish) {
  if (AllDays(plan, row) || finish <= start) return {finish, DayStartMinute};
  DayNumber last = finish - 1;
  while (last > start && !plan.workingDays.IsWorkingDay(last)) --last;
  return {last, DayEndMinute};
}

// Negative durations count their size in working days, as the calculation takes them.
int64_t DurationMinutes(const ProjectData& plan, int row) {
  const int32_t duration = plan.tasks.duration[row];
  if (duration < 0) return -static_cast<int64_t>(duration) * MinutesPerDay;
  return static_cast<int64_t>(duration) * (AllDays(plan, row) ? ElapsedMinutesPerDay : MinutesPerDay);
}

// Outline levels from the group rows: a group row sits one level below the
// nearest enclosing group of a higher level, a task one level below its group.
std::vector<int> OutlineLevels(const ProjectData& plan) {
  std::vector<int> levels(plan.taskCount + 1, 1);
  std::vector<int> open;  // header levels of the enclosing groups, outermost first
  for (int row = 1; row <= plan.taskCount; ++row) {
    const int header = model::HeaderLevel(plan.tasks.flags[row]);
    if (header == 0) {
      levels[row] = static_cast<int>(open.size()) + 1;
      continue;
    }
    while (!open.empty() && open.back() >= header) open.pop_back();
    levels[row] = static_cast<int>(open.size()) + 1;
    open.push_back(header);
  }
  return levels;
}

std::vector<std::string> OutlineNumbers(const std::vector<int>& levels) {
  std::vector<std::string> numbers(levels.size());
  std::vector<int> counters;
  for (size_t row = 1; row < levels.size(); ++row) {
    counters.resize(levels[row], 0);
    ++counters.back();
    std::string number;
    for (int c : counters) number += (number.empty() ? "" : ".") + std::to_string(c);
    numbers[row] = number;
  }
  return numbers;
}

// A lag of 0 or more counts calendar days, a negative one working days.
void AddLink(pugi::xml_node task, int precedent, int type, int32_t lag) {
  pugi::xml_node link = task.append_child("PredecessorLink");
  Add(link, "PredecessorUID", precedent);
  Add(link, "Type", type);
  Add(link, "CrossProject", 0);
  const bool elapsed = lag > 0;
  const int64_t tenths =
      elapsed ? static_cast<int64_t>(lag) * TenthsPerElapsedDay : -static_cast<int64_t>(lag) * TenthsPerWorkingDay;
  Add(link, "LinkLag", tenths);
  Add(link, "LagFormat", elapsed ? FormatElapsedDays : FormatDays);
}

void AddDate(pugi::xml_node task, const char* name, DateTime moment) {
  if (RealDay(moment.day)) Add(task, name, FormatDateTime(moment));
}

void AddTask(pugi::xml_node tasks, const ProjectData& plan, int row, int level, const std::string& outlineNumber) {
  const auto& t = plan.tasks;
  const bool group = model::IsHeader(t.flags[row]);
  pugi::xml_node task = tasks.append_child("Task");
  Add(task, "UID", row);
  Add(task, "ID", row);
  Add(task, "Name", t.name[row]);
  Add(task, "Type", 1);  // fixed duration: resources do not stretch a task
  Add(task, "IsNull", 0);
  Add(task, "WBS", t.wbsCode[row].empty() ? outlineNumber : t.wbsCode[row]);
  Add(task, "OutlineNumber", outlineNumber);
  Add(task, "OutlineLevel", level);
  AddDate(task, "Start", StartOf(t.earlyStart[row]));
  AddDate(task, "Finish", FinishOf(plan, row, t.earlyStart[row], t.earlyFinish[row]));
  const bool allDays = AllDays(plan, row) && t.duration[row] >= 0;
  if (group) {
    const bool dated = RealDay(t.earlyStart[row]) && RealDay(t.earlyFinish[row]);
    const int days = dated ? plan.workingDays.CountWorkingDays(t.earlyStart[row], t.earlyFinish[row]) : 0;
    Add(task, "Duration", FormatDuration(static_cast<int64_t>(days) * MinutesPerDay));
    Add(task, "DurationFormat", FormatDays);
  } else {
    Add(task, "Duration", FormatDuration(DurationMinutes(plan, row)));
    Add(task, "DurationFormat", allDays ? FormatElapsedDays : FormatDays);
  }
  Add(task, "Milestone", !group && t.duration[row] == 0 ? 1 : 0);
  // An empty group row stays a summary task, so it comes back as a group row.
  Add(task, "Summary", group ? 1 : 0);
  Add(task, "Critical", t.critical[row] ? 1 : 0);
  AddDate(task, "EarlyStart", StartOf(t.earlyStart[row]));
  AddDate(task, "EarlyFinish", FinishOf(plan, row, t.earlyStart[row], t.earlyFinish[row]));
  AddDate(task, "LateStart", StartOf(t.lateStart[row]));
  AddDate(task, "LateFinish", FinishOf(plan, row, t.lateStart[row], t.lateFinish[row]));
  Add(task, "TotalSlack", static_cast<int64_t>(t.totalFloat[row]) * TenthsPerWorkingDay);
  Add(task, "FixedCost", static_cast<int64_t>(t.eventCost[row]) * 100);
  const int percent = t.percentComplete[row];
  Add(task, "PercentComplete", percent >= 0 && percent <= 100 ? percent : 0);
  // "Can't start before" is a start-no-earlier-than. A fixed finish pins the task's
  // finish whatever its precedents do and gives them negative float: that is
  // must-finish-on; finish-no-later-than would let the task finish earlier.
  if (t.flags[row] & model::FlagStartNotBefore) {
    Add(task, "ConstraintType", StartNoEarlierThan);
    AddDate(task, "ConstraintDate", StartOf(t.fixedDate[row]));
  } else if (t.flags[row] & model::FlagFixedFinish) {
    Add(task, "ConstraintType", MustFinishOn);
    const DayNumber fixed = t.fixedDate[row];
    const DayNumber start = plan.workingDays.SubtractWorkingDays(fixed, t.duration[row], AllDays(plan, row));
    AddDate(task, "ConstraintDate", FinishOf(plan, row, start, fixed));
  } else {
    Add(task, "ConstraintType", AsSoonAsPossible);
  }
  if (!t.notes[row].empty()) Add(task, "Notes", t.notes[row]);

  for (int i = 1; i <= plan.linkCount; ++i) {
    const auto& l = plan.links;
    const int precedent = l.precedent[i];
    if (l.dependent[i] != row || precedent < 1 || precedent > plan.taskCount) continue;
    if (!model::LinkIsActive(l.linkClass[i], plan.linkSelectMask)) continue;
    if (model::LagInUse(l.lagFS[i])) AddLink(task, precedent, LinkFinishStart, l.lagFS[i]);
    if (model::LagInUse(l.lagSS[i])) AddLink(task, precedent, LinkStartStart, l.lagSS[i]);
    if (model::LagInUse(l.lagFF[i])) AddLink(task, precedent, LinkFinishFinish, l.lagFF[i]);
  }
}

struct DayRange {
  DayNumber first, last;
};

// The days the calculation consulted lie around the plan's dates, so the
// calendar's exceptions are written for those days.
DayRange DaysInUse(const ProjectData& plan) {
  // Only days of the calendar count; a start outside it is taken at its nearer end.
  const DayNumber start =
      std::clamp(plan.projectStart, dates::WorkingDayStore::CalendarBaseDay, dates::WorkingDayStore::LastConsultedDay);
  DayRange range{start, start};
  const auto take = [&](DayNumber d) {
    if (!RealDay(d) || !dates::WorkingDayStore::InStore(d)) return;
    range.first = std::min(range.first, d);
    range.last = std::max(range.last, d);
  };
  take(plan.latestFinish);
  const auto& t = plan.tasks;
  for (int row = 1; row <= plan.taskCount; ++row) {
    for (DayNumber d : {t.earlyStart[row], t.lateStart[row], t.earlyFinish[row], t.lateFinish[row]}) take(d);
    if (t.flags[row] & model::FlagConstraintMask) take(t.fixedDate[row]);
  }
  // The calculation moves starts forward and finishes back over non-working days,
  // so it also looked at the days just beyond: a week, and any non-working run there.
  const auto& days = plan.workingDays;
  range.first -= 7;
  while (dates::WorkingDayStore::InStore(range.first - 1) && !days.IsWorkingDay(range.first)) --range.first;
  range.last += 7;
  while (dates::WorkingDayStore::InStore(range.last + 1) && !days.IsWorkingDay(range.last)) ++range.last;
  return range;
}

// Cost per day as a rate per working hour, exactly: 100 -> "12.5".
std::string RateText(int32_t costPerDay) {
  const int64_t thousandths = static_cast<int64_t>(costPerDay) * 1000 * 60 / MinutesPerDay;
  const bool negative = thousandths < 0;
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(thousandths) : static_cast<uint64_t>(thousandths);
  std::string fraction = std::to_string(1000 + magnitude % 1000).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return (negative ? "-" : "") + std::to_string(magnitude / 1000) + (fraction.empty() ? "" : "." + fraction);
}

class StringWriter : public pugi::xml_writer {
 public:
  void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
  std::string text;
};

}  // namespace

std::string WriteMspdi(const ProjectData& plan) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  declaration.append_attribute("standalone") = "yes";

  pugi::xml_node project = document.append_child("Project");
  project.append_attribute("xmlns") = Namespace;
  const DayNumber start = plan.projectStart;
  const DayRange inUse = DaysInUse(plan);
  const DayNumber latest = inUse.last;
  const Week week = StandardWeekOf(plan.workingDays, inUse.first, inUse.last);
  const int workingDaysPerWeek = static_cast<int>(std::count(week.begin(), week.end(), true));

  Add(project, "SaveVersion", 14);
  Add(project, "Name", plan.projectName);
  Add(project, "Title", plan.projectName);
  if (!plan.companyName.empty()) Add(project, "Company", plan.companyName);
  if (!plan.projectAuthor.empty()) Add(project, "Author", plan.projectAuthor);
  Add(project, "ScheduleFromStart", 1);
  AddDate(project, "StartDate", StartOf(start));
  DayNumber lastDay = latest - 1;
  while (lastDay > start && !plan.workingDays.IsWorkingDay(lastDay)) --lastDay;
  AddDate(project, "FinishDate", {std::max(lastDay, start), DayEndMinute});
  Add(project, "CalendarUID", CalendarUid);
  Add(project, "DefaultStartTime", "08:00:00");
  Add(project, "DefaultFinishTime", "17:00:00");
  Add(project, "MinutesPerDay", MinutesPerDay);
  Add(project, "MinutesPerWeek", MinutesPerDay * workingDaysPerWeek);
  Add(project, "DaysPerMonth", 20);
  Add(project, "DefaultTaskType", 1);
  if (RealDay(plan.today)) Add(project, "CurrentDate", FormatDateTime(StartOf(plan.today)));

  WriteCalendar(project.append_child("Calendars"), plan.workingDays, inUse.first, inUse.last);

  pugi::xml_node tasks = project.append_child("Tasks");
  const std::vector<int> levels = OutlineLevels(plan);
  const std::vector<std::string> numbers = OutlineNumbers(levels);
  for (int row = 1; row <= plan.taskCount; ++row) {
    AddTask(tasks, plan, row, levels[row], numbers[row]);
  }

  pugi::xml_node resources = project.append_child("Resources");
  for (int r = 1; r <= plan.resourceCount; ++r) {
    pugi::xml_node resource = resources.append_child("Resource");
    Add(resource, "UID", r);
    Add(resource, "ID", r);
    Add(resource, "Name", plan.resources.name[r]);
    Add(resource, "Type", 1);  // work
    Add(resource, "IsNull", 0);
    // No limit is written as no MaxUnits, so it reads back as none.
    if (plan.resources.limit[r] > 0) Add(resource, "MaxUnits", DecimalFromHundredths(plan.resources.limit[r]));
    // The rate is per hour of the working day; the format shows it per day.
    Add(resource, "StandardRate", RateText(plan.resources.costPerDay[r]));
    Add(resource, "StandardRateFormat", 3);
  }

  pugi::xml_node assignments = project.append_child("Assignments");
  for (int a = 1; a <= plan.assignmentCount; ++a) {
    const int task = plan.assignments.task[a];
    const int resource = plan.assignments.resource[a];
    if (task < 1 || task > plan.taskCount || resource < 1 || resource > plan.resourceCount) continue;
    pugi::xml_node assignment = assignments.append_child("Assignment");
    Add(assignment, "UID", a);
    Add(assignment, "TaskUID", task);
    Add(assignment, "ResourceUID", resource);
    Add(assignment, "Units", DecimalFromHundredths(plan.assignments.amount[a]));
  }

  StringWriter writer;
  document.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
  return writer.text;
}

}  // namespace exchange
