/*
 * Reads resources and their assignments from the document and turns UIDs into plan rows.
 * ReadResources first has ReadResourceList build the list and its UID map, then numbers the tasks
 * in the order given, and looks up both ends of each assignment. Input the plan can't represent is
 * skipped, in some cases with a report line, while missing UIDs, values out of range and counts
 * over a limit refuse the document. Rows count from 1, and units are kept as hundredths.
 */
#include "exchange/mspdi_resource_reader.h"

#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "exchange/mspdi_elements.h"
#include "model/project_data.h"
#include "model/text_encoding.h"

namespace exchange::mspdi {
namespace {

// MSPDI's placeholder for a task without a resource.
constexpr long long UnassignedResource = -65535;
// Units and MaxUnits beyond this are no real amounts (a million units a day).
constexpr double MaxUnits = 1e6;
// Taken off the name before numbering, so that the suffix still fits the field.
constexpr size_t RenameRoom = 8;  // room for " (999)"

// The plan refuses two resources of one name, so a second one gets a number.
std::string UniqueName(const std::string& name, std::set<std::string>& names) {
  // `names` also holds the names made up here, so a third "Crane" becomes "Crane (3)" after "Crane
  // (2)". The loop ends because the set is finite and each number gives a new name.
  if (names.insert(name).second) return name;
  const std::string base = model::CutUtf8(name, model::ResourceNameWidth - 1 - RenameRoom);
  for (int n = 2;; ++n) {
    const std::string renamed = base + " (" + std::to_string(n) + ")";
    if (names.insert(renamed).second) return renamed;
  }
}

struct Resources {
  std::vector<ImportedResource> list;
  // A row is the position in `list` plus 1. Skipped resources have no entry, which is how their
  // assignments are later recognised.
  std::map<long long, int> rowOf;  // UID to row
};

Resources ReadResourceList(pugi::xml_node project, int minutesPerDay, std::vector<std::string>& report) {
  Resources resources;
  std::set<std::string> names;
  for (pugi::xml_node node : project.child("Resources").children("Resource")) {
    const auto uid = IntegerElement(node, "UID", "A resource");
    if (!uid) Refuse("A resource has no UID.");
    const std::string owner = "Resource UID " + std::to_string(*uid);
    const std::string given = PlanText(node.child_value("Name"));
    // MSPDI writers add an unnamed resource 0 for work nobody is assigned to.
    if ((*uid == 0 && given.empty()) || FlagElement(node, "IsNull", owner).value_or(false)) continue;
    if (resources.rowOf.count(*uid)) Refuse("Two resources have the UID " + std::to_string(*uid) + ".");
    // Tested after the skips, so placeholders take no room, and before the push, so a plan filled
    // exactly to the limit is still accepted.
    if (resources.list.size() >= static_cast<size_t>(model::MaxResources)) {
      RefuseOverLimit("The document holds more than " + std::to_string(model::MaxResources) +
                      " resources, the most a plan can hold.");
    }
    ImportedResource resource;
    resource.uid = *uid;
    const std::string name = given.empty() ? "Resource " + std::to_string(*uid) : given;
    const std::string fitted = model::FitToField(name, model::ResourceNameWidth);
    if (fitted.size() < name.size()) {
      report.push_back(owner + ": the name was cut to " + std::to_string(model::ResourceNameWidth - 1) +
                       " bytes: " + Quoted(fitted) + ".");
    }
    resource.name = UniqueName(fitted, names);
    // Compared with the cut name, not the given one: two long names that differ only in the part
    // cut off clash here and are reported.
    if (resource.name != fitted) {
      report.push_back(owner + ": a second resource " + Quoted(fitted) + " is named " + Quoted(resource.name) + ".");
    }
    const auto units = DecimalElement(node, "MaxUnits", owner);
    if (units) {
      if (*units < 0 || *units > MaxUnits) Refuse(owner + ": MaxUnits is out of range.");
      // MaxUnits 1.5 becomes 150. The range check above keeps the product at 100 million or less,
      // which fits 32 bits. Without the element the limit keeps its default.
      resource.limit = static_cast<int32_t>(std::lround(*units * 100));
    }
    const auto rate = DecimalElement(node, "StandardRate", owner);
    if (rate) {
      // The rate is taken per hour and stored per working day in whole units: 50 with 480 minutes
      // a day gives 50 * 480 / 60 = 400. The size is tested while still a double, since casting a
      // value out of range is undefined.
      const double perDay = std::round(*rate * minutesPerDay / 60);
      if (std::fabs(perDay) > std::numeric_limits<int32_t>::max()) Refuse(owner + ": StandardRate is too large.");
      resource.costPerDay = static_cast<int32_t>(perDay);
    }
    // Must come before the push, while size() + 1 is still the row about to be filled.
    resources.rowOf[*uid] = static_cast<int>(resources.list.size()) + 1;
    resources.list.push_back(std::move(resource));
  }
  return resources;
}

}  // namespace

ResourceContent ReadResources(pugi::xml_node project, const std::vector<ImportedTask>& tasks, int minutesPerDay,
                              std::vector<std::string>& report) {
  Resources resources = ReadResourceList(project, minutesPerDay, report);
  ResourceContent content;
  std::map<long long, int> taskRows;
  // Depends on `tasks` being in the order in which the plan's rows are filled; each index plus 1
  // is taken as the row.
  for (size_t i = 0; i < tasks.size(); ++i) taskRows[tasks[i].uid] = static_cast<int>(i) + 1;
  for (pugi::xml_node node : project.child("Assignments").children("Assignment")) {
    const std::string owner = "An assignment";
    const auto taskUid = IntegerElement(node, "TaskUID", owner);
    const auto resourceUid = IntegerElement(node, "ResourceUID", owner);
    if (!taskUid || !resourceUid) Refuse("An assignment lacks its TaskUID or ResourceUID.");
    // Leaves quietly, before the lookup would report an unknown resource.
    if (*resourceUid == UnassignedResource) continue;
    const auto task = taskRows.find(*taskUid);
    const auto resource = resources.rowOf.find(*resourceUid);
    const std::string which =
        "The assignment of resource UID " + std::to_string(*resourceUid) + " to task UID " + std::to_string(*taskUid);
    if (task == taskRows.end() || resource == resources.rowOf.end()) {
      // Task 0 is the project's own row, which other programs may assign to.
      if (*taskUid != 0) report.push_back(which + " names no task or resource of the document and was left out.");
      continue;
    }
    // The map holds rows from 1, the vector counts from 0.
    if (tasks[task->second - 1].headerLevel != 0) {
      report.push_back(which + " is to a summary task, which in the plan is a group row; it was left out.");
      continue;
    }
    const auto units = DecimalElement(node, "Units", owner);
    if (units && (*units < 0 || *units > MaxUnits)) Refuse(which + ": Units is out of range.");
    // Only assignments that are kept count towards the limit, as the skipped ones have already
    // left the loop.
    if (content.assignments.size() >= static_cast<size_t>(model::MaxAssignments)) {
      RefuseOverLimit("The document holds more than " + std::to_string(model::MaxAssignments) +
                      " assignments, the most a plan can hold.");
    }
    // Missing Units mean one whole unit, stored as 100; 0.5 is stored as 50.
    content.assignments.push_back(
        {task->second, resource->second, static_cast<int32_t>(std::lround(units.value_or(1) * 100))});
  }
  // The list can be moved out now because the assignments hold row numbers, not references into
  // it. Its order must stay as it is for those numbers to hold.
  content.resources = std::move(resources.list);
  return content;
}

}  // namespace exchange::mspdi
