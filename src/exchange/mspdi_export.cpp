#include "exchange/mspdi_export.h"

#include <algorithm>
#include <cstdlib>
#include <pugixml.hpp>
#include <vector>

#include "exchange/mspdi_calendar.h"
#include "exchange/mspdi_elements.h"
#include "exchange/mspdi_format.h"
#include "model/link_rules.h"
#include "model/settings_block.h"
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
int64_t DurationMinutes(const ProjectData& plan, int row, int32_t duration) {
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

struct Relation {
  int type;
  int32_t lag;
};

std::vector<Relation> RelationsOf(const ProjectData& plan, int link) {
  const auto& l = plan.links;
  std::vector<Relation> relations;
  if (model::LagInUse(l.lagFS[link])) relations.push_back({LinkFinishStart, l.lagFS[link]});
  if (model::LagInUse(l.lagSS[link])) relations.push_back({LinkStartStart, l.lagSS[link]});
  if (model::LagInUse(l.lagFF[link])) relations.push_back({LinkFinishFinish, l.lagFF[link]});
  return relations;
}

const char* RelationName(int type) {
  return type == LinkFinishStart ? "finish-to-start" : type == LinkStartStart ? "start-to-start" : "finish-to-finish";
}

// Working days from a to b, negative when b comes first.
int SignedWorkingDays(const ProjectData& plan, DayNumber a, DayNumber b) {
  return a <= b ? plan.workingDays.CountWorkingDays(a, b) : -plan.workingDays.CountWorkingDays(b, a);
}

// The relation with the least room between the date it demands of the dependent and
// the dependent's calculated date: the one that holds the dependent back. On a tie
// (a task stretched between a start and a finish relation) the finish-to-finish one
// wins, since the dependent's own dependents follow its finish; else the first.
size_t GoverningRelation(const ProjectData& plan, int link, const std::vector<Relation>& relations) {
  const auto& t = plan.tasks;
  const int from = plan.links.precedent[link];
  const int to = plan.links.dependent[link];
  if (!RealDay(t.earlyStart[from]) || !RealDay(t.earlyStart[to])) return 0;
  size_t best = 0;
  int bestRoom = 0;
  for (size_t i = 0; i < relations.size(); ++i) {
    const Relation& r = relations[i];
    const DayNumber side = r.type == LinkStartStart ? t.earlyStart[from] : t.earlyFinish[from];
    const DayNumber demanded = r.lag >= 0 ? plan.workingDays.AddWorkingDays(side, r.lag, true)
                                          : plan.workingDays.AddWorkingDays(side, -r.lag, false);
    const DayNumber actual = r.type == LinkFinishFinish ? t.earlyFinish[to] : t.earlyStart[to];
    const int room = SignedWorkingDays(plan, demanded, actual);
    if (i == 0 || room < bestRoom || (room == bestRoom && r.type == LinkFinishFinish)) {
      best = i;
      bestRoom = room;
    }
  }
  return best;
}

// A task's work: its duration in working days of the day's minutes, times the units
// of its assignments when it has any. A group row's is the sum of its tasks'.
std::vector<int64_t> WorkMinutes(const ProjectData& plan, const std::vector<int>& levels) {
  const auto& t = plan.tasks;
  std::vector<int64_t> work(plan.taskCount + 1, 0);
  std::vector<int64_t> units(plan.taskCount + 1, 0);  // hundredths
  std::vector<bool> assigned(plan.taskCount + 1, false);
  for (int a = 1; a <= plan.assignmentCount; ++a) {
    const int task = plan.assignments.task[a];
    if (task < 1 || task > plan.taskCount) continue;
    units[task] += plan.assignments.amount[a];
    assigned[task] = true;
  }
  for (int row = 1; row <= plan.taskCount; ++row) {
    if (model::IsHeader(t.flags[row])) continue;
    const int64_t days = std::abs(static_cast<int64_t>(t.duration[row]));
    work[row] = assigned[row] ? days * MinutesPerDay * units[row] / 100 : days * MinutesPerDay;
  }
  for (int row = 1; row <= plan.taskCount; ++row) {
    if (!model::IsHeader(t.flags[row])) continue;
    for (int member = row + 1; member <= plan.taskCount && levels[member] > levels[row]; ++member) {
      if (!model::IsHeader(t.flags[member])) work[row] += work[member];
    }
  }
  return work;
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

// The saved baseline, number 0 of the document's eleven; it follows the links, as the
// schema orders a task's elements.
void AddBaseline(pugi::xml_node task, const ProjectData& plan, int row) {
  const auto& t = plan.tasks;
  if (!t.HasBaseline(row)) return;
  pugi::xml_node baseline = task.append_child("Baseline");
  Add(baseline, "Number", 0);
  AddDate(baseline, "Start", StartOf(t.baselineStart[row]));
  AddDate(baseline, "Finish", FinishOf(plan, row, t.baselineStart[row], t.baselineFinish[row]));
  const bool allDays = AllDays(plan, row) && t.baselineDuration[row] >= 0;
  Add(baseline, "Duration", FormatDuration(DurationMinutes(plan, row, t.baselineDuration[row])));
  Add(baseline, "DurationFormat", allDays ? FormatElapsedDays : FormatDays);
  Add(baseline, "Cost", static_cast<int64_t>(t.baselineCost[row]) * 100);
}

void AddTask(pugi::xml_node tasks, const ProjectData& plan, int row, int level, const std::string& outlineNumber,
             int64_t workMinutes, std::vector<std::string>& dropped, std::string& extra) {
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
    Add(task, "Duration", FormatDuration(DurationMinutes(plan, row, t.duration[row])));
    Add(task, "DurationFormat", allDays ? FormatElapsedDays : FormatDays);
  }
  Add(task, "Work", FormatDuration(workMinutes));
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

  std::vector<int> precedents;  // of the links written, so that a pair gets one
  for (int i = 1; i <= plan.linkCount; ++i) {
    const auto& l = plan.links;
    const int precedent = l.precedent[i];
    if (l.dependent[i] != row || precedent < 1 || precedent > plan.taskCount) continue;
    if (!model::LinkIsActive(l.linkClass[i], plan.linkSelectMask)) continue;
    const std::vector<Relation> relations = RelationsOf(plan, i);
    if (relations.empty()) continue;
    const std::string pair = "The link from row " + std::to_string(precedent) + " " + Quoted(t.name[precedent]) +
                             " to row " + std::to_string(row) + " " + Quoted(t.name[row]);
    if (std::find(precedents.begin(), precedents.end(), precedent) != precedents.end()) {
      dropped.push_back(pair + " repeats another link of the pair and was left out.");
      continue;
    }
    precedents.push_back(precedent);
    const Relation& kept = relations[GoverningRelation(plan, i, relations)];
    AddLink(task, precedent, kept.type, kept.lag);
    for (const Relation& relation : relations) {
      if (&relation == &kept) continue;
      dropped.push_back(pair + ": other planners read only its " + RelationName(kept.type) +
                        " relation, which sets the dates; the " + RelationName(relation.type) +
                        " one is kept for this program alone.");
      extra += (extra.empty() ? "" : " ") + std::to_string(precedent) + ">" + std::to_string(row) + ":" +
               std::to_string(relation.type) + ":" + std::to_string(relation.lag);
    }
  }
  AddBaseline(task, plan, row);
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

// The latest finish of the plan's tasks, as their own finishes are written.
DateTime ProjectFinish(const ProjectData& plan) {
  const auto& t = plan.tasks;
  DateTime finish{plan.projectStart, DayEndMinute};
  bool found = false;
  for (int row = 1; row <= plan.taskCount; ++row) {
    if (model::IsHeader(t.flags[row]) || !RealDay(t.earlyStart[row]) || !RealDay(t.earlyFinish[row])) continue;
    const DateTime f = FinishOf(plan, row, t.earlyStart[row], t.earlyFinish[row]);
    if (!found || f.day > finish.day || (f.day == finish.day && f.minute > finish.minute)) finish = f;
    found = true;
  }
  return finish;
}

// "0=2 1=13 14=1": the fields of the options block that are not 0. The link class
// masks stay out, since the document carries no link classes.
std::string OptionsText(const model::SettingsBlock& settings) {
  std::string text;
  for (int i = 0; i < model::SettingsBlock::Size; ++i) {
    if (settings[i] == 0 || i == model::SettingsBlock::LinkSelectMask || i == model::SettingsBlock::LinkShowMask)
      continue;
    text += (text.empty() ? "" : " ") + std::to_string(i) + "=" + std::to_string(settings[i]);
  }
  return text;
}

class StringWriter : public pugi::xml_writer {
 public:
  void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
  std::string text;
};

}  // namespace

MspdiExport ExportMspdi(const ProjectData& plan) {
  MspdiExport out;
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  declaration.append_attribute("standalone") = "yes";
  pugi::xml_node options = document.append_child(pugi::node_pi);
  options.set_name(MspdiOptionsTarget);
  options.set_value(OptionsText(plan.settings).c_str());

  pugi::xml_node project = document.append_child("Project");
  project.append_attribute("xmlns") = Namespace;
  const DayNumber start = plan.projectStart;
  const DayRange inUse = DaysInUse(plan);
  const Week week = StandardWeekOf(plan.workingDays, inUse.first, inUse.last);
  const int workingDaysPerWeek = static_cast<int>(std::count(week.begin(), week.end(), true));

  Add(project, "SaveVersion", 14);
  Add(project, "Name", plan.projectName);
  Add(project, "Title", plan.projectName);
  if (!plan.companyName.empty()) Add(project, "Company", plan.companyName);
  if (!plan.projectAuthor.empty()) Add(project, "Author", plan.projectAuthor);
  Add(project, "ScheduleFromStart", 1);
  AddDate(project, "StartDate", StartOf(start));
  AddDate(project, "FinishDate", ProjectFinish(plan));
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
  const std::vector<int64_t> work = WorkMinutes(plan, levels);
  std::string extra;
  for (int row = 1; row <= plan.taskCount; ++row) {
    AddTask(tasks, plan, row, levels[row], numbers[row], work[row], out.dropped, extra);
  }
  if (!extra.empty()) {
    pugi::xml_node relations = document.insert_child_before(pugi::node_pi, project);
    relations.set_name(MspdiRelationsTarget);
    relations.set_value(extra.c_str());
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
    const int64_t days = std::abs(static_cast<int64_t>(plan.tasks.duration[task]));
    Add(assignment, "Work", FormatDuration(days * MinutesPerDay * plan.assignments.amount[a] / 100));
  }

  StringWriter writer;
  document.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
  out.text = std::move(writer.text);
  return out;
}

std::string WriteMspdi(const ProjectData& plan) { return ExportMspdi(plan).text; }

}  // namespace exchange
