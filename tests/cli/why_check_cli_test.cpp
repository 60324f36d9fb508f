// The why, check and baseline commands on plan files written by the test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#ifdef QUORVEL_TEST_READS_JSON
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#endif

#include "files/project_file.h"
#include "support/cli_runner.h"
#include "support/json_document.h"
#include "support/plan_builder.h"

namespace {

using namespace plans;
namespace fs = std::filesystem;

#ifdef QUORVEL_TEST_READS_JSON
// A value that is absent or not a string comes out as an empty string, so a comparison against it
// fails with a plain message.
std::string Text(const QJsonValue& v) { return v.toString().toStdString(); }
#endif

// A scratch directory for one test, made on construction and removed with its contents on
// destruction, so nothing saved by one test is still there for the next.
class Folder {
 public:
  // The process id keeps test processes that run side by side apart. Tests within one process
  // share the name, which works because each folder is gone before the next is made.
  Folder() : path_(fs::temp_directory_path() / ("quorvel-why-cli-" + std::to_string(::getpid()))) {
    fs::create_directories(path_);
  }
  ~Folder() {
    // The overload with an error code does not throw. An exception leaving a destructor would end
    // the whole test program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::string Save(const std::string& name, model::ProjectData& plan) const {
    const std::string path = (path_ / name).string();
    // EXPECT is used because ASSERT needs a function that returns void. The path is returned even
    // after a failed save, and the command run on it then fails as well.
    EXPECT_TRUE(files::SaveProject(path, plan).ok) << path;
    return path;
  }

 private:
  fs::path path_;
};

// A (3 days) -> B (2 days, 1 working day after) -> C (1 day); every task on one resource.
std::unique_ptr<model::ProjectData> Chain() {
  PlanBuilder b(Mon);
  const int a = b.Task(3), c = b.Task(2), d = b.Task(1);
  // A negative lag counts working days: A fills Monday to Wednesday, Thursday is the gap and B
  // starts on Friday.
  b.Link(a, c, -1);
  b.Link(c, d);
  const int r = b.Resource("Crew", 100);
  for (int task : {a, c, d}) b.Assign(task, r, 100);
  return b.Take();
}

#ifdef QUORVEL_TEST_READS_JSON
TEST(WhyCli, JsonNamesEachStepBackToTheProjectStart) {
  Folder folder;
  auto plan = Chain();
  const auto path = folder.Save("chain.QVL", *plan);
  const auto result = RunCli({"why", path, "3", "--format", "json", "--date-type", "day"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const QJsonObject why = Document(result.out);
  EXPECT_EQ(why["row"].toInt(), 3);
  const QJsonArray chains = why["chains"].toArray();
  // The sizes are asserted, not just expected, because the lines below index into the arrays.
  ASSERT_EQ(chains.size(), 2);
  EXPECT_EQ(Text(chains[0].toObject()["date"]), "early start");
  const QJsonArray steps = chains[0].toObject()["steps"].toArray();
  ASSERT_EQ(steps.size(), 5) << result.out;
  auto step = [&](int k) { return steps[k].toObject(); };
  EXPECT_EQ(Text(step(0)["kind"]), "project start");
  EXPECT_EQ(step(0)["row"].toInt(), 1);
  EXPECT_EQ(Text(step(2)["kind"]), "link");
  EXPECT_EQ(Text(step(2)["relation"]), "finish-to-start");
  EXPECT_EQ(step(2)["lag"].toInt(), -1);
  EXPECT_EQ(step(4)["row"].toInt(), 3);
  // The day is a calendar day number, weekend included. B works Friday and the next Monday, so C
  // starts on Tuesday, 8 days after the first Monday.
  EXPECT_EQ(Text(step(4)["day"]), std::to_string(Mon + 8));  // B starts Friday and lasts to Tuesday
  // The first chain stops at the start of row 3, while the second ends with a step for a task's
  // duration.
  EXPECT_EQ(Text(chains[1].toObject()["steps"].toArray().last().toObject()["kind"]), "duration");
}
#endif

TEST(WhyCli, LateDatesAndRefusals) {
  Folder folder;
  auto plan = Chain();
  const auto path = folder.Save("chain.QVL", *plan);
  const auto late = RunCli({"why", path, "1", "--late"});
  ASSERT_EQ(late.exitCode, 0) << late.err;
  EXPECT_NE(late.out.find("late start\t1\t3\t"), std::string::npos) << late.out;  // from the last task
  EXPECT_NE(late.out.find("project finish"), std::string::npos);
  // Row 4 is a proper number that this three-row plan lacks, while 0 can never be a row, so the
  // two get different messages. A missing ROW brings up the usage text.
  struct Case {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"why", path, "4"}, "there is no row 4"},
      {{"why", path, "0"}, "ROW takes a task row number"},
      {{"why", path, "1", "--format", "xml"}, "--format takes text or json"},
      {{"why", path}, "usage:"},
  };
  for (const auto& c : cases) {
    const auto r = RunCli(c.args);
    // Exit code 2 means the command was refused, which keeps it apart from the 1 that a failed
    // check returns.
    EXPECT_EQ(r.exitCode, 2) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

TEST(CheckCli, ExitsOneWhenACheckFailsAndZeroWhenAllPass) {
  Folder folder;
  auto plan = Chain();
  const auto path = folder.Save("chain.QVL", *plan);
  // One of the chain's two links has a lag, which makes 50 percent against a limit of 5. The row
  // named at the end is 2, the task that waits through the lag. A fixed --today keeps the result
  // independent of the day the test runs.
  const auto lagged = RunCli({"check", path, "--today", "2026-01-05"});
  ASSERT_EQ(lagged.exitCode, 1) << lagged.err << lagged.out;
  EXPECT_NE(lagged.out.find("lags\tLags\t1\t2\t50\t< 5\tFAIL\t2\t"), std::string::npos) << lagged.out;
#ifdef QUORVEL_TEST_READS_JSON
  const auto json = RunCli({"check", path, "--format", "json", "--today", "2026-01-05"});
  ASSERT_EQ(json.exitCode, 1) << json.err << json.out;
  const QJsonObject report = Document(json.out);
  EXPECT_FALSE(report["passed"].toBool());
  // Without this flag the loop would pass quietly if the report had no entry for lags.
  bool sawLags = false;
  for (const auto& entry : report["checks"].toArray()) {
    const QJsonObject c = entry.toObject();
    if (Text(c["name"]) != "lags") {
      // The other checks have to pass, so that lags alone accounts for the exit code of 1.
      EXPECT_TRUE(c["passed"].toBool()) << Text(c["name"]);
      continue;
    }
    sawLags = true;
    EXPECT_FALSE(c["passed"].toBool());
    EXPECT_EQ(c["count"].toInt(), 1);
    EXPECT_EQ(c["base"].toInt(), 2);
    EXPECT_EQ(c["value"].toDouble(), 50);
    EXPECT_EQ(c["threshold"].toDouble(), 5);
    ASSERT_EQ(c["tasks"].toArray().size(), 1);
    EXPECT_EQ(c["tasks"].toArray()[0].toInt(), 2);
  }
  EXPECT_TRUE(sawLags);
#endif

  // The same plan passes once the limit is raised, since 50 is below 60.
  const auto allowed = RunCli({"check", path, "--threshold", "lags=60", "--today", "2026-01-05"});
  EXPECT_EQ(allowed.exitCode, 0) << allowed.out << allowed.err;
  EXPECT_EQ(allowed.out.find("FAIL"), std::string::npos) << allowed.out;
  // Searching backwards from position 0 can match at the very start alone, so this tests that the
  // output begins with the header.
  EXPECT_EQ(allowed.out.rfind("check\ttitle\tcount", 0), 0u) << allowed.out;
}

TEST(CheckCli, RefusesThresholdsItDoesNotKnow) {
  Folder folder;
  auto plan = Chain();
  const auto path = folder.Save("chain.QVL", *plan);
  // The last two cases share a message: a negative value is turned down just like text that is no
  // number.
  const char* cases[][2] = {{"nothing=1", "no threshold is called \"nothing\""},
                            {"lags", "--threshold takes NAME=VALUE"},
                            {"lags=abc", "--threshold lags takes a number"},
                            {"lags=-1", "--threshold lags takes a number"}};
  for (const auto& c : cases) {
    const auto r = RunCli({"check", path, "--threshold", c[0]});
    EXPECT_EQ(r.exitCode, 2) << c[0];
    EXPECT_NE(r.err.find(c[1]), std::string::npos) << r.err;
  }
}

// Reads in binary mode so that line ends are not translated and two results can be compared byte
// for byte. A file that cannot be opened gives an empty string.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The cells of the data row `row` of tab-separated output, by the header's names.
std::map<std::string, std::string> RowOf(const std::string& text, int row) {
  std::istringstream lines(text);
  std::string line;
  std::vector<std::vector<std::string>> rows;
  while (std::getline(lines, line)) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream fields(line);
    while (std::getline(fields, cell, '\t')) cells.push_back(cell);
    // getline yields no field after a final tab: "a\tb\t" gives two cells. The empty third one is
    // put back so that the count matches the header.
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    rows.push_back(cells);
  }
  std::map<std::string, std::string> named;
  for (size_t c = 0; c < rows.at(0).size() && c < rows.at(row).size(); ++c) named[rows[0][c]] = rows[row][c];
  return named;
}

TEST(BaselineCli, SavesBesideThePlanAndScheduleShowsTheVariance) {
  Folder folder;
  auto plan = Chain();
  const auto path = folder.Save("chain.QVL", *plan);
  const std::string before = Bytes(path);
  // Before a baseline is saved the option is still accepted, and the variance stays blank instead
  // of reading 0.
  const auto none = RunCli({"schedule", path, "--baseline", "--date-type", "day"});
  ASSERT_EQ(none.exitCode, 0) << none.err;
  EXPECT_EQ(RowOf(none.out, 2)["startVariance"], "");

  const auto saved = RunCli({"baseline", path});
  ASSERT_EQ(saved.exitCode, 0) << saved.err;
  EXPECT_EQ(Bytes(path), before) << "the plan file keeps its bytes";
  ASSERT_TRUE(fs::exists(folder.File("chain.baseline"))) << saved.out;
  auto row2 = RowOf(RunCli({"schedule", path, "--baseline", "--date-type", "day"}).out, 2);
  EXPECT_EQ(row2["baselineStart"], std::to_string(Fri));
  EXPECT_EQ(row2["startVariance"], "0");

  // Opened, A made two working days longer and saved: B and C start two working days late.
  auto opened = std::make_unique<model::ProjectData>();
  ASSERT_TRUE(files::OpenProject(path, *opened).ok);
  // Tasks count from 1, so this is A, going from 3 days to 5. It now ends on Friday, Monday is the
  // gap and B starts on Tuesday. That is two working days after the old Friday, though four
  // calendar days.
  opened->tasks.duration[1] = 5;
  ASSERT_TRUE(files::SaveProject(path, *opened).ok);
  const auto later = RunCli({"schedule", path, "--baseline", "--date-type", "day"});
  EXPECT_EQ(later.err, "");
  row2 = RowOf(later.out, 2);
  EXPECT_EQ(row2["baselineStart"], std::to_string(Fri));
  EXPECT_EQ(row2["startVariance"], "2");
  EXPECT_EQ(RowOf(later.out, 3)["finishVariance"], "2");

#ifdef QUORVEL_TEST_READS_JSON
  // The JSON form is asked for without --baseline and carries the baseline all the same. Index 1
  // of the array is task row 2.
  const auto json = RunCli({"schedule", path, "--format", "json"});
  const QJsonObject b = Document(json.out)["tasks"].toArray()[1].toObject()["baseline"].toObject();
  EXPECT_EQ(Text(b["start"]), "2026-01-09");
  EXPECT_EQ(b["startVariance"].toInt(), 2);
#endif
  const auto check = RunCli({"check", path, "--today", "2026-01-05"});
  // The leading line break ties the match to the start of a line.
  EXPECT_NE(check.out.find("\ncritical-path-length\t"), std::string::npos) << check.out;

  EXPECT_EQ(RunCli({"baseline", folder.File("missing.QVL")}).exitCode, 2);
  // The same bytes that work through a path are refused from standard input, where there is no
  // plan file for the baseline to sit beside.
  const auto fromInput = RunCli({"baseline", "-"}, Bytes(path));
  EXPECT_EQ(fromInput.exitCode, 2);
  EXPECT_NE(fromInput.err.find("standard input will not do"), std::string::npos) << fromInput.err;
}

}  // namespace
