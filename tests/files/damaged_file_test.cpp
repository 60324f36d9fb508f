#include <gtest/gtest.h>

#include "file_test_support.h"
#include "files/project_file.h"

using files::OpenProject;
using files::SaveProject;

namespace {

struct Cut {
  const char* where;
  size_t length;
  bool damaged;
};

}  // namespace

// A file that stops where a section ends is an older version's and opens as before; one
// that stops inside a section opens read-only with a warning, and Save refuses its name.
TEST(DamagedFileTest, OnlyAFileEndingInsideASectionIsDamaged) {
  TempFolder folder;
  ASSERT_TRUE(SaveProject(folder.File("full.QVL"), *SmallPlan()).ok);
  const std::string whole = ReadBytes(folder.File("full.QVL"));
  const SectionOffsets at(2, 1, 1, 1);
  const Cut cuts[] = {
      {"whole file", at.end, false},
      {"after the calendar", at.resourceCount, false},
      {"after the options", at.webTexts, false},
      {"after the link classes", at.costCodes, false},
      {"after the event costs", at.eventDescriptions, false},
      {"inside a task record", at.tasks + 81 + 30, true},
      {"inside the calendar", at.calendar + 100, true},
      {"inside the resources", at.resources + 10, true},
      {"inside the web texts", at.webTexts + 300, true},
      {"inside the notes", at.notes + 5, true},
      {"one byte short", at.end - 1, true},
  };
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.where);
    const std::string path = folder.File("cut.QVL");
    WriteBytes(path, whole.substr(0, cut.length));
    auto plan = StartupPlan();
    const files::FileOutcome opened = OpenProject(path, *plan);
    ASSERT_TRUE(opened.ok);
    EXPECT_EQ(opened.damaged, cut.damaged);
    EXPECT_EQ(plan->readOnlyFileName, cut.damaged ? path : "");
    if (!cut.damaged) continue;
    EXPECT_EQ(opened.RefusalCaption(), model::CaptionText(model::Caption::DamagedFile));
    EXPECT_NE(opened.RefusalText().find(path), std::string::npos);
    const files::FileOutcome saved = SaveProject(path, *plan);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(ReadBytes(path), whole.substr(0, cut.length));
    EXPECT_TRUE(SaveProject(folder.File("rescued.QVL"), *plan).ok);
  }
}
