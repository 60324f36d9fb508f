// Printouts are counted before they are drawn: one longer than allowed (2000 pages, or
// --max-pages) is refused with a message, exit code 2 and no file.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "files/project_file.h"
#include "pert/box_positions.h"
#include "picture_checks.h"
#include "support/cli_runner.h"

namespace fs = std::filesystem;
using picture_checks::NumberAfter;

namespace {

const std::string SamplePlan = std::string(QUORVEL_SOURCE_DIR) + "/samples/house.QVL";

class PageLimitCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quorvel-pages-XXXXXX";
    dir_ = ::mkdtemp(pattern);
    plan_ = File("house.QVL");
    fs::copy_file(SamplePlan, plan_);
    // The sample with one box saved at the grid's far corner.
    auto plan = std::make_unique<model::ProjectData>();
    plan->SetStartupDefaults(2460682);
    ASSERT_TRUE(files::OpenProject(plan_, *plan).ok);
    // A single box at the last column and row stretches the network across the whole grid, so the
    // page count becomes huge although the plan has few tasks.
    plan->tasks.pertPosition[2] = pert::PositionWord({pert::MaxGridIndex, pert::MaxGridIndex});
    farBox_ = File("far.QVL");
    ASSERT_TRUE(files::SaveProject(farBox_, *plan).ok);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string File(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
  std::string plan_;
  std::string farBox_;
};

TEST_F(PageLimitCliTest, PrintoutsLongerThanAllowedAreRefused) {
  // The text in says is looked for on standard output when a file is expected, and on standard
  // error when the command must refuse.
  struct Case {
    const char* what;
    std::vector<std::string> args;
    bool written;
    const char* says;
  };
  const std::string pdf = File("out.pdf");
  // The far box needs over a million pages, so allowing 5000 still refuses it. The semicolon in
  // "more than 1;" keeps that text from matching a larger limit such as 1000. A limit of 0 is
  // refused as a value of --max-pages.
  const Case cases[] = {
      {"the far box, by default", {"pert", farBox_, "-o", pdf}, false, "more than 2000"},
      {"the far box, a little more allowed", {"pert", farBox_, "-o", pdf, "--max-pages", "5000"}, false,
       "more than 5000"},
      {"a wide Gantt chart, one page allowed", {"gantt", plan_, "-o", pdf, "--scale", "200", "--max-pages", "1"},
       false, "more than 1;"},
      {"a wide Gantt chart, enough allowed", {"gantt", plan_, "-o", pdf, "--scale", "200", "--max-pages", "100"},
       true, "printed pages"},
      {"large boxes, one page allowed", {"pert", plan_, "-o", pdf, "--scale", "30", "--max-pages", "1"}, false,
       "more than 1;"},
      {"the sample network by default", {"pert", plan_, "-o", pdf}, true, "printed pages"},
      {"no pages allowed at all", {"pert", plan_, "-o", pdf, "--max-pages", "0"}, false, "--max-pages"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one output path, so a file left by an earlier one would make the check for
    // existence below meaningless.
    fs::remove(pdf);
    const auto r = RunCli(c.args);
    EXPECT_EQ(fs::exists(pdf), c.written);
    if (c.written) {
      EXPECT_EQ(r.exitCode, 0) << r.err;
      EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    } else {
      EXPECT_EQ(r.exitCode, 2);
      EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
      EXPECT_TRUE(r.out.empty()) << r.out;
    }
  }
}

TEST_F(PageLimitCliTest, TheRefusalNamesThePagesAndHowToAllowThem) {
  const auto r = RunCli({"pert", farBox_, "-o", File("out.pdf")});
  ASSERT_EQ(r.exitCode, 2);
  // NumberAfter gives -1 when the label is missing, so a reworded message fails the next check
  // too.
  const int pages = NumberAfter(r.err, "would take");
  EXPECT_GT(pages, 1000000);
  // The value the message suggests has to be the counted number itself, so that repeating the
  // command with it would allow the printout.
  EXPECT_NE(r.err.find("--max-pages " + std::to_string(pages)), std::string::npos) << r.err;
}

}  // namespace
