/*
 * Drives the command-line program's export and import of the mspdi XML format from end to end: the
 * sample plan goes out and comes back, another planner's document comes in, and broken or
 * misdirected requests are refused. The tests run the program through RunCli and judge it by exit
 * code, its two output streams and the files it leaves. Those files sit in a temporary folder that
 * the fixture makes before a test and deletes after it, so no test depends on what another has
 * written.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/cli_runner.h"

namespace fs = std::filesystem;

namespace {

const std::string SamplePlan = std::string(QUORVEL_SOURCE_DIR) + "/samples/house.QVL";
const std::string OtherPlanner = std::string(QUORVEL_TEST_DATA) + "/mspdi/other_planner.xml";
// The same view options for both plans: a plan made by an import has none saved.
const std::vector<std::string> ScheduleOptions = {"--today",     "2026-01-05", "--float-calendar-days", "1",
                                                  "--crit-type", "0",          "--auto-update",         "0"};

class MspdiCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in place with a unique ending, so the pattern has to be a
    // writable array and not a pointer to a literal.
    char pattern[] = "/tmp/quorvel-mspdi-cli-XXXXXX";
    dir_ = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string File(const std::string& name) const { return (dir_ / name).string(); }
  // Puts the plan's path ahead of the fixed options, so two calls can differ through nothing but
  // the plan. The fixed --today also keeps the result from depending on the day the test runs.
  CliResult Schedule(const std::string& plan) const {
    std::vector<std::string> args = {"schedule", plan};
    args.insert(args.end(), ScheduleOptions.begin(), ScheduleOptions.end());
    return RunCli(args);
  }
  fs::path dir_;
};

}  // namespace

TEST_F(MspdiCliTest, SamplePlanGoesOutAndComesBackWithTheSameSchedule) {
  const std::string xml = File("house.xml");
  CliResult r = RunCli({"export", SamplePlan, "--format", "mspdi", "--today", "2026-01-05", "-o", xml});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Rows 10 and 11 share two relations; other planners read one, and the tool says so.
  EXPECT_EQ(r.err,
            "export: The link from row 10 \"Plumbing rough-in\" to row 11 \"Electrical rough-in\": other planners "
            "read only its finish-to-finish relation, which sets the dates; the start-to-start one is kept for this "
            "program alone.\n");
  std::ifstream in(xml);
  // The extra parentheses around the first iterator keep this from being parsed as the declaration
  // of a function. The two iterators then read the whole file into the string.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The plan ends with the final inspection on Monday 20 April.
  EXPECT_NE(text.find("<FinishDate>2026-04-20T17:00:00</FinishDate>"), std::string::npos);
  r = RunCli({"import", xml, "--into", "new", "-o", File("back.QVL"), "--today", "2026-01-05"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");  // nothing of the sample is lost on the way
  // The round trip is judged by the printed schedules, not by comparing plan files: if a duration,
  // link or date changed on the way in a manner that shows in the table, the two texts differ.
  const CliResult original = Schedule(SamplePlan);
  const CliResult back = Schedule(File("back.QVL"));
  ASSERT_EQ(original.exitCode, 0);
  EXPECT_EQ(back.out, original.out);
}

TEST_F(MspdiCliTest, ExportWritesToStandardOutputWithoutAFile) {
  const CliResult r = RunCli({"export", SamplePlan, "--format", "mspdi"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Searching backwards from position 0 can match at the very start alone, so this asks whether
  // the output begins with the XML declaration.
  EXPECT_EQ(r.out.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"", 0), 0u);
  EXPECT_NE(r.out.find("<Project xmlns=\"http://schemas.microsoft.com/project\">"), std::string::npos);
}

TEST_F(MspdiCliTest, ImportReportsWhatItCouldNotCarryOnStandardError) {
  // Relations that cannot be carried over are warnings: the import still ends with 0 and writes
  // the plan, which the show command then opens.
  const CliResult r = RunCli({"import", OtherPlanner, "--into", "new", "-o", File("fitout.QVL")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("import: The start-to-finish link from \"Foundations\" to \"Inspection\""), std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("import: Task \"Foundations\": the link from task UID 4 has a lead"), std::string::npos);
  const CliResult shown = RunCli({"show", File("fitout.QVL")});
  ASSERT_EQ(shown.exitCode, 0);
  EXPECT_NE(shown.out.find("Office fit-out"), std::string::npos);
  EXPECT_NE(shown.out.find("Permit wait"), std::string::npos);
}

TEST_F(MspdiCliTest, TheFormatIsKnownByContentOrByOption) {
  // No .xml at the end: the root element tells.
  const std::string renamed = File("fitout.export");
  fs::copy_file(OtherPlanner, renamed);
  // The start-to-finish warning comes from reading links, so finding it proves that the file was
  // taken as mspdi despite its ending.
  CliResult r = RunCli({"import", renamed, "--into", "new", "-o", File("a.QVL")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("start-to-finish"), std::string::npos);
  // Told to read a broken document as the format, the import refuses it rather than
  // taking its lines as text.
  const std::string broken = File("broken.txt");
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // command runs. Both elements are left open, which makes the XML malformed.
  std::ofstream(broken) << "<Project xmlns=\"http://schemas.microsoft.com/project\"><Tasks>\n";
  r = RunCli({"import", broken, "--format", "mspdi", "--into", "new", "-o", File("b.QVL")});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("import: INVALID FILE: The document is not well-formed XML"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(File("b.QVL")));
}

TEST_F(MspdiCliTest, RefusalsLeaveNoPlanBehind) {
  const std::string empty = File("empty.xml");
  std::ofstream(empty) << "<Project xmlns=\"http://schemas.microsoft.com/project\"><Tasks/></Project>";
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // The cases share the output name x.QVL, which must not exist after a refusal. Each has its own
  // message, so a case cannot pass by being refused for another case's reason.
  const Case cases[] = {
      {{"import", empty, "--into", "new", "-o", File("x.QVL")}, "The document holds no tasks"},
      {{"import", OtherPlanner, "--into", SamplePlan, "-o", File("x.QVL")}, "imports only as a new plan"},
      {{"import", OtherPlanner, "--into", "new", "--chain", "-o", File("x.QVL")}, "belong to the text import"},
      {{"import", OtherPlanner, "--format", "csv", "--into", "new", "-o", File("x.QVL")},
       "--format takes text or mspdi"},
      {{"export", SamplePlan, "--format", "mspdi", "--columns", "duration", "-o", File("x.QVL")},
       "belong to the text exports"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(File("x.QVL")));
  }
}
