// `quorvel-cli resave IN OUT`.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <iostream>

#include "file_test_support.h"
#include "files/project_file.h"
#include "support/cli_runner.h"
#include "support/small_disk.h"

namespace {

// Saving what was loaded must give back the same bytes, in the plan and in the undo side file
// beside it, which has the plan's name with .undo in place of .QVL.
TEST(ResaveCliTest, ResavingAPlanReproducesItByteForByte) {
  TempFolder folder;
  auto plan = SmallPlan();
  // A plan without an undo entry is saved without a side file, so this entry is what gives the
  // last check an in.undo to compare.
  plan->undoList.columns[3][0] = 2;
  ASSERT_TRUE(files::SaveProject(folder.File("in.QVL"), *plan).ok);
  const CliResult r = RunCli({"resave", folder.File("in.QVL"), folder.File("out.QVL")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(FirstDifference(ReadBytes(folder.File("out.QVL")), ReadBytes(folder.File("in.QVL"))), -1);
  EXPECT_EQ(ReadBytes(folder.File("out.undo")), ReadBytes(folder.File("in.undo")));
}

TEST(ResaveCliTest, ErrorsExit2AndNeverWriteTheInput) {
  TempFolder folder;
  auto plan = SmallPlan();
  ASSERT_TRUE(files::SaveProject(folder.File("in.QVL"), *plan).ok);
  std::string damaged = ReadBytes(folder.File("in.QVL"));
  // The first integer of a plan file is its task count; 5000 is refused, and the message quotes
  // the number.
  PutInt(damaged, 0, 5000);
  WriteBytes(folder.File("bad.QVL"), damaged);
  // The target is relative, so it is resolved from the link's own folder and lands on in.QVL
  // beside it.
  std::filesystem::create_symlink("in.QVL", folder.File("alias.QVL"));
  const std::string in = folder.File("in.QVL");
  const std::string original = ReadBytes(in);
  // A plan whose name is that of another plan's undo side file.
  ASSERT_TRUE(files::SaveProject(folder.File("x.undo"), *plan).ok);
  const std::string planNamedLikeASideFile = ReadBytes(folder.File("x.undo"));
  // A hard link is a second name for the same file with no link to follow, so comparing resolved
  // paths would not reveal that it is the input.
  std::filesystem::create_hard_link(in, folder.File("hard.QVL"));
  WriteBytes(folder.File("readonly.QVL"), "read-only");
  ::chmod(folder.File("readonly.QVL").c_str(), 0444);
  ::mkfifo(folder.File("pipe.QVL").c_str(), 0600);

  struct Case {
    std::vector<std::string> args;
    std::string errContains;
  };
  // The rows cover an input that cannot be read, an output that is the input under another name, a
  // clash between a plan and an undo side file in either direction, an output that cannot be
  // written, and a missing argument.
  const Case cases[] = {
      {{"resave", folder.File("missing.QVL"), folder.File("o1.QVL")},
       "Unable to open file: " + folder.File("missing.QVL")},
      {{"resave", folder.File("bad.QVL"), folder.File("o2.QVL")}, "5000 tasks"},
      {{"resave", in, in}, "is the input file"},
      {{"resave", in, folder.File("alias.QVL")}, "is the input file"},
      // in.qvl is another file, but its undo side file would be in.undo, the input's.
      {{"resave", in, folder.File("in.qvl")}, folder.File("in.undo")},
      {{"resave", in, folder.File("hard.QVL")}, "is the input file"},
      {{"resave", in, folder.File("in.undo")}, "is the input's undo list"},
      {{"resave", folder.File("x.undo"), folder.File("x.QVL")},
       "undo list in " + folder.File("x.undo") + ", which is the input file"},
      {{"resave", in, folder.File("no-folder/o3.QVL")}, "UNABLE TO SAVE"},
      {{"resave", in, folder.File("readonly.QVL")}, "UNABLE TO SAVE"},
      {{"resave", in, folder.File("pipe.QVL")}, "UNABLE TO SAVE"},
      {{"resave", in}, "usage:"},
  };
  for (const Case& c : cases) {
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.errContains;
    EXPECT_NE(r.err.find(c.errContains), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  EXPECT_FALSE(std::filesystem::exists(folder.File("o1.QVL")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("o2.QVL")));
  // This counts on a file system that tells upper from lower case; elsewhere in.qvl would find
  // in.QVL itself.
  EXPECT_FALSE(std::filesystem::exists(folder.File("in.qvl")));
  // The input was saved without an undo entry, so an in.undo could only come from one of the
  // refused runs.
  EXPECT_FALSE(std::filesystem::exists(folder.File("in.undo")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("x.QVL")));
  EXPECT_EQ(ReadBytes(folder.File("x.undo")), planNamedLikeASideFile);
  EXPECT_EQ(ReadBytes(folder.File("readonly.QVL")), "read-only");
  // A save that renamed a finished file over the output would leave a regular file here in place
  // of the pipe.
  EXPECT_TRUE(std::filesystem::is_fifo(folder.File("pipe.QVL")));
  EXPECT_EQ(FirstDifference(ReadBytes(in), original), -1);
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("alias.QVL")));
}

}  // namespace

namespace {

// A plan with an undo entry, saved in a folder of its own.
struct PlanWithList {
  // Must stay above in: members are initialised in the order of declaration, and in takes its path
  // from folder.
  TempFolder folder;
  std::string in = folder.File("in.QVL");
  PlanWithList() {
    auto plan = SmallPlan();
    plan->undoList.columns[3][0] = 1700000000;
    files::SaveProject(in, *plan);
  }
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Looks for names starting with .qv directly in the folder, not in folders below it; rfind with
// position 0 can match only at the start of a name.
bool HasTemporaries(const std::string& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().rfind(".qv", 0) == 0) return true;
  return false;
}

}  // namespace

// Out of space: no plan without its list, no exit 0, and the reason given.
TEST(ResaveCliTest, RunningOutOfSpaceFailsTheWholeSaveAndSaysWhy) {
  PlanWithList source;
  {
    SCOPED_TRACE("a full disk");
    SmallDisk disk(256);
    // Without a mount only this part is passed over; the test goes on to the size limit below
    // rather than ending as skipped.
    if (!disk.mounted()) {
      std::cout << "[  SKIPPED ] no tmpfs may be mounted here; the file size limit stands in\n";
    } else {
      // Room for the plan (10 blocks) but not for its list as well.
      ASSERT_TRUE(disk.leaveFree(11));
      const CliResult r = RunCli({"resave", source.in, disk.File("out.QVL")});
      EXPECT_EQ(r.exitCode, 2);
      EXPECT_TRUE(Contains(r.err, "UNABLE TO SAVE: ")) << r.err;
      EXPECT_TRUE(Contains(r.err, "disk full")) << r.err;
      EXPECT_FALSE(std::filesystem::exists(disk.File("out.QVL")));
      EXPECT_FALSE(std::filesystem::exists(disk.File("out.undo")));
      EXPECT_FALSE(HasTemporaries(disk.File("")));
      // The same command succeeds once space is freed, so the failure came from the full disk
      // alone and left nothing that blocks a second try.
      disk.clearBallast();
      EXPECT_EQ(RunCli({"resave", source.in, disk.File("out.QVL")}).exitCode, 0);
      EXPECT_EQ(ReadBytes(disk.File("out.undo")), ReadBytes(source.folder.File("in.undo")));
    }
  }
  {
    SCOPED_TRACE("a file size limit");
    TempFolder out;
    CliResult r;
    {
      // The reverse of the full disk, where the plan alone would have fitted. The inner braces
      // destroy the limit before the checks run, and r is declared outside them to outlive it.
      const FileSizeLimit limit(20000);  // the list fits, the plan does not
      r = RunCli({"resave", source.in, out.File("out.QVL")});
    }
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(Contains(r.err, "file size limit")) << r.err;
    EXPECT_FALSE(std::filesystem::exists(out.File("out.QVL")));
    EXPECT_FALSE(std::filesystem::exists(out.File("out.undo")));
    EXPECT_FALSE(HasTemporaries(out.Path()));
  }
  {
    SCOPED_TRACE("a folder removed");
    TempFolder out;
    std::filesystem::create_directory(out.File("gone"));
    std::filesystem::remove(out.File("gone"));
    const CliResult r = RunCli({"resave", source.in, out.File("gone/out.QVL")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(Contains(r.err, "the folder " + out.File("gone") + " does not exist")) << r.err;
  }
}

// The output named by a link: the file it names is written, the link stays.
TEST(ResaveCliTest, ResavingOntoALinkWritesTheFileItNames) {
  PlanWithList source;
  TempFolder out;
  std::filesystem::create_directory(out.File("real"));
  WriteBytes(out.File("real/old.QVL"), "an older plan");
  std::filesystem::create_symlink("real/old.QVL", out.File("link.QVL"));
  std::filesystem::create_symlink("real/new.QVL", out.File("dangling.QVL"));
  const std::pair<const char*, const char*> cases[] = {{"link.QVL", "real/old"}, {"dangling.QVL", "real/new"}};
  for (const auto& [link, target] : cases) {
    SCOPED_TRACE(link);
    // read_symlink gives the path stored in the link without following it, so comparing it before
    // and after shows that the link was neither replaced nor redirected.
    const std::filesystem::path before = std::filesystem::read_symlink(out.File(link));
    const CliResult r = RunCli({"resave", source.in, out.File(link)});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(std::filesystem::read_symlink(out.File(link)), before);
    EXPECT_EQ(FirstDifference(ReadBytes(out.File(std::string(target) + ".QVL")), ReadBytes(source.in)), -1);
    // The same list; the stamp after it may also keep the list of the file it replaced.
    EXPECT_EQ(FirstDifference(ReadBytes(out.File(std::string(target) + ".undo")).substr(0, 12000),
                              ReadBytes(source.folder.File("in.undo")).substr(0, 12000)),
              -1);
  }
  // The side file takes the name of the link's target, not of the link.
  EXPECT_FALSE(std::filesystem::exists(out.File("link.undo")));
  EXPECT_FALSE(std::filesystem::exists(out.File("dangling.undo")));
}

// A list saved with another version of the plan is left out, with a word on stderr.
TEST(ResaveCliTest, AStaleUndoListIsLeftOutWithAWord) {
  PlanWithList source;
  auto other = SmallPlan();
  other->tasks.name[1] = "Changed by another program";
  std::string image;
  ASSERT_TRUE(files::ProjectFileImage(*other, image));
  // Written as raw bytes rather than through SaveProject, so that in.undo stays as it was saved
  // with the earlier plan and no longer matches.
  WriteBytes(source.in, image);
  const std::string word =
      "Caution: The undo list in " + source.folder.File("in.undo") + " was saved with another version of " + source.in;
  const CliResult shown = RunCli({"show", source.in});
  EXPECT_EQ(shown.exitCode, 0) << shown.err;
  EXPECT_TRUE(Contains(shown.err, word)) << shown.err;
  const CliResult resaved = RunCli({"resave", source.in, source.folder.File("out.QVL")});
  EXPECT_EQ(resaved.exitCode, 0) << resaved.err;
  EXPECT_TRUE(Contains(resaved.err, word)) << resaved.err;
  EXPECT_FALSE(std::filesystem::exists(source.folder.File("out.undo")));
}
