#include "files/new_plan.h"

#include <gtest/gtest.h>

#include "file_test_support.h"

TEST(NewPlanTest, EmptiesThePlanAndFillsTheDetails) {
  struct Case {
    const char* what;
    files::NewPlanDefaults defaults;
    const char* author;
    const char* company;
    const char* account;
  };
  const Case cases[] = {
      {"nothing stored", {"", "", "", "Pat Planner", "Acme"}, "Pat Planner / Acme", "", files::NewAccountText},
      {"no organisation", {"", "", "", "Pat Planner", ""}, "Pat Planner / ", "", files::NewAccountText},
      {"defaults stored", {"Sam", "New Co", "A-7", "Pat Planner", "Acme"}, "Sam", "New Co", "A-7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto plan = SmallPlan();
    plan->companyName = "Old Co";
    plan->projectFileName = "/plans/old.QVL";
    files::StartNewPlan(*plan, c.defaults, Jan6th2025 + 3);
    EXPECT_EQ(plan->taskCount, 1);
    EXPECT_EQ(plan->linkCount, 0);
    EXPECT_EQ(plan->resourceCount, 0);
    EXPECT_EQ(plan->assignmentCount, 0);
    EXPECT_EQ(plan->tasks.name[1], "TASK ONE (you may edit)");
    EXPECT_EQ(plan->tasks.name[2], "");
    EXPECT_EQ(plan->projectFileName, "");
    EXPECT_EQ(plan->projectStart, Jan6th2025 + 3);
    EXPECT_EQ(plan->settings[model::SettingsBlock::SelectedRow], 0);
    EXPECT_EQ(plan->projectName, files::NewProjectName);
    EXPECT_EQ(plan->projectAuthor, c.author);
    EXPECT_EQ(plan->companyName, c.company);
    EXPECT_EQ(plan->projectAccount, c.account);
  }
}
