// Damaged and truncated project files: refused or read with defaults, never past a table.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <random>

#include "file_test_support.h"
#include "files/project_file.h"

namespace {

using files::OpenProject;

// The state a refused file leaves behind: one placeholder task, empty tables and no names. The
// calendar is not part of it, so callers compare that themselves.
void ExpectCleared(const model::ProjectData& p) {
  EXPECT_EQ(p.taskCount, 1);
  EXPECT_EQ(p.tasks.name[1], files::ClearedTaskName);
  EXPECT_EQ(p.linkCount, 0);
  EXPECT_EQ(p.resourceCount, 0);
  EXPECT_EQ(p.assignmentCount, 0);
  EXPECT_EQ(p.projectName, "");
  EXPECT_EQ(p.projectFileName, "");
}

TEST(HostileFileTest, CountsOutsideTheTablesAreRefusedAndLeaveThePlanCleared) {
  TempFolder folder;
  auto plan = SmallPlan();
  ASSERT_TRUE(files::SaveProject(folder.File("ok.QVL"), *plan).ok);
  const std::string good = ReadBytes(folder.File("ok.QVL"));
  const SectionOffsets at(2, 1, 1, 1);
  struct Case {
    const char* what;
    size_t offset;
    int32_t value;
  };
  const Case cases[] = {
      {"tasks", 0, 1001},
      {"tasks", 0, -1},
      {"tasks", 0, INT32_MAX},
      {"links", 4, 2001},
      {"links", 4, INT32_MIN},
      {"resources", at.resourceCount, 500},
      {"resources", at.resourceCount, -3},
      {"assignments", at.assignmentCount, 2000},
      {"assignments", at.assignmentCount, -1},
  };
  for (const Case& c : cases) {
    std::string bytes = good;
    PutInt(bytes, c.offset, c.value);
    WriteBytes(folder.File("bad.QVL"), bytes);
    auto p = StartupPlan();
    const auto calendarBefore = p->workingDays;
    const files::FileOutcome outcome = OpenProject(folder.File("bad.QVL"), *p);
    EXPECT_FALSE(outcome.ok) << c.what << " " << c.value;
    EXPECT_EQ(outcome.RefusalCaption(), "INVALID FILE");
    EXPECT_NE(outcome.RefusalText().find(c.what), std::string::npos) << outcome.RefusalText();
    EXPECT_NE(outcome.RefusalText().find(std::to_string(c.value)), std::string::npos) << outcome.RefusalText();
    ExpectCleared(*p);
    EXPECT_TRUE(p->workingDays == calendarBefore) << c.what;
  }
}

TEST(HostileFileTest, RowReferencesOutsideTheTablesAreRefused) {
  TempFolder folder;
  auto plan = SmallPlan();
  ASSERT_TRUE(files::SaveProject(folder.File("ok.QVL"), *plan).ok);
  const std::string good = ReadBytes(folder.File("ok.QVL"));
  const SectionOffsets at(2, 1, 1, 1);
  const std::pair<size_t, int32_t> cases[] = {
      {at.links + 20, 1001},        // link 1 dependent
      {at.links + 24, -4},          // link 1 precedent
      {at.assignments + 12, 5000},  // assignment 1 task
      {at.assignments + 16, 500},   // assignment 1 resource
  };
  for (const auto& [offset, value] : cases) {
    std::string bytes = good;
    PutInt(bytes, offset, value);
    WriteBytes(folder.File("bad.QVL"), bytes);
    auto p = StartupPlan();
    const files::FileOutcome outcome = OpenProject(folder.File("bad.QVL"), *p);
    EXPECT_FALSE(outcome.ok) << offset;
    EXPECT_EQ(outcome.RefusalCaption(), "INVALID FILE");
    ExpectCleared(*p);
  }
}

TEST(HostileFileTest, UnopenableFilesReportThePathAndKeepIt) {
  TempFolder folder;
  ASSERT_EQ(mkfifo(folder.File("pipe.QVL").c_str(), 0600), 0);
  for (const std::string& path :
       {folder.File("missing.QVL"), folder.Path(), folder.File("pipe.QVL"), std::string("/dev/zero")}) {
    auto p = StartupPlan();
    // The previous plan's undo chain names its rows; none of it may reach the cleared plan.
    p->undoList.columns[0][0] = 1;
    p->undoList.columns[3][0] = 1700000000;
    const files::FileOutcome outcome = OpenProject(path, *p);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(p->undoList == model::UndoList{});
    EXPECT_EQ(outcome.RefusalText(), "Unable to open file: " + path);
    EXPECT_EQ(outcome.RefusalCaption(), "INVALID FILE");
    EXPECT_EQ(p->projectFileName, path);
    EXPECT_EQ(p->tasks.name[1], files::ClearedTaskName);
  }
}

// Neither can be a plan; opened as an empty one, a Save would write over it.
TEST(HostileFileTest, EmptyFilesAndFilesLongerThanTheLargestPlanAreRefused) {
  TempFolder folder;
  const auto largest = static_cast<off_t>(
      files::ProjectFileSize(model::MaxTasks, model::MaxLinks, model::MaxResources, model::MaxAssignments));
  struct Case {
    const char* name;
    off_t size;  // of zeros, sparse where the file system allows
    const char* says;
  };
  const Case cases[] = {
      {"empty.QVL", 0, "is empty"},
      {"one-too-many.QVL", largest + 1, "longer than the largest plan"},
      {"two-gigabytes.QVL", off_t{2} << 30, "longer than the largest plan"},
  };
  for (const Case& c : cases) {
    const std::string path = folder.File(c.name);
    WriteBytes(path, "");
    ASSERT_EQ(::truncate(path.c_str(), c.size), 0);
    auto p = StartupPlan();
    p->undoList.columns[3][0] = 1700000000;
    const files::FileOutcome outcome = OpenProject(path, *p);
    EXPECT_FALSE(outcome.ok) << c.name;
    EXPECT_EQ(outcome.RefusalCaption(), "INVALID FILE");
    EXPECT_NE(outcome.RefusalText().find(path), std::string::npos) << outcome.RefusalText();
    EXPECT_NE(outcome.RefusalText().find(c.says), std::string::npos) << outcome.RefusalText();
    ExpectCleared(*p);
    EXPECT_TRUE(p->undoList == model::UndoList{});
    EXPECT_EQ(std::filesystem::file_size(path), static_cast<uintmax_t>(c.size));
  }
  // The largest plan itself still opens.
  const std::string path = folder.File("largest.QVL");
  WriteBytes(path, "");
  ASSERT_EQ(::truncate(path.c_str(), largest), 0);
  auto p = StartupPlan();
  EXPECT_TRUE(OpenProject(path, *p).ok);
}

TEST(HostileFileTest, AFileClaimingNoTasksStillOpensWithOneRow) {
  TempFolder folder;
  auto plan = StartupPlan();
  plan->taskCount = 0;
  ASSERT_TRUE(files::SaveProject(folder.File("zero.QVL"), *plan).ok);
  // Confirms that the file really holds a count of 0, so the single row found below comes from
  // opening it and not from saving.
  ASSERT_EQ(GetInt(ReadBytes(folder.File("zero.QVL")), 0), 0);
  auto p = StartupPlan();
  ASSERT_TRUE(OpenProject(folder.File("zero.QVL"), *p).ok);
  EXPECT_EQ(p->taskCount, 1);
  EXPECT_EQ(p->tasks.name[1], files::ClearedTaskName);
}

// Every prefix of a small file opens; each field is either what was saved or its default.
TEST(HostileFileTest, EveryTruncationOpensWithDefaultsForWhatIsMissing) {
  TempFolder folder;
  auto plan = SmallPlan();
  ASSERT_TRUE(files::SaveProject(folder.File("full.QVL"), *plan).ok);
  const std::string full = ReadBytes(folder.File("full.QVL"));
  const SectionOffsets at(2, 1, 1, 1);
  ASSERT_EQ(full.size(), at.end);
  const std::string path = folder.File("cut.QVL");
  auto p = std::make_unique<model::ProjectData>();

  // Inside the two large blocks only their edges differ; elsewhere every length is tried.
  const auto insideLargeBlock = [&](size_t length) {
    const auto inside = [&](size_t from, size_t to) { return length > from + 8 && length + 8 < to; };
    return inside(at.calendar, at.resourceCount) || inside(at.webTexts, at.limits);
  };
  for (size_t length = 0; length <= full.size(); ++length) {
    if (insideLargeBlock(length) && length % 61 != 0) continue;
    p->workingDays.SetDefault();
    p->projectStart = 2450000;
    const files::FileOutcome outcome = files::OpenProjectImage(std::string_view(full).substr(0, length), path, *p);
    ASSERT_TRUE(outcome.ok) << length << " " << outcome.RefusalText();
    const auto has = [&](size_t endOfField) { return length >= endOfField; };
    SCOPED_TRACE(length);

    ASSERT_EQ(p->taskCount, has(4) ? 2 : 1);
    ASSERT_EQ(p->linkCount, has(8) ? 1 : 0);
    ASSERT_EQ(p->projectName, has(at.details + 512) ? "Shed" : "");
    ASSERT_EQ(p->projectStart, has(at.tasks + 77) ? Jan6th2025 : 2450000);
    ASSERT_EQ(p->tasks.name[2], has(at.tasks + 162 + 65) ? "Pour" : "");
    ASSERT_EQ(p->tasks.pertPosition[1], has(at.tasks + 81 + 81) ? 0x00050007 : 0);
    ASSERT_EQ(p->tasks.percentComplete[1], has(at.tasks + 81 + 73) ? 40 : 0);
    ASSERT_EQ(p->links.lagFF[1], has(at.links + 40) ? -2 : 0);
    ASSERT_EQ(p->workingDays.IsWorkingDay(Jan6th2025), !has(at.resourceCount));
    ASSERT_EQ(p->resourceCount, has(at.resources) ? 1 : 0);
    ASSERT_EQ(p->resources.name[1],
              has(at.resources) ? (has(at.resources + 55 + 51) ? "Crew" : "~UN-NAMED RESOURCE # 1") : "");
    // The assignment section is read only whole rows at a time; a row cut short has no
    // resource and is dropped.
    ASSERT_EQ(p->assignmentCount, has(at.assignments + 12 + 8) ? 1 : 0);
    ASSERT_EQ(p->settings[model::SettingsBlock::GanttScale], has(at.options + 8) ? 20 : 0);
    ASSERT_EQ(p->webPageTexts[0], has(at.webTexts + 256) ? "Title" : "");
    const int32_t limit = p->resources.limit[1];
    if (has(at.limits + 8)) {
      ASSERT_EQ(limit, 300);
    } else {
      ASSERT_EQ(limit, 0);
    }
    if (p->linkCount == 1) {
      ASSERT_EQ(p->links.linkClass[1], has(at.linkClasses + 8) ? 0x04u : model::LinkClassRegular);
    }
    ASSERT_EQ(p->links.linkClass[0], model::LinkClassRegular);
    ASSERT_EQ(p->tasks.costCode[2], has(at.costCodes + 3 * 64) ? "CC" : "");
    ASSERT_EQ(p->tasks.notes[2], has(at.notes + 3 * 128) ? "pour before rain" : "");
    ASSERT_EQ(p->tasks.eventCost[2], has(at.eventCosts + 12) ? 500 : 0);
    ASSERT_EQ(p->tasks.eventDescription[2], has(at.end) ? "on delivery" : "");
  }
}

// Random damage to the front of a valid file: every outcome is a clean open or a refusal.
TEST(HostileFileTest, RandomlyDamagedFilesNeverBreakTheTables) {
  TempFolder folder;
  auto plan = SmallPlan();
  ASSERT_TRUE(files::SaveProject(folder.File("ok.QVL"), *plan).ok);
  const std::string good = ReadBytes(folder.File("ok.QVL"));
  const SectionOffsets at(2, 1, 1, 1);
  std::mt19937 random(20251215);
  auto p = std::make_unique<model::ProjectData>();
  for (int round = 0; round < 300; ++round) {
    std::string bytes = good.substr(0, random() % (good.size() + 1));
    for (int k = 0; k < 6 && !bytes.empty(); ++k) {
      // Aim most damage at counts and row references, where it matters.
      const size_t spots[] = {0, 4, at.links + 20, at.resourceCount, at.assignmentCount, at.assignments + 16};
      size_t offset = random() % 2 ? spots[random() % 6] + random() % 4 : random() % bytes.size();
      if (offset < bytes.size()) bytes[offset] = static_cast<char>(random());
    }
    const files::FileOutcome outcome = files::OpenProjectImage(bytes, folder.File("fuzz.QVL"), *p);
    if (!outcome.ok) {
      EXPECT_EQ(outcome.RefusalCaption(), "INVALID FILE");
    }
    ASSERT_GE(p->taskCount, 1);
    ASSERT_LE(p->taskCount, model::MaxTasks);
    ASSERT_LE(p->linkCount, model::MaxLinks);
    ASSERT_LE(p->resourceCount, model::MaxResources);
    ASSERT_LE(p->assignmentCount, model::MaxAssignments);
    for (int i = 1; i <= p->assignmentCount; ++i) ASSERT_GE(p->assignments.resource[i], 1);
  }
}

}  // namespace
