// Whatever a user points the tool at is refused or read within its limits, never a hang or a crash.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "files/project_file.h"
#include "support/cli_runner.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a new folder for its odd files, which TearDown removes. Write, Sparse and Open
// take care of making the files and of reading plans back.
class HostileInputCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quorvel-hostile-XXXXXX";
    dir_ = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string File(const std::string& name) const { return (dir_ / name).string(); }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(File(name), std::ios::binary) << bytes;
  }
  // A file of `size` zero bytes that takes no room on disk.
  std::string Sparse(const std::string& name, off_t size) const {
    Write(name, "");
    // truncate lengthens the empty file without writing data, which is how 2 GiB can cost next to
    // nothing. EXPECT is used because gtest's ASSERT cannot stand in a function that returns a
    // value.
    EXPECT_EQ(::truncate(File(name).c_str(), size), 0);
    return File(name);
  }
  std::unique_ptr<model::ProjectData> Open(const std::string& path) const {
    auto plan = std::make_unique<model::ProjectData>();
    plan->SetStartupDefaults(2460682);
    EXPECT_TRUE(files::OpenProject(path, *plan).ok) << path;
    return plan;
  }

  fs::path dir_;
};

TEST_F(HostileInputCliTest, PlanPathsThatAreNoPlanAreRefused) {
  // Opening a pipe to read normally waits for a writer, and none ever comes here, so a plain open
  // would hang the test.
  ASSERT_EQ(::mkfifo(File("pipe.QVL").c_str(), 0600), 0);
  fs::create_directory(File("folder.QVL"));
  Write("empty.QVL", "");
  struct Case {
    std::string path;
    std::string says;
  };
  // /dev/zero never ends, so it has to be refused without reading to its end. /proc/self/status
  // gives its size as 0 but yields text, so it must be judged by its contents and not be called
  // empty.
  const Case cases[] = {
      {File("pipe.QVL"), "Unable to open file"},
      {"/dev/zero", "Unable to open file"},
      {File("folder.QVL"), "Unable to open file"},
      {Sparse("huge.QVL", off_t{2} << 30), "longer than the largest plan"},
      {File("empty.QVL"), "is empty"},
      {"/proc/self/status", "is damaged or is not a project file"},
  };
  for (const Case& c : cases) {
    for (const char* command : {"show", "schedule"}) {
      const CliResult r = RunCli({command, c.path});
      EXPECT_EQ(r.exitCode, 2) << command << " " << c.path;
      EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    const CliResult r = RunCli({"resave", c.path, File("out.QVL")});
    EXPECT_EQ(r.exitCode, 2) << c.path;
    // A refused source must not leave an output file behind, not even an empty one.
    EXPECT_FALSE(fs::exists(File("out.QVL"))) << c.path;
  }
  // The refused files themselves must stay as they were, in size and in kind.
  EXPECT_EQ(fs::file_size(File("huge.QVL")), uintmax_t{2} << 30);
  EXPECT_TRUE(fs::is_fifo(File("pipe.QVL")));
}

TEST_F(HostileInputCliTest, ImportSourcesAreReadWithinTheirLimits) {
  std::string manyLines;
  for (int i = 1; i <= 100000; ++i) manyLines += "Line " + std::to_string(i) + "\n";
  Write("long-line.txt", std::string(10 << 20, 'x') + "\nSecond\n");
  Write("many-lines.txt", manyLines);
  // The length 16 is given because the constructor would otherwise stop at the first zero byte.
  // The counts are 7, 5 and 4 bytes for the three lines; the last has only zeros and makes no
  // task.
  Write("nul.txt", std::string("Al\0pha\nBeta\n\0\0\0\n", 16));
  Write("bad-utf8.txt", "Caf\xE9\xFF\n\xC3\xA9t\xC3\xA9\n");
  Write("cr-only.txt", "One\rTwo\rThree\r");
  struct Case {
    std::string source;
    int tasks;
    int lastRow;  // checked with its name
    std::string lastName;
    bool noTasks = false;  // refused, and no plan written
  };
  const Case cases[] = {
      {File("long-line.txt"), 2, 1, std::string(model::TaskNameWidth - 1, 'x')},
      {File("many-lines.txt"), model::MaxTasks, model::MaxTasks, "Line 1000"},
      {File("nul.txt"), 2, 1, "Al"},
      {File("bad-utf8.txt"), 2, 2, "\xC3\xA9t\xC3\xA9"},
      {File("cr-only.txt"), 3, 3, "Three"},
      {"/proc/self/status", -1, 1, ""},
      {Sparse("huge.txt", off_t{2} << 30), 0, 0, "", true},
  };
  for (const Case& c : cases) {
    const std::string out = File("out.QVL");
    const CliResult r = RunCli({"import", c.source, "--into", "new", "-o", out});
    if (c.noTasks) {
      EXPECT_EQ(r.exitCode, 2) << c.source;
      EXPECT_NE(r.err.find("holds no tasks"), std::string::npos) << r.err;
      EXPECT_FALSE(fs::exists(out)) << c.source;
      continue;
    }
    ASSERT_EQ(r.exitCode, 0) << c.source << ": " << r.err;
    auto plan = Open(out);
    if (c.tasks >= 0) {
      EXPECT_EQ(plan->taskCount, c.tasks) << c.source;
    }
    if (!c.lastName.empty()) {
      EXPECT_EQ(plan->tasks.name[c.lastRow], c.lastName) << c.source;
    }
    // All cases write to the same path, so a plan left here would spoil the check that a refused
    // source writes none.
    fs::remove(out);
  }
}

TEST_F(HostileInputCliTest, ImportSourcesThatAreNoFilesAreRefused) {
  ASSERT_EQ(::mkfifo(File("pipe.txt").c_str(), 0600), 0);
  for (const std::string& source : {File("pipe.txt"), std::string("/dev/zero"), dir_.string()}) {
    const CliResult r = RunCli({"import", source, "--into", "new", "-o", File("out.QVL")});
    EXPECT_EQ(r.exitCode, 2) << source;
    EXPECT_NE(r.err.find("you did not select a file which exists on this system"), std::string::npos) << r.err;
  }
  EXPECT_FALSE(fs::exists(File("out.QVL")));
}

}  // namespace

namespace {

TEST_F(HostileInputCliTest, ExtremeValuesAreBroughtWithinBoundsAndSaid) {
  auto plan = std::make_unique<model::ProjectData>();
  plan->SetStartupDefaults(2460682);
  plan->tasks.name[1] = "Forever";
  // This is the largest 32-bit int; adding such a duration to a start day would overflow.
  plan->tasks.duration[1] = 2147483647;
  ASSERT_TRUE(files::SaveProject(File("far.QVL"), *plan).ok);
  const CliResult shown = RunCli({"schedule", File("far.QVL")});
  EXPECT_EQ(shown.exitCode, 0) << shown.err;
  EXPECT_NE(shown.err.find("VALUES OUT OF RANGE"), std::string::npos) << shown.err;
  EXPECT_NE(shown.err.find("Task row 1: the duration 2,147,483,647 is outside 0 to 36,500 days"), std::string::npos)
      << shown.err;
  // 36,500 working days from 2025 end in the 2160s, not in the year -5877584.
  EXPECT_EQ(shown.out.find("-5877"), std::string::npos) << shown.out;

  // This number does not fit a 32-bit int at all, so the limit has to hold while the text is
  // turned into a number.
  Write("far.csv", "Dig,99999999999\n");
  const CliResult imported =
      RunCli({"import", File("far.csv"), "--into", "new", "--map", "name=1,duration=2", "-o", File("csv.QVL")});
  ASSERT_EQ(imported.exitCode, 0) << imported.err;
  EXPECT_NE(imported.err.find("Row 1 of the source: the duration \"99999999999\" is outside"), std::string::npos)
      << imported.err;
  // The import succeeds with a warning and stores the upper bound of 36,500 days instead.
  EXPECT_EQ(Open(File("csv.QVL"))->tasks.duration[1], 36500);

  // The reporting date starts a plan imported as new, so it lies within the calendar too.
  for (const char* today : {"0001-01-01", "1899-12-23", "2100-01-08"}) {
    // Two of the dates lie one day outside either end of the calendar, so an error of one in a
    // bound shows up.
    const CliResult far = RunCli({"import", File("far.csv"), "--into", "new", "--today", today, "-o", File("bc.QVL")});
    EXPECT_EQ(far.exitCode, 2) << today;
    EXPECT_NE(far.err.find("from 1899-12-24 to 2100-01-07"), std::string::npos) << far.err;
  }
  EXPECT_FALSE(fs::exists(File("bc.QVL")));
  // The first day of the calendar is itself allowed, and the same command now succeeds.
  EXPECT_EQ(
      RunCli({"import", File("far.csv"), "--into", "new", "--today", "1899-12-24", "-o", File("bc.QVL")}).exitCode, 0);
}

}  // namespace
