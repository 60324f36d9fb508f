/*
 * Checks the resource list file by saving it from one plan and loading it into another, and by
 * reading its bytes directly. The layout the tests fix is a count followed by rows of 55 bytes, a
 * name and a cost per day, with row 0 stored although resources are numbered from 1. A load either
 * takes over the list or is refused with a reason and leaves the receiving plan's resources as
 * they were.
 */
#include "files/resource_list_file.h"

#include <gtest/gtest.h>

#include "file_test_support.h"
#include "files/project_file.h"

namespace {

TEST(ResourceListFileTest, NamesAndCostsTravelAndLimitsStay) {
  TempFolder folder;
  auto from = SmallPlan();
  from->resourceCount = 2;
  from->resources.name[2] = "Crane";
  from->resources.costPerDay[2] = 900;
  ASSERT_TRUE(files::SaveResourceListFile(folder.File("r.QVR"), *from));
  const std::string bytes = ReadBytes(folder.File("r.QVR"));
  // Two resources take three rows, 4 + 55 * 3 = 169 bytes. Row 2 starts at 4 + 110 = 114 and its
  // cost at 114 + 51 = 165.
  ASSERT_EQ(bytes.size(), 4u + 55 * 3);
  EXPECT_EQ(GetInt(bytes, 0), 2);
  // The length is given so that the zero byte closing the name is compared too.
  EXPECT_EQ(bytes.substr(4 + 55 * 2, 6), std::string("Crane\0", 6));
  EXPECT_EQ(GetInt(bytes, 4 + 55 * 2 + 51), 900);

  auto to = StartupPlan();
  // Limits are not in the file, so the receiver's own must survive the load.
  to->resources.limit[1] = 450;
  const files::ResourceListOutcome outcome = files::LoadResourceListFile(folder.File("r.QVR"), *to);
  ASSERT_TRUE(outcome.ok) << outcome.RefusalText();
  EXPECT_EQ(to->resourceCount, 2);
  EXPECT_EQ(to->resources.name[1], "Crew");
  EXPECT_EQ(to->resources.costPerDay[1], 250);
  EXPECT_EQ(to->resources.name[2], "Crane");
  EXPECT_EQ(to->resources.limit[1], 450);
}

TEST(ResourceListFileTest, ImpossibleCountsAndShortFilesChangeNothing) {
  TempFolder folder;
  auto source = SmallPlan();
  ASSERT_TRUE(files::SaveResourceListFile(folder.File("r.QVR"), *source));
  const std::string good = ReadBytes(folder.File("r.QVR"));
  struct Case {
    const char* what;
    std::string bytes;
    const char* mentions;
  };
  std::string tooMany = good, negative = good, claimsMore = good;
  PutInt(tooMany, 0, 500);
  PutInt(negative, 0, -1);
  // A count of 3 calls for 4 + 55 * 4 = 224 bytes, more than the saved file holds.
  PutInt(claimsMore, 0, 3);
  const Case cases[] = {
      {"count 500", tooMany, "500"},
      {"negative count", negative, "-1"},
      {"shorter than its count", claimsMore, "shorter"},
      {"cut inside a row", good.substr(0, good.size() - 1), "shorter"},
      {"empty", "", "empty"},
  };
  for (const Case& c : cases) {
    WriteBytes(folder.File("bad.QVR"), c.bytes);
    auto plan = StartupPlan();
    plan->resourceCount = 1;
    // A name of the receiver's own, so that a row written before the refusal would show.
    plan->resources.name[1] = "Mine";
    const files::ResourceListOutcome outcome = files::LoadResourceListFile(folder.File("bad.QVR"), *plan);
    EXPECT_FALSE(outcome.ok) << c.what;
    EXPECT_NE(outcome.RefusalText().find(c.mentions), std::string::npos) << c.what << ": " << outcome.RefusalText();
    EXPECT_EQ(plan->resourceCount, 1) << c.what;
    EXPECT_EQ(plan->resources.name[1], "Mine") << c.what;
  }
  auto plan = StartupPlan();
  EXPECT_FALSE(files::LoadResourceListFile(folder.File("missing.QVR"), *plan).ok);
}

}  // namespace

namespace {

// Tabs and line breaks in a stored name would shift the columns of the use matrix.
TEST(ResourceNamesFromFiles, TabsAndLineBreaksBecomeBlanks) {
  TempFolder folder;
  auto plan = SmallPlan();
  plan->resourceCount = 2;
  plan->resources.name[2] = "Crane\tand\r\ncrew";
  ASSERT_TRUE(files::SaveResourceListFile(folder.File("r.QVR"), *plan));
  ASSERT_TRUE(files::SaveProject(folder.File("p.QVL"), *plan).ok);

  auto fromList = StartupPlan();
  ASSERT_TRUE(files::LoadResourceListFile(folder.File("r.QVR"), *fromList).ok);
  // Each character becomes one blank, so the carriage return and line feed leave two.
  EXPECT_EQ(fromList->resources.name[2], "Crane and  crew");
  auto fromPlan = StartupPlan();
  ASSERT_TRUE(files::OpenProject(folder.File("p.QVL"), *fromPlan).ok);
  EXPECT_EQ(fromPlan->resources.name[2], "Crane and  crew");
}

}  // namespace
