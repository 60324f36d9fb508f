/*
 * Checks the text the command-line program puts out: how exports guard cells that look like
 * formulas, what happens when standard output cannot be written, and how messages show odd file
 * names. The fixture saves a plan with a single task in a temporary folder, and the tests run the
 * program and compare its exit code and exact text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "files/project_file.h"
#include "support/cli_runner.h"
#include "support/plan_builder.h"

namespace fs = std::filesystem;

namespace {

class OutputCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quorvel-output-XXXXXX";
    dir_ = mkdtemp(pattern);
    auto plan = plans::StartupPlan(plans::Mon);
    // Dropping the startup rows leaves the task added next as the one row that is exported.
    plan->taskCount = 0;
    const int row = plans::AddTask(*plan, "=1+2", 2);
    plan->tasks.manager[row] = "@me";
    plan_ = (dir_ / "formula.QVL").string();
    ASSERT_TRUE(files::SaveProject(plan_, *plan).ok);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  std::string plan_;
};

TEST_F(OutputCliTest, OnlyTheSeparatedFormatsGuardTypedFormulas) {
  struct Case {
    const char* format;
    // A spreadsheet may run a cell that starts with = or @ as a formula, so csv and tsv put an
    // apostrophe before it, while plain text keeps the words as typed.
    std::string out;
  } cases[] = {
      {"csv", "\"'=1+2\",\"2 \",\"'@me\"\n"},
      {"tsv", "'=1+2\t2 \t'@me\n"},
      {"text", "=1+2\t2 \t@me\n"},
  };
  for (const auto& c : cases) {
    const CliResult r =
        RunCli({"export", plan_, "--format", c.format, "--no-headings", "--columns", "duration,manager"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, c.out) << c.format;
  }
}

TEST_F(OutputCliTest, AFullStandardOutputFailsTheCommand) {
  // On Linux each write to /dev/full fails with "no space left on device", which stands in for a
  // full disk.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const std::vector<std::string> commands[] = {
      {"--version"},   {"--help"},          {"export", plan_, "--format", "text"}, {"export", plan_, "--format", "csv"},
      {"show", plan_}, {"schedule", plan_},
  };
  for (const auto& args : commands) {
    const CliResult r = RunCli(args, "", "/dev/full");
    EXPECT_EQ(r.exitCode, 1) << args[0];
    EXPECT_EQ(r.err, "quorvel-cli: cannot write the output: No space left on device\n") << args[0];
  }
}

// A name holding an escape and a line break reaches the terminal quoted, each control
// character written out, on the one line of its message.
TEST_F(OutputCliTest, MessagesShowControlCharactersOfFileNamesEscaped) {
  const std::string odd = "a\x1b[31mb\nc";
  // The opening quote is left unclosed because each case adds its own ending and then the closing
  // quote.
  const std::string shown = "'" + dir_.string() + "/a\\x1b[31mb\\x0ac";
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"show", (dir_ / (odd + ".QVL")).string()}, "Unable to open file: " + shown + ".QVL'\n"},
      {{"export", plan_, "--format", "csv", "-o", (dir_ / odd / "x.csv").string()},
       "export: cannot write " + shown + "/x.csv'\n"},
      {{"import", (dir_ / (odd + ".csv")).string(), "--into", "new", "-o", (dir_ / "x.QVL").string()},
       "import: " + shown + ".csv' you did not select a file which exists on this system\n"},
  };
  for (const auto& c : cases) {
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.args[0];
    EXPECT_EQ(r.err, c.err) << c.args[0];
  }
}

}  // namespace
