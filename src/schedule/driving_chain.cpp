/*
 * Explains how a recorded date came about by reading the calculated plan backwards. For the date
 * asked about, it lists the origins, durations and links that could have produced it, picks one
 * whose day matches and repeats from the date that one started from. The recursion adds the
 * source's steps first, so a chain runs from its origin to the date asked about and ApplyStep can
 * replay it in that order. Links and durations worked from dates before the float step moved them
 * onto working days, so those earlier dates are worked out again here. The plan itself is not
 * changed.
 */
#include "schedule/driving_chain.h"

#include <algorithm>
#include <optional>
#include <string>

#include "schedule/day_ranks.h"
#include "schedule/day_steps.h"
#include "schedule/run_index.h"

namespace schedule {
namespace {

using dates::DayNumber;
using dates::OpenDate;

bool IsEarly(DateKind d) { return d == DateKind::EarlyStart || d == DateKind::EarlyFinish; }

// A way the record may have reached a date: an origin, or a step from another date.
struct Candidate {
  // The step's day is what this candidate would give, and it is compared with the date to be
  // explained. A group row link gives no day of its own and is not compared.
  ChainStep step;
  int fromTask = 0;  // 0: an origin
  DateKind fromDate = DateKind::EarlyStart;
};

// Holds references to the plan and to this thread's day tables, and remembers the dates it works
// out. It must therefore not outlive the plan, see it edited or be used after the tables are
// rebuilt for another calendar.
class ChainReader {
 public:
  explicit ChainReader(const model::ProjectData& plan)
      : plan_(plan), t_(plan.tasks), days_(DayRanks::For(plan.workingDays)) {
    index_.Build(plan);  // the links as the calculation reads them, group links applied to their tasks
    for (int i = 1; i <= plan.taskCount; ++i) {
      // Group rows hold summaries rather than dates of their own, so the project finish is taken
      // from the tasks.
      if (!model::IsHeader(t_.flags[i])) projectFinish_ = std::max(projectFinish_, t_.earlyFinish[i]);
    }
    // Rows count from 1, so entry 0 stays unused. An empty entry means the date has not been
    // worked out yet.
    rawStart_.assign(plan.taskCount + 1, std::nullopt);
    rawLateFinish_.assign(plan.taskCount + 1, std::nullopt);
  }

  std::vector<ChainStep> Chain(int task, DateKind date, int depth = 0) {
    std::vector<ChainStep> steps;
    // A chain without a loop meets each of a task's four dates at most once, so a depth beyond
    // four times the task count, plus a little slack, means the steps go round in a circle. With 3
    // tasks the limit is 20. The chain then starts with an unexplained step instead of recursing
    // without end.
    if (depth > 4 * plan_.taskCount + 8) return {Terminal(StepKind::Unexplained, task, date)};
    const DayNumber recorded = RecordedDate(plan_, task, date);
    const bool moves = MovesOffNonWorkingDays(task) && (date == DateKind::EarlyStart || date == DateKind::LateFinish);
    // The candidates are matched against the date before the move. If a link gives Saturday and
    // the float step moved the start to Monday, Saturday is what the link explains, and a step of
    // 2 non-working days is added after it.
    const DayNumber reached = moves ? Raw(task, date) : recorded;
    const auto chosen = Choose(task, date, reached);
    if (!chosen) {
      steps.push_back(Terminal(StepKind::Unexplained, task, date));
      return steps;
    }
    if (chosen->fromTask) steps = Chain(chosen->fromTask, chosen->fromDate, depth + 1);
    // Links and durations read a start or late finish as it was before the move onto a
    // working day; a group row's summary reads it after.
    if (!steps.empty() && steps.back().kind == StepKind::NonWorkingDays &&
        chosen->step.kind != StepKind::GroupSummary) {
      steps.pop_back();
    }
    steps.push_back(chosen->step);
    if (reached != recorded) {
      ChainStep move = Terminal(StepKind::NonWorkingDays, task, date);
      // The count is positive in both directions; ApplyStep adds it to an early start and takes it
      // from a late finish.
      move.days = static_cast<int32_t>(recorded > reached ? recorded - reached : reached - recorded);
      steps.push_back(move);
    }
    return steps;
  }

 private:
  ChainStep Terminal(StepKind kind, int task, DateKind date) const {
    ChainStep s;
    s.kind = kind;
    s.task = task;
    s.date = date;
    // The recorded date is a default; candidates that work out a day of their own overwrite it.
    s.day = RecordedDate(plan_, task, date);
    return s;
  }

  bool IsGroup(int task) const { return model::IsHeader(t_.flags[task]); }
  bool Fixed(int task) const { return (t_.flags[task] & model::FlagFixedFinish) != 0; }
  bool AllDays(int task) const { return (t_.flags[task] & model::FlagAllDays) != 0; }
  // The float step moves these rows' early start forward and late finish back onto working days.
  bool MovesOffNonWorkingDays(int task) const { return !IsGroup(task) && !Fixed(task) && !AllDays(task); }

  // The date before the move onto a working day: the date the links saw.
  DayNumber Raw(int task, DateKind date) {
    if (!MovesOffNonWorkingDays(task)) return RecordedDate(plan_, task, date);
    auto& memo = date == DateKind::EarlyStart ? rawStart_ : rawLateFinish_;
    if (memo[task]) return *memo[task];
    const DayNumber recorded = RecordedDate(plan_, task, date);
    memo[task] = recorded;  // stands while the candidates are read, should the links loop
    std::optional<DayNumber> best;
    // Listing the candidates can call Raw for other rows and so recurse along the links. The
    // remembered values keep shared predecessors from being worked out again.
    for (const Candidate& c : Candidates(task, date)) {
      if (c.step.kind == StepKind::GroupLink) continue;
      const DayNumber v = c.step.day;
      // With weekends off and a recorded start of Monday, a candidate on Saturday is accepted, but
      // one on Friday is refused because the move would have passed over Friday, a working day.
      if (!OnlyNonWorkingBetween(date, v, recorded)) continue;
      // An early start has to satisfy all its links, so the latest candidate wins; a late finish
      // has to satisfy all its dependents, so the earliest does.
      if (!best || (date == DateKind::EarlyStart ? v > *best : v < *best)) best = v;
    }
    // When no candidate fits, the recorded date counts as not moved.
    memo[task] = best.value_or(recorded);
    return *memo[task];
  }

  // Whether the float step could have moved `reached` to `recorded`: every day passed over is not a working day.
  bool OnlyNonWorkingBetween(DateKind date, DayNumber reached, DayNumber recorded) const {
    if (reached == recorded) return true;
    if (date == DateKind::EarlyStart) {
      if (reached > recorded) return false;
      for (DayNumber d = reached; d < recorded; ++d) {
        if (days_.IsWorkingDay(d)) return false;
      }
      return true;
    }
    // The move takes a late finish backwards, so an earlier day cannot be its source. An open date
    // stands for no late finish and is not accepted as one either.
    if (reached < recorded || reached >= OpenDate) return false;
    for (DayNumber d = reached; d > recorded; --d) {
      if (days_.IsWorkingDay(d)) return false;
    }
    return true;
  }

  // The step that reached `value`: the governing link first, then the others in the order listed.
  std::optional<Candidate> Choose(int task, DateKind date, DayNumber value) {
    std::optional<Candidate> group;
    auto candidates = Candidates(task, date);
    // Two links can give the same day; moving the governing one to the front makes the chain name
    // the link the calculation recorded. That column is about early dates, so late dates keep
    // their listed order. The partition is stable to preserve the order of the rest.
    std::stable_partition(candidates.begin(), candidates.end(), [&](const Candidate& c) {
      return c.step.kind == StepKind::Link && c.step.link == t_.governingLink[task] && IsEarly(date);
    });
    for (const Candidate& c : candidates) {
      if (c.step.kind == StepKind::GroupLink) {
        // A group row link cannot be checked by its day, so the first one is held back and used
        // when no other candidate matches exactly.
        if (!group) group = c;
        continue;
      }
      if (c.step.day == value) return c;
    }
    return group;
  }

  // The source task stays 0, which ends the chain here unless the caller sets one afterwards, as
  // the group summary does.
  Candidate Origin(StepKind kind, int task, DateKind date, DayNumber day) const {
    Candidate c;
    c.step = Terminal(kind, task, date);
    c.step.day = day;
    return c;
  }

  Candidate FromOwnDate(int task, DateKind date, DateKind from, DayNumber day) const {
    Candidate c;
    c.step = Terminal(StepKind::Duration, task, date);
    c.step.day = day;
    // Duration and day kind are stored in the step, so ApplyStep can repeat the arithmetic without
    // looking up the task.
    c.step.days = t_.duration[task];
    c.step.allDays = AllDays(task);
    c.fromTask = task;
    c.fromDate = from;
    return c;
  }

  Candidate ThroughLink(int task, DateKind date, int link, Relation relation, int32_t lag, int from, DateKind fromDate,
                        DayNumber day) const {
    Candidate c;
    c.step = Terminal(StepKind::Link, task, date);
    c.step.day = day;
    c.step.link = link;
    c.step.relation = relation;
    c.step.lag = lag;
    c.step.from = from;
    c.fromTask = from;
    c.fromDate = fromDate;
    return c;
  }

  // No source task is set, so a chain that falls back on such a link begins with it.
  Candidate GroupLink(int task, DateKind date, int link) const {
    Candidate c;
    c.step = Terminal(StepKind::GroupLink, task, date);
    c.step.link = link;
    return c;
  }

  std::vector<Candidate> Candidates(int task, DateKind date) {
    std::vector<Candidate> out;
    const auto& links = plan_.links;
    if (IsGroup(task)) {
      // The summary takes the earliest start and latest finish of the tasks below it.
      const DayNumber recorded = RecordedDate(plan_, task, date);
      const int level = model::HeaderLevel(t_.flags[task]);
      for (int i = task + 1; i <= plan_.taskCount; ++i) {
        // The group ends at the next header of the same or a lower level number. A level 2 group
        // runs on past a level 3 header and stops at one of level 2 or 1.
        if (IsGroup(i) && model::HeaderLevel(t_.flags[i]) <= level) break;
        // The first task with the same date is enough; further ones with that date would explain
        // the summary equally well.
        if (!IsGroup(i) && RecordedDate(plan_, i, date) == recorded) {
          Candidate c = Origin(StepKind::GroupSummary, task, date, recorded);
          c.fromTask = i;
          c.fromDate = date;
          out.push_back(c);
          return out;
        }
      }
      // No task below has this date, as can happen for a group without tasks, so the chain starts
      // at the summary itself.
      out.push_back(Origin(StepKind::GroupSummary, task, date, recorded));
      return out;
    }
    // A fixed finish sets all four dates of the task, so its links are not considered.
    if (Fixed(task)) {
      if (date == DateKind::EarlyFinish || date == DateKind::LateFinish) {
        out.push_back(Origin(StepKind::FixedFinish, task, date, t_.fixedDate[task]));
      } else {
        const DateKind finish = date == DateKind::EarlyStart ? DateKind::EarlyFinish : DateKind::LateFinish;
        // With weekends off, a fixed finish on Friday and a duration of 3 working days give a
        // start on Tuesday.
        out.push_back(FromOwnDate(task, date, finish, SubDuration(days_, plan_, t_.fixedDate[task], task)));
      }
      return out;
    }
    switch (date) {
      case DateKind::EarlyStart:
      case DateKind::EarlyFinish: {
        const bool start = date == DateKind::EarlyStart;
        if (!start) {
          // Listed first, so the duration is preferred when a finish-to-finish link gives the same
          // finish, unless that link is the governing one.
          out.push_back(FromOwnDate(task, date, DateKind::EarlyStart,
                                    AddDuration(days_, plan_, Raw(task, DateKind::EarlyStart), task)));
        }
        for (auto* e = index_.SweepPrecedentsBegin(task); e != index_.SweepPrecedentsEnd(task); ++e) {
          const int P = e->precedent;
          const int D = e->link;  // the link that governs the pair
          if (IsGroup(P)) {
            out.push_back(GroupLink(task, date, D));
            continue;
          }
          auto relation = [&](int32_t lag, Relation r, DateKind fromDate) {
            // One link can carry several relations at once; each lag in use becomes a candidate of
            // its own.
            if (!model::LagInUse(lag)) return;
            // The float step moves early starts but not early finishes, so a finish can be read as
            // recorded.
            const DayNumber from = fromDate == DateKind::EarlyStart ? Raw(P, fromDate) : t_.earlyFinish[P];
            out.push_back(ThroughLink(task, date, D, r, lag, P, fromDate, days_.AddLag(from, lag)));
          };
          // Finish-to-start and start-to-start links act on the start, finish-to-finish links on
          // the finish. Their effect on the task's other date passes through the duration.
          if (start) {
            relation(links.lagFS[D], Relation::FinishToStart, DateKind::EarlyFinish);
            relation(links.lagSS[D], Relation::StartToStart, DateKind::EarlyStart);
          } else {
            relation(links.lagFF[D], Relation::FinishToFinish, DateKind::EarlyFinish);
          }
        }
        if (start) {
          if (t_.flags[task] & model::FlagStartNotBefore) {
            out.push_back(Origin(StepKind::StartNotBefore, task, date, t_.fixedDate[task]));
          }
          // Listed last, so a start that a link or a start constraint also gives is credited to
          // that and not to the project start.
          out.push_back(Origin(StepKind::ProjectStart, task, date, plan_.projectStart));
        }
        break;
      }
      case DateKind::LateStart:
      case DateKind::LateFinish: {
        const bool start = date == DateKind::LateStart;
        // Without a late finish there is nothing to count the duration back from.
        if (start && t_.lateFinish[task] < OpenDate) {
          out.push_back(FromOwnDate(task, date, DateKind::LateFinish,
                                    SubDuration(days_, plan_, Raw(task, DateKind::LateFinish), task)));
        }
        // Every link the backward sweeps follow from a dependent back to this task.
        for (int j = 1; j <= plan_.taskCount; ++j) {
          for (auto* e = index_.PrecedentLinksBegin(j); e != index_.PrecedentLinksEnd(j); ++e) {
            if (e->precedent == task) LateCandidates(task, date, j, e->link, out);
          }
        }
        // The same condition decides in SetLateStartValues which rows begin at the project finish;
        // the two must agree, or late dates lose their origin here.
        if (!start && (t_.earlyFinish[task] == projectFinish_ || !index_.HasFinishDependents(task))) {
          out.push_back(Origin(StepKind::ProjectFinish, task, date, projectFinish_));
        }
        if (RecordedDate(plan_, task, date) >= OpenDate) {
          out.push_back(Origin(StepKind::Open, task, date, OpenDate));
        }
        break;
      }
    }
    return out;
  }

  // What the link D from `task` to its dependent j demands of the task's late date.
  void LateCandidates(int task, DateKind date, int j, int D, std::vector<Candidate>& out) {
    if (t_.lateFinish[j] >= OpenDate) return;  // a row with no late finish ties nothing
    if (IsGroup(j)) {
      out.push_back(GroupLink(task, date, D));
      return;
    }
    const auto& links = plan_.links;
    auto relation = [&](int32_t lag, Relation r, DateKind fromDate) {
      if (!model::LagInUse(lag)) return;
      const DayNumber from = fromDate == DateKind::LateStart ? t_.lateStart[j] : Raw(j, fromDate);
      // A finish-to-start link with lag 2 to a dependent whose late start is Friday asks for a
      // late finish of Wednesday, as lags of zero or more count calendar days.
      out.push_back(ThroughLink(task, date, D, r, lag, j, fromDate, days_.SubLag(from, lag)));
    };
    // Start-to-start links limit the late start directly; the other two relations limit the late
    // finish, from which the duration leads to the start.
    if (date == DateKind::LateStart) {
      relation(links.lagSS[D], Relation::StartToStart, DateKind::LateStart);
    } else {
      relation(links.lagFS[D], Relation::FinishToStart, DateKind::LateStart);
      relation(links.lagFF[D], Relation::FinishToFinish, DateKind::LateFinish);
    }
  }

  const model::ProjectData& plan_;
  const model::TaskTable& t_;
  const DayRanks& days_;
  RunIndex index_;
  DayNumber projectFinish_ = 0;
  std::vector<std::optional<DayNumber>> rawStart_, rawLateFinish_;
};

}  // namespace

// The row is not checked here, so callers must pass one from 1 to taskCount.
DayNumber RecordedDate(const model::ProjectData& plan, int task, DateKind date) {
  const auto& t = plan.tasks;
  switch (date) {
    case DateKind::EarlyStart: return t.earlyStart[task];
    case DateKind::EarlyFinish: return t.earlyFinish[task];
    case DateKind::LateStart: return t.lateStart[task];
    case DateKind::LateFinish: return t.lateFinish[task];
  }
  return 0;
}

std::vector<ChainStep> DrivingChain(const model::ProjectData& plan, int task, DateKind date) {
  if (task < 1 || task > plan.taskCount) return {};
  // A new reader for each call rebuilds the link index and starts with nothing remembered, so
  // edits made between calls are seen.
  return ChainReader(plan).Chain(task, date);
}

// Replays one step from the day the step before it gave. Steps must be applied in chain order,
// starting with the first, whose previous day is ignored when it is an origin.
DayNumber ApplyStep(const model::ProjectData& plan, const ChainStep& step, DayNumber previous) {
  const DayRanks& days = DayRanks::For(plan.workingDays);
  const bool early = IsEarly(step.date);
  switch (step.kind) {
    case StepKind::Link: return early ? days.AddLag(previous, step.lag) : days.SubLag(previous, step.lag);
    case StepKind::Duration:
      // Durations lead forward to an early finish. They lead back to a late start, and to the
      // early start of a task with a fixed finish.
      return step.date == DateKind::EarlyFinish ? days.AddWorkingDays(previous, step.days, step.allDays)
                                                : days.SubtractWorkingDays(previous, step.days, step.allDays);
    case StepKind::NonWorkingDays:
      return step.date == DateKind::EarlyStart ? previous + step.days : previous - step.days;
    // Origins, group summaries and group row links have no arithmetic to repeat and give their
    // stored day.
    default: return step.day;
  }
}

const char* RelationName(Relation relation) {
  switch (relation) {
    case Relation::FinishToStart: return "finish-to-start";
    case Relation::StartToStart: return "start-to-start";
    case Relation::FinishToFinish: return "finish-to-finish";
  }
  return "";
}

const char* StepKindName(StepKind kind) {
  switch (kind) {
    case StepKind::ProjectStart: return "project start";
    case StepKind::ProjectFinish: return "project finish";
    case StepKind::StartNotBefore: return "can't start before";
    case StepKind::FixedFinish: return "fixed finish";
    case StepKind::Link: return "link";
    case StepKind::Duration: return "duration";
    case StepKind::NonWorkingDays: return "non-working days";
    case StepKind::GroupSummary: return "group summary";
    case StepKind::GroupLink: return "group row link";
    case StepKind::Open: return "open";
    case StepKind::Unexplained: return "unexplained";
  }
  return "";
}

const char* DateKindName(DateKind date) {
  switch (date) {
    case DateKind::EarlyStart: return "early start";
    case DateKind::EarlyFinish: return "early finish";
    case DateKind::LateStart: return "late start";
    case DateKind::LateFinish: return "late finish";
  }
  return "";
}

std::string StepText(const ChainStep& s) {
  auto days = [](int64_t n, bool calendar) {
    return std::to_string(n) + (calendar ? " calendar day" : " working day") + (n == 1 ? "" : "s");
  };
  auto lagText = [&](int32_t lag) {
    // The sign of a lag picks the kind of day: 3 reads as "lag 3 calendar days" and -1 as "lag 1
    // working day". Widening before the sign change keeps the smallest 32-bit value from
    // overflowing.
    return lag == 0 ? std::string("no lag") : "lag " + days(lag < 0 ? -int64_t{lag} : lag, lag >= 0);
  };
  switch (s.kind) {
    case StepKind::Link:
      return std::string(RelationName(s.relation)) + " link " + std::to_string(s.link) + " from row " +
             std::to_string(s.from) + ", " + lagText(s.lag);
    case StepKind::Duration: return "duration " + days(s.days, s.allDays);
    case StepKind::NonWorkingDays:
      return "moved over " + std::to_string(s.days) + " non-working day" + (s.days == 1 ? "" : "s");
    case StepKind::StartNotBefore: return "\"Can't start before\" date";
    case StepKind::FixedFinish: return "\"Fixed Finish\" date";
    case StepKind::GroupLink:
      return "link " + std::to_string(s.link) + " with a group row, whose own dates summarise its tasks";
    case StepKind::GroupSummary: {
      const bool start = s.date == DateKind::EarlyStart || s.date == DateKind::LateStart;
      return std::string("the group row takes the ") + (start ? "earliest " : "latest ") + DateKindName(s.date) +
             " of the tasks below it";
    }
    case StepKind::Open: return "no late date: nothing after the task ties it";
    // Project start, project finish and unexplained steps need no figures, so their plain names
    // serve as the text.
    default: return StepKindName(s.kind);
  }
}

}  // namespace schedule
