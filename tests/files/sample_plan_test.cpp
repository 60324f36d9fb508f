// Builds samples/house.QVL, the plan people open to look around, and checks the
// committed file matches. QUORVEL_REGENERATE_SAMPLE=1 rewrites it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "file_test_support.h"
#include "files/project_file.h"

namespace {

using model::LagUnused;

// Built from the source folder, so the test reads and rewrites the committed sample whatever the
// working directory is.
const std::string kSamplePath = std::string(QUORVEL_SOURCE_DIR) + "/samples/house.QVL";
// Day numbers count calendar days, so adding a multiple of 7 gives another Monday.
constexpr dates::DayNumber kMarch2nd2026 = 2461102;  // a Monday

struct Row {
  const char* name;
  int duration;
  uint32_t flags;
  int percent;
};

// Both ends are task numbers counted from 1. One link can use several relations at once, and a lag
// of 0 is a relation in use, unlike LagUnused. Lags that aren't negative count calendar days.
struct Link {
  int precedent, dependent;
  int32_t lagFS, lagSS, lagFF;  // negative: working days, LagUnused: relation not used
};

std::unique_ptr<model::ProjectData> HousePlan() {
  auto plan = StartupPlan();
  auto& p = *plan;
  // Clearing has to come before the fields are filled in, or it would discard them.
  files::ClearPlanForOpen(p);
  p.projectStart = kMarch2nd2026;
  p.companyName = "Example Builders";
  p.projectName = "Small House";
  p.projectAuthor = "Quorvel sample";

  // Position decides the task number: the first row is task 1. Links, assignments and the
  // individual fields below refer to tasks by that number, so inserting a row in the middle means
  // renumbering all of them.
  const Row rows[] = {
      {"SITE WORK", 0, model::FlagHeader1, 0},
      {"Survey and stake out", 2, 0, 100},
      {"Excavate foundations", 3, 0, 100},
      {"Pour footings and slab", 4, 0, 50},
      {"SHELL", 0, model::FlagHeader1, 0},
      {"Frame walls", 8, 0, 0},
      {"Roof trusses and sheathing", 5, 0, 0},
      {"Windows and exterior doors", 4, 0, 0},
      {"Services", 0, model::FlagHeader2, 0},
      {"Plumbing rough-in", 4, 0, 0},
      {"Electrical rough-in", 4, 0, 0},
      {"FINISHES", 0, model::FlagHeader1, 0},
      {"Insulation and drywall", 6, 0, 0},
      {"Painting", 4, 0, 0},
      {"Floor coverings", 3, 0, 0},
      {"Final inspection", 1, model::FlagStartNotBefore, 0},
  };
  p.taskCount = static_cast<int>(std::size(rows));
  // Tables in the plan are used from index 1, so row i goes to i + 1. The links, resources and
  // assignments below follow the same rule.
  for (int i = 0; i < p.taskCount; ++i) {
    p.tasks.name[i + 1] = rows[i].name;
    p.tasks.duration[i + 1] = rows[i].duration;
    p.tasks.flags[i + 1] = rows[i].flags;
    p.tasks.percentComplete[i + 1] = static_cast<int8_t>(rows[i].percent);
  }
  // Goes with FlagStartNotBefore on task 16, Final inspection. Seven weeks after 2 March is Monday
  // 20 April 2026.
  p.tasks.fixedDate[16] = kMarch2nd2026 + 49;  // the inspector's first free day
  p.tasks.notes[4] = "Slab needs three dry days before framing";
  p.tasks.eventCost[2] = 250;
  p.tasks.eventDescription[2] = "survey fee on booking";
  p.tasks.eventCost[16] = 180;
  p.tasks.manager[6] = "Dana";
  p.tasks.costCode[6] = "FR-01";

  // Header rows 1, 5, 9 and 12 take no part in links; the chain runs through the work tasks alone.
  // Windows (8) and electrics (11) both lead to drywall (13), which therefore waits for the later
  // of the two.
  const Link links[] = {
      {2, 3, 0, LagUnused, LagUnused},   {3, 4, 0, LagUnused, LagUnused},
      {4, 6, 3, LagUnused, LagUnused},   // three calendar days of curing
      {6, 7, LagUnused, -4, LagUnused},  // roof starts 4 working days into framing
      {7, 8, 0, LagUnused, LagUnused},   {6, 10, 0, LagUnused, LagUnused},
      {10, 11, LagUnused, -1, -1},  // electrics follow plumbing by a day at both ends
      {8, 13, 0, LagUnused, LagUnused},  {11, 13, 0, LagUnused, LagUnused},
      {13, 14, 0, LagUnused, LagUnused}, {14, 15, LagUnused, LagUnused, 2},  // floors finish 2 days after painting
      {15, 16, 0, LagUnused, LagUnused},
  };
  p.linkCount = static_cast<int>(std::size(links));
  p.links.linkClass[0] = model::LinkClassRegular;
  for (int i = 0; i < p.linkCount; ++i) {
    p.links.precedent[i + 1] = links[i].precedent;
    p.links.dependent[i + 1] = links[i].dependent;
    p.links.lagFS[i + 1] = links[i].lagFS;
    p.links.lagSS[i + 1] = links[i].lagSS;
    p.links.lagFF[i + 1] = links[i].lagFF;
    p.links.linkClass[i + 1] = model::LinkClassRegular;
  }

  const struct {
    const char* name;
    int costPerDay, limit;
  } resources[] = {{"Carpenter crew", 480, 200}, {"Excavator", 650, 100}, {"Electrician", 320, 100}};
  p.resourceCount = static_cast<int>(std::size(resources));
  for (int i = 0; i < p.resourceCount; ++i) {
    p.resources.name[i + 1] = resources[i].name;
    p.resources.costPerDay[i + 1] = resources[i].costPerDay;
    p.resources.limit[i + 1] = resources[i].limit;
  }
  // Each entry is task number, resource number and amount, the amount in the same unit as the
  // limit. {6, 1, 200} gives Frame walls 200 of the Carpenter crew, its whole limit.
  const int assignments[][3] = {{3, 2, 100}, {6, 1, 200}, {7, 1, 150}, {8, 1, 100}, {11, 3, 100}};
  p.assignmentCount = static_cast<int>(std::size(assignments));
  for (int i = 0; i < p.assignmentCount; ++i) {
    p.assignments.task[i + 1] = assignments[i][0];
    p.assignments.resource[i + 1] = assignments[i][1];
    p.assignments.amount[i + 1] = assignments[i][2];
  }

  p.settings[model::SettingsBlock::SelectedRow] = 2;
  p.settings[model::SettingsBlock::GanttScale] = 13;
  p.settings[model::SettingsBlock::PertScale] = 8;
  p.settings[model::SettingsBlock::CritType] = 1;
  p.settings[model::SettingsBlock::LinkSelectMask] = model::LinkClassAll;
  p.settings[model::SettingsBlock::LinkShowMask] = model::LinkClassAll;
  return plan;
}

TEST(SamplePlanTest, HouseSampleMatchesItsGenerator) {
  TempFolder folder;
  auto plan = HousePlan();
  // The expected bytes come from a fresh save in the temporary folder, so an ordinary run never
  // writes to the source tree.
  ASSERT_TRUE(files::SaveProject(folder.File("house.QVL"), *plan).ok);
  const std::string built = ReadBytes(folder.File("house.QVL"));
  const char* regenerate = std::getenv("QUORVEL_REGENERATE_SAMPLE");
  // The null check comes first because a std::string can't be built from a null pointer. Any value
  // other than exactly 1 leaves the sample alone.
  if (regenerate != nullptr && std::string(regenerate) == "1") {
    // Regenerating builds the plan a second time and then falls through to the comparison, so the
    // new sample is checked against the first build in the same run.
    ASSERT_TRUE(files::SaveProject(kSamplePath, *HousePlan()).ok);
  }
  EXPECT_EQ(FirstDifference(ReadBytes(kSamplePath), built), -1)
      << "samples/house.QVL is out of date; run with QUORVEL_REGENERATE_SAMPLE=1";

  // The committed sample opens cleanly and saves back unchanged.
  auto opened = StartupPlan();
  // Loading into a StartupPlan shows that opening replaces the startup contents. Anything left
  // over that is saved would show up as a difference in again.QVL.
  ASSERT_TRUE(files::OpenProject(kSamplePath, *opened).ok);
  EXPECT_EQ(opened->taskCount, 16);
  EXPECT_EQ(opened->tasks.percentComplete[4], 50);
  EXPECT_EQ(opened->projectStart, kMarch2nd2026);
  ASSERT_TRUE(files::SaveProject(folder.File("again.QVL"), *opened).ok);
  // Compared with the generated bytes, this closes the circle: generate, commit, open and save
  // must all agree.
  EXPECT_EQ(FirstDifference(ReadBytes(folder.File("again.QVL")), built), -1);
}

}  // namespace
