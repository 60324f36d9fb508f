// The Gantt chart as PDF pages and as SVG and PNG pictures, drawn with no display.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <cctype>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "picture_checks.h"
#include "support/cli_runner.h"

namespace fs = std::filesystem;
using picture_checks::NumberAfter;
using picture_checks::Shell;
using picture_checks::Slurp;

namespace {

const std::string SamplePlan = std::string(QUORVEL_SOURCE_DIR) + "/samples/house.QVL";

// Each test works on a copy of the sample plan in a fresh folder, so the sample itself is not
// touched and leftovers vanish with the folder.
class GanttCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so this has to be a writable array.
    char pattern[] = "/tmp/quorvel-gantt-XXXXXX";
    dir_ = ::mkdtemp(pattern);
    plan_ = File("house.QVL");
    fs::copy_file(SamplePlan, plan_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string File(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
  std::string plan_;
};

TEST_F(GanttCliTest, PdfHasAsManyPagesAsTheCountForItsPaper) {
  struct Case {
    std::vector<std::string> options;
    bool severalPages;
  };
  // At scale 100 the chart needs more than one page, while the default scale and scale 1 fit on
  // one.
  const Case cases[] = {{{}, false}, {{"--scale", "100"}, true}, {{"--scale", "1", "--date-type", "3"}, false}};
  for (const Case& c : cases) {
    // The upper-case extension has to be accepted like .pdf.
    const std::string pdf = File("chart.PDF");
    std::vector<std::string> args = {"gantt", plan_, "-o", pdf};
    args.insert(args.end(), c.options.begin(), c.options.end());
    // Without options args ends at index 3; with them index 5 holds the scale.
    SCOPED_TRACE(args.size() > 4 ? args[5] : "default scale");
    const auto r = RunCli(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const int counted = NumberAfter(r.out, "");
    // Rebuilding the whole line from the number catches extra or missing output.
    ASSERT_EQ(r.out, std::to_string(counted) + " printed pages\n");
    const auto [status, info] = Shell("pdfinfo '" + pdf + "'");
    ASSERT_EQ(status, 0) << info;
    const int pages = NumberAfter(info, "Pages:");
    EXPECT_EQ(pages, counted) << info;
    EXPECT_EQ(pages > 1, c.severalPages);
    EXPECT_NE(info.find("A4"), std::string::npos) << info;
    EXPECT_NE(info.find("Quorvel Gantt Chart: Small House"), std::string::npos) << info;
    // Otherwise the next case could pass on this case's file.
    fs::remove(pdf);
  }
}

TEST_F(GanttCliTest, SvgParsesAndPngOpens) {
  const auto svg = RunCli({"gantt", plan_, "-o", File("chart.svg")});
  ASSERT_EQ(svg.exitCode, 0) << svg.err;
  EXPECT_TRUE(svg.out.empty());
  const auto [status, lint] = Shell("xmllint --noout '" + File("chart.svg") + "' 2>&1");
  EXPECT_EQ(status, 0) << lint;
  // Finding a task name in the bytes shows that labels are written as text and not as outlines.
  EXPECT_NE(Slurp(File("chart.svg")).find("Frame walls"), std::string::npos);

  const auto png = RunCli({"gantt", plan_, "-o", File("chart.png"), "--scale", "20"});
  ASSERT_EQ(png.exitCode, 0) << png.err;
  const std::string bytes = Slurp(File("chart.png"));
  // The 8-byte signature, 4 bytes of chunk length, 4 of chunk type and two 4-byte numbers make up
  // these 24 bytes: width starts at 16 and height at 20.
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // PNG numbers have their highest byte first. Without the cast to uint8_t a byte of 0x80 or more
  // could be sign-extended and spoil the others.
  auto number = [&](size_t at) {
    return (static_cast<uint8_t>(bytes[at]) << 24) | (static_cast<uint8_t>(bytes[at + 1]) << 16) |
           (static_cast<uint8_t>(bytes[at + 2]) << 8) | static_cast<uint8_t>(bytes[at + 3]);
  };
  // The whole chart: some seven weeks at 20 pixels a day, and every row of the plan.
  EXPECT_GT(number(16), 50u * 20u);
  EXPECT_GT(number(20), 16u * 16u);
}

TEST_F(GanttCliTest, RefusalsLeaveEveryFileAsItWas) {
  const std::string original = Slurp(plan_);
  std::ofstream(File("house.undo")) << "undo list";
  // The link has a permitted extension, so only following it shows that writing would overwrite
  // the plan.
  fs::create_symlink(plan_, File("link.pdf"));
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {"no output", {"gantt", plan_}, "usage:"},
      {"no plan", {"gantt", "-o", File("x.pdf")}, "usage:"},
      {"an unknown picture type", {"gantt", plan_, "-o", File("x.txt")}, ".pdf, .svg or .png"},
      {"no extension", {"gantt", plan_, "-o", File("pdf")}, ".pdf, .svg or .png"},
      {"scale 0", {"gantt", plan_, "-o", File("x.pdf"), "--scale", "0"}, "--scale"},
      {"scale not a number", {"gantt", plan_, "-o", File("x.pdf"), "--scale", "big"}, "--scale"},
      {"date type out of range", {"gantt", plan_, "-o", File("x.pdf"), "--date-type", "9"}, "--date-type"},
      {"a missing plan", {"gantt", File("none.QVL"), "-o", File("x.pdf")}, "Unable to open"},
      {"a folder that does not exist", {"gantt", plan_, "-o", File("no/such/x.png")}, "cannot write"},
      {"the plan through a link", {"gantt", plan_, "-o", File("link.pdf")}, "gantt:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = RunCli(c.args);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
    // A refused run must not leave an empty or partial output behind.
    EXPECT_FALSE(fs::exists(File("x.pdf")));
    EXPECT_FALSE(fs::exists(File("x.txt")));
    EXPECT_EQ(Slurp(plan_), original);
    EXPECT_EQ(Slurp(File("house.undo")), "undo list");
  }
}

}  // namespace
