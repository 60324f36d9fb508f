// The report's printed pages as a PDF, drawn with no display.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "picture_checks.h"
#include "support/cli_runner.h"

namespace fs = std::filesystem;

namespace {

const std::string SamplePlan = std::string(QUORVEL_SOURCE_DIR) + "/samples/house.QVL";

using picture_checks::NumberAfter;
using picture_checks::Shell;

// Gives each test an empty folder that is deleted with everything in it, even after a failed
// assertion.
class ReportPdfCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quorvel-report-pdf-XXXXXX";
    dir_ = ::mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string File(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

}  // namespace

TEST_F(ReportPdfCliTest, PagesMatchTheCountAndEachRepeatsTheHeader) {
  // A plan long enough for several A4 pages.
  {
    // The inner block closes the stream, so all 240 lines are written out before the import reads
    // them.
    std::ofstream source(File("long.txt"));
    // Each line is a name, a tab and a duration that cycles through 1 to 7: step 1 gets 2, step 6
    // gets 7 and step 7 gets 1. The import below takes the duration from column 2.
    for (int i = 1; i <= 240; ++i) source << "Step " << i << "\t" << (i % 7 + 1) << "\n";
  }
  const std::string plan = File("long.QVL");
  const auto imported = RunCli({"import", File("long.txt"), "--into", "new", "-o", plan, "--map", "duration=2",
                                "--chain", "--today", "2005-01-03"});
  ASSERT_EQ(imported.exitCode, 0) << imported.err;

  struct Case {
    std::string plan;
    std::vector<std::string> options;
    bool severalPages;
  };
  // The order matters: the last case repeats the plan of the one before it with options added, so
  // the page count kept from the previous round is the right one to compare with.
  const Case cases[] = {{SamplePlan, {}, false}, {plan, {}, true}, {plan, {"--precedents", "--line-numbers"}, true}};
  int previousPages = 0;
  for (const Case& c : cases) {
    const std::string pdf = File("report.PDF");
    std::vector<std::string> args = {"report", c.plan, "-o", pdf, "--today", "2005-01-03"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    SCOPED_TRACE(c.plan + (c.options.empty() ? "" : " with options"));
    const auto r = RunCli(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const int counted = NumberAfter(r.out, "");
    ASSERT_EQ(r.out, std::to_string(counted) + " printed pages\n");
    const auto [status, info] = Shell("pdfinfo '" + pdf + "'");
    ASSERT_EQ(status, 0) << info;
    EXPECT_EQ(NumberAfter(info, "Pages:"), counted) << info;
    // Checks both directions: the sample must stay on one page and the long plan must spill over.
    EXPECT_EQ(counted > 1, c.severalPages);
    EXPECT_NE(info.find("A4"), std::string::npos) << info;
    // Precedent lines make the same plan's report longer.
    if (!c.options.empty()) {
      // Only the case with options is compared, as the first two use different plans.
      EXPECT_GT(counted, previousPages);
    }
    previousPages = counted;

    for (int page = 1; page <= counted; ++page) {
      SCOPED_TRACE(page);
      // Equal first and last page numbers extract a single page, and the dash sends its text to
      // standard output. Searching page by page proves that the header is repeated, which a search
      // of the whole document could not.
      const auto [textStatus, text] =
          Shell("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' -");
      ASSERT_EQ(textStatus, 0) << text;
      EXPECT_NE(text.find("Company:"), std::string::npos) << text;
      EXPECT_NE(text.find("Task Name/Description"), std::string::npos) << text;
      EXPECT_NE(text.find("Page:"), std::string::npos) << text;
    }
    fs::remove(pdf);
  }
}

TEST_F(ReportPdfCliTest, RefusesOtherOutputsAndLeavesTheTextReportAlone) {
  const auto text = RunCli({"report", SamplePlan, "--today", "2005-01-03"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  // Without -o the report is still plain text on standard output, with the company line at the
  // very start.
  EXPECT_EQ(text.out.rfind("Company:", 0), 0u);

  // The last case gives -o twice, first with an acceptable name and then with the plan itself. The
  // good name must not excuse the second one.
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"report", SamplePlan, "-o", File("report.txt")}, "must end in .pdf"},
      {{"report", SamplePlan, "-o", File("r.pdf"), "--rtf", File("r.rtf")}, "cannot be given together"},
      {{"report", SamplePlan, "-o", SamplePlan + ".pdf", "-o", SamplePlan}, "must end in .pdf"},
  };
  for (const Case& c : cases) {
    const auto r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, 2) << r.out;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  EXPECT_FALSE(fs::exists(File("report.txt")));
  EXPECT_FALSE(fs::exists(File("r.pdf")));
}
