/*
 * Builds random but well-formed plans and matching calculation options for the schedule tests.
 * RandomPlan fills in the calendar, the rows, an order of the rows, the links that follow it, and
 * finally resources and assignments; RandomOptions then draws settings that fit the finished plan.
 * Everything comes from the caller's generator, so the same state and settings give the same plan
 * with the same standard library. Adding, removing or moving a draw changes everything drawn after
 * it.
 */
#include "schedule/plan_generator.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

namespace schedule_test {
namespace {

// Both ends are included, and lo must not be greater than hi.
int Pick(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
bool Chance(std::mt19937& rng, int percent) { return Pick(rng, 1, 100) <= percent; }

// Gives -6 to 6. Zero comes up once in seven, twice as often as any other value, because both
// signs lead to it.
int32_t RandomLag(std::mt19937& rng) {
  const int v = Pick(rng, 0, 6);
  return Chance(rng, 50) ? v : -v;  // negative: working days
}

}  // namespace

std::unique_ptr<model::ProjectData> RandomPlan(std::mt19937& rng, const GeneratorSettings& settings) {
  auto plan = std::make_unique<model::ProjectData>();
  auto& p = *plan;
  // The spread covers fourteen days in a row, so a plan can start on any day of the week, weekends
  // included.
  p.projectStart = (settings.around ? settings.around : Monday) + Pick(rng, -3, 10);
  p.today = p.projectStart + Pick(rng, -5, 60);
  p.taskCount = Pick(rng, settings.minTasks, settings.maxTasks);

  if (Chance(rng, 50)) {  // holidays, and a few working weekend days
    for (int k = 0; k < 6; ++k) p.workingDays.Toggle(p.projectStart + Pick(rng, -5, 90));
  }

  // Decided once for the plan, so many plans have no group rows at all.
  const bool headers = Chance(rng, 60);
  for (int i = 1; i <= p.taskCount; ++i) {
    auto& t = p.tasks;
    t.name[i] = "Task " + std::to_string(i);
    // About one task in ten has zero duration and roughly one in fifty a negative one; the rest
    // last 1 to 12 days.
    t.duration[i] = Chance(rng, 10) ? 0 : Chance(rng, 2) ? -Pick(rng, 1, 3) : Pick(rng, 1, 12);
    uint32_t flags = 0;
    // Sets exactly one of the bits 1, 2 and 4, so a row is a group of a single level.
    if (headers && Chance(rng, 20)) flags |= 1u << Pick(rng, 0, 2);
    if (Chance(rng, 25)) flags |= model::FlagAllDays;
    const bool group = model::IsHeader(flags);
    if (!group || settings.constraintsOnGroups) {
      // At most one of the two constraints is set. The fixed date below is filled in for every
      // row, whether or not a flag uses it.
      if (Chance(rng, 8)) flags |= model::FlagFixedFinish;
      else if (Chance(rng, 10)) flags |= model::FlagStartNotBefore;
    }
    t.flags[i] = flags;
    t.fixedDate[i] = p.projectStart + Pick(rng, -2, 50);
    t.eventCost[i] = Chance(rng, 30) ? Pick(rng, 0, 500) : 0;
    t.percentComplete[i] = static_cast<int8_t>(Pick(rng, 0, 20) * 5);
  }

  // A random order of the rows that every link follows, so no circle forms.
  std::vector<int> order(p.taskCount);
  std::iota(order.begin(), order.end(), 1);
  std::shuffle(order.begin(), order.end(), rng);
  // In ascending order the links run down the rows, so a sweep in row order meets precedents
  // first. Descending order turns that round and takes the most forward sweeps.
  if (Chance(rng, 20)) std::sort(order.begin(), order.end());
  else if (Chance(rng, 20)) std::sort(order.rbegin(), order.rend());
  else if (Chance(rng, 30)) {  // blocks of neighbouring rows, so that links between small groups fit the order
    std::vector<std::vector<int>> blocks;
    for (int r = 1; r <= p.taskCount; ++r) {
      // A new block starts with one row in four, so blocks hold about four rows on average.
      if (blocks.empty() || Chance(rng, 25)) blocks.emplace_back();
      blocks.back().push_back(r);
    }
    std::shuffle(blocks.begin(), blocks.end(), rng);
    order.clear();
    for (auto& block : blocks) {
      std::shuffle(block.begin(), block.end(), rng);
      order.insert(order.end(), block.begin(), block.end());
    }
  }
  // Positions count ordinary rows only. A group row keeps 0, which means nothing; span works out
  // its place from its tasks.
  std::vector<int> ordinary, position(p.taskCount + 1, 0);
  for (int r : order)
    if (!model::IsHeader(p.tasks.flags[r])) position[r] = static_cast<int>(ordinary.size()), ordinary.push_back(r);
  // A link on a group row stands for links on the group's tasks: where they fall in
  // the order, and whether one end lies inside the other (such a link has no effect).
  auto groupEnd = [&](int g) {
    // Must follow the same rule as GroupEnd in the literal calculation, or links taken here as
    // free of circles could close one there.
    const int level = model::HeaderLevel(p.tasks.flags[g]);
    int r = g + 1;
    while (r <= p.taskCount && !(model::IsHeader(p.tasks.flags[r]) && model::HeaderLevel(p.tasks.flags[r]) <= level)) ++r;
    return r;
  };
  auto span = [&](int r) {
    if (!model::IsHeader(p.tasks.flags[r])) return std::pair{position[r], position[r]};
    // A group without tasks keeps this reversed range, which passes either order test below. That
    // does no harm, as a link on it reaches no task.
    std::pair range{INT32_MAX, INT32_MIN};
    for (int s = r + 1; s < groupEnd(r); ++s) {
      if (model::IsHeader(p.tasks.flags[s])) continue;
      range.first = std::min(range.first, position[s]);
      range.second = std::max(range.second, position[s]);
    }
    return range;
  };
  auto inside = [&](int g, int r) { return model::IsHeader(p.tasks.flags[g]) && g <= r && r < groupEnd(g); };
  // Ends of a link that touches a group row and closes no circle, or {0, 0}.
  auto groupLinkEnds = [&]() -> std::pair<int, int> {
    const int x = Pick(rng, 1, p.taskCount), y = Pick(rng, 1, p.taskCount);
    if (!model::IsHeader(p.tasks.flags[x]) && !model::IsHeader(p.tasks.flags[y])) return {0, 0};
    // Some links between a group and its own rows are kept on purpose, as they must have no
    // effect. A group row linked to itself can come up here too.
    if (inside(x, y) || inside(y, x)) return Chance(rng, 30) ? std::pair{x, y} : std::pair{0, 0};
    // The link is taken only if all of one end comes before all of the other. Positions 2 to 4 and
    // 5 to 7 are fine; 2 to 4 and 3 to 6 overlap, so some task pairs would run against the order.
    if (span(x).second < span(y).first) return {x, y};
    if (span(y).second < span(x).first) return {y, x};
    return {0, 0};
  };

  // Joins each ordinary row to the next in the order, making one path through them, which needs
  // the most sweeps when it runs against the rows.
  if (settings.chain) {
    for (size_t k = 1; k < ordinary.size() && p.linkCount < model::MaxLinks; ++k) {
      const int i = ++p.linkCount;
      p.links.precedent[i] = ordinary[k - 1];
      p.links.dependent[i] = ordinary[k];
      p.links.lagFS[i] = Chance(rng, 80) ? 0 : RandomLag(rng);
      p.links.lagSS[i] = p.links.lagFF[i] = model::LagUnused;
      p.links.linkClass[i] = 1;
    }
  }
  // With fewer than two ordinary rows there is no pair to link, and the picks below would get an
  // empty range.
  const int wanted = ordinary.size() < 2 ? 0 : Pick(rng, 0, static_cast<int>(ordinary.size()) * 2);
  // Leaves room for two links, as a round may add a switched-off link as well as its own. Rounds
  // that find no usable pair still count, so fewer links than wanted can result.
  for (int k = 0; k < wanted && p.linkCount + 1 < model::MaxLinks; ++k) {
    // Now and then a link touches a group row, as plan files and imports hold.
    int from, to;
    if (headers && Chance(rng, 12)) {
      std::tie(from, to) = groupLinkEnds();
      if (from == 0) continue;
    } else {
      int a = Pick(rng, 0, static_cast<int>(ordinary.size()) - 1);
      int b = Pick(rng, 0, static_cast<int>(ordinary.size()) - 1);
      if (a == b) continue;
      // The row that comes earlier in the order becomes the precedent, which keeps circles out.
      if (a > b) std::swap(a, b);
      from = ordinary[a];
      to = ordinary[b];
    }
    // FindLink takes the first counting link of a pair, so this one's lag governs the pair in the
    // forward pass while its class is on and must be passed over while it is off.
    if (Chance(rng, 5)) {  // a Special F link for the same pair ahead of it, switched off in some plans
      const int off = ++p.linkCount;
      p.links.precedent[off] = from;
      p.links.dependent[off] = to;
      p.links.lagFS[off] = RandomLag(rng);
      p.links.lagSS[off] = p.links.lagFF[off] = model::LagUnused;
      p.links.linkClass[off] = 0x40;
    }
    const int i = ++p.linkCount;
    p.links.precedent[i] = from;
    p.links.dependent[i] = to;
    p.links.lagFS[i] = p.links.lagSS[i] = p.links.lagFF[i] = model::LagUnused;
    // 0 to 2 give finish-to-start without lag, 3 and 4 finish-to-start with a random one, 5 and 6
    // start-to-start, 7 and 8 start-to-start with finish-to-finish, and 9 finish-to-finish alone.
    const int kind = Pick(rng, 0, 9);
    if (kind < 5) p.links.lagFS[i] = kind < 3 ? 0 : RandomLag(rng);
    else {
      if (kind != 9) p.links.lagSS[i] = RandomLag(rng);
      if (kind >= 7) p.links.lagFF[i] = RandomLag(rng);
      if (Chance(rng, 10)) p.links.lagFS[i] = RandomLag(rng);  // all three at once
    }
    const uint32_t classes[] = {1, 1, 1, 0, 2, 4, 8};
    p.links.linkClass[i] = classes[Pick(rng, 0, 6)];
    if (Chance(rng, 5) && p.linkCount < model::MaxLinks) {  // a second link for the same pair
      const int j = ++p.linkCount;
      p.links.CopyRow(i, j);
      p.links.lagFS[j] = RandomLag(rng);
    }
  }
  if (settings.circle && ordinary.size() >= 2) {
    // Links the last ordinary row back to the first. A circle is certain only if links already
    // lead from the first to the last, as the chain's do.
    const int i = ++p.linkCount;
    p.links.precedent[i] = ordinary.back();
    p.links.dependent[i] = ordinary.front();
    p.links.lagFS[i] = 0;
    p.links.lagSS[i] = p.links.lagFF[i] = model::LagUnused;
    p.links.linkClass[i] = 1;
  }
  // The narrower masks select class 1, with or without class 4, so some links in those plans don't
  // count.
  p.linkSelectMask = Chance(rng, 70) ? model::LinkClassAll : (1u | (Chance(rng, 50) ? 4u : 0u));

  p.resourceCount = Pick(rng, 0, 4);
  for (int r = 1; r <= p.resourceCount; ++r) {
    p.resources.name[r] = "Res " + std::to_string(r);
    p.resources.costPerDay[r] = Pick(rng, 0, 300);
    // Limits are 0, 50, 100, 150 or 200; a drawn 0 also means no limit.
    p.resources.limit[r] = Chance(rng, 50) ? Pick(rng, 0, 4) * 50 : 0;
  }
  if (p.resourceCount > 0) {
    p.assignmentCount = Pick(rng, 0, p.taskCount);
    for (int a = 1; a <= p.assignmentCount; ++a) {
      // Any row can be drawn, so an assignment may sit on a group row, and the same task and
      // resource can be paired more than once.
      p.assignments.task[a] = Pick(rng, 1, p.taskCount);
      p.assignments.resource[a] = Pick(rng, 1, p.resourceCount);
      p.assignments.amount[a] = Pick(rng, 1, 300);
    }
  }
  p.resourceEmphasisMode = Pick(rng, 0, 2);
  p.recalcNeeded = 1;
  return plan;
}

schedule::CalculationOptions RandomOptions(std::mt19937& rng, const model::ProjectData& plan) {
  schedule::CalculationOptions o;
  // The range reaches every branch of the critical threshold, from the smallest float up to the
  // largest step.
  o.critType = Pick(rng, -1, 17);
  o.floatCalendarDays = Chance(rng, 30);
  o.useWbs = Chance(rng, 30);
  o.autoUpdateProgress = Chance(rng, 40);
  // 0 selects no resource, as resources count from 1.
  o.selectedResource = plan.resourceCount > 0 ? Pick(rng, 0, plan.resourceCount) : 0;
  o.resourceUsersMode = Pick(rng, -1, 1);
  o.selectedScheduleRow = Pick(rng, 0, 40);
  // A constant instead of the clock, so results don't depend on when the test runs.
  o.now = 1'700'000'000;
  return o;
}

}  // namespace schedule_test
