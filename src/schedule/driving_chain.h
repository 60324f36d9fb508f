#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "dates/day_number.h"
#include "model/project_data.h"

namespace schedule {

enum class DateKind { EarlyStart, EarlyFinish, LateStart, LateFinish };
enum class Relation { FinishToStart, StartToStart, FinishToFinish };

enum class StepKind {
  ProjectStart,    // the plan's start date
  ProjectFinish,   // the largest early finish, where the late dates begin
  StartNotBefore,  // "Can't start before"
  FixedFinish,     // the task's fixed finish date
  Link,            // a relation of a link, from the previous step's date plus or less the lag
  Duration,        // the task's own duration, from the previous step's date
  NonWorkingDays,  // moved over non-working days onto the date
  GroupSummary,    // a group row's date: that of the task below it the step follows, if any
  GroupLink,       // a link to or from a group row, whose dates the record does not keep
  Open,            // no late date: nothing after the task ties it
  Unexplained,     // the record holds no step that gives the date
};

// One step of a chain: the date `task`'s `date` takes. Each step after the first
// derives its date from the step before it.
struct ChainStep {
  StepKind kind = StepKind::Unexplained;
  int task = 0;
  DateKind date = DateKind::EarlyStart;
  dates::DayNumber day = 0;
  int link = 0;  // Link, GroupLink
  int from = 0;  // Link: the row whose date it starts from (a task of a group the link joins)
  Relation relation = Relation::FinishToStart;
  int32_t lag = 0;       // Link: as stored; negative counts working days
  int32_t days = 0;      // Duration: the task's duration; NonWorkingDays: days passed over
  bool allDays = false;  // Duration: counted in calendar days
};

// The chain that fixed one date of `task`, from its origin (the project start,
// a constraint, the project finish) to the task, read from the last calculation's
// record: the dates, the governing links and the links in use. Nothing is
// calculated again; every step is one relation or move that gives the date the
// record holds.
std::vector<ChainStep> DrivingChain(const model::ProjectData& plan, int task, DateKind date);

// The date a step gives from the date the step before it gave.
dates::DayNumber ApplyStep(const model::ProjectData& plan, const ChainStep& step, dates::DayNumber previous);

// The date as the record holds it.
dates::DayNumber RecordedDate(const model::ProjectData& plan, int task, DateKind date);

const char* RelationName(Relation relation);  // "finish-to-start", ...
const char* StepKindName(StepKind kind);      // "link", "duration", ...
const char* DateKindName(DateKind date);      // "early start", ...

// What the step did, in words: "finish-to-start link 3 from row 2, no lag", ...
std::string StepText(const ChainStep& step);

}  // namespace schedule
