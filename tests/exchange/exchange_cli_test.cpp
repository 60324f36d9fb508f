/*
 * Runs the command line tool through RunCli on real files and checks exit code, output, error text
 * and what is on disk afterwards. The fixture saves a plan of two linked tasks, which the report,
 * export, import and resources commands then read. Results of an import are opened again with the
 * files library, so the checks see what was really saved. Exit code 0 means done, 2 a refused
 * request and 3 a plan whose links form a circle.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/project_file.h"
#include "plan_fixture.h"
#include "project/plan_import.h"
#include "support/cli_runner.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary mode, so comparisons are byte for byte. A file that cannot be opened comes back
// as an empty string.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Gives each test its own directory and a new copy of the saved plan, so tests can write, copy and
// damage files without affecting one another.
class ExchangeCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be a writable array, not a pointer to a literal: mkdtemp replaces the X characters in
    // place and returns the same buffer, which dir_ then copies.
    char pattern[] = "/tmp/quorvel-exchange-XXXXXX";
    dir_ = mkdtemp(pattern);
    auto plan = std::make_unique<model::ProjectData>();
    plan->SetStartupDefaults(fixture::Day0);
    files::ClearPlanForOpen(*plan);
    plan->projectStart = fixture::Day0;
    plan->projectName = "Shed";
    plan->taskCount = 0;
    // The names hold angle brackets, an ampersand, quotes and a comma, the characters that the web
    // page and comma formats must escape or quote.
    fixture::AddTask(*plan, {"Design <b> & \"plan\"", 3, 0});
    fixture::AddTask(*plan, {"Build, then paint", 5, 0});
    fixture::AddLink(*plan, 1, 2);
    plan_ = (dir_ / "shed.qvl").string();
    // A fatal failure here keeps the test body from running, so no test works on a plan that was
    // not saved.
    ASSERT_TRUE(files::SaveProject(plan_, *plan).ok);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::unique_ptr<model::ProjectData> Open(const fs::path& path) {
    auto plan = std::make_unique<model::ProjectData>();
    plan->SetStartupDefaults(fixture::Day0);
    // EXPECT rather than ASSERT, because the ASSERT macros need a function that returns void.
    EXPECT_TRUE(files::OpenProject(path.string(), *plan).ok);
    return plan;
  }

  fs::path dir_;
  std::string plan_;
};

}  // namespace

TEST_F(ExchangeCliTest, ReportPrintsCalculatedLines) {
  const CliResult r =
      RunCli({"report", plan_, "--line-numbers", "--precedents", "--today", "2005-01-03", "--date-type", "6"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("Project:Shed\n"), std::string::npos);
  EXPECT_NE(r.out.find("Date:   2005-01-03\n"), std::string::npos);
  EXPECT_NE(r.out.find("  2    Build, then paint"), std::string::npos);
  // Task 1 takes 3 days from Monday 3 January, so task 2 starts on the 6th. Its 5 working days are
  // the 6th, 7th, 10th, 11th and 12th, and the finish is given as the day after, the 13th. Each
  // date stands twice because a float of 0 makes early and late dates equal.
  EXPECT_NE(r.out.find(" 2005-01-06   2005-01-06   2005-01-13   2005-01-13     0+Crit.\n"), std::string::npos) << r.out;
  // The line break directly after the name marks this as the precedent listed for task 2; the line
  // of task 1 itself goes on with its dates. Plain text leaves the special characters as they are.
  EXPECT_NE(r.out.find("1 Design <b> & \"plan\"\n"), std::string::npos);
}

TEST_F(ExchangeCliTest, ReportWritesRichTextButNeverOverThePlan) {
  const fs::path rtf = dir_ / "shed.rtf";
  CliResult r = RunCli({"report", plan_, "--rtf", rtf.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Searching backwards from position 0 can match at the very start alone, so this tests how the
  // file begins.
  EXPECT_EQ(Slurp(rtf).rfind("{\\rtf1", 0), 0u);

  const std::string before = Slurp(plan_);
  r = RunCli({"report", plan_, "--rtf", plan_});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(Slurp(plan_), before);
}

TEST_F(ExchangeCliTest, ExportFormatsAndErrors) {
  CliResult r = RunCli({"export", plan_, "--format", "html", "--columns", "duration,float,precedents"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("<TR><TD>Design &lt;b&gt; &amp; &quot;plan&quot;</TD><TD ALIGN=RIGHT> 3 days"),
            std::string::npos)
      << r.out;

  r = RunCli({"export", plan_, "--format", "tsv", "--no-headings", "--columns", "row-number,duration"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The name leads each line although --columns does not list it, followed by the columns in the
  // order asked for. Quotes need no escaping between tabs, and the duration keeps its trailing
  // space.
  EXPECT_EQ(r.out, "Design <b> & \"plan\"\t1\t3 \nBuild, then paint\t2\t5 \n");

  // An unknown column, an unknown format, no format at all and a plan that does not exist are
  // refused with the same code.
  EXPECT_EQ(RunCli({"export", plan_, "--format", "tsv", "--columns", "duration,bogus"}).exitCode, 2);
  EXPECT_EQ(RunCli({"export", plan_, "--format", "xls"}).exitCode, 2);
  EXPECT_EQ(RunCli({"export", plan_}).exitCode, 2);
  EXPECT_EQ(RunCli({"export", (dir_ / "missing.qvl").string(), "--format", "csv"}).exitCode, 2);
}

TEST_F(ExchangeCliTest, CommaExportImportsBackIntoANewPlan) {
  const fs::path csv = dir_ / "shed.csv";
  ASSERT_EQ(RunCli({"export", plan_, "--format", "csv", "-o", csv.string()}).exitCode, 0);
  const fs::path out = dir_ / "copy.qvl";
  const CliResult r =
      RunCli({"import", csv.string(), "--into", "new", "-o", out.string(), "--map", "duration=2", "--chain"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto plan = Open(out);
  // No --skip-first-row was given, so a count of 2 also shows that no heading line came in as a
  // task.
  ASSERT_EQ(plan->taskCount, 2);
  EXPECT_EQ(plan->tasks.name[1], "Design <b> & \"plan\"");
  EXPECT_EQ(plan->tasks.name[2], "Build, then paint");
  EXPECT_EQ(plan->tasks.duration[2], 5);
  // The comma file was not mapped for links. This one comes from --chain, which links each task to
  // the next.
  EXPECT_EQ(plan->linkCount, 1);
}

// A predecessor column maps as precedents; what cannot be linked is told on stderr
// and the rest imports.
TEST_F(ExchangeCliTest, ImportTakesAPrecedentsColumn) {
  const fs::path source = dir_ / "steps.csv";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the tool reads it.
  std::ofstream(source) << "Step,Days,After\nDig,3,\nPour,2,2FS+2d\nCure,1,\"3SS; 7\"\n";
  const fs::path out = dir_ / "steps.qvl";
  const CliResult r = RunCli({"import", source.string(), "--into", "new", "-o", out.string(), "--map",
                              "duration=2,precedents=3", "--skip-first-row"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "import: Row 4 of the source: the link from row 7 was left out: that row brought no task.\n");
  auto plan = Open(out);
  ASSERT_EQ(plan->linkCount, 2);
  // Numbers in the column mean rows of the source, counting the heading. "2FS+2d" on row 3 points
  // at row 2, Dig, which is task 1, so link 1 runs from task 1 to task 2.
  EXPECT_EQ(plan->links.precedent[1], 1);
  EXPECT_EQ(plan->links.dependent[1], 2);
  // The stored sign is the reverse of the written one: a wait of +2d is kept as -2.
  EXPECT_EQ(plan->links.lagFS[1], -2);
  EXPECT_EQ(plan->links.lagSS[2], 0);
  // A lag of 0 is a link in use, as lagSS shows for "3SS", so an absent finish-to-start part has
  // to be asked for through LagInUse and not compared with 0.
  EXPECT_FALSE(model::LagInUse(plan->links.lagFS[2]));
  const CliResult bad = RunCli({"import", source.string(), "--into", "new", "-o", out.string(), "--map", "after=3"});
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.err.find("unique-key percent notes precedents and COLUMN from 1"), std::string::npos) << bad.err;
}

TEST_F(ExchangeCliTest, WebPageExportImportsBackFromItsTable) {
  // The upper-case, three-letter extension must not keep the import from finding the table.
  const fs::path page = dir_ / "shed.HTM";
  ASSERT_EQ(RunCli({"export", plan_, "--format", "html", "-o", page.string()}).exitCode, 0);
  const fs::path out = dir_ / "from-page.qvl";
  const CliResult r =
      RunCli({"import", page.string(), "--into", "new", "-o", out.string(), "--map", "duration=2", "--skip-first-row"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto plan = Open(out);
  ASSERT_EQ(plan->taskCount, 2);  // the page's frame and notes bring no tasks
  EXPECT_EQ(plan->tasks.name[1], "Design <b> & \"plan\"");
  EXPECT_EQ(plan->tasks.name[2], "Build, then paint");
  EXPECT_EQ(plan->tasks.duration[1], 3);
  EXPECT_EQ(plan->tasks.duration[2], 5);
}

TEST_F(ExchangeCliTest, ImportAheadOfARowOfAnExistingPlan) {
  const fs::path source = dir_ / "more.txt";
  std::ofstream(source) << "Key\tTask\tDays\nK1\tSurvey\t2\nK2\tLevel\t4\n";
  const fs::path out = dir_ / "more.qvl";
  const std::string before = Slurp(plan_);
  const CliResult r = RunCli({"import", source.string(), "--into", plan_, "-o", out.string(), "--map",
                              "unique-key=1,name=2,duration=3", "--skip-first-row", "--at", "2"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Slurp(plan_), before);
  auto plan = Open(out);
  ASSERT_EQ(plan->taskCount, 4);
  // The two new tasks go in ahead of row 2, which gives Design, Survey, Level, Build.
  EXPECT_EQ(plan->tasks.name[2], "Survey");
  EXPECT_EQ(plan->tasks.uniqueKey[3], "K2");
  EXPECT_EQ(plan->tasks.name[4], "Build, then paint");
  // The link must follow its task: Build moved from row 2 to row 4, so the dependent end changes
  // from 2 to 4.
  EXPECT_EQ(plan->links.dependent[1], 4);
}

// A plan the tool imports must reopen with the floats it was calculated with, and be
// the plan the shared import path makes from the same source.
TEST_F(ExchangeCliTest, ImportIntoNewPlanReopensWithItsFloatsAndMatchesTheSharedPath) {
  const fs::path source = dir_ / "two.txt";
  std::ofstream(source) << "A\t10\nB\t5\n";
  const fs::path out = dir_ / "two.qvl";
  const CliResult r = RunCli(
      {"import", source.string(), "--into", "new", "-o", out.string(), "--map", "duration=2", "--today", "2005-01-03"});
  ASSERT_EQ(r.exitCode, 0) << r.err;

  project::OpenRequest reopen;
  // Differs from the defaults on purpose. The check on opened.choices below passes if the choices
  // saved with the plan win over these.
  reopen.current = project::CalculationChoices{0, false, false, false};  // panels showing other choices
  reopen.today = fixture::Day0;
  auto reopened = std::make_unique<model::ProjectData>();
  reopened->SetStartupDefaults(fixture::Day0);
  const project::OpenOutcome opened = project::OpenAndCalculate(out.string(), *reopened, reopen);
  ASSERT_TRUE(opened.calculated()) << opened.file.RefusalText();
  EXPECT_EQ(opened.choices, project::CalculationChoices{});
  // A takes 10 working days and B takes 5, so B can slip 5 working days, one week, which is 7 days
  // on the calendar.
  EXPECT_EQ(reopened->tasks.totalFloat[2], 7);  // calendar days; 5 were working days

  auto shared = std::make_unique<model::ProjectData>();
  shared->SetStartupDefaults(fixture::Day0);
  // The name is the stem of the file names given to the tool, as the two plans are compared byte
  // for byte at the end.
  project::StartPlanForImport(*shared, fixture::Day0, "two");
  project::PlanImportRequest request;
  // Columns count from 0 here but from 1 on the command line, so this is the same column as
  // duration=2 above.
  request.settings.columns[exchange::FieldDuration] = 1;
  ASSERT_TRUE(project::ImportIntoPlan(*shared, exchange::ReadImportSource("A\t10\nB\t5\n"), request).calculated());
  const fs::path sharedPath = dir_ / "shared.qvl";
  ASSERT_TRUE(files::SaveProject(sharedPath.string(), *shared).ok);
  EXPECT_EQ(Slurp(out), Slurp(sharedPath));
}

TEST_F(ExchangeCliTest, ImportErrors) {
  const fs::path out = dir_ / "out.qvl";
  CliResult r = RunCli({"import", (dir_ / "nothing.txt").string(), "--into", "new", "-o", out.string()});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("you did not select a file which exists on this system"), std::string::npos);
  const fs::path source = dir_ / "a.txt";
  std::ofstream(source) << "Alpha\n";
  EXPECT_EQ(RunCli({"import", source.string(), "--into", "new", "-o", out.string(), "--map", "colour=2"}).exitCode, 2);
  EXPECT_EQ(RunCli({"import", source.string(), "--into", "new", "-o", source.string()}).exitCode, 2);
  EXPECT_EQ(Slurp(source), "Alpha\n");
  // The plan has two tasks, so row 9 is no place to insert at.
  EXPECT_EQ(RunCli({"import", source.string(), "--into", plan_, "-o", out.string(), "--at", "9"}).exitCode, 2);
  // Checked after all the runs that name this output: a refused import must not leave even an
  // empty file behind.
  EXPECT_FALSE(fs::exists(out));
}

// Neither an output nor the undo side file saved beside it may be a file the command reads.
TEST_F(ExchangeCliTest, NoCommandWritesOverAFileItReads) {
  const fs::path source = dir_ / "t.undo";  // a source named like the output's side file
  std::ofstream(source) << "Alpha\nBeta\n";
  const fs::path csv = dir_ / "s.csv";
  std::ofstream(csv) << "Alpha\n";
  const fs::path planNamedLikeASideFile = dir_ / "y.undo";
  fs::copy_file(plan_, planNamedLikeASideFile);
  const fs::path planSide = dir_ / "shed.undo";
  std::ofstream(planSide) << std::string(12000, '\0');

  // keeps is the file that must survive the run unchanged, and says is the part of the error text
  // that names the reason.
  struct Case {
    std::vector<std::string> args;
    fs::path keeps;
    std::string says;
  };
  // The undo file takes the output's name with the extension .undo. Writing t.QVL would therefore
  // also write t.undo, the source, and y.QVL would write y.undo, the plan being read. In the other
  // cases the output itself is a file that the command reads: the source, or the undo list beside
  // shed.qvl.
  const Case cases[] = {
      {{"import", source.string(), "--into", "new", "-o", (dir_ / "t.QVL").string()}, source, "which is the source"},
      {{"import", csv.string(), "--into", planNamedLikeASideFile.string(), "-o", (dir_ / "y.QVL").string()},
       planNamedLikeASideFile,
       "which is the plan imported into"},
      {{"import", csv.string(), "--into", plan_, "-o", planSide.string()},
       planSide,
       "is the undo list of the plan imported into"},
      {{"import", csv.string(), "--into", "new", "-o", csv.string()}, csv, "is the source"},
      {{"export", plan_, "--format", "csv", "-o", planSide.string()}, planSide, "is the plan's undo list"},
      {{"report", plan_, "--rtf", planSide.string()}, planSide, "is the plan's undo list"},
  };
  for (const Case& c : cases) {
    const std::string before = Slurp(c.keeps);
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.args[0] << " " << c.keeps;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(Slurp(c.keeps), before) << c.keeps;
  }
  // The clash is with the side file alone, yet the main output must not be written either.
  EXPECT_FALSE(fs::exists(dir_ / "t.QVL"));
  EXPECT_FALSE(fs::exists(dir_ / "y.QVL"));
}

TEST_F(ExchangeCliTest, CircularLinksStopTheReportWithTheirOwnExitCode) {
  auto plan = Open(plan_);
  // With the link from 1 to 2 already there, this closes the circle. The plan still saves, and the
  // refusal comes when the tool has to calculate it.
  fixture::AddLink(*plan, 2, 1);
  const std::string circular = (dir_ / "circle.qvl").string();
  ASSERT_TRUE(files::SaveProject(circular, *plan).ok);
  const CliResult r = RunCli({"report", circular});
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_FALSE(r.err.empty());
  // Nothing may reach the output before the refusal, or a caller could take part of a report for a
  // whole one.
  EXPECT_TRUE(r.out.empty());
  EXPECT_EQ(RunCli({"export", circular, "--format", "csv"}).exitCode, 3);
}

TEST_F(ExchangeCliTest, ResourceUseMatrixAndCostCalendar) {
  auto plan = Open(plan_);
  // Amounts are in hundredths: the limit of 50 prints as 0.50 and the assignment of 100 as 1.00.
  // The use may exceed the limit, and the matrix shows it as it is.
  const int crane = fixture::AddResource(*plan, "Crane", 100, 50);
  fixture::AddAssignment(*plan, 1, crane, 100);
  const std::string withResources = (dir_ / "crane.qvl").string();
  ASSERT_TRUE(files::SaveProject(withResources, *plan).ok);

  CliResult r = RunCli({"resources", withResources, "--matrix", "--date-type", "6"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The inner find gives the end of the first line and the outer one the end of the second, so the
  // comparison covers the heading and the first day.
  EXPECT_EQ(r.out.substr(0, r.out.find('\n', r.out.find('\n') + 1) + 1),
            "Date\tCrane (Limit 0.50)\n2005-01-03\t1.00\n");
  r = RunCli({"resources", withResources, "--costs", "--date-type", "6"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // One whole crane at 100 a day costs 100 on each day, so the running total reaches 200 on the
  // second.
  EXPECT_EQ(r.out.rfind("Date\tDay's cost\tCumulative Cost\n2005-01-03\t100\t100\n2005-01-04\t100\t200\n", 0), 0u)
      << r.out;
  // The two tables exclude each other, so asking for both is refused.
  EXPECT_EQ(RunCli({"resources", withResources, "--matrix", "--costs"}).exitCode, 2);
}
