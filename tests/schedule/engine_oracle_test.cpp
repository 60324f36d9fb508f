// The engine against the plain loops, on random plans.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <random>
#include <string>

#include "resources/resource_usage.h"
#include "schedule/critical_path.h"
#include "schedule/literal_schedule.h"
#include "schedule/plan_compare.h"
#include "schedule/plan_generator.h"

namespace schedule_test {
namespace {

// Calculates each random plan twice over, once by CalculateSchedule and once by LiteralCalculate,
// and demands equal dates and equal resource figures. The literal side is the yardstick, so no
// expected values are written down.
TEST(EngineAgreesWithLiteralLoops, OnRandomPlansAndAgainOnTheirResults) {
  std::mt19937 rng(20261215);
  // One usage object serves all the plans, while the literal side gets a new one for each run.
  // Figures left over from an earlier plan would therefore show up as a difference.
  auto engineUsage = std::make_unique<resources::ResourceUsage>();
  for (int n = 0; n < 2500; ++n) {
    GeneratorSettings settings;
    // The differing divisors make the special settings meet in many combinations: n = 0 has group
    // constraints with the raised task limit, n = 5 has the constraints without it.
    settings.constraintsOnGroups = n % 5 == 0;
    if (n % 10 == 0) settings.maxTasks = 120;
    // Near the ends of the years the calendar walks (1900 and 2099).
    if (n % 7 == 3) settings.around = 2415021 + 20;
    // This comes after the other date setting and wins where both apply, first at n = 38, which
    // leaves 3 when divided by 7 and 5 when divided by 11.
    if (n % 11 == 5) settings.around = 2488070 - 30;
    settings.chain = n % 13 == 1;
    auto engine = RandomPlan(rng, settings);
    auto options = RandomOptions(rng, *engine);
    // Set after RandomOptions, so it replaces whatever method that chose. Plans with the raised
    // task limit have even numbers and run as Automatic; the two methods are compared on large
    // plans in the next test.
    options.forwardMethod = n % 2 ? schedule::ForwardMethod::Sweeps : schedule::ForwardMethod::Automatic;
    // The copy has to be taken before either side calculates, since both write their results into
    // the plan they are given.
    auto literal = std::make_unique<model::ProjectData>(*engine);
    // The second run starts from the dates the first one wrote, so it also shows whether old
    // results leak into new ones.
    for (int run = 0; run < 2; ++run) {
      LiteralUsage literalUsage;
      const auto result = schedule::CalculateSchedule(*engine, options, engineUsage.get());
      const auto outcome = LiteralCalculate(*literal, options, &literalUsage);
      ASSERT_TRUE(result.Calculated()) << "plan " << n;
      ASSERT_TRUE(outcome.settled) << "plan " << n;
      ASSERT_TRUE(SameSchedule(*engine, *literal)) << "plan " << n << " run " << run;
      ASSERT_TRUE(SameUsage(*engine, *engineUsage, literalUsage)) << "plan " << n << " run " << run;
      // Both plans are marked in the same way, so the next run again starts from equal inputs.
      engine->recalcNeeded = literal->recalcNeeded = 1;
    }
  }
}

// Plans too large for the plain loops: the two ways of reaching the early dates agree.
TEST(EngineAgreesWithLiteralLoops, ForwardMethodsAgreeOnLargePlans) {
  std::mt19937 rng(31337);
  auto usage = std::make_unique<resources::ResourceUsage>();
  for (int n = 0; n < 40; ++n) {
    GeneratorSettings settings;
    settings.minTasks = 300;
    settings.maxTasks = 1000;
    settings.chain = n % 2 == 0;
    // Despite the names, both plans are the same random plan; they differ only in the method used
    // to calculate them. The copy is made below, before the first calculation writes any dates.
    auto sweeps = RandomPlan(rng, settings);
    auto options = RandomOptions(rng, *sweeps);
    auto replayed = std::make_unique<model::ProjectData>(*sweeps);
    options.forwardMethod = schedule::ForwardMethod::Sweeps;
    ASSERT_TRUE(schedule::CalculateSchedule(*sweeps, options, usage.get()).Calculated());
    options.forwardMethod = schedule::ForwardMethod::Automatic;
    ASSERT_TRUE(schedule::CalculateSchedule(*replayed, options, usage.get()).Calculated());
    // Only the schedules are compared here. The usage object is shared by both calls, so it holds
    // the second one's figures by now.
    ASSERT_TRUE(SameSchedule(*sweeps, *replayed)) << "plan " << n;
  }
}

// Gives a link number from 1 to linkCount: with 5 links, a draw of 12 gives 1 + 2 = 3. The plan
// must have at least one link, because the remainder by zero is undefined; the edit test skips
// plans without any.
int AnyLink(const model::ProjectData& p, std::mt19937& rng) {
  return 1 + static_cast<int>(rng() % static_cast<unsigned>(p.linkCount));
}

// Assignment 1, made first when the plan has none.
int FirstAssignment(model::ProjectData& p) {
  // An edit of assignment figures needs an assignment to act on. One that is already there keeps
  // its task, resource and amount.
  if (p.assignmentCount == 0) {
    p.assignmentCount = 1;
    p.assignments.task[1] = 1;
    p.assignments.resource[1] = 1;
    p.assignments.amount[1] = 100;
  }
  return 1;
}

// The same plan calculated, edited in one of the ways that change which links
// and assignments count, or only what the daily figures are made from, and
// calculated again: nothing of the first run stays.
TEST(EngineAgreesWithLiteralLoops, AfterEditsOfLinksGroupsAndAssignments) {
  // One row of the edit table. The edits are plain function pointers, so their lambdas cannot
  // capture anything and must take all they need as arguments. apply is called without a check and
  // must be set; applyToOptions may stay null.
  struct Edit {
    const char* name;
    void (*apply)(model::ProjectData&, std::mt19937&);
    void (*applyToOptions)(schedule::CalculationOptions&, const model::ProjectData&) = nullptr;
  };
  // Stands in for apply in the rows that alter only the options, and in the row that alters
  // nothing at all.
  auto unchanged = [](model::ProjectData&, std::mt19937&) {};
  const Edit edits[] = {
      {"a link's dependent moved to the last row",
       [](model::ProjectData& p, std::mt19937& rng) { p.links.dependent[AnyLink(p, rng)] = p.taskCount; }},
      {"a link's class switched off",
       [](model::ProjectData& p, std::mt19937& rng) {
         // The mask keeps the bits of LinkClassAll except 2, so a link of class 2 shares no bit
         // with it. Other links that already had class 2 lose their match as well.
         p.linkSelectMask = model::LinkClassAll & ~2u;
         p.links.linkClass[AnyLink(p, rng)] = 2;
       }},
      {"the last link taken away", [](model::ProjectData& p, std::mt19937&) { --p.linkCount; }},
      {"a finish-to-finish relation added",
       [](model::ProjectData& p, std::mt19937& rng) {
         const int i = AnyLink(p, rng);
         // With the other two lags marked unused, finish-to-finish with a lag of 1 is the one left
         // of these three relations. The link's two ends stay as they were.
         p.links.lagFS[i] = p.links.lagSS[i] = model::LagUnused;
         p.links.lagFF[i] = 1;
       }},
      {"a task made a group row", [](model::ProjectData& p, std::mt19937&) { p.tasks.flags[1] |= model::FlagHeader1; }},
      {"a group row made a task",
       [](model::ProjectData& p, std::mt19937&) {
         // Clears the header bits on all rows, so rows that were groups become ordinary tasks and
         // nothing is left to summarise the rows below.
         for (int r = 1; r <= p.taskCount; ++r) p.tasks.flags[r] &= ~model::FlagHeaderMask;
       }},
      {"an assignment given to another task and resource",
       [](model::ProjectData& p, std::mt19937&) {
         // The comma keeps both assignments under the if: the amount of 100 is set only for an
         // assignment made here, and an existing one keeps its own.
         if (p.assignmentCount == 0) p.assignmentCount = 1, p.assignments.amount[1] = 100;
         p.assignments.task[1] = p.taskCount;
         p.assignments.resource[1] = 1;
       }},
      {"nothing changed", unchanged},
      {"an assignment's amount changed",
       [](model::ProjectData& p, std::mt19937&) { p.assignments.amount[FirstAssignment(p)] += 25; }},
      {"a resource's cost per day changed",
       [](model::ProjectData& p, std::mt19937&) { p.resources.costPerDay[p.assignments.resource[FirstAssignment(p)]] += 7; }},
      {"a resource's limit changed",
       [](model::ProjectData& p, std::mt19937&) {
         // The limit flips between zero and not zero: 0 becomes 50, and 80 would become 0. The
         // edit thus changes every plan, whatever the generator gave it.
         const int r = p.assignments.resource[FirstAssignment(p)];
         p.resources.limit[r] = p.resources.limit[r] == 0 ? 50 : 0;
       }},
      {"a one-time cost changed",
       [](model::ProjectData& p, std::mt19937&) { p.tasks.eventCost[p.assignments.task[FirstAssignment(p)]] += 100; }},
      {"a task made calendar days",
       [](model::ProjectData& p, std::mt19937&) { p.tasks.flags[p.assignments.task[FirstAssignment(p)]] ^= model::FlagAllDays; }},
      {"a holiday added", [](model::ProjectData& p, std::mt19937&) { p.workingDays.Toggle(p.projectStart + 3); }},
      {"the project start a day later", [](model::ProjectData& p, std::mt19937&) { ++p.projectStart; }},
      {"another resource selected", unchanged,
       [](schedule::CalculationOptions& o, const model::ProjectData& p) {
         // Steps to the next resource and wraps round: of 3 resources, 2 becomes 3 and 3 becomes
         // 1. A plan with a single resource stays at 1, and one with none avoids the remainder by
         // zero.
         o.selectedResource = p.resourceCount > 0 ? o.selectedResource % p.resourceCount + 1 : 1;
       }},
      {"the users list for another day", unchanged,
       [](schedule::CalculationOptions& o, const model::ProjectData&) { ++o.selectedScheduleRow; }},
      {"the users list for any day or the selected one", unchanged,
       [](schedule::CalculationOptions& o, const model::ProjectData&) {
         // Mode 0 becomes 1 and any other mode becomes 0, so the option differs from the first run
         // in each case.
         o.resourceUsersMode = o.resourceUsersMode == 0 ? 1 : 0;
       }},
  };
  std::mt19937 rng(4242);
  auto engineUsage = std::make_unique<resources::ResourceUsage>();
  for (const Edit& edit : edits) {
    for (int n = 0; n < 60; ++n) {
      GeneratorSettings settings;
      settings.minTasks = 3;
      auto engine = RandomPlan(rng, settings);
      // Several edits pick or remove a link, which needs linkCount above zero. The skip applies to
      // every edit, so fewer than 60 plans may be tried for one.
      if (engine->linkCount == 0) continue;
      auto options = RandomOptions(rng, *engine);
      // This first run fills both the plan and engineUsage with results that the edit then makes
      // out of date. Without it the second run would have nothing old to carry over.
      ASSERT_TRUE(schedule::CalculateSchedule(*engine, options, engineUsage.get()).Calculated());
      edit.apply(*engine, rng);
      if (edit.applyToOptions) edit.applyToOptions(options, *engine);
      engine->recalcNeeded = 1;
      // Copied after the edit and the first run, so both sides start from the same edited plan
      // with the same old dates. Only the engine also has a used ResourceUsage.
      auto literal = std::make_unique<model::ProjectData>(*engine);
      LiteralUsage literalUsage;
      const bool calculated = schedule::CalculateSchedule(*engine, options, engineUsage.get()).Calculated();
      // An edit may make the plan impossible to calculate. That is accepted as long as both sides
      // say so, and there are then no results to compare.
      ASSERT_EQ(calculated, LiteralCalculate(*literal, options, &literalUsage).settled) << edit.name << ", plan " << n;
      if (!calculated) continue;  // the edit closed a circle
      ASSERT_TRUE(SameSchedule(*engine, *literal)) << edit.name << ", plan " << n;
      ASSERT_TRUE(SameUsage(*engine, *engineUsage, literalUsage)) << edit.name << ", plan " << n;
    }
  }
}

// Amounts, costs and limits of both signs, as a damaged or hand-written file may hold
// them: day costs of mixed signs leave the plain sums for the exact wide form.
TEST(EngineAgreesWithLiteralLoops, OnResourceFiguresOfBothSigns) {
  // Each field is the sign for one kind of figure: 1 keeps it, -1 turns it round, and 0 draws a
  // sign for each value separately.
  struct Case {
    const char* name;
    int32_t amountSign, costSign, limitSign, eventCostSign;
  };
  const Case cases[] = {
      {"negative amounts", -1, 1, 1, 1}, {"negative costs per day", 1, -1, 1, 1},
      {"negative limits", 1, 1, -1, 1},  {"negative one-time costs", 1, 1, 1, -1},
      {"every sign mixed", 0, 0, 0, 0},
  };
  std::mt19937 rng(99);
  auto engineUsage = std::make_unique<resources::ResourceUsage>();
  // The generator is drawn from only when s is 0, so the cases with fixed signs use up no draws
  // here.
  auto sign = [&](int32_t s) { return s != 0 ? s : (rng() % 2 ? 1 : -1); };
  for (const Case& c : cases) {
    for (int n = 0; n < 100; ++n) {
      auto engine = RandomPlan(rng);
      for (int a = 1; a <= engine->assignmentCount; ++a) engine->assignments.amount[a] *= sign(c.amountSign);
      for (int r = 1; r <= engine->resourceCount; ++r) {
        // Adding 1 before applying the sign gives a cost of 0 a sign too: with -1 it becomes -1,
        // where plain multiplication would leave it at 0.
        engine->resources.costPerDay[r] = sign(c.costSign) * (engine->resources.costPerDay[r] + 1);
        engine->resources.limit[r] *= sign(c.limitSign);
      }
      for (int t = 1; t <= engine->taskCount; ++t) engine->tasks.eventCost[t] *= sign(c.eventCostSign);
      const auto options = RandomOptions(rng, *engine);
      auto literal = std::make_unique<model::ProjectData>(*engine);
      LiteralUsage literalUsage;
      ASSERT_TRUE(schedule::CalculateSchedule(*engine, options, engineUsage.get()).Calculated());
      ASSERT_TRUE(LiteralCalculate(*literal, options, &literalUsage).settled);
      ASSERT_TRUE(SameUsage(*engine, *engineUsage, literalUsage)) << c.name << ", plan " << n;
    }
  }
}

// Resource figures at the edges of the plain sums: a resource's amounts summing to the
// greatest use a day can hold, day costs near the greatest plain sum (each assignment its
// own resource, at the greatest amount and cost), calendar-day tasks, zero-length tasks
// and zero amounts.
TEST(EngineAgreesWithLiteralLoops, OnResourceFiguresAtTheEdgesOfPlainSums) {
  struct Case {
    const char* name;
    int64_t firstResourceTotal;  // the amounts of resource 1 shared out to sum to this; 0 keeps them
    int32_t costPerDay;          // for every resource; 0 keeps them
    bool greatestEach;           // every assignment its own resource, the greatest amount
    bool allDays, zeroLength, zeroAmounts;
  };
  // Held in 64 bits so that it can be compared with the running remainder, which is 64 bits wide
  // as well.
  constexpr int64_t Max = INT32_MAX;
  const Case cases[] = {
      {"amounts summing to the greatest day use", Max, 0, false, false, false, false},
      {"greatest amounts and costs per day", 0, INT32_MAX, true, false, false, false},
      {"costs per day just below a whole unit", 0, 99, false, false, false, false},
      {"calendar-day tasks", 0, 0, false, true, false, false},
      {"zero-length tasks", 0, 0, false, false, true, false},
      {"zero amounts", 0, 0, false, false, false, true},
  };
  std::mt19937 rng(7);
  auto engineUsage = std::make_unique<resources::ResourceUsage>();
  for (const Case& c : cases) {
    for (int n = 0; n < 100; ++n) {
      // Some 50 assignments at the greatest amount and cost reach the greatest plain day cost.
      GeneratorSettings settings;
      // One assignment per row is made below, so at least 40 rows are needed to come near the 50
      // mentioned above.
      if (c.greatestEach) settings.minTasks = 40, settings.maxTasks = 80;
      auto engine = RandomPlan(rng, settings);
      auto& as = engine->assignments;
      // Shares the total among resource 1's assignments so that it is met exactly. With three of
      // them, 2147483647 gives 715827882 twice, and the last takes the remaining 715827883.
      if (c.firstResourceTotal > 0) {
        int count = 0;
        for (int a = 1; a <= engine->assignmentCount; ++a) count += as.resource[a] == 1;
        int64_t left = c.firstResourceTotal;
        // The count test ends the loop once the last share is given, and also keeps a plan without
        // assignments on resource 1 from dividing by zero.
        for (int a = 1; a <= engine->assignmentCount && count > 0; ++a) {
          if (as.resource[a] != 1) continue;
          // The division uses the count before it is lowered, so the remainder is split among
          // those still waiting, this one included. Rounding losses move on to the later shares.
          const int64_t share = std::min<int64_t>(Max, left / count--);
          as.amount[a] = static_cast<int32_t>(count == 0 ? std::min(Max, left) : share);
          left -= as.amount[a];
        }
      }
      if (c.greatestEach) {
        // Raising all three counts together gives row a, assignment a and resource a the same
        // number. It has to come before the cost loop below, which runs to resourceCount and so
        // reaches the added resources.
        engine->assignmentCount = engine->resourceCount = engine->taskCount;
        for (int a = 1; a <= engine->assignmentCount; ++a) {
          as.task[a] = as.resource[a] = a;
          engine->resources.name[a] = "R" + std::to_string(a);
          as.amount[a] = INT32_MAX;
        }
      }
      for (int r = 1; r <= engine->resourceCount; ++r)
        if (c.costPerDay != 0) engine->resources.costPerDay[r] = c.costPerDay;
      for (int t = 1; t <= engine->taskCount; ++t) {
        // The flag is tested first, so the generator is drawn from only in the case that uses it.
        // About half the rows change, which leaves both kinds of task in one plan.
        if (c.allDays && rng() % 2) engine->tasks.flags[t] |= model::FlagAllDays;
        if (c.zeroLength && rng() % 3 == 0) engine->tasks.duration[t] = 0;
      }
      // About half the amounts become zero, so zero and ordinary assignments are met side by side
      // in the same plan.
      if (c.zeroAmounts)
        for (int a = 1; a <= engine->assignmentCount; ++a)
          if (rng() % 2) as.amount[a] = 0;
      const auto options = RandomOptions(rng, *engine);
      auto literal = std::make_unique<model::ProjectData>(*engine);
      LiteralUsage literalUsage;
      ASSERT_TRUE(schedule::CalculateSchedule(*engine, options, engineUsage.get()).Calculated()) << c.name << ", plan " << n;
      ASSERT_TRUE(LiteralCalculate(*literal, options, &literalUsage).settled);
      ASSERT_TRUE(SameUsage(*engine, *engineUsage, literalUsage)) << c.name << ", plan " << n;
    }
  }
}

// Asks both sides about plans generated with the circle setting and compares their verdicts.
// EXPECT lets the remaining plans run after a mismatch.
TEST(EngineAgreesWithLiteralLoops, BothRefuseACircle) {
  std::mt19937 rng(7);
  for (int n = 0; n < 200; ++n) {
    GeneratorSettings settings;
    settings.circle = true;
    settings.minTasks = 4;
    auto engine = RandomPlan(rng, settings);
    const auto options = RandomOptions(rng, *engine);
    auto literal = std::make_unique<model::ProjectData>(*engine);
    const auto result = schedule::CalculateSchedule(*engine, options);
    const auto outcome = LiteralCalculate(*literal, options);
    EXPECT_EQ(result.Calculated(), outcome.settled) << "plan " << n;
  }
}

}  // namespace
}  // namespace schedule_test
