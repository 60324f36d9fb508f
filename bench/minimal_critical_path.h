/*
 * Reads a plan without changing it and works out row by row when work can start and finish at the
 * earliest and at the latest. Links on group rows are first spread over the groups' tasks as
 * edges, and the edges are indexed from both ends. Walking them with predecessors first pushes
 * early dates later; walking back pulls late dates earlier. Each stage reads vectors the one
 * before it filled, so their order matters.
 */
#pragma once
// The least a critical-path calculation can do for the engine's dates and float:
// adjacency built once, a topological order, one forward and one backward pass,
// working days counted by the rank tables. It keeps no status numbers, costs,
// outline numbers or resource use. The engine is measured against it.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/project_data.h"
#include "schedule/day_ranks.h"

namespace bench {

// Results are indexed by row from 1, with slot 0 spare. They belong to the last run that returned
// true, since a circle is found before they are reset.
class MinimalCriticalPath {
 public:
  using DayNumber = dates::DayNumber;

  // Dates and float by row, as the engine leaves them in the plan.
  std::vector<DayNumber> earlyStart, earlyFinish, lateStart, lateFinish;
  std::vector<int32_t> totalFloat;

  // False when the links form a circle.
  bool Run(const model::ProjectData& plan, bool floatCalendarDays = false) {
    const int n = plan.taskCount;
    const auto& t = plan.tasks;
    const auto& links = plan.links;
    const auto& days = schedule::DayRanks::For(plan.workingDays);
    auto header = [&](int r) { return model::IsHeader(t.flags[r]); };
    auto allDays = [&](int r) { return (t.flags[r] & model::FlagAllDays) != 0; };
    auto fixed = [&](int r) { return (t.flags[r] & model::FlagFixedFinish) != 0; };

    // A link on a group row stands for links on the group's tasks.
    groupEnd_.assign(n + 2, 0);
    // Nearest group row below at levels 1 to 3; n + 1 means none, so the last group runs to the
    // end.
    int next[4] = {0, n + 1, n + 1, n + 1};
    for (int r = n; r >= 1; --r) {
      const int level = model::HeaderLevel(t.flags[r]);
      if (level == 0) continue;
      // A group ends at the next group row of its own or a higher level. With level 2 at row 5,
      // level 3 at 8 and level 2 at 12, row 5 gets 12. Ordinary rows keep 0.
      groupEnd_[r] = *std::min_element(next + 1, next + level + 1);
      next[level] = r;
    }
    auto inside = [&](int g, int r) { return groupEnd_[g] != 0 && g <= r && r < groupEnd_[g]; };
    // Nested group rows are passed over but their tasks are visited; a group without tasks yields
    // nothing, so its links vanish.
    auto forTasks = [&](int r, auto&& f) {
      if (groupEnd_[r] == 0) return f(r);
      for (int s = r + 1; s < groupEnd_[r]; ++s)
        if (groupEnd_[s] == 0) f(s);
    };
    edges_.clear();
    for (int i = 1; i <= plan.linkCount; ++i) {
      const int p = links.precedent[i], d = links.dependent[i];
      if (p < 1 || p > n || d < 1 || d > n || !model::LinkIsActive(links.linkClass[i], plan.linkSelectMask)) continue;
      // A link between a group and a row within it would make tasks wait for themselves.
      if (inside(p, d) || inside(d, p)) continue;
      // Groups of 3 and 4 tasks give 12 edges, all sharing link i for their lags.
      forTasks(p, [&](int a) { forTasks(d, [&](int b) { edges_.push_back({a, b, i}); }); });
    }
    // Adjacency both ways.
    outStart_.assign(n + 2, 0);
    inStart_.assign(n + 2, 0);
    // Counting one slot further on lets the running sum leave each row's first position in its own
    // slot. Edges 1-2, 1-3 and 2-3 give row 1 positions 0 to 1 and row 2 position 2.
    for (const Edge& e : edges_) ++outStart_[e.from + 1], ++inStart_[e.to + 1];
    for (int r = 1; r <= n + 1; ++r) outStart_[r] += outStart_[r - 1], inStart_[r] += inStart_[r - 1];
    out_.resize(edges_.size());
    in_.resize(edges_.size());
    // The filling moves these copies forward, so the starts stay usable as range bounds.
    fillOut_.assign(outStart_.begin(), outStart_.end());
    fillIn_.assign(inStart_.begin(), inStart_.end());
    for (size_t k = 0; k < edges_.size(); ++k) {
      out_[fillOut_[edges_[k].from]++] = static_cast<int32_t>(k);
      in_[fillIn_[edges_[k].to]++] = static_cast<int32_t>(k);
    }
    // Topological order.
    waiting_.assign(n + 2, 0);
    order_.clear();
    for (int r = 1; r <= n; ++r)
      if ((waiting_[r] = inStart_[r + 1] - inStart_[r]) == 0) order_.push_back(r);
    // The list is also the queue and grows during the loop, hence the index and the size read
    // afresh.
    for (size_t k = 0; k < order_.size(); ++k)
      for (int32_t e = outStart_[order_[k]]; e < outStart_[order_[k] + 1]; ++e)
        if (--waiting_[edges_[out_[e]].to] == 0) order_.push_back(edges_[out_[e]].to);
    // Rows on or behind a circle never reach zero waiting links. Group rows have no edges, so they
    // are counted too.
    if (static_cast<int>(order_.size()) != n) return false;

    earlyStart.assign(n + 1, 0);
    earlyFinish.assign(n + 1, 0);
    lateStart.assign(n + 1, 0);
    lateFinish.assign(n + 1, 0);
    totalFloat.assign(n + 1, 0);
    auto addDuration = [&](DayNumber d, int r) { return days.AddWorkingDays(d, t.duration[r], allDays(r)); };
    auto subDuration = [&](DayNumber d, int r) { return days.SubtractWorkingDays(d, t.duration[r], allDays(r)); };
    auto relations = [&](int link, auto&& f) {
      if (model::LagInUse(links.lagFS[link])) f(true, true, links.lagFS[link]);    // finish to start
      if (model::LagInUse(links.lagSS[link])) f(false, true, links.lagSS[link]);   // start to start
      if (model::LagInUse(links.lagFF[link])) f(true, false, links.lagFF[link]);   // finish to finish
    };

    // Forward.
    for (int r = 1; r <= n; ++r) {
      earlyStart[r] = earlyFinish[r] = lateStart[r] = lateFinish[r] = plan.projectStart;
      if (fixed(r)) {
        earlyFinish[r] = lateFinish[r] = t.fixedDate[r];
        earlyStart[r] = lateStart[r] = subDuration(t.fixedDate[r], r);
        continue;
      }
      if (t.flags[r] & model::FlagStartNotBefore) {
        DayNumber from = t.fixedDate[r];
        if (!allDays(r))
          while (!days.IsWorkingDay(from)) ++from;
        if (from >= t.earlyStart[r]) {  // against the dates of the run before, as the engine does
          earlyStart[r] = t.fixedDate[r];
          earlyFinish[r] = addDuration(earlyStart[r], r);
          continue;
        }
      }
      // Rows with predecessors are left at the project start here and raised in the ordered pass.
      if (!header(r) && inStart_[r + 1] == inStart_[r]) earlyFinish[r] = addDuration(plan.projectStart, r);
    }
    for (int w : order_) {
      if (fixed(w) || inStart_[w + 1] == inStart_[w]) continue;
      for (int32_t k = inStart_[w]; k < inStart_[w + 1]; ++k) {
        const Edge& e = edges_[in_[k]];
        relations(e.link, [&](bool fromFinish, bool toStart, int32_t lag) {
          const DayNumber v = days.AddLag(fromFinish ? earlyFinish[e.from] : earlyStart[e.from], lag);
          DayNumber& field = toStart ? earlyStart[w] : earlyFinish[w];
          field = std::max(field, v);
        });
      }
      // A finish-to-finish link can push the finish beyond start plus duration; the start then
      // stays where it is.
      earlyFinish[w] = std::max(earlyFinish[w], addDuration(earlyStart[w], w));
    }

    // Backward.
    DayNumber finish = earlyFinish[1];
    for (int r = 2; r <= n; ++r) finish = std::max(finish, earlyFinish[r]);
    for (int r = 1; r <= n; ++r) {
      if (header(r) || fixed(r)) continue;
      bool finishDependents = false;
      for (int32_t k = outStart_[r]; k < outStart_[r + 1] && !finishDependents; ++k) {
        const int link = edges_[out_[k]].link;
        finishDependents = model::LagInUse(links.lagFS[link]) || model::LagInUse(links.lagFF[link]);
      }
      // A task with only start-to-start links out has nothing limiting its finish, so it may run
      // to the project's end. Others begin at OpenDate, which any real limit undercuts.
      if (earlyFinish[r] == finish || !finishDependents) {
        lateFinish[r] = finish;
        lateStart[r] = subDuration(finish, r);
      } else {
        lateStart[r] = lateFinish[r] = dates::OpenDate;
      }
    }
    // In reverse order a row's successors have all lowered its late dates before it passes them
    // on.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
      const int j = *it;
      if (lateFinish[j] >= dates::OpenDate) continue;
      lateStart[j] = std::min(lateStart[j], subDuration(lateFinish[j], j));
      for (int32_t k = inStart_[j]; k < inStart_[j + 1]; ++k) {
        const Edge& e = edges_[in_[k]];
        if (fixed(e.from)) continue;
        relations(e.link, [&](bool fromFinish, bool toStart, int32_t lag) {
          const DayNumber v = days.SubLag(toStart ? lateStart[j] : lateFinish[j], lag);
          DayNumber& field = fromFinish ? lateFinish[e.from] : lateStart[e.from];
          field = std::min(field, v);
        });
        // A tighter late finish pulls the late start along, unless a start-to-start link already
        // set it earlier.
        lateStart[e.from] = std::min(lateStart[e.from], subDuration(lateFinish[e.from], e.from));
      }
    }

    // Float, then the groups' summaries.
    auto count = [&](DayNumber a, DayNumber b) -> int64_t {
      return a <= b ? days.CountWorkingDays(a, b) : -int64_t{days.CountWorkingDays(b, a)};
    };
    for (int r = 1; r <= n; ++r) {
      // Done after both passes, so moving off non-working days affects this row's float but no
      // other row's dates.
      if (!header(r) && !allDays(r) && !fixed(r)) {
        while (!days.IsWorkingDay(earlyStart[r]) && earlyStart[r] < lateStart[r]) ++earlyStart[r];
        while (!days.IsWorkingDay(lateFinish[r]) && earlyFinish[r] < lateFinish[r]) --lateFinish[r];
      }
      // The tighter side counts: 4 days at the start and 3 at the finish give a float of 3.
      const int64_t f = !allDays(r) && !floatCalendarDays
                            ? std::min(count(earlyStart[r], lateStart[r]), count(earlyFinish[r], lateFinish[r]))
                            : std::min<int64_t>(int64_t{lateFinish[r]} - earlyFinish[r],
                                                int64_t{lateStart[r]} - earlyStart[r]);
      totalFloat[r] = static_cast<int32_t>(std::clamp<int64_t>(f, INT32_MIN, INT32_MAX));
    }
    struct Summary {
      DayNumber start, lateStart, finish, lateFinish;
    };
    const Summary empty{dates::OpenDate, dates::OpenDate, plan.projectStart, plan.projectStart};
    Summary sets[3] = {empty, empty, empty};
    // Going upwards, a group row meets its tasks' totals already gathered.
    for (int r = n; r >= 1; --r) {
      const int level = model::HeaderLevel(t.flags[r]);
      if (level == 0) {
        for (Summary& s : sets) {
          s.start = std::min(s.start, earlyStart[r]);
          s.lateStart = std::min(s.lateStart, lateStart[r]);
          s.finish = std::max(s.finish, earlyFinish[r]);
          s.lateFinish = std::max(s.lateFinish, lateFinish[r]);
        }
        continue;
      }
      const Summary& s = sets[level - 1];
      earlyStart[r] = s.start == dates::OpenDate ? plan.projectStart : s.start;
      lateStart[r] = s.lateStart == dates::OpenDate ? plan.projectStart : s.lateStart;
      earlyFinish[r] = s.finish;
      lateFinish[r] = s.lateFinish;
      // Clears this level and those below it only. After a level 2 row, the level 1 set keeps
      // collecting, so a phase spans all its stages.
      for (int k = level - 1; k < 3; ++k) sets[k] = empty;
    }
    return true;
  }

 private:
  struct Edge {
    int32_t from, to, link;
  };
  // Kept between runs so that repeated runs can reuse the storage; out_ and in_ hold positions in
  // edges_, not rows.
  std::vector<Edge> edges_;
  std::vector<int32_t> groupEnd_, outStart_, inStart_, out_, in_, fillOut_, fillIn_, waiting_, order_;
};

}  // namespace bench
