/*
 * Saves plans to a temporary folder with SaveProject, opens them again with OpenProject into
 * another plan, and checks both the fields in memory and the bytes on disk. Round trips save the
 * reopened plan a second time and compare the two files, so a value lost on either side shows.
 * Tests of older or damaged files patch or cut the saved bytes at positions from SectionOffsets,
 * which has to be built with the same counts as the plan that was saved. The undo list travels in
 * a side file next to the plan, so those tests check what is on disk under both names.
 */
#include "files/project_file.h"

#include <gtest/gtest.h>

#include "file_test_support.h"
#include "files/undo_side_file.h"

namespace {

using files::OpenProject;
using files::SaveProject;

// The size is pinned twice, once from the real file and once from ProjectFileSize with one task
// and no links, resources or assignments. A change to the layout moves both numbers, and files
// already on disk would then no longer fit.
TEST(ProjectFileTest, NewPlanSavesTo37210BytesAndReadsBackIdentically) {
  TempFolder folder;
  auto plan = StartupPlan();
  files::ClearPlanForOpen(*plan);
  ASSERT_TRUE(SaveProject(folder.File("new.QVL"), *plan).ok);
  const std::string first = ReadBytes(folder.File("new.QVL"));
  EXPECT_EQ(first.size(), 37210u);
  EXPECT_EQ(files::ProjectFileSize(1, 0, 0, 0), 37210);

  // A plan cleared for opening is not empty: it keeps one task in row 1 under the cleared name,
  // which is why the count read back is 1 and not 0.
  auto reread = StartupPlan();
  ASSERT_TRUE(OpenProject(folder.File("new.QVL"), *reread).ok);
  EXPECT_EQ(reread->taskCount, 1);
  EXPECT_EQ(reread->tasks.name[1], files::ClearedTaskName);
  ASSERT_TRUE(SaveProject(folder.File("again.QVL"), *reread).ok);
  // FirstDifference gives -1 when the two byte strings are equal, otherwise the place where they
  // part, so a failure here says where in the file to look.
  EXPECT_EQ(FirstDifference(ReadBytes(folder.File("again.QVL")), first), -1);
}

// Each section gets at least one value that differs from a default, so a section read from the
// wrong offset fails on its own line. The byte comparison at the end covers the fields not listed
// here.
TEST(ProjectFileTest, EverySectionSurvivesARoundTrip) {
  TempFolder folder;
  auto plan = SmallPlan();
  ASSERT_TRUE(SaveProject(folder.File("a.QVL"), *plan).ok);
  const std::string first = ReadBytes(folder.File("a.QVL"));
  EXPECT_EQ(static_cast<long long>(first.size()), files::ProjectFileSize(2, 1, 1, 1));

  auto p = StartupPlan();
  ASSERT_TRUE(OpenProject(folder.File("a.QVL"), *p).ok);
  EXPECT_EQ(p->projectFileName, folder.File("a.QVL"));
  EXPECT_EQ(p->recalcNeeded, 1);
  EXPECT_EQ(p->projectStart, Jan6th2025);
  EXPECT_EQ(p->companyName, "Acme");
  EXPECT_EQ(p->projectAccount, "42");
  EXPECT_EQ(p->tasks.name[2], "Pour");
  EXPECT_EQ(p->tasks.duration[1], 3);
  EXPECT_EQ(p->tasks.flags[1], model::FlagAllDays);  // percent no longer in the top byte
  EXPECT_EQ(p->tasks.percentComplete[1], 40);
  // Two numbers packed in one integer, 5 in the high half and 7 in the low half. Unequal halves
  // make a swap visible.
  EXPECT_EQ(p->tasks.pertPosition[1], 0x00050007);
  EXPECT_EQ(p->tasks.fixedDate[2], Jan6th2025 + 9);
  // The marker for an unused lag and a real negative lag have to stay apart: SS comes back as
  // LagUnused while FF on the same link comes back as -2.
  EXPECT_EQ(p->links.lagSS[1], model::LagUnused);
  EXPECT_EQ(p->links.lagFF[1], -2);
  EXPECT_EQ(p->links.linkClass[1], 0x04u);
  EXPECT_TRUE(p->specialLinksPresent);
  EXPECT_EQ(p->resources.name[1], "Crew");
  EXPECT_EQ(p->resources.costPerDay[1], 250);
  EXPECT_EQ(p->resources.limit[1], 300);
  EXPECT_EQ(p->assignments.amount[1], 150);
  EXPECT_EQ(p->settings[model::SettingsBlock::HundredthsMarker], 1);
  EXPECT_TRUE(p->settings.OptionsApplyOnOpen());
  EXPECT_EQ(p->webPageTexts[0], "Title");
  EXPECT_EQ(p->tasks.notes[2], "pour before rain");
  EXPECT_EQ(p->tasks.eventCost[2], 500);
  EXPECT_EQ(p->tasks.eventDescription[2], "on delivery");
  // Two neighbouring days with opposite answers: a calendar shifted by one day, or filled with a
  // single value, fails one of the two checks.
  EXPECT_FALSE(p->workingDays.IsWorkingDay(Jan6th2025));
  EXPECT_TRUE(p->workingDays.IsWorkingDay(Jan6th2025 + 1));

  ASSERT_TRUE(SaveProject(folder.File("b.QVL"), *p).ok);
  EXPECT_EQ(FirstDifference(ReadBytes(folder.File("b.QVL")), first), -1);
}

// ProjectFileImage and SaveProject have to agree byte for byte, and both have to refuse the same
// bad counts.
TEST(ProjectFileTest, ImageInMemoryIsWhatASaveWrites) {
  TempFolder folder;
  auto plan = SmallPlan();
  plan->undoList.columns[3][0] = 7;  // the side file stays out of the image
  std::string image;
  ASSERT_TRUE(files::ProjectFileImage(*plan, image));
  ASSERT_TRUE(SaveProject(folder.File("a.QVL"), *plan).ok);
  EXPECT_EQ(FirstDifference(ReadBytes(folder.File("a.QVL")), image), -1);

  // A count outside its table has no image, as it has no file.
  struct Case {
    const char* what;
    // A pointer to the member under test lets one loop spoil a different count in each case while
    // the other three stay valid.
    int32_t model::ProjectData::*count;
    int32_t value;
  };
  const Case cases[] = {
      {"tasks over", &model::ProjectData::taskCount, model::MaxTasks + 1},
      {"links below", &model::ProjectData::linkCount, -1},
      {"resources over", &model::ProjectData::resourceCount, model::MaxResources + 1},
      {"assignments below", &model::ProjectData::assignmentCount, -1},
  };
  for (const Case& c : cases) {
    // A fresh plan for each case, so that only one count is out of range at a time and a refusal
    // can be put down to it.
    auto bad = SmallPlan();
    (*bad).*c.count = c.value;
    // The caller's string must survive a refusal: the counts have to be checked before anything is
    // written to the output.
    std::string none = "untouched";
    EXPECT_FALSE(files::ProjectFileImage(*bad, none)) << c.what;
    EXPECT_EQ(none, "untouched") << c.what;
    EXPECT_FALSE(SaveProject(folder.File("bad.QVL"), *bad).ok) << c.what;
  }
}

// A task name has room for 64 bytes and a closing zero, a resource name for 50 characters of this
// text. In the second task 63 y and a 2-byte letter make 65 bytes; cutting at 64 would leave half
// a letter, so the whole letter goes and 63 bytes remain.
TEST(ProjectFileTest, TextsAreCutOnCharacterBoundariesAndOldEncodingsDecoded) {
  TempFolder folder;
  auto plan = SmallPlan();
  plan->tasks.name[1] = std::string(70, 'x');
  plan->tasks.name[2] = std::string(63, 'y') + "\xC3\xA9";  // the 2-byte é would straddle byte 64
  plan->resources.name[1] = std::string(60, 'r');
  ASSERT_TRUE(SaveProject(folder.File("t.QVL"), *plan).ok);
  std::string bytes = ReadBytes(folder.File("t.QVL"));
  // The counts are those of SmallPlan: 2 tasks, 1 link, 1 resource, 1 assignment. With other
  // counts the offsets would point into the wrong section.
  const SectionOffsets at(2, 1, 1, 1);
  EXPECT_EQ(bytes.substr(at.tasks + 81, 65), std::string(64, 'x') + '\0');

  bytes[at.tasks + 81] = '\xE9';  // a Windows-1252 é from an older file
  WriteBytes(folder.File("t.QVL"), bytes);
  auto p = StartupPlan();
  ASSERT_TRUE(OpenProject(folder.File("t.QVL"), *p).ok);
  // Decoding turns the single byte into two, so the name in memory is 65 bytes long although its
  // field in the file holds 64. The limit applies when writing and must not cut the text again
  // when reading.
  EXPECT_EQ(p->tasks.name[1], "\xC3\xA9" + std::string(63, 'x'));
  EXPECT_EQ(p->tasks.name[2], std::string(63, 'y'));
  EXPECT_EQ(p->resources.name[1], std::string(50, 'r'));
}

TEST(ProjectFileTest, ReadingNormalisesWhatTheFileMayHoldLoosely) {
  TempFolder folder;
  auto plan = SmallPlan();
  plan->tasks.pertPosition[0] = 77;
  plan->tasks.percentComplete[2] = 101;
  plan->links.linkClass[1] = 0;
  plan->resourceCount = 3;
  plan->resources.name[2] = " ";
  plan->resources.name[3] = "";
  plan->assignmentCount = 4;
  // Task, resource and amount of each assignment. The two rows with resource 0 stand next to each
  // other on purpose: a loop that removes a row and then steps on would skip the second one.
  const int32_t rows[][3] = {{1, 1, 150}, {1, 0, 10}, {2, 0, 20}, {2, 3, 30}};
  for (int i = 0; i < 4; ++i) {
    plan->assignments.task[i + 1] = rows[i][0];
    plan->assignments.resource[i + 1] = rows[i][1];
    plan->assignments.amount[i + 1] = rows[i][2];
  }
  ASSERT_TRUE(SaveProject(folder.File("n.QVL"), *plan).ok);
  EXPECT_EQ(plan->tasks.percentComplete[2], 101);  // the file drops an impossible percent, the plan keeps it

  // The loose values went through the save, so it is the open that repairs them. Resource 1 keeps
  // its real name, while a blank name and an empty one are both replaced by a text carrying the
  // row number.
  auto p = StartupPlan();
  ASSERT_TRUE(OpenProject(folder.File("n.QVL"), *p).ok);
  EXPECT_EQ(p->tasks.pertPosition[0], 0);
  EXPECT_EQ(p->tasks.percentComplete[2], 0);
  EXPECT_EQ(p->links.linkClass[1], model::LinkClassRegular);
  EXPECT_FALSE(p->specialLinksPresent);
  EXPECT_EQ(p->resources.name[1], "Crew");
  EXPECT_EQ(p->resources.name[2], "~UN-NAMED RESOURCE # 2");
  EXPECT_EQ(p->resources.name[3], "~UN-NAMED RESOURCE # 3");
  // Both consecutive assignments without a resource are gone; the rest close up.
  ASSERT_EQ(p->assignmentCount, 2);
  EXPECT_EQ(p->assignments.amount[1], 150);
  EXPECT_EQ(p->assignments.resource[2], 3);
  // The last row of the four, task 2 with resource 3 and amount 30, has moved up to row 2. Row 3
  // behind it must be zeroed, or a leftover resource number would remain past the count.
  EXPECT_EQ(p->assignments.amount[2], 30);
  EXPECT_EQ(p->assignments.resource[3], 0);
}

// Amounts and limits count in hundredths, and a marker among the options tells whether a file
// already does. With the marker at 0 the open multiplies by 100: 2 becomes 200 and 3 becomes 300.
// Two thousand million times 100 does not fit 32 bits and stops at INT32_MAX. The cost per day is
// money, not units, and stays 250.
TEST(ProjectFileTest, OldFilesInWholeUnitsAreScaledToHundredths) {
  TempFolder folder;
  auto plan = SmallPlan();
  plan->assignments.amount[1] = 2;
  plan->resources.limit[1] = 3;
  plan->assignmentCount = 2;
  plan->assignments.task[2] = 2;
  plan->assignments.resource[2] = 1;
  plan->assignments.amount[2] = 2000000000;  // saturates rather than wrapping
  ASSERT_TRUE(SaveProject(folder.File("old.QVL"), *plan).ok);
  std::string bytes = ReadBytes(folder.File("old.QVL"));
  const SectionOffsets at(2, 1, 1, 2);
  // The marker is option number 35, four bytes each, hence 140 bytes into the section. A save
  // writes it as 1; checking that first proves the patch below hits the right field.
  ASSERT_EQ(GetInt(bytes, at.options + 4 * 35), 1);
  PutInt(bytes, at.options + 4 * 35, 0);
  WriteBytes(folder.File("old.QVL"), bytes);

  auto p = StartupPlan();
  ASSERT_TRUE(OpenProject(folder.File("old.QVL"), *p).ok);
  EXPECT_EQ(p->assignments.amount[1], 200);
  EXPECT_EQ(p->assignments.amount[2], INT32_MAX);
  EXPECT_EQ(p->resources.limit[1], 300);
  EXPECT_EQ(p->resources.costPerDay[1], 250);
}

// The selected row saved with the plan decides whether its options count: rows 0 and 1 leave them
// unused, 2 is the first that applies them.
TEST(ProjectFileTest, OptionsApplyOnlyWhenSavedBelowTheFirstRow) {
  TempFolder folder;
  for (const auto& [row, applies] : {std::pair{0, false}, {1, false}, {2, true}, {7, true}}) {
    auto plan = SmallPlan();
    plan->settings[model::SettingsBlock::SelectedRow] = row;
    ASSERT_TRUE(SaveProject(folder.File("o.QVL"), *plan).ok);
    auto p = StartupPlan();
    ASSERT_TRUE(OpenProject(folder.File("o.QVL"), *p).ok);
    EXPECT_EQ(p->settings.OptionsApplyOnOpen(), applies) << row;
  }
}

TEST(ProjectFileTest, FileEndingAfterTheCalendarOpensWithDefaults) {
  TempFolder folder;
  auto plan = SmallPlan();
  ASSERT_TRUE(SaveProject(folder.File("full.QVL"), *plan).ok);
  const SectionOffsets at(2, 1, 1, 1);
  // Cut exactly where the number of resources would begin, so the tasks, links and calendar are
  // whole and nothing follows them.
  WriteBytes(folder.File("short.QVL"), ReadBytes(folder.File("full.QVL")).substr(0, at.resourceCount));

  auto p = StartupPlan();
  ASSERT_TRUE(OpenProject(folder.File("short.QVL"), *p).ok);
  EXPECT_EQ(p->taskCount, 2);
  EXPECT_EQ(p->tasks.name[2], "Pour");
  EXPECT_FALSE(p->workingDays.IsWorkingDay(Jan6th2025));  // the calendar block was whole
  EXPECT_EQ(p->resourceCount, 0);
  EXPECT_EQ(p->assignmentCount, 0);
  // Link classes come after the cut, so they fall back to regular, row 0 included. Zero would not
  // do as a default, since it is not a valid class.
  EXPECT_EQ(p->links.linkClass[0], model::LinkClassRegular);
  EXPECT_EQ(p->links.linkClass[1], model::LinkClassRegular);
  EXPECT_FALSE(p->specialLinksPresent);
  EXPECT_EQ(p->tasks.manager[1], "");
  EXPECT_EQ(p->tasks.notes[2], "");
  EXPECT_EQ(p->tasks.eventCost[2], 0);
  EXPECT_EQ(p->tasks.eventDescription[2], "");
  // No marker was read, so it stays 0, the value that stands for whole units.
  EXPECT_EQ(p->settings[model::SettingsBlock::HundredthsMarker], 0);
}

// The larger plan is opened over with a smaller one. Rows above the new counts, such as task 2 and
// link 1, have to be emptied too, since reading one task overwrites only the first rows.
TEST(ProjectFileTest, OpeningReplacesThePreviousPlanWhole) {
  TempFolder folder;
  auto small = StartupPlan();
  files::ClearPlanForOpen(*small);
  ASSERT_TRUE(SaveProject(folder.File("new.QVL"), *small).ok);

  auto p = SmallPlan();
  p->undoList.columns[3][0] = 9;
  ASSERT_TRUE(OpenProject(folder.File("new.QVL"), *p).ok);
  EXPECT_EQ(p->taskCount, 1);
  EXPECT_EQ(p->tasks.name[2], "");
  EXPECT_EQ(p->tasks.notes[2], "");
  EXPECT_EQ(p->linkCount, 0);
  EXPECT_EQ(p->links.dependent[1], 0);
  EXPECT_EQ(p->resourceCount, 0);
  EXPECT_EQ(p->resources.name[1], "");
  EXPECT_EQ(p->assignments.task[1], 0);
  EXPECT_EQ(p->webPageTexts[0], "");
  EXPECT_EQ(p->companyName, "");
  EXPECT_FALSE(p->undoList.columns[3][0] != 0);  // no side file: the list is cleared
}

// The last three characters of the name are replaced by "undo", whatever they are: house.QVL loses
// QVL and keeps its dot. A name shorter than that, such as "ab", is replaced whole. Counting bytes
// would split an accented letter, and a byte that is not valid UTF-8 counts as one character.
TEST(ProjectFileTest, UndoSideFileSitsBesideThePlan) {
  const std::pair<std::string, std::string> names[] = {
      {"C:\\plans\\house.QVL", "C:\\plans\\house.undo"},
      {"/home/ann/shed.QVL", "/home/ann/shed.undo"},
      {"plan.abc", "plan.undo"},
      {"ab", "undo"},
      // Three characters, not three bytes, even when the name ends in accented letters.
      {"/home/ann/Baupl\xC3\xA4ne", "/home/ann/Bauplundo"},
      {"/home/ann/plan.\xC3\xA9t\xC3\xA9", "/home/ann/plan.undo"},
      {"/home/ann/Baupl\xE4ne", "/home/ann/Bauplundo"},  // an older single-byte name
  };
  for (const auto& [project, side] : names) EXPECT_EQ(files::UndoSideFileName(project), side);
}

// Column 3 decides whether the list holds an entry, and only its rows 0 to 498 are looked at. Row
// 499 is still written and read back once another row makes the list count.
TEST(ProjectFileTest, UndoListIsWrittenOnlyWhenItHoldsAnEntryAndReadBack) {
  TempFolder folder;
  auto plan = SmallPlan();
  ASSERT_TRUE(SaveProject(folder.File("u.QVL"), *plan).ok);
  EXPECT_FALSE(std::filesystem::exists(folder.File("u.undo")));

  plan->undoList.columns[3][499] = 5;  // the last entry alone does not count
  ASSERT_TRUE(SaveProject(folder.File("u.QVL"), *plan).ok);
  EXPECT_FALSE(std::filesystem::exists(folder.File("u.undo")));

  plan->undoList.columns[3][498] = 5;
  plan->undoList.columns[0][0] = -7;
  plan->undoList.columns[5][499] = 11;
  ASSERT_TRUE(SaveProject(folder.File("u.QVL"), *plan).ok);
  const std::string side = ReadBytes(folder.File("u.undo"));
  ASSERT_GT(side.size(), 12000u);  // the columns first, all that older versions read
  EXPECT_EQ(GetInt(side, 0), -7);
  // Each column is 500 numbers of 4 bytes, 2000 bytes in all, and the columns follow one another.
  // Column 3, row 498 is therefore at 6000 + 1992 = 7992, and the last number of column 5 at
  // 11996, just before byte 12000.
  EXPECT_EQ(GetInt(side, 3 * 2000 + 4 * 498), 5);
  EXPECT_EQ(GetInt(side, 11996), 11);

  auto p = StartupPlan();
  ASSERT_TRUE(OpenProject(folder.File("u.QVL"), *p).ok);
  EXPECT_TRUE(p->undoList == plan->undoList);

  // A short side file fills what it holds.
  WriteBytes(folder.File("u.undo"), side.substr(0, 6));
  ASSERT_TRUE(OpenProject(folder.File("u.QVL"), *p).ok);
  // Six bytes hold one whole number and half of the next. The same plan object is opened into
  // again, so the 0 in row 498 also shows that the 5 from the previous open was cleared.
  EXPECT_EQ(p->undoList.columns[0][0], -7);
  EXPECT_EQ(p->undoList.columns[3][498], 0);
}

// A side file left by another plan of the same name never comes back with this one.
TEST(ProjectFileTest, SavingLeavesTheSideFileMatchingThePlan) {
  // The stale side file carries no stamp, and an unstamped list is accepted as it is when opening.
  // Only the save can keep it from coming back, by removing the file or writing over it.
  TempFolder folder;
  model::UndoList stale;
  stale.columns[3][0] = 1234;
  auto withEntries = SmallPlan();
  withEntries->undoList.columns[3][0] = 77;
  const auto withoutEntries = SmallPlan();
  struct Case {
    const char* what;
    // Not owned: it points into the two plans above, which have to outlive the loop.
    const model::ProjectData* plan;
    bool sideFileAfter;
  };
  const Case cases[] = {
      {"no entries", withoutEntries.get(), false},
      {"entries", withEntries.get(), true},
  };
  for (const Case& c : cases) {
    WriteBytes(folder.File("s.undo"), UnstampedUndoFile(stale));
    ASSERT_TRUE(SaveProject(folder.File("s.QVL"), *c.plan).ok) << c.what;
    EXPECT_EQ(std::filesystem::exists(folder.File("s.undo")), c.sideFileAfter) << c.what;
    auto p = StartupPlan();
    ASSERT_TRUE(OpenProject(folder.File("s.QVL"), *p).ok);
    EXPECT_TRUE(p->undoList == c.plan->undoList) << c.what;
  }
  // A link in the side file's place goes, not what it points at; a folder of that name stays.
  WriteBytes(folder.File("elsewhere.bin"), "keep");
  // The case with entries ran last and left a side file, which has to go before a link can take
  // its name.
  std::filesystem::remove(folder.File("s.undo"));
  std::filesystem::create_symlink("elsewhere.bin", folder.File("s.undo"));
  ASSERT_TRUE(SaveProject(folder.File("s.QVL"), *withoutEntries).ok);
  EXPECT_FALSE(std::filesystem::is_symlink(folder.File("s.undo")));
  EXPECT_EQ(ReadBytes(folder.File("elsewhere.bin")), "keep");
  std::filesystem::create_directory(folder.File("s.undo"));
  // A folder in the way does no harm while there is no list to write, so the save still succeeds.
  ASSERT_TRUE(SaveProject(folder.File("s.QVL"), *withoutEntries).ok);
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("s.undo")));
}

// Row 0 keeps the name of the last resource moved by drag and drop. When it names one of
// the plan's resources, resource numbers 0 in the undo chain point at the first resource.
TEST(ProjectFileTest, OpeningAfterAResourceMoveRestoresTheResourceLink) {
  TempFolder folder;
  const struct {
    // Goes into row 0 of the resource names. The match is exact: "Crane " with a trailing blank
    // names no resource and restores nothing.
    const char* holdingName;
    bool restores;
  } cases[] = {{"Crane", true}, {"Crew", true}, {"Crane ", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.holdingName);
    auto plan = SmallPlan();
    plan->resourceCount = 2;
    plan->resources.name[2] = "Crane";
    plan->resources.name[0] = c.holdingName;
    plan->undoList.columns[0][0] = 1;
    plan->undoList.columns[1][0] = 0;
    // A nonzero value in column 3 is needed for the side file to be written at all; without it the
    // open would have no list to repair.
    plan->undoList.columns[3][0] = 1700000000;
    plan->undoList.columns[1][1] = 2;
    ASSERT_TRUE(SaveProject(folder.File("m.QVL"), *plan).ok);

    auto p = StartupPlan();
    ASSERT_TRUE(OpenProject(folder.File("m.QVL"), *p).ok);
    const int32_t expected = c.restores ? 1 : 0;
    EXPECT_EQ(p->undoList.columns[1][0], expected);
    // Only zeros are replaced; an entry that already names resource 2 keeps it.
    EXPECT_EQ(p->undoList.columns[1][1], 2);
    EXPECT_EQ(p->undoList.columns[1][499], expected);  // used or not
    EXPECT_EQ(p->undoList.columns[0][0], 1);
    EXPECT_EQ(p->assignments.resource[1], 1);
  }
}

// Every other character becomes one underscore and none are merged, so the blank, hyphen and blank
// after "Project" give three in a row.
TEST(ProjectFileTest, DefaultFileNameKeepsOnlyLettersAndDigits) {
  const std::pair<std::string, std::string> names[] = {
      {"New Project - Enter Name Here", "New_Project___Enter_Name_Here"},
      {"Shed2025", "Shed2025"},
      {"a/b:c", "a_b_c"},
      {"Caf\xC3\xA9", "Caf_"},  // one character, one underscore
      {"", ""},
  };
  for (const auto& [project, file] : names) EXPECT_EQ(files::DefaultProjectFileName(project), file);
}

}  // namespace

namespace {

// The refusal goes by name: only the file recorded as read-only is protected, and the same plan
// saves under another name while that record is still set.
TEST(ProjectFileTest, TheReadOnlyFileIsNeverWritten) {
  TempFolder folder;
  auto plan = SmallPlan();
  ASSERT_TRUE(files::SaveProject(folder.File("r.QVL"), *plan).ok);
  const std::string before = ReadBytes(folder.File("r.QVL"));
  plan->readOnlyFileName = folder.File("r.QVL");
  // An edit that would change the bytes, so the comparison below would notice a write that
  // happened despite the refusal.
  plan->tasks.name[1] = "Changed";
  const files::FileOutcome outcome = files::SaveProject(folder.File("r.QVL"), *plan);
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.RefusalCaption(), "ACCESS IS READ-ONLY");
  EXPECT_EQ(outcome.RefusalText(), "You cannot save changes to " + folder.File("r.QVL") +
                                 ", your access to it is READ-ONLY. You may save a changed version under another "
                                 "name or folder.");
  EXPECT_EQ(FirstDifference(ReadBytes(folder.File("r.QVL")), before), -1);
  EXPECT_TRUE(files::SaveProject(folder.File("copy.QVL"), *plan).ok);
}

}  // namespace

namespace {

// Every field of the plan, one by one, so a save that writes into the plan shows.
void ExpectSamePlanData(const model::ProjectData& a, const model::ProjectData& b) {
  const auto& t = a.tasks;
  const auto& u = b.tasks;
  EXPECT_EQ(t.name, u.name);
  EXPECT_EQ(t.duration, u.duration);
  EXPECT_EQ(t.earlyStart, u.earlyStart);
  EXPECT_EQ(t.lateStart, u.lateStart);
  EXPECT_EQ(t.earlyFinish, u.earlyFinish);
  EXPECT_EQ(t.lateFinish, u.lateFinish);
  EXPECT_EQ(t.startFromFinish, u.startFromFinish);
  EXPECT_EQ(t.freeFinishLimit, u.freeFinishLimit);
  EXPECT_EQ(t.critical, u.critical);
  EXPECT_EQ(t.costCode, u.costCode);
  EXPECT_EQ(t.eventCost, u.eventCost);
  EXPECT_EQ(t.manager, u.manager);
  EXPECT_EQ(t.eventDescription, u.eventDescription);
  EXPECT_EQ(t.uniqueKey, u.uniqueKey);
  EXPECT_EQ(t.wbsCode, u.wbsCode);
  EXPECT_EQ(t.notes, u.notes);
  EXPECT_EQ(t.calcOrder, u.calcOrder);
  EXPECT_EQ(t.flags, u.flags);
  EXPECT_EQ(t.pertPosition, u.pertPosition);
  EXPECT_EQ(t.totalFloat, u.totalFloat);
  EXPECT_EQ(t.fixedDate, u.fixedDate);
  EXPECT_EQ(t.governingLink, u.governingLink);
  EXPECT_EQ(t.percentComplete, u.percentComplete);
  EXPECT_EQ(t.statusNumber, u.statusNumber);
  EXPECT_EQ(t.cost, u.cost);
  EXPECT_EQ(a.links.dependent, b.links.dependent);
  EXPECT_EQ(a.links.precedent, b.links.precedent);
  EXPECT_EQ(a.links.lagFS, b.links.lagFS);
  EXPECT_EQ(a.links.lagSS, b.links.lagSS);
  EXPECT_EQ(a.links.lagFF, b.links.lagFF);
  EXPECT_EQ(a.links.linkClass, b.links.linkClass);
  EXPECT_EQ(a.resources.name, b.resources.name);
  EXPECT_EQ(a.resources.costPerDay, b.resources.costPerDay);
  EXPECT_EQ(a.resources.limit, b.resources.limit);
  EXPECT_EQ(a.assignments.task, b.assignments.task);
  EXPECT_EQ(a.assignments.resource, b.assignments.resource);
  EXPECT_EQ(a.assignments.amount, b.assignments.amount);
  EXPECT_EQ(a.settings.fields, b.settings.fields);
  EXPECT_EQ(a.webPageTexts, b.webPageTexts);
  EXPECT_TRUE(a.workingDays == b.workingDays);
  EXPECT_EQ(a.taskCount, b.taskCount);
  EXPECT_EQ(a.linkCount, b.linkCount);
  EXPECT_EQ(a.resourceCount, b.resourceCount);
  EXPECT_EQ(a.assignmentCount, b.assignmentCount);
  EXPECT_EQ(a.projectStart, b.projectStart);
  EXPECT_EQ(a.today, b.today);
  EXPECT_EQ(a.companyName, b.companyName);
  EXPECT_EQ(a.projectName, b.projectName);
  EXPECT_EQ(a.projectAuthor, b.projectAuthor);
  EXPECT_EQ(a.projectAccount, b.projectAccount);
  EXPECT_EQ(a.recalcNeeded, b.recalcNeeded);
  EXPECT_EQ(a.bulkUpdate, b.bulkUpdate);
  EXPECT_EQ(a.ganttScale, b.ganttScale);
  EXPECT_EQ(a.pertScale, b.pertScale);
  EXPECT_EQ(a.linkSelectMask, b.linkSelectMask);
  EXPECT_EQ(a.linkShowMask, b.linkShowMask);
  EXPECT_EQ(a.criticalThreshold, b.criticalThreshold);
  EXPECT_EQ(a.smallestFloat, b.smallestFloat);
  EXPECT_EQ(a.earnedValue, b.earnedValue);
  EXPECT_EQ(a.totalCost, b.totalCost);
  EXPECT_EQ(a.specialLinksPresent, b.specialLinksPresent);
  EXPECT_EQ(a.latestFinish, b.latestFinish);
  EXPECT_EQ(a.lastCalcTime, b.lastCalcTime);
  EXPECT_EQ(a.lastCalcSeconds, b.lastCalcSeconds);
  EXPECT_EQ(a.resourceEmphasisMode, b.resourceEmphasisMode);
  EXPECT_EQ(a.projectFileName, b.projectFileName);
  EXPECT_EQ(a.readOnlyFileName, b.readOnlyFileName);
  EXPECT_TRUE(a.undoList == b.undoList);
}

// SaveProject takes the values that differ on disk from the plan without storing them back. If it
// packed them in place, carrying on editing after a save would work with altered percents, dates
// or markers.
TEST(ProjectFileTest, SavingLeavesThePlanAsItWas) {
  TempFolder folder;
  auto plan = SmallPlan();
  // What the file packs or marks differently from memory.
  plan->tasks.percentComplete[2] = 101;       // written as 0
  plan->tasks.fixedDate[0] = Jan6th2025 - 3;  // record 0 carries projectStart instead
  // Memory says 0 and the file gets 1, so a save that sets the marker in the plan itself is caught
  // by the comparison.
  plan->settings[model::SettingsBlock::HundredthsMarker] = 0;
  plan->undoList.columns[3][0] = 1700000000;  // the side file is written too
  // A copy taken before the save, since afterwards there would be nothing left to compare with.
  const auto before = std::make_unique<model::ProjectData>(*plan);
  ASSERT_TRUE(SaveProject(folder.File("same.QVL"), *plan).ok);
  ExpectSamePlanData(*plan, *before);

  auto reread = StartupPlan();
  ASSERT_TRUE(OpenProject(folder.File("same.QVL"), *reread).ok);
  EXPECT_EQ(reread->tasks.percentComplete[1], 40);
  EXPECT_EQ(reread->tasks.percentComplete[2], 0);
  EXPECT_EQ(reread->projectStart, Jan6th2025);
  EXPECT_EQ(reread->settings[model::SettingsBlock::HundredthsMarker], 1);
  EXPECT_EQ(reread->assignments.amount[1], 150) << "read as hundredths, not scaled again";
}

}  // namespace
