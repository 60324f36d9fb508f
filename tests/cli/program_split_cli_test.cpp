// quorvel-cli's text commands load no Qt; its picture commands are drawn by the picture
// program installed beside it, and without that program they say so and write nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "support/cli_runner.h"

namespace fs = std::filesystem;

namespace {

const std::string SamplePlan = std::string(QUORVEL_SOURCE_DIR) + "/samples/house.QVL";

// Keeps spaces and other special characters from being read by the shell. The path itself must
// hold no single quote, as that would end the quoting.
std::string Quoted(const std::string& path) { return "'" + path + "'"; }

TEST(ProgramSplit, TheTextProgramLinksNoQt) {
  // ldd lists the shared libraries a program loads, including those its libraries need in turn, so
  // an indirect use of Qt would show up as well.
  const ShellRun text = RunShell("ldd " + Quoted(QUORVEL_CLI_PATH));
  ASSERT_EQ(text.status, 0) << text.out;
  // Finding the C library proves that ldd gave a real list; without this, an empty answer would
  // pass the check for Qt's absence.
  ASSERT_NE(text.out.find("libc.so"), std::string::npos) << text.out;
  EXPECT_EQ(text.out.find("libQt"), std::string::npos) << text.out;
#ifdef QUORVEL_CLI_PICTURES_PATH
  // The Qt canvas is all in the picture program.
  const ShellRun pictures = RunShell("ldd " + Quoted(QUORVEL_CLI_PICTURES_PATH));
  ASSERT_EQ(pictures.status, 0) << pictures.out;
  EXPECT_NE(pictures.out.find("libQt6Gui"), std::string::npos) << pictures.out;
#endif
}

#ifdef QUORVEL_CLI_PICTURES_PATH
// The picture commands give the picture program's own results and exit codes.
TEST(ProgramSplit, PictureCommandsReachTheCanvasAndItsRefusals) {
  // The text in out must begin standard output, and err may stand anywhere in standard error. With
  // "-o -" the PDF itself takes standard output, so the note on printed pages is expected on
  // standard error.
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string out, err;
  } cases[] = {
      {{"gantt", SamplePlan, "-o", "-"}, 0, "%PDF-", "printed pages"},
      {{"pert", SamplePlan, "-o", "-", "--scale", "40"}, 0, "%PDF-", "printed pages"},
      {{"report", SamplePlan, "-o", "-"}, 0, "%PDF-", "printed pages"},
      {{"gantt", SamplePlan, "-o", "chart.txt"}, 2, "", "must end in .pdf, .svg or .png"},
      {{"pert", SamplePlan, "-o", "-", "--scale", "0"}, 2, "", "--scale"},
      {{"gantt", "/nonexistent/plan.QVL", "-o", "-"}, 2, "", "plan.QVL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[c.args.size() - 1]);
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_EQ(r.out.substr(0, c.out.size()), c.out);
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
  }
}

TEST(ProgramSplit, WithoutThePictureProgramTextWorksAndPicturesAreRefused) {
  char pattern[] = "/tmp/quorvel-split-XXXXXX";
  const fs::path dir = mkdtemp(pattern);
  // Copied alone into a new folder, the text program finds no picture program beside it.
  const fs::path alone = dir / "quorvel-cli";
  fs::copy_file(QUORVEL_CLI_PATH, alone);
  const std::string cli = Quoted(alone.string());

  const ShellRun schedule = RunShell(cli + " schedule " + Quoted(SamplePlan) + " --today 2026-03-02");
  // The installed program gives the expected text, and the fixed date makes the two runs
  // comparable.
  const CliResult beside = RunCli({"schedule", SamplePlan, "--today", "2026-03-02"});
  EXPECT_EQ(schedule.status, 0) << schedule.out;
  EXPECT_EQ(schedule.out, beside.out);
  // Help for a picture command has to work without the picture program.
  const ShellRun help = RunShell(cli + " gantt --help");
  EXPECT_EQ(help.status, 0) << help.out;
  EXPECT_NE(help.out.find("--scale"), std::string::npos) << help.out;

  for (const std::string& command : {"gantt " + Quoted(SamplePlan) + " -o " + Quoted((dir / "g.pdf").string()),
                                    "report " + Quoted(SamplePlan) + " -o " + Quoted((dir / "r.pdf").string())}) {
    SCOPED_TRACE(command);
    const ShellRun refused = RunShell(cli + " " + command);
    // The shell run gives a wait status and not a plain exit code, so the code has to be extracted
    // before it is compared with 2.
    EXPECT_EQ(WEXITSTATUS(refused.status), 2) << refused.out;
    EXPECT_NE(refused.out.find("cannot start the picture program"), std::string::npos) << refused.out;
  }
  EXPECT_FALSE(fs::exists(dir / "g.pdf"));
  EXPECT_FALSE(fs::exists(dir / "r.pdf"));
  fs::remove_all(dir);
}
#endif

}  // namespace
