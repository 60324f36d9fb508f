/*
 * Turns a parsed Project XML document into rows, links, resources and assignments of a plan, in
 * two phases. ReadContent and AddKeptRelations first gather everything into a Content while the
 * plan is merely read, and a refusal thrown there is caught in ImportMspdi. FillPlan then writes
 * the Content into the plan and has no refusal of its own, so a new check that can refuse belongs
 * in the first phase. Lines for the user collect in one report vector that is passed through both
 * phases and shortened at the end.
 */
#include "exchange/mspdi_import.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "editing/row_operations.h"
#include "exchange/mspdi_calendar.h"
#include "exchange/mspdi_elements.h"
#include "exchange/mspdi_export.h"
#include "exchange/mspdi_format.h"
#include "exchange/mspdi_resource_reader.h"
#include "exchange/mspdi_task_reader.h"
#include "model/link_queries.h"
#include "model/settings_block.h"
#include "model/task_flags.h"
#include "model/text_encoding.h"
#include "model/value_limits.h"

namespace exchange {
namespace {

using dates::DayNumber;
using namespace mspdi;

// A longer report would only bury its first lines.
constexpr size_t MaxReportLines = 200;
// The longest lag a link of the plan holds, either way.
constexpr long long MaxKeptLag = 65534;

// Everything the document brings, read before the plan changes.
struct Content {
  // Starts as a copy of the plan's own working days, which the document's calendar is then read
  // into.
  dates::WorkingDayStore days;
  std::vector<ImportedTask> tasks;
  // Precedent and dependent are row numbers from 1, that is, positions in `tasks` plus one.
  std::vector<PlannedLink> links;
  ResourceContent resources;
  // Empty when neither the project nor a task gives a start; the plan then keeps its projectStart.
  std::optional<DayNumber> startDay;
};

// The project calendar into `days`; without one the plan keeps its own week. Gives
// the calendar's UID when it was read.
std::optional<long long> ReadProjectCalendar(pugi::xml_node project, dates::WorkingDayStore& days,
                                             std::vector<std::string>& report) {
  const pugi::xml_node calendars = project.child("Calendars");
  auto uid = IntegerElement(project, "CalendarUID", "The project");
  if (!uid) {
    // No project calendar named: the first base calendar, as other programs do.
    for (pugi::xml_node c : calendars.children("Calendar")) {
      // A missing or unreadable flag counts as false, so such a calendar is passed over in the
      // search.
      if (ParseFlag(c.child_value("IsBaseCalendar")).value_or(false)) {
        uid = ParseInteger(c.child_value("UID"));
        break;
      }
    }
  }
  // Both cases end here: no calendar was found to read, or the one named could not be read. The
  // empty result makes ReadHours use the same hours for the whole week.
  if (!uid || !ReadCalendar(calendars, *uid, days, report)) {
    report.push_back("The document names no project calendar: Saturdays and Sundays are non-working days.");
    return std::nullopt;
  }
  // One line is reported however many further calendars there are.
  if (std::distance(calendars.children("Calendar").begin(), calendars.children("Calendar").end()) > 1) {
    report.push_back("Only the project calendar was carried over; resource and task calendars were left out.");
  }
  return uid;
}

// The hours of the project calendar's days; days it gives none take the project's
// default start and finish times.
WeekHours ReadHours(pugi::xml_node project, std::optional<long long> calendar) {
  DayHours fallback;
  if (const auto start = ParseTimeOfDay(project.child_value("DefaultStartTime"))) fallback.start = *start;
  if (const auto finish = ParseTimeOfDay(project.child_value("DefaultFinishTime"))) fallback.end = *finish;
  // The two times are judged as a pair. With a start of 22:00 and a finish of 06:00 both are
  // dropped for the built-in hours, because FinishDay and DayOfStart compare minutes within one
  // day and need the end after the start.
  if (fallback.end <= fallback.start) fallback = DayHours{};
  if (!calendar) {
    WeekHours week;
    week.fill(fallback);
    return week;
  }
  return ReadWeekHours(project.child("Calendars"), *calendar, fallback);
}

// The options block of a plan this program wrote, from its processing instruction.
std::optional<model::SettingsBlock> ReadOptions(const pugi::xml_document& document) {
  // The first instruction with this target decides. Its text is a list of field=value words, so
  // "3=7 5=1" sets fields 3 and 5. One bad word discards the whole block, and the plan then keeps
  // the settings FillPlan left.
  for (pugi::xml_node node : document.children()) {
    if (node.type() != pugi::node_pi || std::string(node.name()) != MspdiOptionsTarget) continue;
    model::SettingsBlock settings;
    std::istringstream in(node.value());
    for (std::string pair; in >> pair;) {
      const size_t eq = pair.find('=');
      const auto field = ParseInteger(pair.substr(0, eq));
      const auto value = eq == std::string::npos ? std::nullopt : ParseInteger(pair.substr(eq + 1));
      // The checks come before the casts below: the field becomes an index into the block, and the
      // value is narrowed to 32 bits.
      if (!field || !value || *field < 0 || *field >= model::SettingsBlock::Size || *value < INT32_MIN ||
          *value > INT32_MAX)
        return std::nullopt;
      settings[static_cast<int>(*field)] = static_cast<int32_t>(*value);
    }
    return settings;
  }
  return std::nullopt;
}

// The project's start, else its earliest task start.
std::optional<DayNumber> StartDay(pugi::xml_node project, const std::vector<ImportedTask>& tasks) {
  // A StartDate of the project wins even when tasks start before it; the loop looks at task starts
  // only when there is none.
  const auto start = DateElement(project, "StartDate", "The project");
  std::optional<DateTime> earliest = start;
  for (const ImportedTask& task : tasks) {
    if (!start && task.start && (!earliest || task.start->day < earliest->day)) earliest = task.start;
  }
  if (!earliest) return std::nullopt;
  // Checked here, while the document is still being read, because FillPlan stores the day as it
  // is.
  if (!model::PlanDayInBounds(earliest->day))
    Refuse(std::string(start ? "The project's StartDate " : "The earliest task Start ") + FormatDateTime(*earliest) +
           " lies outside the calendar, " + model::PlanDaysText + ".");
  return earliest->day;
}

// The relations this program wrote beyond the one PredecessorLink of a pair, back
// onto the links they belong to. Anything not of that form is passed over.
void AddKeptRelations(const pugi::xml_document& document, Content& content) {
  // Relations name tasks by UID while links name rows, hence the map from one to the other.
  std::map<long long, int> rowOf;
  for (size_t i = 0; i < content.tasks.size(); ++i) rowOf[content.tasks[i].uid] = static_cast<int>(i) + 1;
  for (pugi::xml_node node : document.children()) {
    if (node.type() != pugi::node_pi || std::string(node.name()) != MspdiRelationsTarget) continue;
    std::istringstream in(node.value());
    for (std::string word; in >> word;) {
      // In "2>6:0:1" the arrow is at 1 and the colons at 3 and 5, which gives precedent 2,
      // dependent 6, type 0 (finish-to-finish) and lag 1. A word with a single colon has `second`
      // equal to `colon` and is skipped.
      const size_t arrow = word.find('>'), colon = word.find(':'), second = word.rfind(':');
      if (arrow == std::string::npos || colon == std::string::npos || colon <= arrow || second == colon) continue;
      const auto from = ParseInteger(word.substr(0, arrow));
      const auto to = ParseInteger(word.substr(arrow + 1, colon - arrow - 1));
      const auto type = ParseInteger(word.substr(colon + 1, second - colon - 1));
      const auto lag = ParseInteger(word.substr(second + 1));
      // The UIDs are looked up with count first, since rowOf[...] on an unknown UID would insert
      // it with row 0.
      if (!from || !to || !type || !lag || !rowOf.count(*from) || !rowOf.count(*to)) continue;
      if (*lag < -MaxKeptLag || *lag > MaxKeptLag) continue;
      // Only the first link of the pair is considered. If its slot is already in use, the relation
      // from the PredecessorLink stands and this one is dropped.
      for (PlannedLink& link : content.links) {
        if (link.precedent != rowOf[*from] || link.dependent != rowOf[*to]) continue;
        int32_t& slot = *type == LinkFinishStart ? link.lagFS : *type == LinkStartStart ? link.lagSS : link.lagFF;
        if (*type == LinkStartFinish || model::LagInUse(slot)) break;
        slot = static_cast<int32_t>(*lag);
        break;
      }
    }
  }
}

// The order matters: tasks need the calendar and its hours to place their dates, resources need
// the tasks their assignments name, and the start day may come from the earliest task.
Content ReadContent(pugi::xml_node project, const dates::WorkingDayStore& planDays, std::vector<std::string>& report) {
  Content content;
  int minutesPerDay = MinutesPerDay;
  if (const auto minutes = IntegerElement(project, "MinutesPerDay", "The project")) {
    // This number later divides durations in TaskReader::Days, so zero must not get through; 1440
    // is the number of minutes in a whole day.
    if (*minutes < 1 || *minutes > ElapsedMinutesPerDay) Refuse("The project's MinutesPerDay is not 1 to 1440.");
    minutesPerDay = static_cast<int>(*minutes);
  }
  content.days = planDays;
  const auto calendar = ReadProjectCalendar(project, content.days, report);
  TaskReader tasks(content.days, ReadHours(project, calendar), minutesPerDay, report);
  tasks.Read(project.child("Tasks"));
  content.tasks = tasks.Tasks();
  content.links = tasks.Links();
  content.resources = ReadResources(project, content.tasks, minutesPerDay, report);
  content.startDay = StartDay(project, content.tasks);
  return content;
}

// Counts levels from 1 for the nodes at the top of the document. The walk stops at the first node
// beyond the limit, so the result is at most MspdiMaxDepth + 1, which is enough for the caller's
// comparison.
int Depth(pugi::xml_document& document) {
  struct Walker : pugi::xml_tree_walker {
    int deepest = 0;
    bool for_each(pugi::xml_node&) override {
      deepest = std::max(deepest, depth() + 1);
      return deepest <= MspdiMaxDepth;
    }
  } walker;
  document.traverse(walker);
  return walker.deepest;
}

// The document's Project element, or the reason it is not one.
pugi::xml_node ProjectElement(const pugi::xml_document& document, std::string& problem) {
  // Looks for a document type declaration before anything else. It appears as a node here because
  // ImportMspdi parses with parse_doctype; without that option this test would find nothing.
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
  // The namespace must be the default one, given by xmlns on the root. A prefixed root such as
  // "p:Project" already fails the name test above.
  const std::string space = root.attribute("xmlns").value();
  if (space != Namespace) {
    problem = notFormat + "its Project element is not in the namespace " + Namespace + ".";
    return {};
  }
  return root;
}

// Tasks go in before links and assignments, because those refer to rows by the position of a task
// in content.tasks. Changing the order of tasks here would attach them to the wrong rows.
void FillPlan(const Content& content, model::ProjectData& plan, std::vector<std::string>& report) {
  plan.bulkUpdate = true;
  plan.workingDays = content.days;
  if (content.startDay) plan.projectStart = *content.startDay;
  auto& t = plan.tasks;
  for (int row = plan.taskCount; row >= 1; --row) t.ClearRow(row);
  plan.taskCount = 0;
  for (const ImportedTask& task : content.tasks) {
    const editing::RowOutcome added = editing::AddTask(plan);
    const int row = added.currentRow;
    t.name[row] = task.name;
    t.duration[row] = task.headerLevel ? 0 : task.duration;
    // A group row carries its level as one bit: level 1 gives 1, level 2 gives 2 and level 3 gives
    // 4. For other rows the constraint read from the document is itself a flag, or 0 for none.
    uint32_t flags = task.headerLevel ? (1u << (task.headerLevel - 1)) : task.constraint;
    if (!task.headerLevel && task.allDays) flags |= model::FlagAllDays;
    t.flags[row] = flags;
    // Group rows drop the fixed date here, as they do duration and percent complete; PlaceGroups
    // has already reported a lost constraint. Notes, cost and baseline are kept for group rows
    // too.
    t.fixedDate[row] = task.headerLevel ? 0 : task.fixedDate;
    t.percentComplete[row] = task.headerLevel ? 0 : task.percent;
    t.notes[row] = task.notes;
    t.eventCost[row] = task.eventCost;
    t.baselineStart[row] = task.baselineStart;
    t.baselineFinish[row] = task.baselineFinish;
    t.baselineDuration[row] = task.baselineDuration;
    t.baselineCost[row] = task.baselineCost;
  }
  for (const PlannedLink& link : content.links) {
    // The calculation never settles on a circle of links.
    if (model::WouldCloseCircle(plan, link.precedent, link.dependent)) {
      // The test runs against the links added so far, so the last link of a circle in document
      // order is the one lost: with A to B, B to C and C to A, the third is left out.
      report.push_back("The link from " + Quoted(plan.tasks.name[link.precedent]) + " to " +
                       Quoted(plan.tasks.name[link.dependent]) + " would close a circle of links; it was left out.");
      continue;
    }
    // The dependent comes first here, the reverse of WouldCloseCircle. The new link is the one at
    // linkCount, whose three lags are then set.
    editing::AppendPlainLink(plan, link.dependent, link.precedent);
    plan.links.lagFS[plan.linkCount] = link.lagFS;
    plan.links.lagSS[plan.linkCount] = link.lagSS;
    plan.links.lagFF[plan.linkCount] = link.lagFF;
  }
  plan.resourceCount = 0;
  for (const ImportedResource& resource : content.resources.resources) {
    const int r = ++plan.resourceCount;
    plan.resources.name[r] = resource.name;
    plan.resources.costPerDay[r] = resource.costPerDay;
    plan.resources.limit[r] = resource.limit;
  }
  plan.assignmentCount = 0;
  for (const ImportedAssignment& assignment : content.resources.assignments) {
    const int a = ++plan.assignmentCount;
    plan.assignments.task[a] = assignment.task;
    plan.assignments.resource[a] = assignment.resource;
    plan.assignments.amount[a] = assignment.amount;
  }
  plan.settings[model::SettingsBlock::HundredthsMarker] = 1;
  plan.bulkUpdate = false;
  plan.recalcNeeded = 1;
}

MspdiImportOutcome InvalidFile(const std::string& message) {
  return model::Refused<MspdiImportOutcome>({message, model::Caption::InvalidFile});
}

}  // namespace

// A plain byte search in the first 4096 bytes, where the namespace must follow "<Project". A long
// comment before the root element can therefore hide a document that the import itself would read.
bool LooksLikeMspdi(std::string_view bytes) {
  const std::string_view head = bytes.substr(0, 4096);
  const size_t root = head.find("<Project");
  return root != std::string_view::npos && head.find(Namespace, root) != std::string_view::npos;
}

// The gates run in order of size, well-formed XML, depth, root element and content, each relying
// on the ones before it. The plan's first change is the project name, after all of them have
// passed.
MspdiImportOutcome ImportMspdi(std::string_view bytes, model::ProjectData& plan) {
  if (bytes.size() > MspdiMaxBytes) {
    return model::Refused<MspdiImportOutcome>(
        {"The document is larger than " + std::to_string(MspdiMaxBytes / (1024 * 1024)) + " MB, the most that is read.",
         model::Caption::Sorry});
  }
  pugi::xml_document document;
  // Entities other than the five of XML are never expanded, and nothing outside the
  // document is fetched; a document type declaration is kept as a node to refuse it.
  const pugi::xml_parse_result parsed = document.load_buffer(
      bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_doctype | pugi::parse_pi, pugi::encoding_auto);
  if (!parsed) {
    return InvalidFile(std::string("The document is not well-formed XML: ") + parsed.description() + " at byte " +
                       std::to_string(parsed.offset) + ".");
  }
  if (Depth(document) > MspdiMaxDepth) {
    return InvalidFile("The document nests elements deeper than " + std::to_string(MspdiMaxDepth) +
                       " levels, which Microsoft Project XML never does.");
  }
  std::string problem;
  const pugi::xml_node project = ProjectElement(document, problem);
  if (!project) return InvalidFile(problem);
  MspdiImportOutcome outcome;
  Content content;
  try {
    content = ReadContent(project, plan.workingDays, outcome.report);
    // Must follow ReadContent, since it fills free lags of links that PlanLinks has already built.
    AddKeptRelations(document, content);
  } catch (const model::Refusal& refusal) {
    // The refusal makes a new outcome, so lines reported up to this point are not returned with
    // it.
    return model::Refused<MspdiImportOutcome>({refusal.text + " Nothing was imported.", refusal.caption});
  }

  const std::string title = PlanText(project.child_value("Title"));
  const std::string name = title.empty() ? PlanText(project.child_value("Name")) : title;
  // When both Title and Name are empty the plan keeps the name it has.
  if (!name.empty()) plan.projectName = model::FitToField(name, model::ProjectDetailWidth);
  for (const auto& [element, text] :
       {std::pair{"Company", &plan.companyName}, std::pair{"Author", &plan.projectAuthor}}) {
    // Presence decides, not content: an element that is there but empty still replaces the plan's
    // text, while a missing one leaves it alone.
    if (project.child(element))
      *text = model::FitToField(PlanText(project.child_value(element)), model::ProjectDetailWidth);
  }
  FillPlan(content, plan, outcome.report);
  if (const auto options = ReadOptions(document)) {
    // Replaces the whole block, including the marker FillPlan set, so the marker has to be set
    // again afterwards.
    plan.settings = *options;
    plan.settings[model::SettingsBlock::HundredthsMarker] = 1;
    outcome.optionsCarried = true;
  }
  // With 250 lines the first 200 stay and one line tells of 50 more, which makes 201.
  if (outcome.report.size() > MaxReportLines) {
    const size_t more = outcome.report.size() - MaxReportLines;
    outcome.report.resize(MaxReportLines);
    outcome.report.push_back("... and " + std::to_string(more) + " more of the same kinds.");
  }
  outcome.done = true;
  return outcome;
}

}  // namespace exchange
