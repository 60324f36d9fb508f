// The schedule, resources and show commands on small plan files written by the test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "files/project_file.h"
#include "schedule/critical_path.h"
#include "support/cli_runner.h"
#include "support/plan_builder.h"

namespace {

using namespace plans;
namespace fs = std::filesystem;

// Owns a folder for one test and deletes it with its contents at the end. The name is built from
// the process id, so test programs running side by side stay apart, but two of these alive at once
// in one process would share a folder, and the first to go would delete the other's files.
class Folder {
 public:
  Folder() : path_(fs::temp_directory_path() / ("quorvel-schedule-cli-" + std::to_string(::getpid()))) {
    fs::create_directories(path_);
  }
  ~Folder() {
    // With an error code remove_all reports failure without throwing; an exception leaving a
    // destructor would end the whole test program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

// Reads in binary so that comparing two results compares the files byte for byte. A file that
// cannot be opened gives an empty string.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Splits the output into lines and the lines at tabs. Empty cells in the middle are kept, but one
// after a final tab is dropped: "a\t\tb" gives three cells and "a\t" gives one. Tests that count
// cells rely on the last column being filled.
std::vector<std::vector<std::string>> Rows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> cells;
    std::istringstream fields(line);
    std::string cell;
    while (std::getline(fields, cell, '\t')) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

// A (3 days) -> B (2 days) -> fixed finish C; D (1 day) alone; a group row on top.
std::unique_ptr<model::ProjectData> SmallPlan() {
  PlanBuilder b(Mon);
  // The group row takes row 1, so A, B, C and D become rows 2 to 5. The tests below address them
  // by these numbers.
  b.Header(1);
  const int a = b.Task(3);
  const int x = b.Task(2);
  // Mon is 5 January 2026, so the fixed finish falls on Monday 19 January. It lies well after A
  // and B are done, which gives the tasks before it their float.
  const int c = b.Task(2, model::FlagFixedFinish, Mon + 14);
  const int d = b.Task(1);
  b.Link(a, x);
  b.Link(x, c);
  const int r = b.Resource("Crane", 100, 50);
  b.Assign(a, r, 100);
  b.Assign(d, r, 100);
  auto plan = b.Take();
  // A raw tab would split the name into two cells and shift the columns after it. The commands are
  // expected to print a space in its place.
  plan->tasks.name[d] = "Tab\there";
  plan->projectName = "Small";
  return plan;
}

// The tests pick cells by position in this list, counted from 0: 4 is the early start, 6 the early
// finish, 8 the total float, 9 the critical mark and 14 the percentage complete. A column put in
// before these would shift those numbers.
const char* const kHeader =
    "row\tname\tduration\tflags\tearlyStart\tlateStart\tearlyFinish\tlateFinish\ttotalFloat\tcritical\t"
    "statusNumber\tgoverningLink\twbsCode\tcost\tpercentComplete\tstartFromFinish\tfreeFinishLimit";

TEST(ScheduleCommand, PrintsEveryComputedColumnAsTheCalculationGivesIt) {
  Folder folder;
  auto plan = SmallPlan();
  const std::string path = folder.File("small.QVL");
  ASSERT_TRUE(files::SaveProject(path, *plan).ok);
  const std::string before = Bytes(path);

  // The day form prints dates as plain day numbers, which can be compared with the plan's own
  // fields without any formatting.
  const auto r = RunCli({"schedule", path, "--today", "2026-01-07", "--date-type", "day"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Bytes(path), before);  // the input is never written
  const auto rows = Rows(r.out);
  // One heading line and five task rows, so the output line with index i belongs to task row i.
  ASSERT_EQ(rows.size(), 6u);
  std::string header;
  for (size_t k = 0; k < rows[0].size(); ++k) header += (k ? "\t" : "") + rows[0][k];
  EXPECT_EQ(header, kHeader);

  // The same plan calculated here, as the tool calculates it by default.
  schedule::CalculationOptions options;
  options.floatCalendarDays = true;
  // Calculates twice, raising recalcNeeded before each pass, so the tool's output is compared with
  // the figures as they stand after a second pass.
  for (int run = 0; run < 2; ++run) {
    plan->recalcNeeded = 1;
    ASSERT_TRUE(schedule::CalculateSchedule(*plan, options).Calculated());
  }
  const auto& t = plan->tasks;
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(rows[i].size(), 17u);
    EXPECT_EQ(rows[i][0], std::to_string(i));
    EXPECT_EQ(rows[i][2], std::to_string(t.duration[i]));
    EXPECT_EQ(rows[i][4], std::to_string(t.earlyStart[i]));
    EXPECT_EQ(rows[i][5], std::to_string(t.lateStart[i]));
    EXPECT_EQ(rows[i][6], std::to_string(t.earlyFinish[i]));
    EXPECT_EQ(rows[i][7], std::to_string(t.lateFinish[i]));
    EXPECT_EQ(rows[i][8], std::to_string(t.totalFloat[i]));
    EXPECT_EQ(rows[i][9], std::to_string(t.critical[i]));
    EXPECT_EQ(rows[i][10], std::to_string(t.statusNumber[i]));
    EXPECT_EQ(rows[i][11], std::to_string(t.governingLink[i]));
    EXPECT_EQ(rows[i][12], t.wbsCode[i]);
    EXPECT_EQ(rows[i][13], std::to_string(t.cost[i]));
    EXPECT_EQ(rows[i][15], std::to_string(t.startFromFinish[i]));
    EXPECT_EQ(rows[i][16], std::to_string(t.freeFinishLimit[i]));
  }
  EXPECT_EQ(rows[5][1], "Tab here");
  // These two checks use known dates and not the calculation above, so an error shared by the tool
  // and the test's own run would still be noticed: A starts on the first Monday, and C ends on its
  // fixed finish.
  EXPECT_EQ(rows[2][4], std::to_string(Mon));
  EXPECT_EQ(rows[4][6], std::to_string(Mon + 14));
}

TEST(ScheduleCommand, OptionsAndSavedOptions) {
  Folder folder;
  auto plan = SmallPlan();
  const std::string path = folder.File("options.QVL");
  ASSERT_TRUE(files::SaveProject(path, *plan).ok);
  // Despite its name, this returns whichever cell is asked for, from a fresh run of the command.
  // The extra options come last, so a second --today replaces the one given here. Using at() makes
  // output that is too short throw and fail the test, where plain indexing would read past the
  // end.
  auto floatOf = [&](std::vector<std::string> extra, int row, int column) {
    std::vector<std::string> args = {"schedule", path, "--today", "2026-01-12"};
    args.insert(args.end(), extra.begin(), extra.end());
    const auto r = RunCli(args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return Rows(r.out).at(row).at(column);
  };
  // D: 1 day from Monday, in a project that runs to the Monday after next: it may start as late as
  // the Friday after next, 11 calendar or 9 working days later.
  EXPECT_EQ(floatOf({}, 5, 8), "11");
  EXPECT_EQ(floatOf({"--float-calendar-days", "0"}, 5, 8), "9");
  // D's float of 11 days is above a threshold of zero, so it is not critical; against 40 days it
  // is.
  EXPECT_EQ(floatOf({"--crit-type", "0"}, 5, 9), "0");
  EXPECT_EQ(floatOf({"--crit-type", "17"}, 5, 9), "1");  // 40 days
  EXPECT_EQ(floatOf({}, 4, 14), "0");
  // The fixed task runs Thursday to Monday, two working days; on the Friday it is half done.
  EXPECT_EQ(floatOf({"--auto-update", "1", "--today", "2026-01-16"}, 4, 14), "50");
  EXPECT_EQ(floatOf({"--auto-update", "0", "--today", "2026-01-16"}, 4, 14), "0");
  EXPECT_EQ(floatOf({"--date-type", "1"}, 2, 4), "05-01-2026");

  // Saved with options that apply on open: critical float of 2 days (item 3), working-day float.
  plan->settings[model::SettingsBlock::SelectedRow] = 2;
  plan->settings[model::SettingsBlock::CritType] = 17;
  plan->settings[model::SettingsBlock::FloatIsCalendarDays] = 0;
  ASSERT_TRUE(files::SaveProject(path, *plan).ok);
  // No option is given, yet the float is now 9 where the same call gave 11 before: the setting
  // saved in the plan replaces the tool's default.
  EXPECT_EQ(floatOf({}, 5, 8), "9");
  EXPECT_EQ(floatOf({}, 5, 9), "1");
  // An option on the command line outranks the saved setting, so D, critical a line earlier, is
  // not critical here.
  EXPECT_EQ(floatOf({"--crit-type", "1"}, 5, 9), "0");
}

TEST(ScheduleCommand, ProjectValues) {
  Folder folder;
  auto plan = SmallPlan();
  const std::string path = folder.File("project.QVL");
  ASSERT_TRUE(files::SaveProject(path, *plan).ok);
  // With --project the output has no heading: each line is a key and its value, in a fixed order
  // that the loop below checks.
  const auto r = RunCli({"schedule", path, "--project", "--date-type", "day"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto rows = Rows(r.out);
  const std::vector<std::string> keys = {"taskCount",     "linkCount",        "resourceCount", "assignmentCount",
                                         "projectStart",  "latestFinish",     "totalCost",     "earnedValue",
                                         "smallestFloat", "criticalThreshold"};
  ASSERT_EQ(rows.size(), keys.size());
  for (size_t k = 0; k < keys.size(); ++k) EXPECT_EQ(rows[k][0], keys[k]);
  EXPECT_EQ(rows[0][1], "5");
  EXPECT_EQ(rows[4][1], std::to_string(Mon));
  // The project's latest finish comes from C's fixed date, since the other tasks are done well
  // before it.
  EXPECT_EQ(rows[5][1], std::to_string(Mon + 14));
  EXPECT_EQ(rows[6][1], "400");  // 3 + 1 days of 1.00 at 100
}

// Two exit codes are told apart here: 2 for a file that cannot be read or arguments that are
// wrong, and 3 for a plan that opens but whose links run in a circle.
TEST(ScheduleCommand, FailuresAndTheirExitCodes) {
  Folder folder;
  const std::string missing = folder.File("missing.QVL");
  auto r = RunCli({"schedule", missing});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("Unable to open file: " + missing), std::string::npos) << r.err;
  EXPECT_TRUE(r.out.empty());

  const std::string junk = folder.File("junk.QVL");
  std::ofstream(junk, std::ios::binary) << std::string("\xff\xff\xff\x7f garbage", 12);
  r = RunCli({"schedule", junk});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_FALSE(r.err.empty());

  auto plan = SmallPlan();
  // The count is raised first and then used as the index, so the new link goes into the slot after
  // the last one. The lines that follow fill the same slot through the new count. Rows 4 and 2 are
  // C and A.
  plan->links.precedent[++plan->linkCount] = 4;  // C -> A closes A -> B -> C -> A
  plan->links.dependent[plan->linkCount] = 2;
  plan->links.lagSS[plan->linkCount] = plan->links.lagFF[plan->linkCount] = model::LagUnused;
  plan->links.linkClass[plan->linkCount] = 1;
  const std::string circle = folder.File("circle.QVL");
  // A circle does not stop a plan from being saved; it comes to light when a command calculates
  // the schedule.
  ASSERT_TRUE(files::SaveProject(circle, *plan).ok);
  const std::string before = Bytes(circle);
  for (const char* command : {"schedule", "resources", "show"}) {
    r = RunCli({command, circle});
    EXPECT_EQ(r.exitCode, 3) << command;
    EXPECT_NE(r.err.find("circle"), std::string::npos) << command << r.err;
  }
  // Failing commands must leave the input file as it was, byte for byte.
  EXPECT_EQ(Bytes(circle), before);

  // Several of these name the plan with the circle and still expect 2 and not 3, so wrong
  // arguments must be refused before the schedule is calculated. 18 is one past the highest type
  // used above, and 30 February is no calendar date.
  for (const auto& args : std::vector<std::vector<std::string>>{{"schedule"},
                                                                {"schedule", circle, "--crit-type", "18"},
                                                                {"schedule", circle, "--today", "2026-02-30"},
                                                                {"schedule", circle, "--float-calendar-days", "2"},
                                                                {"resources", circle, "--bogus"},
                                                                {"show", "a", "b"}}) {
    r = RunCli(args);
    EXPECT_EQ(r.exitCode, 2) << args.back();
    EXPECT_NE(r.err.find("usage:"), std::string::npos) << args.back();
  }
}

TEST(ScheduleCommand, CutShortFilesAreReadOrRefusedNeverFatal) {
  Folder folder;
  auto plan = SmallPlan();
  const std::string whole = folder.File("whole.QVL");
  ASSERT_TRUE(files::SaveProject(whole, *plan).ok);
  const std::string bytes = Bytes(whole);
  const std::string cut = folder.File("cut.QVL");
  // Tries up to 37 lengths spread over the file, starting with an empty one. The added 1 keeps the
  // step above zero for a tiny file, so the loop always ends. A file of 1000 bytes would give
  // steps of 28 and 36 lengths.
  for (size_t length = 0; length < bytes.size(); length += bytes.size() / 37 + 1) {
    std::ofstream(cut, std::ios::binary | std::ios::trunc) << bytes.substr(0, length);
    const auto r = RunCli({"schedule", cut});
    // A cut file may be read as far as it goes or be refused with a message; another code, such as
    // that of a crash, fails the test.
    EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 2) << length << ": " << r.exitCode << " " << r.err;
    if (r.exitCode == 2) {
      EXPECT_FALSE(r.err.empty()) << length;
    }
  }
}

TEST(ResourcesCommand, OneLinePerResourceAndDay) {
  Folder folder;
  PlanBuilder b(Mon);
  const int a = b.Task(2);
  const int x = b.Task(1);
  const int crane = b.Resource("Crane", 100, 150);
  const int fitter = b.Resource("Fitter", 29);
  b.Assign(a, crane, 100);
  // Both tasks start on Monday, so the crane is wanted twice that day, 2.00 against the 1.50
  // available. On Tuesday the two-day task alone still needs it.
  b.Assign(x, crane, 100);
  b.Assign(x, fitter, 100);
  const std::string path = folder.File("res.QVL");
  ASSERT_TRUE(files::SaveProject(path, b.Plan()).ok);
  const auto r = RunCli({"resources", path, "--date-type", "day"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto rows = Rows(r.out);
  ASSERT_EQ(rows.size(), 1u + 3 * 2);  // Monday to the latest finish on Wednesday, two resources
  EXPECT_EQ(rows[0].size(), 11u);
  // The last two cells are the day's cost over both resources and the running total, repeated on
  // each resource's line. Monday costs 2 x 100 for the crane and 29 for the fitter, 229 in all;
  // Tuesday adds 100, which makes 329.
  EXPECT_EQ(rows[1], (std::vector<std::string>{"0", std::to_string(Mon), "1", "Crane", "2.00", "1.50", "1", "1", "1",
                                               "229", "229"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"0", std::to_string(Mon), "2", "Fitter", "1.00", "0.00", "0", "0", "1",
                                               "229", "229"}));
  EXPECT_EQ(rows[3], (std::vector<std::string>{"1", std::to_string(Tue), "1", "Crane", "1.00", "1.50", "0", "1", "0",
                                               "100", "329"}));
  // Lines run by day and then by resource, so day 2 and the second resource land at 1 + 2 x 2 + 1
  // = 6. Nobody works on Wednesday: the day's cost is 0 and the total stays at 329.
  EXPECT_EQ(rows[6], (std::vector<std::string>{"2", std::to_string(Wed), "2", "Fitter", "0.00", "0.00", "0", "0", "0",
                                               "0", "329"}));
}

TEST(ShowCommand, ScheduleTableWithCriticalMarks) {
  Folder folder;
  auto plan = SmallPlan();
  const std::string path = folder.File("show.QVL");
  ASSERT_TRUE(files::SaveProject(path, *plan).ok);
  const auto r = RunCli({"show", path});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::istringstream lines(r.out);
  std::string line;
  std::vector<std::string> all;
  while (std::getline(lines, line)) all.push_back(line);
  // The project name and the headings come first, so task row n stands at index n + 1: A at 3, C
  // at 5 and D at 6. The minimum of seven lines makes the indexing below valid.
  ASSERT_GE(all.size(), 7u);
  EXPECT_EQ(all[0], "Small");
  EXPECT_NE(all[1].find("Early Start"), std::string::npos);
  EXPECT_NE(all[3].find("05-Jan-2026"), std::string::npos) << all[3];
  EXPECT_NE(all[3].back(), '*');  // A has float before the fixed finish
  // A critical task's line ends in an asterisk, so the last character is enough to tell.
  EXPECT_EQ(all[5].back(), '*');  // the fixed finish has none
  EXPECT_NE(all[6].back(), '*');
  EXPECT_NE(all[6].find("Tab here"), std::string::npos);
}

TEST(ShowCommand, WithoutAPlanShowsTheSample) {
  const auto r = RunCli({"show"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("Early Start"), std::string::npos);
}

}  // namespace

// A file cut inside a section still schedules, with the damage reported on stderr.
TEST(ScheduleCommand, ADamagedFileWarnsAndStillSchedules) {
  Folder folder;
  const std::string path = folder.File("cut.QVL");
  ASSERT_TRUE(files::SaveProject(path, *SmallPlan()).ok);
  // Takes the last 10 bytes off a valid file, so its beginning stays readable and just the end is
  // missing.
  std::filesystem::resize_file(path, std::filesystem::file_size(path) - 10);
  const auto r = RunCli({"schedule", path});
  EXPECT_EQ(r.exitCode, 0);
  // The expected warning is put together from the program's own caption and message functions, so
  // a change of wording there needs no change here.
  EXPECT_NE(r.err.find(std::string(model::CaptionText(model::Caption::DamagedFile)) + ": " +
                       files::DamagedFileMessage(path)),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(r.out.empty());
}
