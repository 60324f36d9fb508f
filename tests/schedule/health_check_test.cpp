/*
 * Checks the schedule health report against one small sound plan. Most tests take that plan, spoil
 * a single aspect of it, calculate it again through Check and look up the result by name with
 * Find. A table of spoils also pins down which other checks may fail along with the intended one.
 * The last test adds a baseline and moves today forward, so the order of its steps matters.
 */
#include "schedule/health_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "resources/resource_usage.h"
#include "schedule/baseline.h"
#include "support/plan_builder.h"

namespace schedule_test {
namespace {

using namespace plans;

// A clean chain: A -> B -> C, all finish-to-start without lags, one resource on each, today at the start.
std::unique_ptr<model::ProjectData> CleanPlan() {
  // The spoils address this plan by number: A, B and C are rows 1 to 3, the links are 1 and 2, and
  // the assignments 1 to 3 follow the rows. A row added later becomes 4. Changing the order here
  // breaks the table.
  PlanBuilder b(Mon);
  const int a = b.Task(3), c = b.Task(2), d = b.Task(4);
  b.Link(a, c);
  b.Link(c, d);
  const int r = b.Resource("Crew", 100, 200);
  for (int task : {a, c, d}) b.Assign(task, r, 100);
  return b.Take();
}

// One row of the spoil table. alsoFails must be complete, since a check failing without being
// listed there fails the test. An empty named list leaves the tasks uncompared.
struct Case {
  const char* check;
  std::function<void(model::ProjectData&)> spoil;  // makes the clean plan fail the check
  std::vector<int> named;                          // the tasks the failing check names
  std::vector<std::string> alsoFails = {};         // checks the same spoil fails too
};

// A copy: the checks are often a temporary of the same full expression.
schedule::HealthCheck Find(const std::vector<schedule::HealthCheck>& checks, const std::string& name) {
  for (const auto& c : checks) {
    if (c.name == name) return c;
  }
  // Reports without stopping, because this function has to return a value; the caller goes on with
  // a default check.
  ADD_FAILURE() << "no check " << name;
  return {};
}

// Calculates first, so the checks see dates and usage that fit the plan as it is now, and passes
// the same options to both calls.
std::vector<schedule::HealthCheck> Check(model::ProjectData& plan, const schedule::HealthThresholds& limits = {}) {
  auto usage = std::make_unique<resources::ResourceUsage>();
  plan.recalcNeeded = 1;
  const schedule::CalculationOptions options;
  EXPECT_TRUE(schedule::CalculateSchedule(plan, options, usage.get()).Calculated());
  return schedule::CheckScheduleHealth(plan, *usage, options, limits);
}

TEST(HealthCheck, ACleanPlanPassesEveryCheck) {
  auto plan = CleanPlan();
  for (const auto& c : Check(*plan)) EXPECT_TRUE(c.passed) << c.name << " " << c.value << " " << c.note;
}

TEST(HealthCheck, EachSpoilFailsItsCheckAndNamesTheTasks) {
  const Case cases[] = {
      {"missing-logic", [](model::ProjectData& p) { AddAssignment(p, AddTask(p, "loose", 1), 1, 100); }, {3, 4}},
      {"lags", [](model::ProjectData& p) { p.links.lagFS[1] = -2; }, {2}},
      {"finish-to-start",
       [](model::ProjectData& p) {
         // B now starts together with A and no longer waits for its finish.
         p.links.lagFS[1] = model::LagUnused;
         p.links.lagSS[1] = 0;
       },
       {2},
       {"critical-path"}},  // A's finish then drives nothing, so lengthening it moves no finish
      {"hard-constraints",
       [](model::ProjectData& p) {
         // Left alone, C finishes on Mon + 11, so a fixed Mon + 14 leaves room and negative-float
         // still passes.
         p.tasks.flags[3] |= model::FlagFixedFinish;
         p.tasks.fixedDate[3] = Mon + 14;
       },
       {3},
       {"critical-path"}},
      {"high-float",
       [](model::ProjectData& p) {
         // C now waits 80 working days while the side task needs one, which leaves that task about
         // 79 days of float. A length of 40 still passes high-duration; the 45 used further down
         // does not.
         p.tasks.duration[1] = p.tasks.duration[2] = 40;
         const int side = AddTask(p, "side", 1);
         AddLink(p, side, 3);
         AddAssignment(p, side, 1, 100);
       },
       {4},
       {"missing-logic"}},
      {"negative-float",
       [](model::ProjectData& p) {
         // C's four days back from Mon + 7 need B done by Tuesday, but B works until Friday. The
         // shortfall passes through B to A.
         p.tasks.flags[3] |= model::FlagFixedFinish;
         p.tasks.fixedDate[3] = Mon + 7;  // before B can finish
       },
       {1, 2},
       {"hard-constraints"}},
      {"high-duration", [](model::ProjectData& p) { p.tasks.duration[2] = 45; }, {2}},
      {"invalid-dates", [](model::ProjectData& p) { p.tasks.percentComplete[3] = 10; }, {3}},
      {"no-resources", [](model::ProjectData& p) { p.assignmentCount = 2; }, {3}},
      {"over-limit-days", [](model::ProjectData& p) { p.assignments.amount[2] = 300; }, {2}},
      {"group-links",
       [](model::ProjectData& p) {
         // The group row gets no assignment, and the empty alsoFails requires no-resources to pass
         // all the same.
         const int g = AddTask(p, "group", 0, model::FlagHeader1);
         AddLink(p, 3, g);
       },
       {3, 4}},
      {"critical-path",
       [](model::ProjectData& p) {
         // The chain ends on Mon + 11, long before the fixed Mon + 28, so the gap takes up a delay
         // and the project finish does not follow.
         const int f = AddTask(p, "handover", 1, model::FlagFixedFinish, Mon + 28);
         AddLink(p, 3, f);
         AddAssignment(p, f, 1, 100);
       },
       {},
       {"hard-constraints"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.check);
    auto plan = CleanPlan();
    c.spoil(*plan);
    const auto checks = Check(*plan);
    const auto& found = Find(checks, c.check);
    EXPECT_FALSE(found.passed) << found.value << " " << found.note;
    if (!c.named.empty()) {
      EXPECT_EQ(found.tasks, c.named);
    }
    // Goes through all the checks, not just the intended one, so a spoil with unlisted side
    // effects is caught.
    for (const auto& other : checks) {
      const bool expected =
          other.name == c.check || std::find(c.alsoFails.begin(), c.alsoFails.end(), other.name) != c.alsoFails.end();
      EXPECT_EQ(other.passed, !expected) << other.name << " " << other.value << " " << other.note;
    }
  }
}

TEST(HealthCheck, ThresholdsCanBeChangedByName) {
  auto plan = CleanPlan();
  plan->links.lagFS[1] = 1;
  schedule::HealthThresholds limits;
  EXPECT_FALSE(Find(Check(*plan, limits), "lags").passed);
  ASSERT_TRUE(schedule::SetHealthThreshold(limits, "lags", 60));
  // One of the two links has a lag, which makes 50 per cent: too much for the default limit, but
  // within 60. The reference keeps the copy returned by Find alive.
  const auto& lags = Find(Check(*plan, limits), "lags");
  EXPECT_TRUE(lags.passed);
  EXPECT_EQ(lags.count, 1);
  EXPECT_EQ(lags.base, 2);
  EXPECT_DOUBLE_EQ(lags.value, 50);
  EXPECT_FALSE(schedule::SetHealthThreshold(limits, "no-such-check", 1));
}

TEST(HealthCheck, NoLinkCanLeadInThisPlanFormat) {
  auto plan = CleanPlan();
  plan->links.lagFS[1] = -3;  // three working days after, not a lead
  // A negative lag counts working days forward, so it adds to lags, as in the table above, and
  // never to leads.
  const auto& leads = Find(Check(*plan), "leads");
  EXPECT_TRUE(leads.passed);
  EXPECT_EQ(leads.count, 0);
  EXPECT_NE(leads.note.find("working days"), std::string::npos);
}

TEST(HealthCheck, TheCriticalPathTestMovesTheFinishOfASoundPlan) {
  auto plan = CleanPlan();
  const auto& test = Find(Check(*plan), "critical-path");
  EXPECT_TRUE(test.passed) << test.note;
  EXPECT_NE(test.note.find("moved the project finish by 600"), std::string::npos) << test.note;
}

TEST(HealthCheck, BaselineIndicesAppearWithABaselineAndFailWhenWorkFallsBehind) {
  auto plan = CleanPlan();
  for (const auto& c : Check(*plan)) EXPECT_NE(c.name, "execution-index");
  // Taken after the Check above has calculated the plan, and before today and the progress change,
  // so that later results are measured against the sound schedule.
  schedule::TakeBaseline(*plan);
  plan->today = Mon + 7;  // A was due by Thursday; B by Monday
  plan->tasks.percentComplete[1] = 100;
  auto checks = Check(*plan);
  const auto& behind = Find(checks, "execution-index");
  EXPECT_FALSE(behind.passed);
  // Two tasks were due by today and only A is complete, so 1 / 2. C is due later and does not
  // count.
  EXPECT_DOUBLE_EQ(behind.value, 0.5);
  EXPECT_EQ(behind.tasks, std::vector<int>{2});
  EXPECT_TRUE(Find(checks, "critical-path-length").passed);

  plan->tasks.percentComplete[2] = 100;
  plan->tasks.duration[3] = 14;  // C now finishes two weeks after its baseline
  // Replaces the list that behind was looked up in; behind stays valid because Find returned a
  // copy.
  checks = Check(*plan);
  EXPECT_TRUE(Find(checks, "execution-index").passed);
  const auto& length = Find(checks, "critical-path-length");
  EXPECT_FALSE(length.passed) << length.note;
  // From today, Mon + 7, C still needs 14 working days and ends 10 past its baseline finish, so
  // (14 - 10) / 14, about 0.29.
  EXPECT_DOUBLE_EQ(length.value, (14.0 - 10) / 14) << length.note;
}

}  // namespace
}  // namespace schedule_test
