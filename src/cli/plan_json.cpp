/*
 * Writes a calculated plan into a JSON object that the caller has opened and will close: first the
 * project's fields and totals, then an array with one object for each task row. Dates go through
 * WriteDate, so a single `dateType` decides their form throughout. The caller may add further keys
 * after the tasks, since the outer object is left open.
 */
#include "cli/plan_json.h"

#include "cli/argument_readers.h"
#include "schedule/baseline.h"

namespace cli {

// The unset type is handled here, not by DateText, so that a day number comes out as a JSON number
// without quotes.
void WriteDate(JsonWriter& json, dates::DayNumber day, const std::optional<int>& dateType) {
  if (dateType) json.String(DateText(day, dateType));
  else json.Number(day);
}

// The plan must have been opened and calculated: `calculated.plan` is dereferenced untested, and
// the cost totals come from `calculated.result`, not from the plan.
void WritePlanAndTasks(JsonWriter& json, const CalculatedPlan& calculated, const std::optional<int>& dateType) {
  const model::ProjectData& p = *calculated.plan;
  const auto date = [&](const char* key, dates::DayNumber day) {
    json.Key(key);
    WriteDate(json, day, dateType);
  };
  json.Key("plan").BeginObject();
  json.Key("name").String(p.projectName);
  json.Key("company").String(p.companyName);
  json.Key("author").String(p.projectAuthor);
  json.Key("account").String(p.projectAccount);
  date("today", p.today);
  json.Key("taskCount").Number(p.taskCount);
  json.Key("linkCount").Number(p.linkCount);
  json.Key("resourceCount").Number(p.resourceCount);
  json.Key("assignmentCount").Number(p.assignmentCount);
  date("projectStart", p.projectStart);
  date("latestFinish", p.latestFinish);
  json.Key("totalCost").Number(calculated.result.totalCost);
  json.Key("earnedValue").Number(calculated.result.earnedValue);
  json.Key("smallestFloat").Number(p.smallestFloat);
  json.Key("criticalThreshold").Number(p.criticalThreshold);
  json.EndObject();

  json.Key("tasks").BeginArray();
  const auto& t = p.tasks;
  // Task rows count from 1: a taskCount of 3 writes rows 1, 2 and 3, and element 0 of the columns
  // is not read.
  for (int i = 1; i <= p.taskCount; ++i) {
    json.BeginObject();
    json.Key("row").Number(i);
    json.Key("name").String(t.name[i]);
    json.Key("duration").Number(t.duration[i]);
    json.Key("flags").Number(t.flags[i]);
    date("earlyStart", t.earlyStart[i]);
    date("lateStart", t.lateStart[i]);
    date("earlyFinish", t.earlyFinish[i]);
    date("lateFinish", t.lateFinish[i]);
    json.Key("totalFloat").Number(t.totalFloat[i]);
    // Any value other than zero becomes true here, while the tab-separated table of `schedule`
    // prints the stored number.
    json.Key("critical").Bool(t.critical[i] != 0);
    json.Key("statusNumber").Number(t.statusNumber[i]);
    json.Key("governingLink").Number(t.governingLink[i]);
    json.Key("wbsCode").String(t.wbsCode[i]);
    json.Key("cost").Number(t.cost[i]);
    json.Key("percentComplete").Number(t.percentComplete[i]);
    date("startFromFinish", t.startFromFinish[i]);
    date("freeFinishLimit", t.freeFinishLimit[i]);
    // A task without a baseline gets no "baseline" key at all, so a reader has to test for the key
    // and not for null or zeros.
    if (const auto variance = schedule::VarianceFromBaseline(p, i)) {
      json.Key("baseline").BeginObject();
      date("start", t.baselineStart[i]);
      date("finish", t.baselineFinish[i]);
      json.Key("duration").Number(t.baselineDuration[i]).Key("cost").Number(t.baselineCost[i]);
      json.Key("startVariance").Number(variance->start).Key("finishVariance").Number(variance->finish);
      json.EndObject();
    }
    json.EndObject();
  }
  json.EndArray();
}

}  // namespace cli
