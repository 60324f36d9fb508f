// The habits quorvel-cli shares with other command-line tools: help on stdout, "-" for
// the standard streams, --opt=value and --, JSON documents and shell completions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifdef QUORVEL_TEST_READS_JSON
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#endif

#include "cli/json_writer.h"
#include "files/project_file.h"
#include "support/cli_runner.h"
#include "support/json_document.h"
#include "support/plan_builder.h"

namespace fs = std::filesystem;

namespace {

const std::string SamplePlan = std::string(QUORVEL_SOURCE_DIR) + "/samples/house.QVL";

// Reads in binary, so that the text can be compared byte for byte with what the tool writes.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Each test works in a new folder under /tmp, which TearDown removes with all that the test left
// in it.
class ConventionsCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/quorvel-conventions-XXXXXX";
    dir_ = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string File(const std::string& name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

TEST_F(ConventionsCliTest, HelpGoesToStdoutWithStatusZero) {
  // Help is asked for as a command, as an option alone and after a command. The gantt case names a
  // plan x that the test never makes, so help has to be answered before a plan is opened.
  const std::vector<std::vector<std::string>> asks = {
      {"help"}, {"--help"}, {"help", "schedule"}, {"schedule", "--help"}, {"export", "-h"}, {"gantt", "x", "--help"}};
  for (const auto& args : asks) {
    SCOPED_TRACE(args.back());
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    // rfind with position 0 tries the start of the text alone, so 0 means "begins with"; the same
    // test serves throughout these files.
    EXPECT_EQ(r.out.rfind("usage: quorvel-cli ", 0), 0u) << r.out;
  }
  // A command's page names each of its options, with what it does.
  const CliResult page = RunCli({"schedule", "--help"});
  for (const char* word : {"--today", "--date-type", "--format tsv|json", "--project", "iso", "day numbers"}) {
    EXPECT_NE(page.out.find(word), std::string::npos) << word;
  }
  // After -- a --help is a plain word; help of a command that does not exist is refused.
  CliResult r = RunCli({"schedule", "--", "--help"});
  EXPECT_EQ(r.exitCode, 2);
  r = RunCli({"help", "frobnicate"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("frobnicate"), std::string::npos);
  EXPECT_EQ(r.out, "");
}

// Takes the command names from the general help, then the options from each command's page, and
// looks for all of them in the manual. A command added to the help but not to the manual fails
// here; one that stands in the manual alone is not noticed.
TEST_F(ConventionsCliTest, TheManualAndTheHelpShowTheSameCommandsAndOptions) {
  const CliResult list = RunCli({"help"});
  const CliResult manual = RunCli({"manual"});
  ASSERT_EQ(manual.exitCode, 0);
  EXPECT_EQ(manual.out.rfind(".TH QUORVEL\\-CLI 1", 0), 0u);
  std::istringstream lines(list.out);
  int commands = 0;
  for (std::string line; std::getline(lines, line);) {
    const size_t at = line.find("quorvel-cli ");
    if (at == std::string::npos || line.find("--version") != std::string::npos) continue;
    // "quorvel-cli " is 12 characters long, so the command starts at at + 12 and runs to the next
    // space. If there is no such space, the length is huge and substr stops at the end of the
    // line.
    const std::string command = line.substr(at + 12, line.find(' ', at + 12) - at - 12);
    ++commands;
    SCOPED_TRACE(command);
    EXPECT_NE(manual.out.find(".SS \"" + command), std::string::npos);
    const CliResult page = RunCli({"help", command});
    // Each option of the page is in the manual, escaped as roff escapes dashes.
    std::istringstream pageLines(page.out);
    for (std::string entry; std::getline(pageLines, entry);) {
      // Option entries are the lines indented by two spaces and a dash; other lines of the page
      // are passed over.
      if (entry.rfind("  -", 0) != 0) continue;
      std::string option = entry.substr(2, entry.find(' ', 2) - 2);
      // An entry that starts "-o, --output" is cut at its first space to "-o,", and the comma has
      // to go before the search.
      if (option.back() == ',') option.pop_back();
      std::string roff;
      // Turns "--today" into "\-\-today", the form it has in the manual's source.
      for (const char c : option) roff += c == '-' ? std::string("\\-") : std::string(1, c);
      EXPECT_NE(manual.out.find(".B " + roff), std::string::npos) << option;
    }
  }
  // Without this the test would pass unseen if the help changed its layout and the loop found no
  // command line.
  EXPECT_GT(commands, 0);
}

TEST_F(ConventionsCliTest, DashIsTheStandardInputAndOutput) {
  const std::string plan = Bytes(SamplePlan);
  // The date is fixed so that both runs report for the same day and their outputs can be compared
  // whole.
  const CliResult fromFile = RunCli({"schedule", SamplePlan, "--today", "2026-03-02"});
  ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
  const CliResult fromInput = RunCli({"schedule", "-", "--today", "2026-03-02"}, plan);
  EXPECT_EQ(fromInput.exitCode, 0) << fromInput.err;
  EXPECT_EQ(fromInput.out, fromFile.out);

  // Outputs named - are the standard output, and no file named - is made.
  const fs::path before = fs::current_path();
  // A file named - would be made in the working folder, so the test's own folder becomes that
  // folder while the cases run. The loop uses EXPECT and no ASSERT, since a failed ASSERT would
  // leave the test before the old folder is restored.
  fs::current_path(dir_);
  struct Case {
    std::vector<std::string> args;
    std::string starts;
  } cases[] = {
      {{"resave", "-", "-"}, plan},
      {{"export", "-", "--format", "html", "-o", "-"}, "<"},
      {{"export", "-", "--format", "mspdi", "-o", "-"}, "<?xml"},
      {{"report", "-", "-o", "-"}, "%PDF-"},
      {{"report", "-", "--rtf", "-"}, "{\\rtf"},
      {{"gantt", "-", "-o", "-"}, "%PDF-"},
      {{"pert", "-", "--output=-"}, "%PDF-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args.back());
    const CliResult r = RunCli(c.args, plan);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // For most cases this compares a short signature of the format. For resave `starts` is the
    // entire plan, so the output has to begin with the same bytes that went in.
    EXPECT_EQ(r.out.substr(0, c.starts.size()), c.starts);
    EXPECT_FALSE(fs::exists(dir_ / "-"));
  }
  fs::current_path(before);

  // An import reads its source from the standard input and writes the plan there too.
  const CliResult imported =
      RunCli({"import", "-", "--into", "new", "-o", "-", "--chain", "--map", "name=1,duration=2"}, "Dig\t3\nPour\t2\n");
  ASSERT_EQ(imported.exitCode, 0) << imported.err;
  // The imported plan came out on the standard output, so it is saved as a file and read back by a
  // second command to show that it is complete.
  const std::string importedPlan = File("imported.QVL");
  std::ofstream(importedPlan, std::ios::binary) << imported.out;
  const CliResult shown = RunCli({"schedule", importedPlan, "--format=tsv"});
  ASSERT_EQ(shown.exitCode, 0) << shown.err;
  // The tabs on both sides make the name and the duration match as whole columns.
  EXPECT_NE(shown.out.find("\tDig\t3\t"), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find("\tPour\t2\t"), std::string::npos);

  // An empty standard input is refused as an empty file, named as what it is.
  const CliResult empty = RunCli({"show", "-"});
  EXPECT_EQ(empty.exitCode, 2);
  EXPECT_NE(empty.err.find("standard input"), std::string::npos) << empty.err;
}

// The four cases show one day in its different forms. The day number is the Julian day: 1 January
// 2000 is 2451545, and 2 March 2026 comes 9,557 days later, which gives 2461102.
TEST_F(ConventionsCliTest, DatesAreIsoByDefaultAndDayNumbersOnRequest) {
  struct Case {
    std::vector<std::string> options;
    std::string earlyStart;  // of the first row, which starts the plan on 2 March 2026
  } cases[] = {
      {{}, "2026-03-02"},
      {{"--date-type=iso"}, "2026-03-02"},
      {{"--date-type", "1"}, "02-03-2026"},
      {{"--date-type", "day"}, "2461102"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"schedule", SamplePlan, "--today", "2026-03-02"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliResult r = RunCli(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Skips the header line; what follows starts with the plan's first row.
    const std::string firstRow = r.out.substr(r.out.find('\n') + 1);
    EXPECT_EQ(firstRow.substr(0, firstRow.find('\n')).find("\t" + c.earlyStart + "\t") != std::string::npos, true)
        << firstRow.substr(0, firstRow.find('\n'));
  }
  // Every command that shows a date takes iso.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"show", SamplePlan, "--date-type", "iso"},
                                               {"report", SamplePlan, "--date-type", "iso"},
                                               {"resources", SamplePlan, "--matrix", "--date-type", "iso"},
                                               {"export", SamplePlan, "--format", "text", "--date-type", "iso"}}) {
    SCOPED_TRACE(args[0]);
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Looks for the year and month only, as each command shows its own choice of dates.
    EXPECT_NE(r.out.find("2026-03-"), std::string::npos);
  }
}

#ifdef QUORVEL_TEST_READS_JSON
TEST_F(ConventionsCliTest, JsonIsOneDocumentOfThePlanAndItsComputedColumns) {
  // The tab-separated schedule serves as the reference for the JSON of all three commands, so the
  // two forms cannot drift apart.
  const CliResult tsv = RunCli({"schedule", SamplePlan, "--today", "2026-03-02"});
  for (const char* command : {"schedule", "show", "resources"}) {
    SCOPED_TRACE(command);
    const CliResult r = RunCli({command, SamplePlan, "--today", "2026-03-02", "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const QJsonObject document = Document(r.out);
    const QJsonObject plan = document["plan"].toObject();
    EXPECT_EQ(plan["name"].toString(), "Small House");
    const QJsonArray tasks = document["tasks"].toArray();
    ASSERT_EQ(tasks.size(), plan["taskCount"].toInt());
    // Each task's columns are those of the tab-separated schedule, row by row.
    std::istringstream lines(tsv.out);
    std::string header;
    // The header has no counterpart among the JSON tasks; reading it first keeps lines and tasks
    // in step.
    std::getline(lines, header);
    for (const QJsonValue& value : tasks) {
      const QJsonObject task = value.toObject();
      std::string line;
      std::getline(lines, line);
      // Row, name and duration have to open the line in this order. The closing tab stops a
      // duration of 3 from matching 30.
      EXPECT_EQ(line.rfind(std::to_string(task["row"].toInt()) + "\t" + task["name"].toString().toStdString() + "\t" +
                               std::to_string(task["duration"].toInt()) + "\t",
                           0),
                0u)
          << line;
      // Early and late start are neighbouring columns, so one search checks both values and their
      // order.
      EXPECT_NE(line.find("\t" + task["earlyStart"].toString().toStdString() + "\t" +
                          task["lateStart"].toString().toStdString() + "\t"),
                std::string::npos);
    }
  }
  const QJsonObject resources =
      Document(RunCli({"resources", SamplePlan, "--today", "2026-03-02", "--format", "json"}).out);
  EXPECT_EQ(resources["resources"].toArray().size(), 3);
  EXPECT_EQ(resources["days"].toArray().first().toObject()["date"].toString(), "2026-03-02");
  const QJsonObject numbers = Document(RunCli({"schedule", SamplePlan, "--format=json", "--date-type=day"}).out);
  // With --date-type=day a date is a JSON number and not a string; isDouble is true for any JSON
  // number.
  EXPECT_TRUE(numbers["plan"].toObject()["projectStart"].isDouble());
}

TEST_F(ConventionsCliTest, JsonKeepsAnyNameValid) {
  // Quotes, backslashes and control characters in a task name.
  const std::string name = std::string("say \"hi\" \\ \x01 caf\xc3\xa9 end");
  auto plan = plans::StartupPlan(plans::Mon);
  // Drops the row that a new plan starts with, so that the odd name is the first task in the
  // document.
  plan->taskCount = 0;
  plans::AddTask(*plan, name, 2);
  // The name goes through a saved plan file before it reaches the JSON, so the file format has to
  // keep its bytes as well.
  ASSERT_TRUE(files::SaveProject(File("odd.QVL"), *plan).ok);
  const CliResult r = RunCli({"schedule", File("odd.QVL"), "--format", "json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const QString read = Document(r.out)["tasks"].toArray().first().toObject()["name"].toString();
  EXPECT_EQ(read.toStdString(), name);
}

// Whatever bytes a string holds, the writer's text parses back: what is not UTF-8 as U+FFFD.
TEST(JsonWriter, AnyBytesMakeAValidString) {
  // Each byte that fits no valid sequence gives one U+FFFD, written ef bf bd: the cut sequence e2
  // 82 gives two and the surrogate ed a0 80 three. The literals with a\xff are split before the b
  // because a hex escape takes in all hex digits that follow it.
  const struct {
    std::string bytes, read;
  } cases[] = {
      {"plain", "plain"},
      {"\"\\/\b\f\n\r\t\x1f\x7f", "\"\\/\b\f\n\r\t\x1f\x7f"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
      {"a\xff"
       "b",
       "a\xef\xbf\xbd"
       "b"},
      {"cut \xe2\x82", "cut \xef\xbf\xbd\xef\xbf\xbd"},
      {"overlong \xc0\xaf", "overlong \xef\xbf\xbd\xef\xbf\xbd"},
      {"surrogate \xed\xa0\x80", "surrogate \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    // A JSON string alone is no document for QJsonDocument, which wants an array or object at the
    // top, hence the brackets.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString("[" + cli::JsonWriter::Quoted(c.bytes) + "]"));
    ASSERT_TRUE(document.isArray());
    EXPECT_EQ(document.array().first().toString().toStdString(), c.read);
  }
}
#endif

// The bash script loads, completes commands, options and fixed values, and leaves plain
// words to the file names bash gives.
TEST_F(ConventionsCliTest, TheBashCompletionLoadsAndCompletes) {
  const std::string script = File("quorvel-cli.bash");
  // The stream is a temporary and closes at the end of the statement, so the script is complete on
  // disk before bash loads it.
  std::ofstream(script) << RunCli({"completion", "bash"}).out;
  struct Case {
    std::string words;
    int current;
    std::string expected;
  } cases[] = {
      {"quorvel-cli sch", 1, "schedule"},
      {"quorvel-cli schedule plan --for", 3, "--format"},
      {"quorvel-cli schedule plan --format j", 4, "json"},
      {"quorvel-cli export plan --rows h", 4, "headers headers-emph"},
      {"quorvel-cli help re", 2, "report resave resources"},
      {"quorvel-cli schedule pl", 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    // Calls the completion function as bash would: COMP_WORDS holds the typed words with the
    // program as word 0, and COMP_CWORD is the index of the word being completed, 3 for "--for" in
    // the second case. The steps are joined by &&, so a script that does not load or register
    // gives a status other than 0. The --norc and --noprofile options keep the user's own setup
    // out.
    const ShellRun run = RunShell(
        "bash --norc --noprofile -c 'source " + script + " && complete -p quorvel-cli >/dev/null && COMP_WORDS=(" +
        c.words + ") && COMP_CWORD=" + std::to_string(c.current) + " && _quorvel_cli && echo \"${COMPREPLY[*]}\"'");
    EXPECT_EQ(run.status, 0) << run.out;
    // The [*] form joins the matches with spaces, and echo adds the line end. No match at all
    // therefore prints an empty line.
    EXPECT_EQ(run.out, c.expected + "\n");
  }
  // Every shell has its script; another is refused.
  for (const std::string shell : {"zsh", "fish"}) {
    SCOPED_TRACE(shell);
    const CliResult r = RunCli({"completion", shell});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("schedule"), std::string::npos);
    // Where the shell is installed, it reads the script without a fault.
    if (RunShell("command -v " + shell + " >/dev/null").status != 0) continue;
    const std::string file = File("completion." + shell);
    std::ofstream(file) << r.out;
    // With -n the shell parses the script without running it, so this finds syntax errors but does
    // not try a completion.
    const ShellRun read = RunShell(shell + " -n " + file);
    EXPECT_EQ(read.status, 0) << read.out;
  }
  EXPECT_EQ(RunCli({"completion", "tcsh"}).exitCode, 2);
}

}  // namespace
