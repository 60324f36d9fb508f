/*
 * Recalculates a whole plan in place with plain loops, as a reference result. Literal answers
 * questions about groups, links and calendars by scanning rows and links afresh, and
 * LiteralCalculate runs the numbered steps on top of it. Early dates are pushed from precedents to
 * dependents until nothing changes, late dates are pulled back the same way, and floats, group
 * totals, usage and criticality are read from the settled dates. The steps share the plan's
 * columns, so their order matters. Rows and links count from 1. If either pass fails to settle,
 * the plan gets its entry values back.
 */
#include "schedule/literal_schedule.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace schedule_test {
namespace {

using dates::DayNumber;
using model::ProjectData;
// Marks a late date that nothing has limited yet. As the largest 32-bit value it loses every
// std::min, so the first real date replaces it.
constexpr DayNumber Open = 2147483647;

// Holds references only, so its answers follow the plan as the steps change it, and the plan must
// outlive it.
struct Literal {
  ProjectData& p;
  const dates::WorkingDayStore& days;

  // Mended: a link on a group row applies to the group's tasks, the ordinary rows
  // below it down to the next group row of the same or a higher level (a link into
  // a group holds back each of them, a link out of one waits for all of them); a
  // link between a group and a row inside it has no effect. Group rows were passed
  // over as dependents and precedents before, while their placeholder dates still
  // reached the tasks linked to them, which gave late starts years before the
  // project start.
  int GroupEnd(int g) const {
    // The result is one past the group's last row. With group rows of level 1, 2 and 1 at rows 1,
    // 3 and 5, both GroupEnd(1) and GroupEnd(3) give 5; a group that runs to the end gives
    // taskCount + 1.
    const int level = model::HeaderLevel(p.tasks.flags[g]);
    for (int r = g + 1; r <= p.taskCount; ++r) {
      const int other = model::HeaderLevel(p.tasks.flags[r]);
      if (other != 0 && other <= level) return r;
    }
    return p.taskCount + 1;
  }
  // Group rows nested inside are left out but their tasks are kept. A group without tasks gives an
  // empty list, so a link on it reaches nobody.
  std::vector<int> Tasks(int r) const {
    if (!Header(r)) return {r};
    std::vector<int> out;
    for (int s = r + 1; s < GroupEnd(r); ++s)
      if (!Header(s)) out.push_back(s);
    return out;
  }
  // A group counts as inside itself, so a link from a group row to the same row has no effect
  // either.
  bool Inside(int group, int r) const { return Header(group) && group <= r && r < GroupEnd(group); }
  bool Counts(int i) const {
    const int pr = p.links.precedent[i], de = p.links.dependent[i];
    // The range checks must stay first: Inside reads the flags of both rows, and the && chain
    // stops before that for a row number outside the plan.
    return pr >= 1 && pr <= p.taskCount && de >= 1 && de <= p.taskCount &&
           model::LinkIsActive(p.links.linkClass[i], p.linkSelectMask) && !Inside(pr, de) && !Inside(de, pr);
  }
  bool Contains(const std::vector<int>& rows, int r) const {
    return std::find(rows.begin(), rows.end(), r) != rows.end();
  }
  bool Direct(int i) const { return !Header(p.links.precedent[i]) && !Header(p.links.dependent[i]); }
  struct Entry {
    int row;   // the dependent, or the precedent
    int link;  // the link whose relations apply
  };
  // Precedent links of t: (precedent task, link), in link order.
  std::vector<Entry> PrecedentLinks(int t) const {
    std::vector<Entry> out;
    for (int i = 1; i <= p.linkCount; ++i)
      if (Counts(i) && Contains(Tasks(p.links.dependent[i]), t))
        for (int pr : Tasks(p.links.precedent[i])) out.push_back({pr, i});
    return out;
  }
  // Dependents of t: (dependent task, link), in link order; between two tasks the
  // find-link query names the link.
  std::vector<Entry> Dependents(int t) const {
    std::vector<Entry> out;
    for (int i = 1; i <= p.linkCount; ++i)
      if (Counts(i) && Contains(Tasks(p.links.precedent[i]), t))
        for (int de : Tasks(p.links.dependent[i])) out.push_back({de, Direct(i) ? FindLink(de, t) : i});
    return out;
  }
  // Start-to-start relations are left out because they put no limit on the precedent's finish. A
  // task with only such dependents may finish as late as the project does.
  bool HasFinishDependents(int t) const {
    for (int i = 1; i <= p.linkCount; ++i)
      if (Counts(i) && Contains(Tasks(p.links.precedent[i]), t) &&
          (model::LagInUse(p.links.lagFS[i]) || model::LagInUse(p.links.lagFF[i])))
        return true;
    return false;
  }
  // Returns the lowest-numbered counting link, or 0 if there is none. Links whose class is
  // switched off are passed over, so a later link for the same pair can be the one found.
  int FindLink(int dependent, int precedent) const {
    for (int i = 1; i <= p.linkCount; ++i)
      if (p.links.dependent[i] == dependent && p.links.precedent[i] == precedent && Counts(i)) return i;
    return 0;
  }
  bool AllDays(int t) const { return (p.tasks.flags[t] & model::FlagAllDays) != 0; }
  DayNumber Add(DayNumber d, int n, bool all) const { return days.AddWorkingDays(d, n, all); }
  DayNumber Sub(DayNumber d, int n, bool all) const { return days.SubtractWorkingDays(d, n, all); }
  // The sign of a lag picks the calendar, not the direction: 3 moves three calendar days later, -3
  // moves three working days later. SubLag mirrors this towards earlier dates.
  DayNumber AddLag(DayNumber d, int lag) const { return Add(d, lag < 0 ? -lag : lag, lag >= 0); }
  DayNumber SubLag(DayNumber d, int lag) const { return Sub(d, lag < 0 ? -lag : lag, lag >= 0); }
  // The low three bits mark a group row, one bit for each level.
  bool Header(int t) const { return (p.tasks.flags[t] & 7) != 0; }
  bool Fixed(int t) const { return (p.tasks.flags[t] & model::FlagFixedFinish) != 0; }
};

// Amounts are in hundredths. The product is formed in 128 bits so that it can't overflow, and the
// base joins before the one division: base 500, 3 days, amount 50 and 200 a day give (30000 +
// 50000) / 100 = 800.
int64_t ExactCost(int64_t base, int64_t a, int64_t b, int64_t c) {
  const __int128 v = static_cast<__int128>(a) * b * c + static_cast<__int128>(base) * 100;
  return static_cast<int64_t>(v / 100);
}

int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

LiteralOutcome LiteralCalculate(ProjectData& p, const schedule::CalculationOptions& options, LiteralUsage* usage) {
  LiteralOutcome outcome;
  Literal L{p, p.workingDays};
  auto& t = p.tasks;
  // Full copy of the plan, put back if either sweep loop hits its cap. Both of those exits come
  // before usage is written, so a caller's usage is untouched then.
  const ProjectData before = p;
  const int n = p.taskCount;

  // Step 4.
  int64_t totalCost = 0;
  for (int i = 1; i <= n; ++i) {
    if (!L.Header(i)) {
      int64_t cost = t.eventCost[i];
      for (int a = 1; a <= p.assignmentCount; ++a) {
        if (p.assignments.task[a] != i) continue;
        const int r = p.assignments.resource[a];
        // Resource numbers outside 1 to 499 are passed over, which also matches the 500 rows of
        // the usage table in step 12.
        if (r < 1 || r > 499) continue;
        cost = ExactCost(cost, t.duration[i], p.assignments.amount[a], p.resources.costPerDay[r]);
        if ((p.resourceEmphasisMode == 1 && r == options.selectedResource) || p.resourceEmphasisMode == 2)
          t.flags[i] |= model::FlagEmphasized;
      }
      // The total adds the clamped figure, so it agrees with the cost column. Group rows are not
      // costed here; theirs are summed from their tasks in step 12.
      t.cost[i] = Clamp32(cost);
      totalCost += t.cost[i];
    }
    t.statusNumber[i] = 0;
    t.governingLink[i] = 0;
    // The day moved on to a working day serves only the comparison below, against the early start
    // the plan came in with. The row itself starts from the unmoved fixed date.
    DayNumber constraintDay = t.fixedDate[i];
    if (!L.AllDays(i))
      while (!L.days.IsWorkingDay(constraintDay)) ++constraintDay;
    // A fixed finish sets all four dates at once, counted back from the fixed date. Both sweeps
    // skip such rows as targets, so these dates stay while still limiting their neighbours.
    if (L.Fixed(i)) {
      t.earlyFinish[i] = t.lateFinish[i] = t.fixedDate[i];
      t.earlyStart[i] = t.lateStart[i] = L.Sub(t.fixedDate[i], t.duration[i], L.AllDays(i));
    } else if ((t.flags[i] & model::FlagStartNotBefore) && constraintDay >= t.earlyStart[i]) {
      t.statusNumber[i] = 1;
      t.earlyStart[i] = t.fixedDate[i];
      t.earlyFinish[i] = L.Add(t.earlyStart[i], t.duration[i], L.AllDays(i));
    } else if (!L.Header(i) && L.PrecedentLinks(i).empty()) {
      t.statusNumber[i] = 1;
      t.earlyStart[i] = p.projectStart;
      t.earlyFinish[i] = L.Add(p.projectStart, t.duration[i], L.AllDays(i));
    } else {
      // Placeholder for rows that wait for precedents, and for group rows. The finish does not
      // include the duration yet; the forward sweep adds it when a precedent reaches the row.
      t.earlyStart[i] = t.lateStart[i] = t.earlyFinish[i] = t.lateFinish[i] = p.projectStart;
    }
  }

  // Step 5.
  const auto startValues = t.earlyStart;
  const auto finishValues = t.earlyFinish;
  // The longest path without a circle has n - 1 links, and a sweep settles at least one more link
  // of it, so n + 3 leaves room to spare. With 5 rows the ninth sweep is refused and forwardSweeps
  // reads 9.
  const int cap = n + 3;
  bool changed = true;
  while (changed) {
    if (++outcome.forwardSweeps > cap) {
      p = before;
      outcome.settled = false;
      return outcome;
    }
    changed = false;
    for (int l = 1; l <= n; ++l) {
      if (t.earlyStart[l] == 0) continue;
      for (auto [w, D] : L.Dependents(l)) {
        // Grows by one along each link, also into fixed rows. Round a circle it keeps growing even
        // where the dates stand still, so the loop runs into the cap instead of ending on
        // unfinished dates.
        if (t.statusNumber[l] + 1 > t.statusNumber[w]) {
          t.statusNumber[w] = t.statusNumber[l] + 1;
          changed = true;
        }
        if (L.Fixed(w) || L.Header(w)) continue;
        bool raised = false;
        // The order of the four tests matters. The start is raised first, the finish then follows
        // from start and duration, and finish-to-finish may push the finish alone. On calendar
        // days, a precedent finish of 110 with lag 2 gives start 112, duration 5 gives finish 117,
        // and a finish-to-finish lag of 10 gives 120 while the start stays at 112.
        if (model::LagInUse(p.links.lagFS[D]) && L.AddLag(t.earlyFinish[l], p.links.lagFS[D]) > t.earlyStart[w]) {
          t.earlyStart[w] = L.AddLag(t.earlyFinish[l], p.links.lagFS[D]);
          raised = true;
        }
        if (model::LagInUse(p.links.lagSS[D]) && L.AddLag(t.earlyStart[l], p.links.lagSS[D]) > t.earlyStart[w]) {
          t.earlyStart[w] = L.AddLag(t.earlyStart[l], p.links.lagSS[D]);
          raised = true;
        }
        if (L.Add(t.earlyStart[w], t.duration[w], L.AllDays(w)) > t.earlyFinish[w]) {
          t.earlyFinish[w] = L.Add(t.earlyStart[w], t.duration[w], L.AllDays(w));
          raised = true;
        }
        if (model::LagInUse(p.links.lagFF[D]) && L.AddLag(t.earlyFinish[l], p.links.lagFF[D]) > t.earlyFinish[w]) {
          t.earlyFinish[w] = L.AddLag(t.earlyFinish[l], p.links.lagFF[D]);
          raised = true;
        }
        changed |= raised;
      }
    }
  }
  // Mended: the governing link is read from the final dates, as the link of the last raise
  // when one more sweep in row order starts the row from its start values and meets every
  // precedent at its final dates. It was the link of the last raise during the sweeps,
  // which, between links giving the same final date, depended on how many sweeps each
  // precedent needed.
  for (int w = 1; w <= n; ++w) {
    t.governingLink[w] = 0;
    if (L.Fixed(w) || L.Header(w)) continue;
    DayNumber es = startValues[w], ef = finishValues[w];
    for (int l = 1; l <= n; ++l) {
      if (t.earlyStart[l] == 0) continue;
      for (auto [dependent, D] : L.Dependents(l)) {
        if (dependent != w) continue;
        // Start and finish as they were before this link; the name hides the plan copy inside this
        // block. Only a real raise changes governingLink, so of two links giving the same dates
        // the earlier one keeps it, and 0 means the start values were not exceeded.
        const DayNumber before[] = {es, ef};
        if (model::LagInUse(p.links.lagFS[D])) es = std::max(es, L.AddLag(t.earlyFinish[l], p.links.lagFS[D]));
        if (model::LagInUse(p.links.lagSS[D])) es = std::max(es, L.AddLag(t.earlyStart[l], p.links.lagSS[D]));
        ef = std::max(ef, L.Add(es, t.duration[w], L.AllDays(w)));
        if (model::LagInUse(p.links.lagFF[D])) ef = std::max(ef, L.AddLag(t.earlyFinish[l], p.links.lagFF[D]));
        if (es != before[0] || ef != before[1]) t.governingLink[w] = D;
      }
    }
  }

  // Steps 6 and 7.
  DayNumber finish = t.earlyFinish[1];
  for (int i = 1; i <= n; ++i) finish = std::max(finish, t.earlyFinish[i]);
  for (int i = 1; i <= n; ++i) {
    if (L.Header(i) || L.Fixed(i)) continue;
    // Rows that end the project, or that hold back nobody's start or finish through a finish
    // relation, may run to the project finish. The rest stay open until a dependent limits them in
    // step 9.
    if (t.earlyFinish[i] == finish || !L.HasFinishDependents(i)) {
      t.lateFinish[i] = finish;
      t.lateStart[i] = L.Sub(finish, t.duration[i], L.AllDays(i));
    } else {
      t.lateStart[i] = t.lateFinish[i] = Open;
    }
  }

  // Step 8.
  bool h1 = false, h2 = false, h3 = false;
  // The deepest level used anywhere in the plan decides how many parts every code has, so all rows
  // share one format.
  for (int i = 1; i <= n; ++i) {
    h1 |= (t.flags[i] & 1) != 0;
    h2 |= (t.flags[i] & 2) != 0;
    h3 |= (t.flags[i] & 4) != 0;
  }
  int g1 = 0, g2 = 0, g3 = 0, c = 0;
  for (int i = 1; i <= n; ++i) {
    // A group row restarts the counters below its level. In a plan with levels 1 and 2, the rows
    // group, task, subgroup, task read 01.00.00, 01.00.01, 01.01.00, 01.01.01.
    if (t.flags[i] & 1) g1++, g2 = 0, g3 = 0, c = 0;
    else if (t.flags[i] & 2) g2++, g3 = 0, c = 0;
    else if (t.flags[i] & 4) g3++, c = 0;
    else c++;
    char text[64];
    if (h3) std::snprintf(text, sizeof text, "%02d.%02d.%02d.%02d", g1, g2, g3, c);
    else if (h2) std::snprintf(text, sizeof text, "%02d.%02d.%02d", g1, g2, c);
    else if (h1) std::snprintf(text, sizeof text, "%02d.%02d", g1, c);
    else std::snprintf(text, sizeof text, "%d", c);
    t.wbsCode[i] = text;
    if (options.useWbs) t.uniqueKey[i] = text;
  }

  // Step 9.
  changed = true;
  while (changed) {
    if (++outcome.backwardSweeps > cap) {
      p = before;
      outcome.settled = false;
      return outcome;
    }
    changed = false;
    for (int j = 1; j <= n; ++j) {
      // An open finish has nothing to pass on yet; the row gets its turn in a later sweep, once a
      // dependent has limited it.
      if (t.lateFinish[j] >= Open) continue;
      if (L.Sub(t.lateFinish[j], t.duration[j], L.AllDays(j)) < t.lateStart[j]) {
        t.lateStart[j] = L.Sub(t.lateFinish[j], t.duration[j], L.AllDays(j));
        changed = true;
      }
      for (auto [P, D] : L.PrecedentLinks(j)) {
        if (L.Fixed(P) || L.Header(P)) continue;
        // Mirror of the forward sweep: dependents lower their precedents' late dates. Finish
        // relations lower the late finish, and start-to-start lowers only the late start. The last
        // test then pulls the start down if the finish no longer leaves room for the duration.
        if (model::LagInUse(p.links.lagFS[D]) && L.SubLag(t.lateStart[j], p.links.lagFS[D]) < t.lateFinish[P]) {
          t.lateFinish[P] = L.SubLag(t.lateStart[j], p.links.lagFS[D]);
          changed = true;
        }
        if (model::LagInUse(p.links.lagFF[D]) && L.SubLag(t.lateFinish[j], p.links.lagFF[D]) < t.lateFinish[P]) {
          t.lateFinish[P] = L.SubLag(t.lateFinish[j], p.links.lagFF[D]);
          changed = true;
        }
        if (model::LagInUse(p.links.lagSS[D]) && L.SubLag(t.lateStart[j], p.links.lagSS[D]) < t.lateStart[P]) {
          t.lateStart[P] = L.SubLag(t.lateStart[j], p.links.lagSS[D]);
          changed = true;
        }
        if (L.Sub(t.lateFinish[P], t.duration[P], L.AllDays(P)) < t.lateStart[P]) {
          t.lateStart[P] = L.Sub(t.lateFinish[P], t.duration[P], L.AllDays(P));
          changed = true;
        }
      }
    }
  }

  // Step 10.
  DayNumber latest = t.lateFinish[1];
  for (int i = 1; i <= n; ++i) latest = std::max(latest, t.lateFinish[i]);
  p.latestFinish = latest;

  // Step 11.
  for (int i = 1; i <= n; ++i) {
    // Moves the ends of the window onto working days, but stops at the late start and the early
    // finish, so this shift alone does not turn a window negative.
    if (!L.Header(i) && !L.AllDays(i) && !L.Fixed(i)) {
      while (!L.days.IsWorkingDay(t.earlyStart[i]) && t.earlyStart[i] < t.lateStart[i]) t.earlyStart[i]++;
      while (!L.days.IsWorkingDay(t.lateFinish[i]) && t.earlyFinish[i] < t.lateFinish[i]) t.lateFinish[i]--;
    }
    // Widened to 64 bits before subtracting, as the difference of two extreme dates would not fit
    // in 32.
    int64_t f =
        std::min<int64_t>(int64_t{t.lateFinish[i]} - t.earlyFinish[i], int64_t{t.lateStart[i]} - t.earlyStart[i]);
    // Differs from the early start when a finish-to-finish link pushed the finish alone: finish
    // 120 and duration 5 on calendar days give 115, though the early start is 112. Usage is spread
    // from this day.
    t.startFromFinish[i] = L.Sub(t.earlyFinish[i], t.duration[i], L.AllDays(i));
    // Mended: in working days, the smaller of the start window and the finish window,
    // each counted in working days (the calendar margin capped by the start window alone
    // let a finish window over holidays or after a finish-to-finish link show too much).
    if (!L.AllDays(i) && !options.floatCalendarDays) {
      // Counts with the sign kept: if b lies before a, the days between them come out negative, so
      // a missed date shows as negative float.
      auto count = [&](DayNumber a, DayNumber b) -> int64_t {
        return a <= b ? L.days.CountWorkingDays(a, b) : -int64_t{L.days.CountWorkingDays(b, a)};
      };
      f = std::min(count(t.earlyStart[i], t.lateStart[i]), count(t.earlyFinish[i], t.lateFinish[i]));
    }
    t.totalFloat[i] = Clamp32(f);
  }

  // Step 12.
  struct Set {
    DayNumber minS, minLS, maxF, maxLF;
    int64_t cost;
  };
  // Start values for a group's running totals. A group without tasks is left with open starts,
  // which step 18 replaces, and with finishes at the project start.
  const Set fresh{Open, Open, p.projectStart, p.projectStart, 0};
  Set s1 = fresh, s2 = fresh, s3 = fresh;
  int32_t smallest = 32000;
  // Runs from the bottom up so that a group row meets the totals of its tasks after they have been
  // gathered.
  for (int P = n; P >= 1; --P) {
    if (usage) {
      for (int a = 1; a <= p.assignmentCount; ++a) {
        if (p.assignments.task[a] != P) continue;
        const int r = p.assignments.resource[a];
        if (r < 1 || r > 499) continue;
        if (options.resourceUsersMode != 0 && r == options.selectedResource) usage->users.push_back(P);
        // The early finish is the first day after the work: start 100 and finish 103 cover days
        // 100 to 102. A task of zero duration would cover none, so it gets one day, which carries
        // its event cost but no resource use.
        const int zero = t.duration[P] == 0 ? 1 : 0;
        for (int64_t k = t.startFromFinish[P]; k <= int64_t{t.earlyFinish[P]} - 1 + zero; ++k) {
          const int64_t d = k - p.projectStart;
          if (d < 0) continue;
          if (d >= 3000) break;
          if (k == t.startFromFinish[P]) usage->dailyCost[d] += t.eventCost[P];
          const bool counts = L.AllDays(P) || L.days.IsWorkingDay(static_cast<DayNumber>(k));
          if (counts && zero == 0) {
            int64_t& u = usage->use[r * 3000 + d];
            u += p.assignments.amount[a];
            // A limit of 0 means no limit. The test runs on the sum so far, so the day is marked
            // by the assignment that takes it over.
            if (p.resources.limit[r] != 0 && p.resources.limit[r] < u) {
              usage->resourceOverLimit[r] = 1;
              usage->dayOverLimit[d] = 1;
              usage->anyOverLimit = true;
            }
            usage->dailyCost[d] = ExactCost(usage->dailyCost[d], 1, p.assignments.amount[a], p.resources.costPerDay[r]);
          }
          // Schedule rows count from 1, so row 1 is the project start and row 0 matches no day.
          if (counts && d + 1 == options.selectedScheduleRow && options.resourceUsersMode == 0 &&
              r == options.selectedResource)
            usage->users.push_back(P);
        }
      }
    }
    // Negative floats, group rows and fixed rows are left out. If no task qualifies, 32000
    // remains.
    if (!L.Header(P) && !L.Fixed(P) && t.totalFloat[P] >= 0 && t.totalFloat[P] < smallest) smallest = t.totalFloat[P];
    auto take = [&](const Set& s) {
      t.earlyFinish[P] = s.maxF;
      t.lateFinish[P] = s.maxLF;
      t.earlyStart[P] = s.minS;
      t.lateStart[P] = s.minLS;
      t.cost[P] = Clamp32(s.cost);
    };
    // A group takes its total and clears the deeper ones too. Otherwise tasks lying directly under
    // a level 2 group would also be added to the level 3 group above it.
    if (t.flags[P] & 4) take(s3), s3 = fresh;
    if (t.flags[P] & 2) take(s2), s2 = fresh, s3 = fresh;
    if (t.flags[P] & 1) take(s1), s1 = fresh, s2 = fresh, s3 = fresh;
    if (!L.Header(P)) {
      for (Set* s : {&s1, &s2, &s3}) {
        s->minS = std::min(s->minS, t.earlyStart[P]);
        s->minLS = std::min(s->minLS, t.lateStart[P]);
        s->maxF = std::max(s->maxF, t.earlyFinish[P]);
        s->maxLF = std::max(s->maxLF, t.lateFinish[P]);
        s->cost += t.cost[P];
      }
    }
  }
  p.smallestFloat = smallest;

  // Step 13.
  if (usage) {
    // The rows were gathered from the bottom up; reversing puts them in row order.
    std::reverse(usage->users.begin(), usage->users.end());
    usage->cumulativeCost[0] = usage->dailyCost[0];
    for (int d = 1; d < 3000; ++d) {
      int64_t& sum = usage->cumulativeCost[d];
      // Stops at the 64-bit limits instead of wrapping. An addition overflows only when both parts
      // have the same sign, so the day's own cost tells which limit applies.
      if (__builtin_add_overflow(usage->dailyCost[d], usage->cumulativeCost[d - 1], &sum))
        sum = usage->dailyCost[d] > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    for (size_t k = 0; k < usage->users.size() && k < t.calcOrder.size(); ++k) t.calcOrder[k] = usage->users[k];
  }

  // Step 14.
  const int item = options.critType;
  // Maps the choice to a float limit: 0 or less takes the smallest float found, 1 gives 0, 2 to 11
  // give 1 to 10, and 12 to 17 give 15 to 40 in steps of 5. The limit is not below 0, so a
  // negative float counts as critical under each choice.
  p.criticalThreshold = item <= 0 ? smallest : item == 1 ? 0 : item <= 11 ? item - 1 : 5 * std::min(item, 17) - 45;
  for (int i = 1; i <= n; ++i) {
    if (t.totalFloat[i] > p.criticalThreshold) t.critical[i] = 0, t.flags[i] &= ~model::FlagCritical;
    else t.critical[i] = 1, t.flags[i] |= model::FlagCritical;
    if (t.totalFloat[i] < 1) t.flags[i] |= model::FlagNoFloat;
    else t.flags[i] &= ~model::FlagNoFloat;
  }
  // Summed from ordinary rows in step 4, so the group totals written since then don't enter it.
  p.totalCost = Clamp32(totalCost);
  p.recalcNeeded = 0;

  // Step 16.
  if (options.autoUpdateProgress) {
    for (int i = 1; i <= n; ++i) {
      // Only rows with a fixed finish are updated; the others keep the percentage entered.
      if (!L.Fixed(i)) continue;
      int pct;
      if (p.today >= t.earlyFinish[i]) pct = 100;
      else if (p.today < t.earlyStart[i]) pct = 0;
      else if (t.duration[i] <= 0) pct = 0;
      else {
        // On calendar days, start 100, today 104 and duration 10 give 4 * 100 / 10 = 40 percent.
        // The branch above has ruled out a duration of 0, and the cap holds if more days have
        // passed than the duration.
        const int64_t done =
            L.AllDays(i) ? int64_t{p.today} - t.earlyStart[i] : L.days.CountWorkingDays(t.earlyStart[i], p.today);
        pct = static_cast<int>(std::min<int64_t>(done * 100 / t.duration[i], 100));
      }
      t.percentComplete[i] = static_cast<int8_t>(pct);
    }
  }
  int64_t earned = 0;
  for (int i = 1; i <= n; ++i) earned += int64_t{t.cost[i]} * t.percentComplete[i] / 100;
  p.earnedValue = Clamp32(earned);
  for (int i = 1; i <= n; ++i) {
    // Mended: each dependent limits the finish by its own relation and lag (finish-to-start
    // by its start less the lag, finish-to-finish by its finish less the lag, start-to-start
    // not at all), where the earliest dependent start alone was taken before.
    DayNumber lim = t.lateFinish[i];
    // Group rows have no entries in Dependents, so their limit is simply the late finish gathered
    // in step 12.
    for (auto [w, k] : L.Dependents(i)) {
      if (model::LagInUse(p.links.lagFS[k])) lim = std::min(lim, L.SubLag(t.earlyStart[w], p.links.lagFS[k]));
      if (model::LagInUse(p.links.lagFF[k])) lim = std::min(lim, L.SubLag(t.earlyFinish[w], p.links.lagFF[k]));
    }
    t.freeFinishLimit[i] = lim;
  }

  // Step 18.
  for (int i = 1; i <= n; ++i) {
    if (!L.Header(i)) continue;
    if (t.earlyStart[i] == 0 || t.earlyStart[i] == Open) t.earlyStart[i] = p.projectStart;
    if (t.lateStart[i] == 0 || t.lateStart[i] == Open) t.lateStart[i] = p.projectStart;
  }
  // The mode lasts for one calculation; the emphasis flags set in step 4 stay.
  p.resourceEmphasisMode = 0;
  return outcome;
}

}  // namespace schedule_test
