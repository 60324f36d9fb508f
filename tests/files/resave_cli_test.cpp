// `quorvel-cli resave IN OUT`.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "file_test_support.h"
#include "files/project_file.h"
#include "support/cli_runner.h"

namespace {

TEST(ResaveCliTest, ResavingAPlanReproducesItByteForByte) {
  TempFolder folder;
  auto plan = SmallPlan();
  // A plain SmallPlan leaves no in.undo, as the next test expects. This entry gives the undo list
  // something to save, so that the comparison of the two .undo files has content.
  plan->undoList.columns[3][0] = 2;
  ASSERT_TRUE(files::SaveProject(folder.File("in.QVL"), *plan).ok);
  const CliResult r = RunCli({"resave", folder.File("in.QVL"), folder.File("out.QVL")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // FirstDifference gives -1 when both byte strings are equal.
  EXPECT_EQ(FirstDifference(ReadBytes(folder.File("out.QVL")), ReadBytes(folder.File("in.QVL"))), -1);
  EXPECT_EQ(ReadBytes(folder.File("out.undo")), ReadBytes(folder.File("in.undo")));
}

TEST(ResaveCliTest, ErrorsExit2AndNeverWriteTheInput) {
  TempFolder folder;
  auto plan = SmallPlan();
  ASSERT_TRUE(files::SaveProject(folder.File("in.QVL"), *plan).ok);
  std::string damaged = ReadBytes(folder.File("in.QVL"));
  // The first integer of a plan file is its task count, so this makes the file claim 5000 tasks,
  // the number the error message must mention.
  PutInt(damaged, 0, 5000);
  WriteBytes(folder.File("bad.QVL"), damaged);
  // The target is relative, so it resolves inside the temporary folder, next to the link.
  std::filesystem::create_symlink("in.QVL", folder.File("alias.QVL"));
  const std::string in = folder.File("in.QVL");
  const std::string original = ReadBytes(in);
  // A plan whose name is that of another plan's undo side file.
  ASSERT_TRUE(files::SaveProject(folder.File("x.undo"), *plan).ok);
  const std::string planNamedLikeASideFile = ReadBytes(folder.File("x.undo"));
  // A hard link has its own path and no target to resolve. Comparing path names can't reveal that
  // it is the input; only the identity of the file can.
  std::filesystem::create_hard_link(in, folder.File("hard.QVL"));
  // The content has to be written before the mode becomes 0444, which would refuse the write.
  WriteBytes(folder.File("readonly.QVL"), "read-only");
  ::chmod(folder.File("readonly.QVL").c_str(), 0444);
  ::mkfifo(folder.File("pipe.QVL").c_str(), 0600);

  struct Case {
    std::vector<std::string> args;
    std::string errContains;
  };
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
  // The cases share one folder and run in order, so each refusal must leave the input intact for
  // the next. The file checks after the loop cover the combined effect of all runs.
  for (const Case& c : cases) {
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.errContains;
    EXPECT_NE(r.err.find(c.errContains), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  EXPECT_FALSE(std::filesystem::exists(folder.File("o1.QVL")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("o2.QVL")));
  // This holds only on a file system that distinguishes in.qvl from in.QVL.
  EXPECT_FALSE(std::filesystem::exists(folder.File("in.qvl")));
  // Two cases aim at this name, one as the output itself and one as the side file of in.qvl.
  // Neither may leave anything there.
  EXPECT_FALSE(std::filesystem::exists(folder.File("in.undo")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("x.QVL")));
  EXPECT_EQ(ReadBytes(folder.File("x.undo")), planNamedLikeASideFile);
  EXPECT_EQ(ReadBytes(folder.File("readonly.QVL")), "read-only");
  // Opening a pipe for writing normally waits for a reader, and none comes here. The command has
  // to report failure without waiting, and must not replace the pipe with a regular file.
  EXPECT_TRUE(std::filesystem::is_fifo(folder.File("pipe.QVL")));
  EXPECT_EQ(FirstDifference(ReadBytes(in), original), -1);
  // Saving by renaming a new file over the target would turn the link into a regular file, which
  // comparing contents alone would not show.
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("alias.QVL")));
}

}  // namespace
