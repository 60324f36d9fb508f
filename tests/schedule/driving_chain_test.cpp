/*
 * Checks that a driving chain explains a calculated date, with steps running from an origin, such
 * as the project start or a constraint, to the row and date asked for. The random test replays
 * chains through ApplyStep and compares each day with the stored one, so it needs no expected
 * values. The other tests use small plans whose days can be worked out by hand. Each plan is
 * calculated before a chain is read from it. A finish names a day after the work: three days from
 * Monday finish on Thursday.
 */
#include "schedule/driving_chain.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>

#include "model/link_queries.h"
#include "schedule/critical_path.h"
#include "schedule/plan_generator.h"
#include "support/plan_builder.h"

namespace schedule_test {
namespace {

using namespace plans;
using schedule::ChainStep;
using schedule::DateKind;
using schedule::StepKind;

constexpr DateKind AllDates[] = {DateKind::EarlyStart, DateKind::EarlyFinish, DateKind::LateStart,
                                 DateKind::LateFinish};

// A failed ASSERT leaves only this function, so the calling test runs on into its own checks.
void Calc(model::ProjectData& plan) {
  plan.recalcNeeded = 1;
  ASSERT_TRUE(schedule::CalculateSchedule(plan, {}).Calculated());
}

std::string Describe(const std::vector<ChainStep>& chain) {
  std::ostringstream s;
  for (const auto& step : chain) {
    s << " [" << schedule::StepKindName(step.kind) << " row " << step.task << " " << schedule::DateKindName(step.date)
      << " " << step.day << " link " << step.link << " lag " << step.lag << " days " << step.days << "]";
  }
  return s.str();
}

// The flags are indexed by row and the two ends by link, hence the double lookup. One group row at
// either end is enough.
bool TouchesGroupRow(const model::ProjectData& plan, int link) {
  return model::IsHeader(plan.tasks.flags[plan.links.precedent[link]]) ||
         model::IsHeader(plan.tasks.flags[plan.links.dependent[link]]);
}

// Replays a chain from its origin: every step must give the date the record holds for its row.
void ExpectChainReproduces(const model::ProjectData& plan, int task, DateKind date, const std::string& where) {
  const auto chain = schedule::DrivingChain(plan, task, date);
  ASSERT_FALSE(chain.empty()) << where;
  const std::string text = where + Describe(chain);
  // Steps are ordered from the origin to the date asked for, so the last one must carry the
  // caller's own row and date.
  EXPECT_EQ(chain.back().task, task) << text;
  EXPECT_EQ(chain.back().date, date) << text;
  dates::DayNumber day = 0;
  for (size_t k = 0; k < chain.size(); ++k) {
    const ChainStep& step = chain[k];
    ASSERT_NE(step.kind, StepKind::Unexplained) << text;
    if (step.kind == StepKind::GroupLink) {
      ASSERT_TRUE(TouchesGroupRow(plan, step.link)) << text;
    }
    // These kinds work on the day the step before them gave. GroupLink is not among them, so the
    // check below accepts it only as the first step.
    const bool derived =
        step.kind == StepKind::Link || step.kind == StepKind::Duration || step.kind == StepKind::NonWorkingDays;
    const bool either = step.kind == StepKind::GroupSummary;  // from a task below, or an empty group's own
    if (!either) {
      // One comparison covers both directions: a derived step at k = 0 fails, and so does an
      // underived one at any later k.
      ASSERT_NE(k == 0, derived) << text << ": only the first step starts from nothing";
    }
    // The replayed day, not the stored one, is carried into the next step. Since it must equal
    // step.day before the loop goes on, a failure points at the first step that departs.
    day = schedule::ApplyStep(plan, step, day);
    ASSERT_EQ(day, step.day) << text << ": step " << k;
  }
  EXPECT_EQ(day, schedule::RecordedDate(plan, task, date)) << text;
}

TEST(DrivingChain, EveryDateOfRandomPlansIsReproducedByItsChain) {
  // Plans and options are drawn from one seeded generator, so plan n depends on all the draws
  // before it. Changing the order of draws changes which plan a number stands for.
  std::mt19937 rng(2718);
  for (int n = 0; n < 400; ++n) {
    auto plan = RandomPlan(rng);
    auto options = RandomOptions(rng, *plan);
    plan->recalcNeeded = 1;
    ASSERT_TRUE(schedule::CalculateSchedule(*plan, options).Calculated());
    for (int task = 1; task <= plan->taskCount; ++task) {
      for (DateKind date : AllDates) {
        ExpectChainReproduces(*plan, task, date, "plan " + std::to_string(n) + " row " + std::to_string(task));
        // A fatal assertion in the helper returns only from the helper, so the test has to look
        // for the failure itself to stop at the first bad chain.
        if (HasFailure()) return;
      }
    }
  }
}

TEST(DrivingChain, NamesTheGoverningLinkAndItsPrecedents) {
  PlanBuilder b(Mon);
  const int a = b.Task(3);
  const int c = b.Task(1);
  const int d = b.Task(2);
  b.Link(a, d, 2);                     // A finishes Thursday; two calendar days later is Saturday
  const int later = b.Link(c, d, -4);  // C finishes Tuesday; four working days later is Monday
  auto plan = b.Take();
  Calc(*plan);
  const auto chain = schedule::DrivingChain(*plan, d, DateKind::EarlyStart);
  ASSERT_EQ(chain.size(), 3u) << Describe(chain);
  // Only the governing path appears: C's Monday, Mon + 7, is later than A's Saturday, so A is
  // absent from the chain although it is the longer task.
  EXPECT_EQ(chain[0].kind, StepKind::ProjectStart);
  EXPECT_EQ(chain[0].task, c);
  EXPECT_EQ(chain[1].kind, StepKind::Duration);
  EXPECT_EQ(chain[1].date, DateKind::EarlyFinish);
  EXPECT_EQ(chain[1].day, Tue);
  EXPECT_EQ(chain[2].kind, StepKind::Link);
  EXPECT_EQ(chain[2].link, later);
  EXPECT_EQ(chain[2].lag, -4);
  EXPECT_EQ(chain[2].day, Mon + 7);
}

TEST(DrivingChain, StartsFromAConstraintAndSkipsNonWorkingDays) {
  PlanBuilder b(Mon);
  const int a = b.Task(2, model::FlagStartNotBefore, Wed);
  const int c = b.Task(1);
  const int d = b.Task(1);
  b.Link(a, c, 1);  // A finishes Friday; one calendar day later is Saturday, worked from Monday
  b.Link(c, d);
  auto plan = b.Take();
  Calc(*plan);
  const auto chain = schedule::DrivingChain(*plan, c, DateKind::EarlyStart);
  ASSERT_EQ(chain.size(), 4u) << Describe(chain);
  EXPECT_EQ(chain[0].kind, StepKind::StartNotBefore);
  EXPECT_EQ(chain[0].day, Wed);
  EXPECT_EQ(chain[1].kind, StepKind::Duration);
  EXPECT_EQ(chain[2].kind, StepKind::Link);
  EXPECT_EQ(chain[2].day, Sat);
  EXPECT_EQ(chain[3].kind, StepKind::NonWorkingDays);
  // Saturday plus 2 days is Monday. The skip is a step of its own, so the link step before it
  // keeps the day its lag really gives.
  EXPECT_EQ(chain[3].days, 2);
  EXPECT_EQ(chain[3].day, Mon + 7);
  // D follows C's finish, which comes from C's start on Saturday plus a working day.
  const auto next = schedule::DrivingChain(*plan, d, DateKind::EarlyStart);
  ASSERT_GE(next.size(), 2u);
  EXPECT_EQ(next[next.size() - 2].kind, StepKind::Duration);
  EXPECT_EQ(next.back().day, Mon + 8);
}

// A finishes on Wednesday, so C starts that day and D on Thursday. The group takes its start from
// C, the earlier one, and its finish from D, whose three days cross the weekend and end on Mon +
// 8.
TEST(DrivingChain, AGroupRowFollowsTheTaskBelowItThatGivesItsDate) {
  PlanBuilder b(Mon);
  const int a = b.Task(2);
  const int g = b.Header(1);
  const int c = b.Task(1);
  const int d = b.Task(3);
  b.Link(a, c);
  b.Link(a, d, 1);
  auto plan = b.Take();
  Calc(*plan);
  const auto start = schedule::DrivingChain(*plan, g, DateKind::EarlyStart);
  ASSERT_GE(start.size(), 2u) << Describe(start);
  EXPECT_EQ(start.back().kind, StepKind::GroupSummary);
  EXPECT_EQ(start[start.size() - 2].task, c);
  const auto finish = schedule::DrivingChain(*plan, g, DateKind::EarlyFinish);
  ASSERT_GE(finish.size(), 2u) << Describe(finish);
  EXPECT_EQ(finish[finish.size() - 2].task, d);
  EXPECT_EQ(finish.back().day, plan->tasks.earlyFinish[d]);
}

// The link names the group row, yet the chains show tasks at its ends. Forwards, C starts on
// Wednesday from A's finish; backwards, A's late finish comes from C, the task below the group.
TEST(DrivingChain, ALinkIntoAGroupRowHoldsBackItsTasks) {
  PlanBuilder b(Mon);
  const int a = b.Task(2);
  const int g = b.Header(1);
  const int c = b.Task(1);
  const int into = b.Link(a, g);
  auto plan = b.Take();
  Calc(*plan);
  const auto chain = schedule::DrivingChain(*plan, c, DateKind::EarlyStart);
  ASSERT_EQ(chain.size(), 3u) << Describe(chain);
  EXPECT_EQ(chain[2].kind, StepKind::Link);
  EXPECT_EQ(chain[2].link, into);
  EXPECT_EQ(chain[2].from, a);
  EXPECT_EQ(chain[2].day, Wed);
  const auto late = schedule::DrivingChain(*plan, a, DateKind::LateFinish);
  ASSERT_FALSE(late.empty());
  EXPECT_EQ(late.back().kind, StepKind::Link) << Describe(late);
  EXPECT_EQ(late.back().from, c);
}

TEST(DrivingChain, LateDatesComeFromTheProjectFinishOrAFixedFinish) {
  PlanBuilder b(Mon);
  const int a = b.Task(1);
  const int f = b.Task(1, model::FlagFixedFinish, Fri);
  const int c = b.Task(5);
  b.Link(a, f);
  auto plan = b.Take();
  Calc(*plan);
  const auto fromFixed = schedule::DrivingChain(*plan, a, DateKind::LateFinish);
  // Working back, F's fixed Friday less its one day gives Thursday, which the link hands to A as
  // its late finish.
  ASSERT_EQ(fromFixed.size(), 3u) << Describe(fromFixed);
  EXPECT_EQ(fromFixed[0].kind, StepKind::FixedFinish);
  EXPECT_EQ(fromFixed[0].task, f);
  EXPECT_EQ(fromFixed[1].kind, StepKind::Duration);
  EXPECT_EQ(fromFixed[2].kind, StepKind::Link);
  EXPECT_EQ(fromFixed[2].day, Thu);
  // C has no links, so its late dates hang on the project finish alone: five working days back
  // from Mon + 7 is Mon.
  const auto fromFinish = schedule::DrivingChain(*plan, c, DateKind::LateStart);
  ASSERT_EQ(fromFinish.size(), 2u) << Describe(fromFinish);
  EXPECT_EQ(fromFinish[0].kind, StepKind::ProjectFinish);
  EXPECT_EQ(fromFinish[0].day, Mon + 7);
  EXPECT_EQ(fromFinish[1].kind, StepKind::Duration);
  EXPECT_EQ(fromFinish[1].day, Mon);
}

}  // namespace
}  // namespace schedule_test
