/*
 * Writes small plans through WriteExport and compares the text for the tab, comma, clipboard and
 * web page destinations. A test builds its plan with the fixture, may change task fields directly,
 * picks columns and switches in an options object, and then looks at whole lines or at fragments
 * of the page. Task rows count from 1, so with headings on and no row filtered out, lines[0] is
 * the heading row and lines[n] is task n. The expected dates rest on tasks that start on Monday 3
 * January 2005.
 */
#include "exchange/export_writer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "plan_fixture.h"

using namespace exchange;
using fixture::AddTask;

namespace {

ExportOptions Options(ExportDestination destination) {
  ExportOptions o;
  o.destination = destination;
  // The expected dates below are written year first, as in 2005-01-03, and depend on this date
  // type.
  o.format.dateType = 6;
  return o;
}

// The task name is not among the columns to tick: Only({}) still gives rows that hold the name.
ExportColumns Only(std::initializer_list<int> columns) {
  ExportColumns c{};
  for (int col : columns) c[col] = true;
  return c;
}

// getline drops the line end and gives no empty last line after a final "\n", so the size of the
// result is the number of rows written.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The data rows of a web page: lines that begin a table row with a cell.
std::vector<std::string> WebRows(const std::string& page) {
  std::vector<std::string> rows;
  for (const auto& line : Lines(page)) {
    // Heading rows hold TH cells and so never match; the foot note is told apart by its SMALL tag.
    if (line.rfind("<TR><TD>", 0) == 0 && line.find("<SMALL>") == std::string::npos) rows.push_back(line);
  }
  return rows;
}

// Row 1 is a header, row 2 counts 5 calendar days with a float of 2, and row 3 is an emphasized
// task of one working day. Tests address these rows by number, so their order matters.
std::unique_ptr<model::ProjectData> SamplePlan() {
  auto plan = fixture::EmptyPlan();
  AddTask(*plan, {"Phase", 0, 0, model::FlagHeader1});
  AddTask(*plan, {"Dig", 5, 2, model::FlagAllDays});
  AddTask(*plan, {"Pour", 1, 0, model::FlagEmphasized});
  return plan;
}

}  // namespace

TEST(ExportTest, TabFileWithDefaultColumns) {
  auto plan = SamplePlan();
  const auto lines = Lines(WriteExport(*plan, Options(ExportDestination::TabFile)));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Task Name/Description\tDuration\tEarly Start\tLate Start\tEarly Finish\tLate Finish");
  EXPECT_EQ(lines[1], "Phase\t\t2005-01-03\t2005-01-03\t2005-01-03\t2005-01-03");
  // The plus marks calendar days; a working-day duration has a blank in that place. Five calendar
  // days from the 3rd end on the 8th, and the float of 2 moves the late dates to the 5th and the
  // 10th.
  EXPECT_EQ(lines[2], "Dig\t5+\t2005-01-03\t2005-01-05\t2005-01-08\t2005-01-10");
  EXPECT_EQ(lines[3], "Pour\t1 \t2005-01-03\t2005-01-03\t2005-01-04\t2005-01-04");
}

TEST(ExportTest, EveryColumnInHeadingOrder) {
  auto plan = fixture::EmptyPlan();
  const int a = AddTask(*plan, {"A", 2, 0});
  const int b = AddTask(*plan, {"B", 3, 4});
  const int c = AddTask(*plan, {"C", 1, 0});
  fixture::AddLink(*plan, a, b);
  fixture::AddLink(*plan, a, c);
  fixture::AddLink(*plan, b, c);
  auto& t = plan->tasks;
  t.cost[b] = 300;
  t.costCode[b] = "CC";
  t.manager[b] = "Mo";
  t.uniqueKey[b] = "K";
  t.percentComplete[b] = 40;
  t.notes[b] = "note";
  t.statusNumber[b] = 2;
  const int crane = fixture::AddResource(*plan, "Crane", 10);
  const int crew = fixture::AddResource(*plan, "Crew", 10);
  fixture::AddAssignment(*plan, b, crane, 100);
  // An assignment of 100 is written as the bare resource name, while 50 adds its share as a
  // fraction: "Crew[0.50]".
  fixture::AddAssignment(*plan, b, crew, 50);
  auto o = Options(ExportDestination::Clipboard);
  o.columns.fill(true);
  // This switch puts the plus after the float, so B's 4 becomes "4+". Its late dates lie 4 days
  // after the early ones, from the 3rd to the 7th and from the 6th to the 10th.
  o.calendarFloat = true;
  const auto lines = Lines(WriteExport(*plan, o));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "Task Name/Description\tRow Number\tDuration\tEarly Start\tLate Start\tEarly Finish\tLate Finish\tFloat\t"
            "Cost\tCost Code\tManager\tUnique Key\tPercent Complete\tPrecedents\tDependents\tResources\tTask Notes\t"
            "Status Number\tBaseline Start\tBaseline Finish\tStart Variance\tFinish Variance");
  // Without a baseline its four cells are empty.
  EXPECT_EQ(lines[2],
            "B\t2\t3 \t2005-01-03\t2005-01-07\t2005-01-06\t2005-01-10\t4+\t300\tCC\tMo\tK\t40\tA\tC\t"
            "Crane, Crew[0.50]\tnote\t2\t\t\t\t");
  EXPECT_EQ(lines[1].substr(0, 2), "A\t");
  EXPECT_NE(lines[1].find("\t\tB, C\t"), std::string::npos);  // no precedents, two dependents
  EXPECT_NE(lines[3].find("\tA, B\t\t"), std::string::npos);  // two precedents, no dependents
}

TEST(ExportTest, RowFiltersAndGroupDetails) {
  struct Case {
    ExportRowFilter filter;
    std::vector<std::string> names;
  } cases[] = {
      {ExportRowFilter::All, {"Phase", "Dig", "Pour"}},
      {ExportRowFilter::HeadersOnly, {"Phase"}},
      {ExportRowFilter::HeadersAndEmphasized, {"Phase", "Pour"}},
      {ExportRowFilter::EmphasizedOnly, {"Pour"}},
      {ExportRowFilter::None, {}},
  };
  auto plan = SamplePlan();
  for (const auto& c : cases) {
    auto o = Options(ExportDestination::TabFile);
    o.rows = c.filter;
    // Without the heading row each line is a task, and the text before its first tab is the name.
    o.headings = false;
    std::vector<std::string> names;
    for (const auto& line : Lines(WriteExport(*plan, o))) names.push_back(line.substr(0, line.find('\t')));
    EXPECT_EQ(names, c.names);
  }
  auto o = Options(ExportDestination::TabFile);
  o.groupDetails = false;
  EXPECT_EQ(Lines(WriteExport(*plan, o))[1], "Phase");
}

TEST(ExportTest, HeadingRowOnlyWhenNoHeaderRowsMatch) {
  auto plan = fixture::EmptyPlan();
  AddTask(*plan, {"A", 1, 0});
  auto o = Options(ExportDestination::TabFile);
  o.rows = ExportRowFilter::HeadersOnly;
  EXPECT_EQ(Lines(WriteExport(*plan, o)).size(), 1u);
}

TEST(ExportTest, CommaFileQuotesEveryFieldAndDoublesQuotes) {
  auto plan = fixture::EmptyPlan();
  AddTask(*plan, {"Say \"hi\", then go", 5, 0});
  plan->tasks.manager[1] = "O\"Neil";
  auto o = Options(ExportDestination::CommaFile);
  o.columns = Only({ColDuration, ColManager});
  // Numbers are quoted like texts, and the blank after the working-day duration stays inside the
  // quotes. The comma in the name needs no change because the quotes enclose it.
  EXPECT_EQ(WriteExport(*plan, o),
            "\"Task Name/Description\",\"Duration\",\"Manager\"\n"
            "\"Say \"\"hi\"\", then go\",\"5 \",\"O\"\"Neil\"\n");
}

TEST(ExportTest, TabsAndLineBreaksInTextsCannotSplitARow) {
  auto plan = fixture::EmptyPlan();
  AddTask(*plan, {"a\tb", 1, 0});
  plan->tasks.notes[1] = "line one\r\nline two";
  struct Case {
    ExportDestination destination;
    std::string row;
  } cases[] = {
      {ExportDestination::TabFile, "a b\tline one  line two\n"},
      {ExportDestination::Clipboard, "a b\tline one  line two\n"},
      {ExportDestination::CommaFile, "\"a\tb\",\"line one  line two\"\n"},
  };
  for (const auto& c : cases) {
    auto o = Options(c.destination);
    o.headings = false;
    o.columns = Only({ColTaskNotes});
    // A carriage return and a line feed become one blank each, hence two blanks in the note. The
    // tab survives only in the comma file, where it separates nothing.
    EXPECT_EQ(WriteExport(*plan, o), c.row);
  }
}

TEST(ExportTest, WebCellsRightAlignedWithDaysAndPercent) {
  auto plan = SamplePlan();
  plan->tasks.percentComplete[3] = 30;
  plan->tasks.cost[3] = 70;
  auto o = Options(ExportDestination::WebPage);
  o.columns = Only({ColDuration, ColFloat, ColCost, ColPercentComplete});
  const auto rows = WebRows(WriteExport(*plan, o));
  ASSERT_EQ(rows.size(), 3u);
  // Ends one cell and opens a right-aligned one. Cells opened by a plain TD in the expected rows
  // are therefore the ones without alignment, such as the header's empty duration and percent.
  const std::string r = "</TD><TD ALIGN=RIGHT>";
  EXPECT_EQ(rows[0], "<TR><TD><B>Phase</B></TD><TD>" + r + r + "0</TD><TD></TD></TR>");
  // The web page writes the plus ahead of the number and adds the unit. A working-day duration
  // keeps a blank in that place and a single day takes the singular, giving " 1 day" in the next
  // row.
  EXPECT_EQ(rows[1], "<TR><TD>Dig" + r + "+5 days" + r + "2" + r + "0" + r + "0%</TD></TR>");
  EXPECT_EQ(rows[2], "<TR><TD><I>Pour</I>" + r + " 1 day" + r + "0" + r + "70" + r + "30%</TD></TR>");
}

TEST(ExportTest, WebPageHeadingFootNoteAndLinks) {
  auto plan = SamplePlan();
  auto o = Options(ExportDestination::WebPage);
  o.columns = Only({ColEarlyStart, ColLateStart, ColEarlyFinish, ColLateFinish, ColPercentComplete});
  // The texts go in as two titles, two link captions and then two addresses, so the first caption
  // belongs to the fifth text. The ampersand in the first address must come out escaped inside the
  // HREF.
  o.web = {"Title", "Sub", "Home", "Data", "http://a.example/?x=1&y=2", "http://b.example/"};
  const std::string page = WriteExport(*plan, o);
  EXPECT_NE(page.find("<TR BGCOLOR=\"#DFDFDF\"><TH>Task Name</TH><TH>Start</TH><TH>Latest Start</TH><TH>Finish"
                      "</TH><TH>Latest Finish</TH><TH> % Complete</TH></TR>\n"),
            std::string::npos);
  EXPECT_NE(page.find("<SMALL>+ against a duration"), std::string::npos);
  EXPECT_NE(page.find("<A HREF=\"http://a.example/?x=1&amp;y=2\">Home</A><BR><A HREF=\"http://b.example/\">Data</A>"),
            std::string::npos);
  EXPECT_NE(page.find("Project Start: 2005-01-03 &nbsp;&nbsp;&nbsp;&nbsp; Project Finish: 2005-01-10"),
            std::string::npos);
  EXPECT_NE(page.find("charset=windows-1252"), std::string::npos);

  plan->tasks.flags[2] = 0;  // no calendar-day task left
  o.webColour = false;
  // With colour off no BGCOLOR may remain anywhere on the page, so the body and heading row tags
  // are expected bare.
  const std::string plain = WriteExport(*plan, o);
  EXPECT_EQ(plain.find("<SMALL>+"), std::string::npos);
  EXPECT_EQ(plain.find("BGCOLOR"), std::string::npos);
  EXPECT_NE(plain.find("<BODY>\n<FONT FACE=\"Arial Narrow\">\n<H1><CENTER>Title</CENTER></H1>"), std::string::npos);
  EXPECT_NE(plain.find("<TR><TH>Task Name"), std::string::npos);
}

TEST(ExportTest, WebPageTablesAndCellsAreClosedInOrder) {
  auto plan = SamplePlan();
  for (bool colour : {true, false}) {
    auto o = Options(ExportDestination::WebPage);
    o.webColour = colour;
    o.columns.fill(true);
    const std::string page = WriteExport(*plan, o);
    // Every opened table, row and cell is closed, innermost first.
    std::vector<std::string> open;
    for (size_t i = page.find('<'); i != std::string::npos; i = page.find('<', i + 1)) {
      // The tag name ends at the first blank or ">", so attributes fall away and "<TD
      // ALIGN=RIGHT>" is pushed as "TD". A closing tag must match the last one pushed, which
      // checks nesting as well as number.
      const size_t end = page.find_first_of(" >", i);
      const std::string tag = page.substr(i + 1, end - i - 1);
      if (tag == "TABLE" || tag == "TR" || tag == "TD" || tag == "TH") {
        open.push_back(tag);
      } else if (tag == "/TABLE" || tag == "/TR" || tag == "/TD" || tag == "/TH") {
        ASSERT_FALSE(open.empty()) << tag;
        EXPECT_EQ("/" + open.back(), tag);
        open.pop_back();
      }
    }
    EXPECT_TRUE(open.empty());
  }
}

TEST(ExportTest, WebPageColoursComeFromTheColourItems) {
  auto plan = SamplePlan();
  auto o = Options(ExportDestination::WebPage);
  // Position decides the use: item 0 is the page background, 1 all three link colours, 2 the text,
  // 3 the borders, 4 the background of the bordered table and 5 that of the table with BORDER="2".
  // Six different values show up any swap.
  o.colours = {"010203", "0A0B0C", "111111", "222222", "333333", "444444"};
  const std::string page = WriteExport(*plan, o);
  EXPECT_NE(
      page.find("<BODY BGCOLOR=\"#010203\" TEXT=\"#111111\" LINK=\"#0A0B0C\" VLINK=\"#0A0B0C\" ALINK=\"#0A0B0C\">"),
      std::string::npos);
  EXPECT_NE(page.find("BGCOLOR=\"#333333\" BORDERCOLOR=\"#222222\" BORDERCOLORDARK=\"#222222\" "
                      "BORDERCOLORLIGHT=\"#222222\"><TR><TD> \n"),
            std::string::npos);
  EXPECT_NE(page.find("<TABLE BORDER=\"2\" CELLPADDING=\"2\" BGCOLOR=\"#444444\""), std::string::npos);
}

TEST(ExportTest, WebPageEscapesPlanTextsAndEncodesWindows1252) {
  auto plan = fixture::EmptyPlan();
  AddTask(*plan, {"<script>alert(\"x\")</script> & Café €5 → ok", 1, 0});
  auto o = Options(ExportDestination::WebPage);
  o.columns = Only({});
  o.web.title1 = "R&D <b>";
  const std::string page = WriteExport(*plan, o);
  EXPECT_EQ(page.find("<script>"), std::string::npos);
  // Windows-1252 has single bytes for é (E9) and € (80) but none for the arrow, which becomes a
  // numeric reference. The literal is split after \x80 because the compiler would otherwise read
  // the following 5 as another hex digit.
  EXPECT_NE(page.find("<TR><TD>&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; Caf\xE9 \x80"
                      "5 &#8594; ok</TD></TR>"),
            std::string::npos);
  EXPECT_NE(page.find("<TITLE>R&amp;D &lt;b&gt;</TITLE>"), std::string::npos);
}

TEST(ExportTest, TextFilesAreUtf8AndDurationsOfCalendarZeroHaveNoPlus) {
  auto plan = fixture::EmptyPlan();
  AddTask(*plan, {"Café", 0, 0, model::FlagAllDays});
  auto o = Options(ExportDestination::TabFile);
  o.headings = false;
  o.columns = Only({ColDuration});
  EXPECT_EQ(WriteExport(*plan, o), "Café\t0 \n");
}

TEST(ExportTest, WebTextsFallBackToTheProjectAndTheDefaults) {
  auto plan = fixture::EmptyPlan();
  plan->projectName = "Bridge";
  plan->companyName = "Acme";
  WebPageTexts texts = WebPageTextsOf(*plan);
  EXPECT_EQ(texts.title1, "Bridge");
  EXPECT_EQ(texts.title2, "Acme");
  EXPECT_EQ(texts.link2, "Quorvel Project Management product data");
  EXPECT_FALSE(texts.url1.empty());
  // Stored texts take precedence over the project and company names still set above. Joining the
  // results checks the order: titles, captions, addresses.
  const char* stored[] = {"T1", "T2", "L1", "L2", "U1", "U2"};
  for (int i = 0; i < 6; ++i) plan->webPageTexts[i] = stored[i];
  texts = WebPageTextsOf(*plan);
  EXPECT_EQ(texts.title1 + texts.title2 + texts.link1 + texts.link2 + texts.url1 + texts.url2, "T1T2L1L2U1U2");
}

TEST(ExportTest, ColumnKeywords) {
  for (int c = 0; c < ExportColumnCount; ++c) EXPECT_EQ(ExportColumnByKeyword(ExportColumnKeyword(c)), c);
  EXPECT_EQ(ExportColumnByKeyword("nonsense"), -1);
}

TEST(ExportTest, BaselineColumnsGiveTheVarianceInWorkingDays) {
  auto plan = fixture::EmptyPlan();
  AddTask(*plan, {"Kept", 2, 0});
  const int late = AddTask(*plan, {"Late", 3, 0});
  AddTask(*plan, {"New", 1, 0});
  auto& t = plan->tasks;
  // Only rows 1 and 2 get a baseline, copied from their current dates. Row 3 stays without one,
  // and its baseline and variance cells must be empty, not 0.
  for (int row : {1, 2}) {
    t.baselineStart[row] = t.earlyStart[row];
    t.baselineFinish[row] = t.earlyFinish[row];
  }
  // Friday 7 to Tuesday 11 January: the weekend between is no working day.
  t.earlyStart[late] = fixture::Day0 + 4;
  t.earlyFinish[late] = fixture::Day0 + 8;
  const ExportColumns baseline = Only({ColBaselineStart, ColBaselineFinish, ColStartVariance, ColFinishVariance});
  auto o = Options(ExportDestination::TabFile);
  o.columns = baseline;
  const auto lines = Lines(WriteExport(*plan, o));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Task Name/Description\tBaseline Start\tBaseline Finish\tStart Variance\tFinish Variance");
  EXPECT_EQ(lines[1], "Kept\t2005-01-03\t2005-01-05\t0\t0");
  // The start moves from Monday 3 to Friday 7, 4 working days. The finish moves from Thursday 6 to
  // Tuesday 11, which is 5 calendar days but 3 working days once the weekend is left out.
  EXPECT_EQ(lines[2], "Late\t2005-01-03\t2005-01-06\t4\t3");
  EXPECT_EQ(lines[3], "New\t\t\t\t");

  o = Options(ExportDestination::WebPage);
  o.columns = baseline;
  const auto rows = WebRows(WriteExport(*plan, o));
  ASSERT_EQ(rows.size(), 3u);
  const std::string r = "</TD><TD ALIGN=RIGHT>";
  // The baseline dates stand in plain cells and the variances in right-aligned ones; the cells
  // keep that alignment when empty, as the next row shows.
  EXPECT_EQ(rows[1], "<TR><TD>Late</TD><TD>2005-01-03</TD><TD>2005-01-06" + r + "4" + r + "3</TD></TR>");
  EXPECT_EQ(rows[2], "<TR><TD>New</TD><TD></TD><TD>" + r + r + "</TD></TR>");
}
