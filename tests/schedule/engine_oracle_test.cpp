// The engine against the plain loops, on random plans.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "resources/resource_usage.h"
#include "schedule/critical_path.h"
#include "schedule/literal_schedule.h"
#include "schedule/plan_compare.h"
#include "schedule/plan_generator.h"

namespace schedule_test {
namespace {

TEST(EngineAgreesWithLiteralLoops, OnRandomPlansAndAgainOnTheirResults) {
  std::mt19937 rng(20261215);
  auto engineUsage = std::make_unique<resources::ResourceUsage>();
  for (int n = 0; n < 2500; ++n) {
    GeneratorSettings settings;
    settings.constraintsOnGroups = n % 5 == 0;
    if (n % 10 == 0) settings.maxTasks = 120;
    // Near the ends of the years the calendar walks (1900 and 2099).
    if (n % 7 == 3) settings.around = 2415021 + 20;
    if (n % 11 == 5) settings.around = 2488070 - 30;
    settings.chain = n % 13 == 1;
    auto engine = RandomPlan(rng, settings);
    auto options = RandomOptions(rng, *engine);
    options.forwardMethod = n % 2 ? schedule::ForwardMethod::Sweeps : schedule::ForwardMethod::Automatic;
    auto literal = std::make_unique<model::ProjectData>(*engine);
    for (int run = 0; run < 2; ++run) {
      LiteralUsage literalUsage;
      const auto result = schedule::CalculateSchedule(*engine, options, engineUsage.get());
      const auto outcome = LiteralCalculate(*literal, options, &literalUsage);
      ASSERT_TRUE(result.Calculated()) << "plan " << n;
      ASSERT_TRUE(outcome.settled) << "plan " << n;
      ASSERT_TRUE(SameSchedule(*engine, *literal)) << "plan " << n << " run " << run;
      ASSERT_TRUE(SameUsage(*engine, *engineUsage, literalUsage)) << "plan " << n << " run " << run;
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
    auto sweeps = RandomPlan(rng, settings);
    auto options = RandomOptions(rng, *sweeps);
    auto replayed = std::make_unique<model::ProjectData>(*sweeps);
    options.forwardMethod = schedule::ForwardMethod::Sweeps;
    ASSERT_TRUE(schedule::CalculateSchedule(*sweeps, options, usage.get()).Calculated());
    options.forwardMethod = schedule::ForwardMethod::Automatic;
    ASSERT_TRUE(schedule::CalculateSchedule(*replayed, options, usage.get()).Calculated());
    ASSERT_TRUE(SameSchedule(*sweeps, *replayed)) << "plan " << n;
  }
}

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
