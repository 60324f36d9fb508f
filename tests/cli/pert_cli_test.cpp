// The PERT network as PDF pages and as SVG and PNG pictures, drawn with no display.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "picture_checks.h"
#include "support/cli_runner.h"

namespace fs = std::filesystem;
using picture_checks::NumberAfter;
using picture_checks::PngSize;
using picture_checks::Shell;
using picture_checks::Slurp;

namespace {

const std::string SamplePlan = std::string(QUORVEL_SOURCE_DIR) + "/samples/house.QVL";

// Works on a copy of the sample, because one case aims the output at the plan itself through a
// link and the source tree must not be at risk.
class PertCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quorvel-pert-XXXXXX";
    dir_ = ::mkdtemp(pattern);
    // File() builds on dir_, so the folder has to exist before this path is formed.
    plan_ = File("house.QVL");
    fs::copy_file(SamplePlan, plan_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string File(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
  std::string plan_;
};

TEST_F(PertCliTest, PdfHasAsManyPagesAsTheCount) {
  const std::string original = Slurp(plan_);
  // Starting from 0 makes the first scale print at least one page; after that each larger scale
  // must print strictly more than the one before.
  int previous = 0;
  // Larger boxes take more sheets.
  for (const char* scale : {"2", "8", "30"}) {
    SCOPED_TRACE(scale);
    // The upper-case ending checks that the file type is recognised whatever its case.
    const std::string pdf = File("network.PDF");
    const auto r = RunCli({"pert", plan_, "-o", pdf, "--scale", scale});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // An empty label reads the number at the start of the output. Without one the result is -1,
    // and the exact comparison on the next line then fails.
    const int counted = NumberAfter(r.out, "");
    ASSERT_EQ(r.out, std::to_string(counted) + " printed pages\n");
    // pdfinfo counts the pages independently of the tool, so the printed number is checked against
    // the file itself. It must be installed for the test to pass.
    const auto [status, info] = Shell("pdfinfo '" + pdf + "'");
    ASSERT_EQ(status, 0) << info;
    EXPECT_EQ(NumberAfter(info, "Pages:"), counted) << info;
    EXPECT_GT(counted, previous);
    previous = counted;
    EXPECT_NE(info.find("A4"), std::string::npos) << info;
    EXPECT_NE(info.find("Quorvel Pert Chart: Small House"), std::string::npos) << info;
    // Removed so that the next scale cannot pass on the file left by this one.
    fs::remove(pdf);
  }
  // Placing the boxes for the drawing never writes the plan.
  EXPECT_EQ(Slurp(plan_), original);
}

TEST_F(PertCliTest, SvgParsesAndPngShowsTheWholeNetwork) {
  const auto svg = RunCli({"pert", plan_, "-o", File("network.svg")});
  ASSERT_EQ(svg.exitCode, 0) << svg.err;
  EXPECT_TRUE(svg.out.empty());
  // xmllint reports errors on standard error; the redirection brings them into the captured text,
  // so a failure shows its cause.
  const auto [status, lint] = Shell("xmllint --noout '" + File("network.svg") + "' 2>&1");
  EXPECT_EQ(status, 0) << lint;
  const std::string text = Slurp(File("network.svg"));
  EXPECT_NE(text.find("Frame walls"), std::string::npos);
  EXPECT_NE(text.find("Task Name or Description"), std::string::npos);

  // The picture's unit is fixed, so the window's scale does not change it.
  const auto png = RunCli({"pert", plan_, "-o", File("a.png")});
  ASSERT_EQ(png.exitCode, 0) << png.err;
  const auto scaled = RunCli({"pert", plan_, "-o", File("b.png"), "--scale", "40"});
  ASSERT_EQ(scaled.exitCode, 0) << scaled.err;
  const auto [width, height] = PngSize(Slurp(File("a.png")));
  // Two unreadable pictures would also compare equal, as PngSize gives 0 x 0 for them. The lower
  // bounds below, 1950 wide and 234 high, rule that out.
  EXPECT_EQ(PngSize(Slurp(File("b.png"))), std::make_pair(width, height));
  // Ten levels of tasks side by side, 195 pixels a column, and the legend under them.
  EXPECT_GT(width, 10u * 195u);
  EXPECT_GT(height, 3u * 78u);
}

TEST_F(PertCliTest, RefusalsLeaveEveryFileAsItWas) {
  const std::string original = Slurp(plan_);
  std::ofstream(File("house.undo")) << "undo list";
  // The link has an accepted ending, so the name alone does not give it away; writing through it
  // would overwrite the plan.
  fs::create_symlink(plan_, File("link.svg"));
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* message;
  };
  // Each case has one thing wrong, so its message can be traced to that cause.
  const Case cases[] = {
      {"no output", {"pert", plan_}, "usage:"},
      {"no plan", {"pert", "-o", File("x.pdf")}, "usage:"},
      {"an unknown picture type", {"pert", plan_, "-o", File("x.txt")}, ".pdf, .svg or .png"},
      {"scale 0", {"pert", plan_, "-o", File("x.pdf"), "--scale", "0"}, "--scale"},
      {"scale beyond the largest box", {"pert", plan_, "-o", File("x.pdf"), "--scale", "501"}, "--scale"},
      {"date type out of range", {"pert", plan_, "-o", File("x.pdf"), "--date-type", "9"}, "--date-type"},
      {"a missing plan", {"pert", File("none.QVL"), "-o", File("x.pdf")}, "Unable to open"},
      {"a folder that does not exist", {"pert", plan_, "-o", File("no/such/x.png")}, "cannot write"},
      {"the plan through a link", {"pert", plan_, "-o", File("link.svg")}, "pert:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = RunCli(c.args);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
    EXPECT_FALSE(fs::exists(File("x.pdf")));
    EXPECT_FALSE(fs::exists(File("x.txt")));
    // Checked after every case, so the trace names the one that touched the plan or the undo file
    // beside it.
    EXPECT_EQ(Slurp(plan_), original);
    EXPECT_EQ(Slurp(File("house.undo")), "undo list");
  }
}

}  // namespace
