#include "exchange/mspdi_import.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>

#include "editing/row_operations.h"
#include "exchange/mspdi_calendar.h"
#include "exchange/mspdi_format.h"
#include "model/link_queries.h"
#include "model/task_flags.h"
#include "model/text_encoding.h"

namespace exchange {
namespace {

using dates::DayNumber;
using namespace mspdi;

constexpr const char* InvalidFileCaption = "INVALID FILE";
constexpr const char* TooLargeCaption = "Sorry";
// MSPDI's placeholder for a task without a resource.
constexpr long long UnassignedResource = -65535;
constexpr int MaxHeaderLevel = 3;
constexpr int32_t MaxLagDays = 65534;
constexpr int32_t MaxDurationDays = 65534;
// A longer report would only bury its first lines.
constexpr size_t MaxReportLines = 200;

// A document fault that refuses the whole document.
struct Refused {
  std::string message;
  bool overLimit = false;  // too large for the plan rather than faulty
};

struct ImportedLink {
  long long predecessorUid = 0;
  int type = LinkFinishStart;
  int32_t lag = 0;  // as the plan stores it
};

struct ImportedTask {
  long long uid = 0;
  std::string name;
  int outlineLevel = 1;
  bool summary = false;
  int headerLevel = 0;
  int32_t duration = 0;
  bool allDays = false;
  int8_t percent = 0;
  std::string notes;
  int32_t eventCost = 0;
  uint32_t constraint = 0;  // FlagStartNotBefore or FlagFixedFinish
  DayNumber fixedDate = 0;
  std::optional<DateTime> start;
  std::optional<DateTime> finish;
  pugi::xml_node node;  // read for the duration once it is known not to be a group row
  std::vector<ImportedLink> links;
};

struct PlannedLink {
  int precedent = 0;  // rows
  int dependent = 0;
  int32_t lagFS = model::LagUnused;
  int32_t lagSS = model::LagUnused;
  int32_t lagFF = model::LagUnused;
};

struct ImportedResource {
  long long uid = 0;
  std::string name;
  int32_t costPerDay = 0;
  int32_t limit = 0;
};

struct ImportedAssignment {
  int task = 0;      // row
  int resource = 0;  // row
  int32_t amount = 0;
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

class Reader {
 public:
  Reader(pugi::xml_node project, std::vector<std::string>& report) : project_(project), report_(report) {}

  void Read(const dates::WorkingDayStore& startDays) {
    const auto minutes = OptionalInteger(project_, "MinutesPerDay", "the project");
    if (minutes) {
      if (*minutes < 1 || *minutes > ElapsedMinutesPerDay) Fail("The project's MinutesPerDay is not 1 to 1440.");
      minutesPerDay_ = static_cast<int>(*minutes);
    }
    days_ = startDays;
    ReadProjectCalendar();
    ReadTasks();
    ReadResources();
    ReadAssignments();
    ReadStartDay();
  }

  const std::vector<ImportedTask>& Tasks() const { return tasks_; }
  const std::vector<PlannedLink>& Links() const { return links_; }
  const std::vector<ImportedResource>& Resources() const { return resources_; }
  const std::vector<ImportedAssignment>& Assignments() const { return assignments_; }
  const dates::WorkingDayStore& Days() const { return days_; }
  std::optional<DayNumber> StartDay() const { return startDay_; }

 private:
  // Faults end the reading at once; ImportMspdi turns them into its refusal.
  [[noreturn]] static void Fail(const std::string& message) { throw Refused{message}; }
  [[noreturn]] static void FailLimit(const std::string& message) { throw Refused{message, true}; }

  std::optional<long long> OptionalInteger(pugi::xml_node node, const char* element, const std::string& owner) {
    const pugi::xml_node child = node.child(element);
    if (!child) return std::nullopt;
    const auto value = ParseInteger(child.child_value());
    if (!value) Fail(owner + ": " + element + " " + Quoted(child.child_value()) + " is not a whole number.");
    return value;
  }
  std::optional<double> OptionalDecimal(pugi::xml_node node, const char* element, const std::string& owner) {
    const pugi::xml_node child = node.child(element);
    if (!child) return std::nullopt;
    const auto value = ParseDecimal(child.child_value());
    if (!value) Fail(owner + ": " + element + " " + Quoted(child.child_value()) + " is not a number.");
    return value;
  }
  std::optional<bool> OptionalFlag(pugi::xml_node node, const char* element, const std::string& owner) {
    const pugi::xml_node child = node.child(element);
    if (!child) return std::nullopt;
    const auto value = ParseFlag(child.child_value());
    if (!value) Fail(owner + ": " + element + " " + Quoted(child.child_value()) + " is not 0 or 1.");
    return value;
  }
  std::optional<DateTime> OptionalDate(pugi::xml_node node, const char* element, const std::string& owner) {
    const pugi::xml_node child = node.child(element);
    if (!child || child.child_value()[0] == '\0') return std::nullopt;
    const auto value = ParseDateTime(child.child_value());
    if (!value) Fail(owner + ": " + element + " " + Quoted(child.child_value()) + " is not a date from 1800 to 2200.");
    return value;
  }

  // A text cut to its field in the plan, and the cut reported.
  std::string Fitted(const std::string& text, size_t width, const std::string& what) {
    std::string fitted = model::FitToField(text, width);
    if (fitted.size() < text.size()) {
      report_.push_back(what + " was cut to " + std::to_string(width - 1) + " bytes: " + Quoted(fitted) + ".");
    }
    return fitted;
  }

  void ReadProjectCalendar() {
    const pugi::xml_node calendars = project_.child("Calendars");
    auto uid = OptionalInteger(project_, "CalendarUID", "the project");
    if (!uid) {
      // No project calendar named: the first base calendar, as other programs do.
      for (pugi::xml_node c : calendars.children("Calendar")) {
        if (ParseFlag(c.child_value("IsBaseCalendar")).value_or(false)) {
          uid = ParseInteger(c.child_value("UID"));
          break;
        }
      }
    }
    std::string refusal;
    if (!uid || !ReadCalendar(calendars, *uid, days_, refusal, report_)) {
      report_.push_back("The document names no project calendar: Saturdays and Sundays are non-working days.");
      return;
    }
    if (!refusal.empty()) Fail(refusal);
  }

  // Days of a duration in minutes, rounded, with the rounding reported.
  int32_t Days(double minutes, bool elapsed, const std::string& owner, const char* what) {
    const double days = minutes / (elapsed ? ElapsedMinutesPerDay : minutesPerDay_);
    const double rounded = std::round(days);
    if (rounded > MaxDurationDays) Fail(owner + ": the " + std::string(what) + " is longer than a plan can hold.");
    if (std::fabs(days - rounded) > 0.005) {
      char text[64];
      std::snprintf(text, sizeof text, "%.2f", days);
      report_.push_back(owner + ": the " + what + " of " + text + (elapsed ? " calendar" : " working") +
                        " days was rounded to " + std::to_string(static_cast<int>(rounded)) + ".");
    }
    return static_cast<int32_t>(rounded);
  }

  // The first day after the work, from a finish moment: a finish in the morning
  // ends before that day's work.
  DayNumber FinishDay(DateTime finish, bool allDays) const {
    DayNumber day = finish.minute > DayStartMinute ? finish.day + 1 : finish.day;
    if (!allDays) day = days_.AddWorkingDays(day, 0, false);
    return day;
  }

  int32_t DurationFromDates(const ImportedTask& task, std::optional<DateTime> start, std::optional<DateTime> finish,
                            const std::string& owner) {
    if (!start || !finish) {
      report_.push_back(owner + " has neither a duration nor a start and finish: it lasts 0 days.");
      return 0;
    }
    if (*finish == *start) return 0;
    DateTime end = *finish;
    // Writers of dates alone mean the finish day itself as the last day of work.
    if (start->minute == 0 && finish->minute == 0) end.minute = DayEndMinute;
    if (end.day < start->day || (end.day == start->day && end.minute <= start->minute)) {
      report_.push_back(owner + " finishes before it starts: it lasts 0 days.");
      return 0;
    }
    if (task.allDays) {
      const double minutes = (end.day - start->day) * double{ElapsedMinutesPerDay} + end.minute - start->minute;
      return Days(minutes, true, owner, "span from start to finish");
    }
    return days_.CountWorkingDays(start->day, FinishDay(end, false));
  }

  void ReadDuration(ImportedTask& task, const std::string& owner) {
    const pugi::xml_node duration = task.node.child("Duration");
    if (!duration || duration.child_value()[0] == '\0') {
      task.duration = DurationFromDates(task, task.start, task.finish, owner);
      return;
    }
    const auto minutes =
        ParseDurationMinutes(duration.child_value(), task.allDays ? ElapsedMinutesPerDay : minutesPerDay_);
    if (!minutes) Fail(owner + ": Duration " + Quoted(duration.child_value()) + " is not a duration.");
    task.duration = Days(*minutes, task.allDays, owner, "duration");
  }

  void ReadConstraint(pugi::xml_node node, ImportedTask& task, const std::string& owner) {
    const auto type = OptionalInteger(node, "ConstraintType", owner);
    if (!type || *type == AsSoonAsPossible) return;
    const auto date = OptionalDate(node, "ConstraintDate", owner);
    const auto passedOver = [&](const char* kind) {
      report_.push_back(owner + ": the constraint " + kind + " has no counterpart in the plan and was left out.");
    };
    if (*type < 0 || *type > FinishNoLaterThan)
      Fail(owner + ": ConstraintType " + std::to_string(*type) + " is unknown.");
    if (*type == AsLateAsPossible) return passedOver("\"as late as possible\"");
    if (*type == StartNoLaterThan) return passedOver("\"start no later than\"");
    if (*type == FinishNoEarlierThan) return passedOver("\"finish no earlier than\"");
    if (!date) {
      report_.push_back(owner + ": a constraint without a date was left out.");
      return;
    }
    if (*type == StartNoEarlierThan || *type == MustStartOn) {
      task.constraint = model::FlagStartNotBefore;
      task.fixedDate = date->minute >= DayEndMinute ? date->day + 1 : date->day;
      if (*type == MustStartOn) {
        report_.push_back(owner + ": \"must start on\" became \"Can't start before\" the same day.");
      }
      return;
    }
    task.constraint = model::FlagFixedFinish;
    task.fixedDate = FinishDay(*date, task.allDays);
    if (*type == FinishNoLaterThan) {
      report_.push_back(owner + ": \"finish no later than\" became a Fixed Finish on that day.");
    }
  }

  void ReadLinks(pugi::xml_node node, ImportedTask& task, const std::string& owner) {
    for (pugi::xml_node link : node.children("PredecessorLink")) {
      ImportedLink imported;
      const auto uid = OptionalInteger(link, "PredecessorUID", owner);
      if (!uid) Fail(owner + ": a PredecessorLink has no PredecessorUID.");
      imported.predecessorUid = *uid;
      const auto type = OptionalInteger(link, "Type", owner);
      if (type && (*type < LinkFinishFinish || *type > LinkStartStart)) {
        Fail(owner + ": link Type " + std::to_string(*type) + " is unknown.");
      }
      imported.type = type ? static_cast<int>(*type) : LinkFinishStart;
      const long long tenths = OptionalInteger(link, "LinkLag", owner).value_or(0);
      const auto format = OptionalInteger(link, "LagFormat", owner);
      const int lagFormat = format ? static_cast<int>(*format) : FormatDays;
      const std::string which = owner + ": the link from task UID " + std::to_string(*uid);
      if (tenths != 0 && IsPercentFormat(lagFormat)) {
        report_.push_back(which + " has a lag in percent of its predecessor, which the plan cannot hold; it has none.");
      } else if (tenths < 0) {
        report_.push_back(which + " has a lead (negative lag), which the plan cannot hold; it has no lag.");
      } else if (tenths > 0) {
        const bool elapsed = IsElapsedFormat(lagFormat);
        int32_t days = Days(static_cast<double>(tenths) / 10, elapsed, which, "lag");
        if (days > MaxLagDays) {
          report_.push_back(which + " has a lag longer than " + std::to_string(MaxLagDays) +
                            " days; it was shortened.");
          days = MaxLagDays;
        }
        imported.lag = elapsed ? days : -days;
      }
      task.links.push_back(imported);
    }
  }

  void ReadTasks() {
    bool manualSeen = false;
    int blankRows = 0;
    for (pugi::xml_node node : project_.child("Tasks").children("Task")) {
      ImportedTask task;
      const auto uid = OptionalInteger(node, "UID", "A task");
      if (!uid) Fail("A task has no UID.");
      task.uid = *uid;
      const std::string owner = "Task UID " + std::to_string(*uid);
      // UID 0 is the project's own summary row; blank rows hold nothing.
      if (*uid == 0) continue;
      if (OptionalFlag(node, "IsNull", owner).value_or(false)) {
        ++blankRows;
        continue;
      }
      if (!uids_.insert(*uid).second) Fail("Two tasks have the UID " + std::to_string(*uid) + ".");
      if (tasks_.size() >= static_cast<size_t>(model::MaxTasks)) {
        FailLimit("The document holds more than " + std::to_string(model::MaxTasks) +
                  " tasks, the most a plan can hold.");
      }
      task.name = Fitted(node.child_value("Name"), model::TaskNameWidth, owner + ": the name");
      const std::string named = "Task " + Quoted(task.name);
      const auto level = OptionalInteger(node, "OutlineLevel", named);
      if (level && (*level < 0 || *level > 100))
        Fail(named + ": OutlineLevel " + std::to_string(*level) + " is out of range.");
      task.outlineLevel = level ? std::max(1, static_cast<int>(*level)) : 1;
      task.summary = OptionalFlag(node, "Summary", named).value_or(false);
      task.node = node;
      task.start = OptionalDate(node, "Start", named);
      task.finish = OptionalDate(node, "Finish", named);
      manualSeen = manualSeen || OptionalFlag(node, "Manual", named).value_or(false);
      if (!OptionalFlag(node, "Active", named).value_or(true)) {
        report_.push_back(named + " is inactive in the document; in the plan it counts.");
      }
      task.allDays = IsElapsedFormat(static_cast<int>(OptionalInteger(node, "DurationFormat", named).value_or(0)));
      const auto percent = OptionalInteger(node, "PercentComplete", named);
      if (percent && (*percent < 0 || *percent > 100))
        Fail(named + ": PercentComplete " + std::to_string(*percent) + " is not 0 to 100.");
      task.percent = static_cast<int8_t>(percent.value_or(0));
      task.notes = Fitted(node.child_value("Notes"), model::NotesWidth, named + ": the notes");
      const auto cost = OptionalDecimal(node, "FixedCost", named);
      if (cost) {
        const double units = std::round(*cost / 100);  // the format holds hundredths of the currency
        if (std::fabs(units) > std::numeric_limits<int32_t>::max()) Fail(named + ": FixedCost is too large.");
        task.eventCost = static_cast<int32_t>(units);
      }
      ReadConstraint(node, task, named);
      ReadLinks(node, task, named);
      tasks_.push_back(std::move(task));
    }
    if (tasks_.empty()) Fail("The document holds no tasks.");
    if (manualSeen) report_.push_back("Manually scheduled tasks are scheduled from their links like every other task.");
    if (blankRows == 1) report_.push_back("A blank task row was left out.");
    if (blankRows > 1) report_.push_back(std::to_string(blankRows) + " blank task rows were left out.");
    PlaceGroups();
    // Group rows have no duration of their own.
    for (ImportedTask& task : tasks_) {
      if (task.headerLevel == 0) ReadDuration(task, "Task " + Quoted(task.name));
    }
    PlanLinks();
  }

  // Summary tasks become group rows of their outline level; the plan has three.
  void PlaceGroups() {
    int groupOutline = 0;  // outline level of the last group row, which encloses what follows
    std::string groupName;
    for (size_t i = 0; i < tasks_.size(); ++i) {
      ImportedTask& task = tasks_[i];
      const bool parent = i + 1 < tasks_.size() && tasks_[i + 1].outlineLevel > task.outlineLevel;
      const std::string named = "Task " + Quoted(task.name);
      if (task.summary || parent) {
        task.headerLevel = std::min(task.outlineLevel, MaxHeaderLevel);
        if (task.outlineLevel > MaxHeaderLevel) {
          report_.push_back(named + " is a summary task at outline level " + std::to_string(task.outlineLevel) +
                            "; the plan has three levels of groups, so it is a level 3 group row.");
        }
        if (task.constraint != 0) report_.push_back(named + ": a group row holds no constraint; it was left out.");
        if (task.percent != 0) report_.push_back(named + ": a group row holds no percent complete; it was left out.");
        groupOutline = task.outlineLevel;
        groupName = task.name;
        continue;
      }
      if (groupOutline > 0 && task.outlineLevel <= groupOutline) {
        report_.push_back(named + " follows the group " + Quoted(groupName) +
                          " without belonging to it; in the plan the group takes it in.");
      }
    }
  }

  void PlanLinks() {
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
        if (precedent == dependent) {
          report_.push_back(which + " joins the task to itself and was left out.");
          continue;
        }
        if (from.headerLevel != 0 || task.headerLevel != 0) {
          report_.push_back(
              "The link from " + Quoted(from.name) + " to " + Quoted(task.name) +
              " touches a summary task, which in the plan is a group row without links; it was left out.");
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
  void AddRelation(int precedent, int dependent, const ImportedLink& link) {
    const int rank = link.type == LinkFinishStart ? 0 : link.type == LinkStartStart ? 1 : 2;
    const auto slot = [&](PlannedLink& planned) -> int32_t& {
      return rank == 0 ? planned.lagFS : rank == 1 ? planned.lagSS : planned.lagFF;
    };
    for (auto planned = links_.rbegin(); planned != links_.rend(); ++planned) {
      if (planned->precedent != precedent || planned->dependent != dependent) continue;
      const int lastRank = model::LagInUse(planned->lagFF) ? 2 : model::LagInUse(planned->lagSS) ? 1 : 0;
      if (rank > lastRank) {
        slot(*planned) = link.lag;
        return;
      }
      break;
    }
    if (links_.size() >= static_cast<size_t>(model::MaxLinks)) {
      FailLimit("The document's links need more than the " + std::to_string(model::MaxLinks) +
                " links a plan can hold.");
    }
    PlannedLink planned{precedent, dependent};
    slot(planned) = link.lag;
    links_.push_back(planned);
  }

  void ReadResources() {
    std::set<std::string> names;
    for (pugi::xml_node node : project_.child("Resources").children("Resource")) {
      const auto uid = OptionalInteger(node, "UID", "A resource");
      if (!uid) Fail("A resource has no UID.");
      const std::string owner = "Resource UID " + std::to_string(*uid);
      const std::string rawName = node.child_value("Name");
      // MSPDI writers add an unnamed resource 0 for work nobody is assigned to.
      if ((*uid == 0 && rawName.empty()) || OptionalFlag(node, "IsNull", owner).value_or(false)) continue;
      if (resourceRows_.count(*uid)) Fail("Two resources have the UID " + std::to_string(*uid) + ".");
      if (resources_.size() >= static_cast<size_t>(model::MaxResources)) {
        FailLimit("The document holds more than " + std::to_string(model::MaxResources) +
                  " resources, the most a plan can hold.");
      }
      ImportedResource resource;
      resource.uid = *uid;
      resource.name = Fitted(rawName.empty() ? "Resource " + std::to_string(*uid) : rawName, model::ResourceNameWidth,
                             owner + ": the name");
      // The plan refuses two resources of one name.
      for (int n = 2; !names.insert(resource.name).second; ++n) {
        const std::string renamed =
            model::FitToField(rawName, model::ResourceNameWidth - 8) + " (" + std::to_string(n) + ")";
        report_.push_back(owner + ": a second resource " + Quoted(resource.name) + " is named " + Quoted(renamed) +
                          ".");
        resource.name = renamed;
      }
      const auto units = OptionalDecimal(node, "MaxUnits", owner);
      if (units) {
        if (*units < 0 || *units > 1e6) Fail(owner + ": MaxUnits is out of range.");
        resource.limit = static_cast<int32_t>(std::lround(*units * 100));
      }
      const auto rate = OptionalDecimal(node, "StandardRate", owner);
      if (rate) {
        const double perDay = std::round(*rate * minutesPerDay_ / 60);
        if (std::fabs(perDay) > std::numeric_limits<int32_t>::max()) Fail(owner + ": StandardRate is too large.");
        resource.costPerDay = static_cast<int32_t>(perDay);
      }
      resourceRows_[*uid] = static_cast<int>(resources_.size()) + 1;
      resources_.push_back(std::move(resource));
    }
  }

  // The project's start, else its earliest task start.
  void ReadStartDay() {
    const auto start = OptionalDate(project_, "StartDate", "the project");
    if (start) {
      startDay_ = start->day;
    } else {
      for (const ImportedTask& task : tasks_) {
        if (task.start && (!startDay_ || task.start->day < *startDay_)) startDay_ = task.start->day;
      }
    }
  }

  void ReadAssignments() {
    std::map<long long, int> taskRows;
    for (size_t i = 0; i < tasks_.size(); ++i) taskRows[tasks_[i].uid] = static_cast<int>(i) + 1;
    for (pugi::xml_node node : project_.child("Assignments").children("Assignment")) {
      const std::string owner = "An assignment";
      const auto taskUid = OptionalInteger(node, "TaskUID", owner);
      const auto resourceUid = OptionalInteger(node, "ResourceUID", owner);
      if (!taskUid || !resourceUid) Fail("An assignment lacks its TaskUID or ResourceUID.");
      if (*resourceUid == UnassignedResource) continue;
      const auto task = taskRows.find(*taskUid);
      const auto resource = resourceRows_.find(*resourceUid);
      const std::string which =
          "The assignment of resource UID " + std::to_string(*resourceUid) + " to task UID " + std::to_string(*taskUid);
      if (task == taskRows.end() || resource == resourceRows_.end()) {
        if (*taskUid != 0) report_.push_back(which + " names no task or resource of the document and was left out.");
        continue;
      }
      if (tasks_[task->second - 1].headerLevel != 0) {
        report_.push_back(which + " is to a summary task, which in the plan is a group row; it was left out.");
        continue;
      }
      const auto units = OptionalDecimal(node, "Units", owner);
      if (units && (*units < 0 || *units > 1e6)) Fail(which + ": Units is out of range.");
      if (assignments_.size() >= static_cast<size_t>(model::MaxAssignments)) {
        FailLimit("The document holds more than " + std::to_string(model::MaxAssignments) +
                  " assignments, the most a plan can hold.");
      }
      assignments_.push_back(
          {task->second, resource->second, static_cast<int32_t>(std::lround(units.value_or(1) * 100))});
    }
    const pugi::xml_node calendars = project_.child("Calendars");
    if (std::distance(calendars.children("Calendar").begin(), calendars.children("Calendar").end()) > 1) {
      report_.push_back("Only the project calendar was carried over; resource and task calendars were left out.");
    }
  }

  pugi::xml_node project_;
  std::vector<std::string>& report_;
  int minutesPerDay_ = MinutesPerDay;
  dates::WorkingDayStore days_;
  std::set<long long> uids_;
  std::map<long long, int> resourceRows_;
  std::vector<ImportedTask> tasks_;
  std::vector<PlannedLink> links_;
  std::vector<ImportedResource> resources_;
  std::vector<ImportedAssignment> assignments_;
  std::optional<DayNumber> startDay_;
};

int Depth(const pugi::xml_document& document) {
  struct Walker : pugi::xml_tree_walker {
    int deepest = 0;
    bool for_each(pugi::xml_node&) override {
      deepest = std::max(deepest, depth() + 1);
      return deepest <= MspdiMaxDepth;
    }
  } walker;
  const_cast<pugi::xml_document&>(document).traverse(walker);
  return walker.deepest;
}

// The document's Project element, or the reason it is not one.
pugi::xml_node ProjectElement(const pugi::xml_document& document, std::string& problem) {
  for (pugi::xml_node node : document.children()) {
    if (node.type() == pugi::node_doctype) {
      problem = "The document has a document type declaration, which Microsoft Project XML never has; it is not read.";
      return {};
    }
  }
  const pugi::xml_node root = document.document_element();
  const std::string notFormat = "This is not a Microsoft Project XML document: ";
  if (std::string(root.name()) != "Project") {
    problem = notFormat + "its root element is " + Quoted(root.name()) + ", not \"Project\".";
    return {};
  }
  const std::string space = root.attribute("xmlns").value();
  if (space != Namespace) {
    problem = notFormat + "its Project element is not in the namespace " + Namespace + ".";
    return {};
  }
  return root;
}

void FillPlan(const Reader& reader, model::ProjectData& plan, std::vector<std::string>& report) {
  plan.bulkUpdate = true;
  plan.workingDays = reader.Days();
  if (reader.StartDay()) plan.projectStart = *reader.StartDay();
  auto& t = plan.tasks;
  for (int row = plan.taskCount; row >= 1; --row) t.ClearRow(row);
  plan.taskCount = 0;
  for (const ImportedTask& task : reader.Tasks()) {
    const editing::RowOutcome added = editing::AddTask(plan);
    const int row = added.currentRow;
    t.name[row] = task.name;
    t.duration[row] = task.headerLevel ? 0 : task.duration;
    uint32_t flags = task.headerLevel ? (1u << (task.headerLevel - 1)) : task.constraint;
    if (!task.headerLevel && task.allDays) flags |= model::FlagAllDays;
    t.flags[row] = flags;
    t.fixedDate[row] = task.headerLevel ? 0 : task.fixedDate;
    t.percentComplete[row] = task.headerLevel ? 0 : task.percent;
    t.notes[row] = task.notes;
    t.eventCost[row] = task.eventCost;
  }
  for (const PlannedLink& link : reader.Links()) {
    // The calculation never settles on a circle of links.
    if (model::WouldCloseCircle(plan, link.precedent, link.dependent)) {
      report.push_back("The link from " + Quoted(plan.tasks.name[link.precedent]) + " to " +
                       Quoted(plan.tasks.name[link.dependent]) + " would close a circle of links; it was left out.");
      continue;
    }
    editing::AppendPlainLink(plan, link.dependent, link.precedent);
    plan.links.lagFS[plan.linkCount] = link.lagFS;
    plan.links.lagSS[plan.linkCount] = link.lagSS;
    plan.links.lagFF[plan.linkCount] = link.lagFF;
  }
  plan.resourceCount = 0;
  for (const ImportedResource& resource : reader.Resources()) {
    const int r = ++plan.resourceCount;
    plan.resources.name[r] = resource.name;
    plan.resources.costPerDay[r] = resource.costPerDay;
    plan.resources.limit[r] = resource.limit;
  }
  plan.assignmentCount = 0;
  for (const ImportedAssignment& assignment : reader.Assignments()) {
    const int a = ++plan.assignmentCount;
    plan.assignments.task[a] = assignment.task;
    plan.assignments.resource[a] = assignment.resource;
    plan.assignments.amount[a] = assignment.amount;
  }
  plan.settings[model::SettingsBlock::HundredthsMarker] = 1;
  plan.bulkUpdate = false;
  plan.recalcNeeded = 1;
}

}  // namespace

bool LooksLikeMspdi(std::string_view bytes) {
  const std::string_view head = bytes.substr(0, 4096);
  const size_t root = head.find("<Project");
  return root != std::string_view::npos && head.find(Namespace, root) != std::string_view::npos;
}

MspdiImportOutcome ImportMspdi(std::string_view bytes, model::ProjectData& plan) {
  MspdiImportOutcome outcome;
  outcome.caption = InvalidFileCaption;
  if (bytes.size() > MspdiMaxBytes) {
    outcome.caption = TooLargeCaption;
    outcome.message =
        "The document is larger than " + std::to_string(MspdiMaxBytes / (1024 * 1024)) + " MB, the most that is read.";
    return outcome;
  }
  pugi::xml_document document;
  // Entities other than the five of XML are never expanded, and nothing outside the
  // document is fetched; a document type declaration is kept as a node to refuse it.
  const pugi::xml_parse_result parsed =
      document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_doctype, pugi::encoding_auto);
  if (!parsed) {
    outcome.message = std::string("The document is not well-formed XML: ") + parsed.description() + " at byte " +
                      std::to_string(parsed.offset) + ".";
    return outcome;
  }
  if (Depth(document) > MspdiMaxDepth) {
    outcome.message = "The document nests elements deeper than " + std::to_string(MspdiMaxDepth) +
                      " levels, which Microsoft Project XML never does.";
    return outcome;
  }
  std::string problem;
  const pugi::xml_node project = ProjectElement(document, problem);
  if (!project) {
    outcome.message = problem;
    return outcome;
  }
  Reader reader(project, outcome.report);
  try {
    reader.Read(plan.workingDays);
  } catch (const Refused& refused) {
    outcome.caption = refused.overLimit ? TooLargeCaption : InvalidFileCaption;
    outcome.message = refused.message + " Nothing was imported.";
    outcome.report.clear();
    return outcome;
  }

  const std::string title = project.child_value("Title");
  const std::string name = title.empty() ? project.child_value("Name") : title;
  if (!name.empty()) plan.projectName = model::FitToField(name, model::ProjectDetailWidth);
  if (project.child("Company"))
    plan.companyName = model::FitToField(project.child_value("Company"), model::ProjectDetailWidth);
  if (project.child("Author"))
    plan.projectAuthor = model::FitToField(project.child_value("Author"), model::ProjectDetailWidth);
  FillPlan(reader, plan, outcome.report);
  if (outcome.report.size() > MaxReportLines) {
    const size_t more = outcome.report.size() - MaxReportLines;
    outcome.report.resize(MaxReportLines);
    outcome.report.push_back("... and " + std::to_string(more) + " more of the same kinds.");
  }
  outcome.caption.clear();
  outcome.done = true;
  return outcome;
}

}  // namespace exchange
