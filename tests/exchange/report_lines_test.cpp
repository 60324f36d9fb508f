/*
 * Checks the plain text report from the wrapping and padding helpers up to the finished HTML
 * table. Each report test fills an empty plan through the fixture, switches on options and
 * compares the text, kind and task of the lines that BuildReport returns. Tasks count from 1 in
 * the order they are added, so row numbers written into the plan's columns must match that order.
 * A task's main line comes first and its continuation lines follow. ReportHtml works from those
 * finished lines alone, so the column positions checked here are also what the table is cut from.
 */
#include "exchange/report_lines.h"

#include <gtest/gtest.h>

#include "exchange/text_columns.h"
#include "plan_fixture.h"

using namespace exchange;
using fixture::AddLink;
using fixture::AddTask;

namespace {

// The optional sections stay at their defaults, and the tests count on these being off: each test
// turns on just the lines it wants to see, and the exact line counts would break if a default
// changed.
ReportOptions Options() {
  ReportOptions o;
  o.format.dateType = 6;  // 2005-01-03
  o.currency = "$";
  return o;
}

// The lines after the header block.
std::vector<ReportLine> Body(const model::ProjectData& plan, const ReportOptions& o) {
  // Needs a report at least as long as the header block, otherwise the start iterator would lie
  // past the end. The header alone is eight lines even for an empty plan, so index 0 here is the
  // main line of task 1.
  auto lines = BuildReport(plan, o);
  return {lines.begin() + ReportHeaderLines, lines.end()};
}

// Spells out column offsets in the expected texts: 7 columns stand before the name, 43 is 7 plus
// the 36 of the name, and 56 is 43 plus a further 13.
std::string Blank(size_t n) { return std::string(n, ' '); }

}  // namespace

// A width counts characters, and a blank just past it still serves as a break. In the first long
// case the blank after "the" is at position 33, and the next word would run to 42, past 36, so the
// line ends there. For the hyphen case the break is at index 10, which leaves ten characters on
// the first line and the hyphen at the head of the second. Empty text gives no line at all, not
// one empty line.
TEST(TextColumnsTest, WrapsAtTheLastBreakWithinTheWidth) {
  struct Case {
    std::string text;
    size_t width;
    std::vector<std::string> lines;
  } cases[] = {
      {"short name", 36, {"short name"}},
      {"", 36, {}},
      // A blank at the break is dropped.
      {"Excavate foundations and pour the concrete slab", 36, {"Excavate foundations and pour the", "concrete slab"}},
      // Any other break character begins the next line.
      {"abcdefghij-klmnop", 12, {"abcdefghij", "-klmnop"}},
      // No break character: the first width characters.
      {"abcdefghijklmnopqrst", 8, {"abcdefgh", "ijklmnop", "qrst"}},
      // The character just past the width may be the break.
      {"abcd efgh", 4, {"abcd", "efgh"}},
      // Notes wrap at 61: exactly 61 characters stay whole, the 62nd may be the break.
      {std::string(61, 'x'), 61, {std::string(61, 'x')}},
      {std::string(61, 'x') + " y", 61, {std::string(61, 'x'), "y"}},
      {std::string(30, 'x') + " " + std::string(31, 'z') + "q",
       61,
       {std::string(30, 'x'), std::string(32, 'z').substr(0, 31) + "q"}},
      // Accented letters count as one character each and as letters.
      {"Été économique préparé", 12, {"Été", "économique", "préparé"}},
  };
  // The text serves as the failure message, since the table has no other label for a case.
  for (const auto& c : cases) EXPECT_EQ(WrapWords(c.text, c.width), c.lines) << c.text;
}

TEST(TextColumnsTest, FieldsCountCharactersNotBytes) {
  // "Éa" is two characters but three bytes. Padding by bytes would add one blank instead of two
  // and shift every column to its right.
  EXPECT_EQ(LeftField("Éa", 4), "Éa  ");
  EXPECT_EQ(RightField("Über", 6), "  Über");
  // Text too long for a RightField is cut at its end, so "abc" stays and not "def".
  EXPECT_EQ(RightField("abcdef", 3), "abc");
  // RightPad only fills up and does not cut, unlike the two field functions, so a longer text can
  // push later columns to the right.
  EXPECT_EQ(RightPad("abcdef", 3), "abcdef");
  EXPECT_EQ(CutChars("ñandú", 4), "ñand");
}

TEST(ReportTest, HeaderBlockHasEightLinesWithEightCharacterLabels) {
  auto plan = fixture::EmptyPlan();
  plan->companyName = "Acme";
  plan->projectName = "Bridge";
  plan->projectAuthor = "Kim";
  plan->projectAccount = "A-7";
  // Fixes the day that the Date line prints, so the test does not depend on the clock.
  plan->today = fixture::Day0;
  const auto lines = BuildReport(*plan, Options());
  ASSERT_EQ(lines.size(), 8u);
  const char* expected[] = {"Company:Acme", "Project:Bridge", "Author: Kim", "Account:A-7", "Date:   2005-01-03", " "};
  // The sixth line holds a single blank and is bold like the five labelled ones, so it takes the
  // same checks.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(lines[i].text, expected[i]);
    EXPECT_EQ(lines[i].kind, KindBold);
    EXPECT_TRUE(lines[i].bold);
  }
  EXPECT_EQ(lines[6].text.substr(0, 30), "       Task Name/Description  ");
  EXPECT_FALSE(lines[6].bold);
  // 44 characters are the 7 before the name, 36 dashes for the name column and one blank between
  // columns.
  EXPECT_EQ(lines[7].text.substr(0, 44), "       ------------------------------------ ");
}

TEST(ReportTest, MainLineColumnsLineUpWithAndWithoutLineNumbers) {
  auto plan = fixture::EmptyPlan();
  AddTask(*plan, {"Dig", 5, 0, model::FlagAllDays});
  AddTask(*plan, {"Café à côté", 12, 3});
  // With a threshold of 0 the first task's float of 0 is critical, while the second task's float
  // of 3 gets no mark.
  plan->criticalThreshold = 0;
  auto o = Options();
  const auto plain = Body(*plan, o);
  o.lineNumbers = true;
  o.calendarFloat = true;
  const auto numbered = Body(*plan, o);

  // The order is early start, late start, early finish, late finish. Five days from 2005-01-03
  // give 2005-01-08, and a float of 0 makes the early and late dates equal.
  const std::string dates = " 2005-01-03   2005-01-03   2005-01-08   2005-01-08";
  EXPECT_EQ(plain[0].text, Blank(7) + "Dig" + Blank(33) + Blank(5) + "   5+ " + dates + "     0 Crit.");
  // The line number takes three of the seven leading columns, so nothing after it moves. The
  // calendar float option puts a plus where a blank stood, again without changing the width.
  EXPECT_EQ(numbered[0].text, "  1" + Blank(4) + "Dig" + Blank(33) + Blank(5) + "   5+ " + dates + "     0+Crit.");
  EXPECT_EQ(plain[0].kind, KindTaskMain);
  EXPECT_EQ(plain[0].task, 1);
  // The accented name takes as many columns as its characters.
  EXPECT_EQ(CharCount(plain[1].text), CharCount(plain[0].text));
  // The last ten characters are the float, a blank and a status mark of five blanks. Counting from
  // the end in bytes works because this tail is plain ASCII, although the name is not.
  EXPECT_EQ(plain[1].text.substr(plain[1].text.size() - 10), "   3      ");
}

// With a threshold of 3, a float of 0 or less is critical, 1 to 3 is marginal and 4 has no mark. A
// fixed finish wins over both, as the floats 0 and 9 show. Every mark is five characters wide,
// blank ones included, which is why the last five characters can be compared.
TEST(ReportTest, StatusMarks) {
  struct Case {
    int totalFloat;
    uint32_t flags;
    const char* mark;
  } cases[] = {
      {-2, 0, "Crit."},
      {0, 0, "Crit."},
      {1, 0, "Marg."},
      {3, 0, "Marg."},
      {4, 0, "     "},
      {0, model::FlagFixedFinish, "Fixed"},
      {9, model::FlagFixedFinish, "Fixed"},
  };
  for (const auto& c : cases) {
    auto plan = fixture::EmptyPlan();
    plan->criticalThreshold = 3;
    AddTask(*plan, {"T", 1, c.totalFloat, c.flags});
    const auto body = Body(*plan, Options());
    EXPECT_EQ(body[0].text.substr(body[0].text.size() - 5), c.mark) << c.totalFloat;
  }
}

TEST(ReportTest, HeaderRowsAndEmphasisedTasksAreBold) {
  auto plan = fixture::EmptyPlan();
  AddTask(*plan, {"Phase one", 0, 0, model::FlagHeader1});
  AddTask(*plan, {"Stage", 0, 0, model::FlagHeader3});
  AddTask(*plan, {"Key task", 2, 0, model::FlagEmphasized});
  auto o = Options();
  o.lineNumbers = true;
  o.uniqueKey = true;
  plan->tasks.uniqueKey[3] = "K-1";
  const auto body = Body(*plan, o);
  // Two header rows, the key task's main line and its unique key line. The header rows add no
  // continuation lines.
  ASSERT_EQ(body.size(), 4u);
  EXPECT_EQ(body[0].text, "  1 Phase one");
  // The header level sets the indent after the line number: one blank for level 1 and three for
  // level 3.
  EXPECT_EQ(body[1].text, "  2   Stage");
  for (int i : {0, 1, 2}) {
    EXPECT_EQ(body[i].kind, KindBold);
    EXPECT_TRUE(body[i].bold);
  }
  // Continuation lines of an emphasised task start bold.
  EXPECT_EQ(body[3].text, Blank(43) + "             Unique Key: K-1");
  EXPECT_FALSE(body[3].bold);
  // The line itself is not bold, as the flag shows; the count of 45 covers the 43 blanks and two
  // characters more.
  EXPECT_EQ(body[3].boldPrefix, 45);
}

TEST(ReportTest, LongNameContinuesOnTheFirstContinuationLineOrOnItsOwn) {
  const std::string name = "Install the temporary works access road gates";  // 45 characters
  auto plan = fixture::EmptyPlan();
  AddTask(*plan, {name, 3, 1});
  // Set before the first report although its option is still off. That report must ignore it, so
  // the name's remainder gets a line of its own.
  plan->tasks.manager[1] = "Lee";
  auto o = Options();
  auto body = Body(*plan, o);
  ASSERT_EQ(body.size(), 2u);
  // The first 34 characters fit into 36, but " road" would bring the line to 39, so the break
  // falls before it.
  EXPECT_EQ(body[0].text.substr(7, 36), LeftField("Install the temporary works access", 36));
  EXPECT_EQ(body[1].text, Blank(7) + RightField("road gates", 36));
  EXPECT_EQ(body[1].kind, KindTaskMain);
  EXPECT_EQ(body[1].task, 1);

  o.manager = true;
  body = Body(*plan, o);
  ASSERT_EQ(body.size(), 2u);
  // The remainder fills the otherwise blank name columns of the manager line, so the body stays at
  // two lines. 7 + 36 + 13 puts "Manager:" at column 56, where it also stands without a long name.
  EXPECT_EQ(body[1].text, Blank(7) + RightField("road gates", 36) + Blank(13) + "Manager: Lee");
  // A shared line takes its kind from the manager text, not from the name it carries.
  EXPECT_EQ(body[1].kind, KindBold);
}

TEST(ReportTest, NameOfThreeLinesKeepsEveryLine) {
  // Long names (an import keeps up to 127 characters) wrap into three lines; none is lost.
  auto plan = fixture::EmptyPlan();
  // The words have 10, 29, 28 and 14 characters. No two neighbours fit into 36 together (10 + 1 +
  // 29 is 40, 28 + 1 + 14 is 43), so the main line is followed by three more.
  AddTask(*plan, {"aaaaaaaaaa bbbbbbbbbbbbbbbbbbbbbbbbbbbbb cccccccccccccccccccccccccccc dddddddddddddd", 1, 0});
  const auto body = Body(*plan, Options());
  ASSERT_EQ(body.size(), 4u);
  EXPECT_EQ(body[0].text.substr(7, 10), "aaaaaaaaaa");
  EXPECT_EQ(body[1].text, Blank(7) + RightField(std::string(29, 'b'), 36));
  EXPECT_EQ(body[2].text, Blank(7) + RightField(std::string(28, 'c'), 36));
  EXPECT_EQ(body[3].text, Blank(7) + RightField(std::string(14, 'd'), 36));
}

TEST(ReportTest, ContinuationLinesInOrder) {
  auto plan = fixture::EmptyPlan();
  const int t = AddTask(*plan, {"Pour", 2, 0});
  auto& tasks = plan->tasks;
  tasks.manager[t] = "Ana";
  tasks.uniqueKey[t] = "U7";
  // The parts of 50, 50 and 20 characters cannot be joined within the width of 61, so the notes
  // wrap into three parts, printed on two lines.
  tasks.notes[t] = std::string(50, 'n') + " " + std::string(50, 'm') + " " + std::string(20, 'o');
  tasks.cost[t] = 450;
  tasks.eventCost[t] = 50;
  const int crane = fixture::AddResource(*plan, "Crane", 100);
  const int crew = fixture::AddResource(*plan, "Crew", 80);
  // Assignments are in hundredths: 150 prints as 1.50 and 100 as 1.00.
  fixture::AddAssignment(*plan, t, crane, 150);
  fixture::AddAssignment(*plan, t, crew, 100);
  auto o = Options();
  o.manager = o.uniqueKey = o.notes = o.costs = o.resources = true;
  const auto lines = BuildReport(*plan, o);
  const std::vector<std::string> expected = {
      Blank(43) + Blank(13) + "Manager: Ana",
      Blank(43) + Blank(13) + "Unique Key: U7",
      Blank(43) + "    Notes: " + std::string(50, 'n'),
      Blank(43) + "    " + std::string(50, 'm') + " " + std::string(20, 'o'),
      Blank(43) + Blank(13) + "Cost: $450 ",
      Blank(43) + Blank(13) + "One Time Cost: $50 at task start",
      Blank(43) + Blank(13) + "Uses 1.50 of Crane at $100 per day",
      Blank(43) + Blank(13) + "Uses 1.00 of Crew at $80 per day",
  };
  // Eight header lines, one main line, the eight expected ones and two closing lines: a rule and
  // the total. With no earned value set, the two lines about it are left out.
  ASSERT_EQ(lines.size(), 8u + 1 + expected.size() + 2);
  for (size_t i = 0; i < expected.size(); ++i) {
    // Index 9 is the first line after the eight header lines and the task's main line.
    EXPECT_EQ(lines[9 + i].text, expected[i]);
    EXPECT_EQ(lines[9 + i].task, t);
    EXPECT_EQ(lines[9 + i].kind, i == 0 ? KindBold : KindContinuation);
  }
  EXPECT_EQ(lines[17].text, std::string(70, '-'));
  // The total comes from the plan's stored totalCost, which this test leaves alone, and not from
  // adding up the task's 450 and 50.
  EXPECT_EQ(lines[18].text, RightField("Total Cost for Project", 36) + Blank(20) + "Cost: $0");
}

TEST(ReportTest, CostLineNamesTheCodeAndNotesNeedMoreThanOneCharacter) {
  auto plan = fixture::EmptyPlan();
  const int t = AddTask(*plan, {"A", 1, 0});
  plan->tasks.costCode[t] = "C9";
  plan->tasks.notes[t] = "x";
  plan->tasks.eventCost[t] = 20;
  plan->tasks.eventDescription[t] = "on delivery";
  auto o = Options();
  o.costs = o.notes = o.resources = true;
  o.currency = "€";
  const auto body = Body(*plan, o);
  // At least three, because the closing lines of the cost option follow the ones checked here. The
  // one-character note leaves no line, so the cost line comes straight after the main line.
  ASSERT_GE(body.size(), 3u);
  EXPECT_EQ(body[1].text, Blank(56) + "Cost: €0 Code: C9");
  EXPECT_EQ(body[2].text, Blank(56) + "One Time Cost: €20 on delivery");
}

TEST(ReportTest, PrecedentLinesWithLagTexts) {
  struct Case {
    // Lags from finish to start, start to start and finish to finish. LagUnused switches a
    // relation off, while 0 keeps it and only leaves out the number of days. The sign is not
    // printed as such: 5 becomes "5+", and -3 becomes "3" and a blank, so both take the same
    // width.
    int32_t fs, ss, ff;
    std::string first;
  } cases[] = {
      {0, model::LagUnused, model::LagUnused, Blank(52) + " Earliest start:  finish of "},
      {-3, model::LagUnused, model::LagUnused, Blank(52) + " Earliest start: 3  days after  finish of "},
      {5, model::LagUnused, model::LagUnused, Blank(52) + " Earliest start: 5+ days after  finish of "},
      {model::LagUnused, 2, model::LagUnused, Blank(52) + " Earliest Start 2+ days after start "},
      {model::LagUnused, model::LagUnused, -1, Blank(52) + " Earliest  Finish 1  days after finish"},
      {model::LagUnused, 0, 4, Blank(52) + " Earliest Start  start Finish 4+ days after finish"},
  };
  for (const auto& c : cases) {
    auto plan = fixture::EmptyPlan();
    AddTask(*plan, {"Before", 1, 0});
    AddTask(*plan, {"After", 1, 0});
    AddLink(*plan, 1, 2, c.fs, c.ss, c.ff);
    auto o = Options();
    o.precedents = true;
    o.lineNumbers = true;
    const auto body = Body(*plan, o);
    // One main line for each of the two tasks, then two lines for the link, which belong to the
    // later task and stand under it.
    ASSERT_EQ(body.size(), 4u);
    EXPECT_EQ(body[2].text, c.first) << c.fs << " " << c.ss << " " << c.ff;
    // The name of the earlier task stands on the second line, with its number in front because
    // line numbers are on.
    EXPECT_EQ(body[3].text, Blank(54) + "1 Before");
    for (int i : {2, 3}) {
      EXPECT_EQ(body[i].kind, KindPrecedent);
      EXPECT_TRUE(body[i].italic);
      EXPECT_EQ(body[i].task, 2);
    }
  }
}

TEST(ReportTest, GoverningPrecedentMarkedOnlyAmongSeveral) {
  auto plan = fixture::EmptyPlan();
  AddTask(*plan, {"A", 1, 0});
  AddTask(*plan, {"B", 1, 0});
  AddTask(*plan, {"C", 1, 0});
  AddLink(*plan, 1, 3);
  const int governing = AddLink(*plan, 2, 3);
  AddLink(*plan, 1, 2);
  AddLink(*plan, 1, 2, 0, model::LagUnused, model::LagUnused, 0x04);  // a class the calculation skips
  // The last link's class 0x04 shares no bit with the mask 0x01, so it neither prints nor counts.
  // B is left with one link.
  plan->linkSelectMask = 0x01;
  plan->tasks.governingLink[3] = governing;
  // B has a governing link too, so the missing star on its line comes from the link being alone
  // and not from an empty entry.
  plan->tasks.governingLink[2] = 3;
  auto o = Options();
  o.precedents = true;
  const auto body = Body(*plan, o);
  // A: main. B: main + one link (no mark). C: main + two links, the governing one marked.
  ASSERT_EQ(body.size(), 1u + 3 + 5);
  EXPECT_EQ(body[2].text.substr(52, 2), " E");
  EXPECT_EQ(body[5].text.substr(52, 2), " E");
  // Column 52 is kept for the mark, a star or a blank, so the text behind it does not move.
  EXPECT_EQ(body[7].text.substr(52, 2), "*E");
  EXPECT_EQ(body[8].text, Blank(54) + "B");
}

TEST(ReportTest, TotalsWithEarnedValue) {
  auto plan = fixture::EmptyPlan();
  AddTask(*plan, {"A", 1, 0});
  plan->totalCost = 800;
  plan->earnedValue = 200;
  auto o = Options();
  o.costs = true;
  const auto lines = BuildReport(*plan, o);
  // A rule and three totals close the report. The task has no cost, code or event cost, so it adds
  // no cost line although costs are on.
  ASSERT_EQ(lines.size(), 8u + 1 + 4);
  EXPECT_EQ(lines[10].text, RightField("Total Cost for Project", 36) + Blank(20) + "Cost: $800");
  // 36 + 26 puts the amount at column 62, the same column as in the line above, where "Cost: "
  // fills the last six places.
  EXPECT_EQ(lines[11].text,
            RightField("Earned Value for Project", 36) + Blank(26) + "$200 (total of cost times percent complete)");
  // 200 of 800 is 25 percent.
  EXPECT_EQ(lines[12].text, RightField("Overall Completion Percentage", 36) + Blank(26) + "25% (weighted by cost)");
  for (int i = 9; i <= 12; ++i) {
    EXPECT_EQ(lines[i].kind, KindPrecedent);
    // Task 0 marks a line that belongs to no task, since tasks count from 1.
    EXPECT_EQ(lines[i].task, 0);
  }
  EXPECT_TRUE(lines[10].bold);
}

TEST(ReportTest, CompletionPercentageSurvivesZeroAndLargeTotals) {
  auto plan = fixture::EmptyPlan();
  AddTask(*plan, {"A", 1, 0});
  auto o = Options();
  o.costs = true;
  // A total of 0 must give 0 percent and not a division by zero, even when some value has been
  // earned.
  plan->totalCost = 0;
  plan->earnedValue = 50;
  EXPECT_EQ(BuildReport(*plan, o).back().text.substr(62), "0% (weighted by cost)");
  plan->totalCost = 2000000000;
  // Multiplying by 100 before dividing gives 100,000,000,000, far beyond 32 bits, so the
  // percentage needs wider arithmetic.
  plan->earnedValue = 1000000000;
  EXPECT_EQ(BuildReport(*plan, o).back().text.substr(62), "50% (weighted by cost)");
}

TEST(ReportTest, SecondNotesLineJoinsTheSecondAndThirdPartsWithABlank) {
  // The second notes line is the second part, a blank and the third part: without
  // a third part it still ends in the blank.
  struct Case {
    std::string notes;
    std::vector<std::string> rest;  // the notes lines after the task's main line
  } cases[] = {
      {"ab", {"    Notes: ab"}},
      {std::string(50, 'n') + " " + std::string(30, 'm'),
       {"    Notes: " + std::string(50, 'n'), "    " + std::string(30, 'm') + " "}},
      {std::string(50, 'n') + " " + std::string(50, 'm') + " " + std::string(20, 'o'),
       {"    Notes: " + std::string(50, 'n'), "    " + std::string(50, 'm') + " " + std::string(20, 'o')}},
  };
  for (const auto& c : cases) {
    auto plan = fixture::EmptyPlan();
    const int t = AddTask(*plan, {"Pour", 2, 0});
    plan->tasks.notes[t] = c.notes;
    auto o = Options();
    o.notes = true;
    const auto body = Body(*plan, o);
    // No closing lines are added here because costs are off. A note of a single part has no second
    // line, not even a blank one.
    ASSERT_EQ(body.size(), 1 + c.rest.size()) << c.notes;
    for (size_t i = 0; i < c.rest.size(); ++i) EXPECT_EQ(body[1 + i].text, Blank(43) + c.rest[i]) << c.notes;
  }
}

TEST(ReportTest, HtmlTableCutsTaskLinesIntoTheHeadingsColumns) {
  auto plan = fixture::EmptyPlan();
  plan->companyName = "Smith & <Sons>";
  AddTask(*plan, {"Phase one", 0, 0, model::FlagHeader1});
  AddTask(*plan, {"Dig & fill", 5, 0, model::FlagAllDays});
  AddTask(*plan, {"Key task", 2, 0, model::FlagEmphasized});
  auto o = Options();
  o.uniqueKey = true;
  plan->tasks.uniqueKey[3] = "K-1";
  // The company name has to reach the table escaped, since ReportHtml receives it as plain text
  // within a line.
  const std::string html = ReportHtml(BuildReport(*plan, o));
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // text begins with the tag.
  EXPECT_EQ(html.rfind("<table>\n", 0), 0u);
  EXPECT_NE(html.find("<b>Company:Smith &amp; &lt;Sons&gt;</b>"), std::string::npos);
  // The first heading is empty and stands over the line number column, which is there even with
  // numbers off.
  EXPECT_NE(html.find("<tr><th></th><th>Task Name/Description</th><th>Duration</th><th>Early Start</th>"
                      "<th>Late Start</th><th>Early Finish</th><th>Late Finish</th><th>Float</th></tr>"),
            std::string::npos)
      << html;
  // The rule under the headings is no row of its own.
  EXPECT_EQ(html.find("-----"), std::string::npos);
  // The cells lose the blanks that pad them in the text report, while "0 Crit." stays together
  // under the one Float heading.
  EXPECT_NE(html.find("<tr><td></td><td>Dig &amp; fill</td><td>5+</td><td>2005-01-03</td><td>2005-01-03</td>"
                      "<td>2005-01-08</td><td>2005-01-08</td><td>0 Crit.</td></tr>"),
            std::string::npos)
      << html;
  // An emphasised task's cells are bold; a header row and a continuation line span the table.
  EXPECT_NE(html.find("<td><b>Key task</b></td>"), std::string::npos);
  // The four blanks are the three of the missing line number and one for header level 1. Without
  // white-space:pre a browser would fold them and lose the indent.
  EXPECT_NE(html.find("<td colspan=\"8\" style=\"white-space:pre\"><b>    Phase one</b></td>"), std::string::npos)
      << html;
  EXPECT_NE(html.find("Unique Key: K-1</td>"), std::string::npos);
  EXPECT_EQ(html.substr(html.size() - 9), "</table>\n");
}

TEST(ReportTest, BaselineLineStandsUnderTheEarlyDates) {
  auto plan = fixture::EmptyPlan();
  const int late = AddTask(*plan, {"Late", 3, 0});
  AddTask(*plan, {"New", 1, 0});
  auto& t = plan->tasks;
  // The plan has slipped by one day against its baseline: the start moves from day 0 to 1 and the
  // finish from day 3 to 4, hence both variances of 1.
  t.baselineStart[late] = fixture::Day0;
  t.baselineFinish[late] = fixture::Day0 + 3;
  t.earlyStart[late] = fixture::Day0 + 1;
  t.earlyFinish[late] = fixture::Day0 + 4;
  auto o = Options();
  EXPECT_EQ(Body(*plan, o).size(), 2u);
  o.baseline = true;
  const auto lines = Body(*plan, o);
  ASSERT_EQ(lines.size(), 3u);  // nothing under a row without a baseline
  const std::string& main = lines[0].text;
  const std::string& under = lines[1].text;
  // The 16 blanks skip the late start column: 3 between columns, 10 for the date and 3 again.
  EXPECT_EQ(under, Blank(43) + " Baseline:  2005-01-03" + Blank(16) + "2005-01-06  Variance: start 1, finish 1");
  EXPECT_EQ(lines[1].task, late);
  // The baseline's dates begin where the early start's and early finish's do.
  EXPECT_EQ(under.find("2005-01-03"), main.find("2005-01-04"));
  // The dates are chosen so that each one searched for appears once in its line; a date shared
  // with a late column could match in the wrong place.
  EXPECT_EQ(under.find("2005-01-06"), main.find("2005-01-07"));
}
