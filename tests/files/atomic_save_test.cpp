// Saving never destroys the previous file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "file_test_support.h"
#include "files/atomic_file.h"
#include "files/project_file.h"

namespace {

namespace fs = std::filesystem;

// Counts direct entries only, a folder as one whatever it holds. Hidden names count too, so a
// forgotten temporary file shows up in the number.
size_t EntriesIn(const std::string& folder) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
  return n;
}

TEST(AtomicSaveTest, FailingSavesReportUnableToSaveAndWriteNothing) {
  TempFolder folder;
  fs::create_directory(folder.File("plans.QVL"));
  // A file inside the folder shows whether a failed save removed or emptied what stood at its
  // target.
  WriteBytes(folder.File("plans.QVL/inside.txt"), "keep");
  const std::string checkName =
      "Please check validity of file name (you might have characters in your project title which are not "
      "legal in a file name), disk space and access permission.";
  const std::pair<std::string, std::string> cases[] = {
      {folder.File("plans.QVL"), checkName},
      {"", checkName},
      // A missing folder is said as it is, not as a matter of rights.
      {folder.File("no-such-folder/a.QVL"), "Unable to save " + folder.File("no-such-folder/a.QVL") + ": the folder " +
                                                folder.File("no-such-folder") + " does not exist"},
  };
  for (const auto& [path, text] : cases) {
    auto plan = SmallPlan();
    const files::FileOutcome outcome = files::SaveProject(path, *plan);
    EXPECT_FALSE(outcome.ok) << path;
    EXPECT_EQ(outcome.RefusalCaption(), "UNABLE TO SAVE");
    // The expected text is only the beginning of the message, so anything that follows it is not
    // compared.
    EXPECT_EQ(outcome.RefusalText().substr(0, text.size()), text);
  }
  EXPECT_EQ(ReadBytes(folder.File("plans.QVL/inside.txt")), "keep");
  EXPECT_EQ(EntriesIn(folder.Path()), 1u);  // no temporary file left behind
}

TEST(AtomicSaveTest, ASaveIntoAFolderThatCannotBeWrittenLeavesTheOldFileAsItWas) {
  // The superuser may write despite the missing permission; the save would then succeed and the
  // test would fail for no good reason.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  TempFolder folder;
  auto plan = SmallPlan();
  ASSERT_TRUE(files::SaveProject(folder.File("a.QVL"), *plan).ok);
  const std::string before = ReadBytes(folder.File("a.QVL"));
  // Without write permission no new entry can be made in the folder, while the old file can still
  // be read for the comparison.
  fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  // A changed name makes the new plan differ from the old bytes, so a partial write could not pass
  // unnoticed.
  plan->tasks.name[1] = "Changed";
  EXPECT_FALSE(files::SaveProject(folder.File("a.QVL"), *plan).ok);
  // FirstDifference gives -1 when the two contents are equal.
  EXPECT_EQ(FirstDifference(ReadBytes(folder.File("a.QVL")), before), -1);
}

// A disk that fills up part way through the write, simulated with a file size limit
// in a child process (the limit binds every user).
TEST(AtomicSaveTest, ASaveThatRunsOutOfSpaceLeavesTheOldFileAsItWas) {
  TempFolder folder;
  auto plan = SmallPlan();
  ASSERT_TRUE(files::SaveProject(folder.File("a.QVL"), *plan).ok);
  const std::string before = ReadBytes(folder.File("a.QVL"));
  plan->tasks.name[1] = "Changed";

  // The size limit holds for a whole process, and lowering the hard limit cannot be undone without
  // privileges, so it is set in a child and leaves the test program alone.
  const pid_t child = fork();
  if (child == 0) {
    // By default this signal ends the process at the first write beyond the limit. Ignored, it
    // lets the write fail with an error, as on a full disk, which the save then has to report.
    std::signal(SIGXFSZ, SIG_IGN);
    // The limit must be smaller than the plan file, otherwise the save would succeed and the child
    // would exit with 1.
    const rlimit limit{20000, 20000};
    setrlimit(RLIMIT_FSIZE, &limit);
    const files::FileOutcome outcome = files::SaveProject(folder.File("a.QVL"), *plan);
    // Ends the child without running destructors or exit handlers on its copies of the parent's
    // objects. The exit code carries the result, because a failed expectation in the child would
    // not reach the parent.
    _exit(!outcome.ok && outcome.RefusalCaption() == "UNABLE TO SAVE" ? 0 : 1);
  }
  // The -1 stays if fork or waitpid fails and does not read as a normal exit, so the check below
  // fails then.
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(FirstDifference(ReadBytes(folder.File("a.QVL")), before), -1);
  EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

// What is at the target is not a plan file we may replace: refused, and left exactly as it was.
TEST(AtomicSaveTest, TargetsThatAreNotWritablePlanFilesAreRefusedAndLeftAlone) {
  TempFolder folder;
  WriteBytes(folder.File("readonly.QVL"), "read-only plan");
  ::chmod(folder.File("readonly.QVL").c_str(), 0444);
  // A plain open of a pipe for writing waits until someone reads from it, so a save that did not
  // look at the type first could hang here.
  ASSERT_EQ(::mkfifo(folder.File("pipe.QVL").c_str(), 0600), 0);
  fs::create_directory(folder.File("folder"));
  WriteBytes(folder.File("folder/inside.txt"), "keep");
  // Both link targets are relative and are resolved from the folder that holds the link.
  fs::create_directory_symlink("folder", folder.File("folder-link.QVL"));
  fs::create_symlink("readonly.QVL", folder.File("readonly-link.QVL"));

  struct Case {
    std::string path;
    fs::file_type type;
  };
  const Case cases[] = {
      {folder.File("readonly.QVL"), fs::file_type::regular},
      {folder.File("readonly-link.QVL"), fs::file_type::symlink},
      {folder.File("pipe.QVL"), fs::file_type::fifo},
      {folder.File("folder-link.QVL"), fs::file_type::symlink},
  };
  auto plan = SmallPlan();
  for (const Case& c : cases) {
    const files::FileOutcome outcome = files::SaveProject(c.path, *plan);
    EXPECT_FALSE(outcome.ok) << c.path;
    EXPECT_EQ(outcome.RefusalCaption(), "UNABLE TO SAVE") << c.path;
    EXPECT_EQ(outcome.RefusalText(), files::UnableToSaveMessage);
    // symlink_status looks at the link itself, so a link that had been replaced by a regular file
    // would be noticed.
    EXPECT_EQ(fs::symlink_status(c.path).type(), c.type) << c.path;
  }
  EXPECT_EQ(ReadBytes(folder.File("readonly.QVL")), "read-only plan");
  // The mode must still be 0444: refusing must not leave the file writable.
  EXPECT_EQ(fs::status(folder.File("readonly.QVL")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(ReadBytes(folder.File("folder/inside.txt")), "keep");
  // The refusal has to come before the undo file beside the plan is written.
  EXPECT_FALSE(fs::exists(folder.File("readonly.undo")));
  // The read-only file, the pipe, the folder and the two links; a sixth entry would be a leftover
  // of a save.
  EXPECT_EQ(EntriesIn(folder.Path()), 5u);
}

// The hook receives only a stage and a size, so the two paths reach it through these variables,
// which must be set before the hook is installed.
std::string vanishingFolder, movedFolder;
void MoveFolderAway(files::save_seams::SaveStage stage, size_t) {
  if (stage == files::save_seams::SaveStage::Writing) fs::rename(vanishingFolder, movedFolder);
}

// The folder is renamed away while the plan is written into it.
TEST(AtomicSaveTest, AFolderThatVanishesDuringTheSaveFailsItAndKeepsTheOldFile) {
  TempFolder folder;
  vanishingFolder = folder.File("plans");
  movedFolder = folder.File("moved");
  // Runs once with an unnamed temporary file allowed and once without, since the two ways leave
  // different things to clean up when the folder moves.
  for (const bool unnamed : {true, false}) {
    fs::create_directory(vanishingFolder);
    auto plan = SmallPlan();
    ASSERT_TRUE(files::SaveProject(vanishingFolder + "/a.QVL", *plan).ok);
    const std::string before = ReadBytes(vanishingFolder + "/a.QVL");
    plan->tasks.name[1] = "Changed";
    files::save_seams::AllowUnnamedTemporary(unnamed);
    files::save_seams::SetSaveHook(MoveFolderAway, 100);
    const files::FileOutcome outcome = files::SaveProject(vanishingFolder + "/a.QVL", *plan);
    // The hook and the switch stay in force until changed, so both are put back before the checks;
    // later saves would otherwise try to move the folder again.
    files::save_seams::SetSaveHook(nullptr, 0);
    files::save_seams::AllowUnnamedTemporary(true);
    EXPECT_FALSE(outcome.ok) << unnamed;
    EXPECT_EQ(outcome.RefusalCaption(), "UNABLE TO SAVE");
    // The save must not create the folder anew under its old name.
    EXPECT_FALSE(fs::exists(vanishingFolder));
    EXPECT_EQ(FirstDifference(ReadBytes(movedFolder + "/a.QVL"), before), -1);
    // Only the old plan may be there. A named temporary file has moved along with the folder and
    // must be removed from its new place.
    EXPECT_EQ(EntriesIn(movedFolder), 1u) << unnamed;
    // Clears the target name so that the second round can rename its folder to it.
    fs::remove_all(movedFolder);
  }
}

TEST(AtomicSaveTest, ReplacingKeepsTheModeAndFollowsASymbolicLink) {
  TempFolder folder;
  WriteBytes(folder.File("a.QVL"), "old contents");
  ::chmod(folder.File("a.QVL").c_str(), 0640);
  fs::create_symlink("a.QVL", folder.File("link.QVL"));

  auto plan = SmallPlan();
  ASSERT_TRUE(files::SaveProject(folder.File("link.QVL"), *plan).ok);
  EXPECT_TRUE(fs::is_symlink(folder.File("link.QVL")));
  // The size calculated for the plan shows that the file behind the link was replaced in full and
  // no longer holds the old text.
  EXPECT_EQ(static_cast<long long>(ReadBytes(folder.File("a.QVL")).size()), files::ProjectFileSize(2, 1, 1, 1));
  struct stat st {};
  ASSERT_EQ(::stat(folder.File("a.QVL").c_str(), &st), 0);
  // The mask drops the file type bits, which st_mode also carries.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(EntriesIn(folder.Path()), 2u);
}

TEST(AtomicSaveTest, WriteReplacesWholeContentsEvenWhenShorter) {
  TempFolder folder;
  const std::string path = folder.File("f.bin");
  ASSERT_TRUE(files::WriteFileAtomically(path, std::string(1000, 'a')));
  // Two bytes over a thousand: writing in place without shortening the file would leave 998 old
  // ones behind.
  ASSERT_TRUE(files::WriteFileAtomically(path, "bc"));
  EXPECT_EQ(ReadBytes(path), "bc");
}

}  // namespace
