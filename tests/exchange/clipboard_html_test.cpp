/*
 * Checks both directions of the HTML clipboard: tasks written as an escaped table, and tables from
 * spreadsheets and web pages read back into an import grid. The main rule is that pasting the HTML
 * gives the same cells as pasting the tab-separated text made by the same call, apart from blanks
 * at cell ends. HtmlTableLines yields rows joined by tabs, while ReadHtmlSource yields the grid,
 * whose Cell takes the column first and then the row. The last test feeds oversized and endlessly
 * nested input to pin the limits on rows, fields, cell length and bytes read.
 */
#include <gtest/gtest.h>

#include "exchange/clipboard_tasks.h"
#include "exchange/html_table_reader.h"
#include "model/text_encoding.h"
#include "plan_fixture.h"

using namespace exchange;
using fixture::AddTask;

namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows RowsOf(const ImportGrid& grid) { return grid.rows; }

// A table cell shows no blanks at its ends, so the text's "3 " is the table's "3".
Rows TrimmedRowsOf(const ImportGrid& grid) {
  // Works on a copy and strips spaces at the end of a cell only, so a difference at the front
  // would still fail the comparison.
  Rows rows = grid.rows;
  for (auto& row : rows) {
    for (auto& cell : row) {
      while (!cell.empty() && cell.back() == ' ') cell.pop_back();
    }
  }
  return rows;
}

// The names carry what each format must escape or encode: angle brackets, an ampersand, quotes, a
// comma and non-ASCII letters. Paint alone has FlagAllDays, which shows up as the "+" in its
// exported duration.
std::unique_ptr<model::ProjectData> ShedPlan() {
  auto plan = fixture::EmptyPlan();
  plan->projectName = "Shed";
  AddTask(*plan, {"Design <b> & \"plan\"", 3, 0});
  AddTask(*plan, {"Caf\xC3\xA9 \xCE\x94 roof, tiles", 5, 2});  // one character Windows-1252 lacks
  AddTask(*plan, {"Paint", 1, 0, model::FlagAllDays});
  return plan;
}

ExportOptions Options() {
  ExportOptions o;
  o.format.dateType = 6;
  o.columns[ColFloat] = true;
  return o;
}

// As a desktop spreadsheet puts a copied range on the clipboard.
constexpr const char* SpreadsheetCopy = R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">
<html><head><meta http-equiv="content-type" content="text/html; charset=utf-8"/><title>sheet</title>
<style type="text/css">
  body,div,table,thead,tbody,tfoot,tr,th,td,p { font-family:"Liberation Sans"; font-size:x-small }
</style></head>
<body><table cellspacing="0" border="0">
  <colgroup width="160"></colgroup><colgroup width="64"></colgroup>
  <tr>
    <td height="17" align="left">Survey
      site</td>
    <td align="right" sdval="2" sdnum="1033;">2</td>
    <td>&nbsp;Ann&nbsp;</td>
  </tr>
  <tr>
    <td height="17" align="left" style='color:"a>b"'>Pour &amp; level<br>slab</td>
    <td align="right" sdval="4" sdnum="1033;">4</td>
    <td></td>
  </tr>
  <tr>
    <td colspan=2 class=xl65>Roof &lt;main&gt; &#8211; &#x41;</td>
    <td>Bob</td>
  </tr>
</table></body></html>
)";

// A web page with a layout table, a script and a comment that hold table markup, and
// the data table with a heading section.
constexpr const char* WebPageCopy = R"(<html><head>
<script>document.write("<table><tr><td>fake</td><td>x</td></tr><tr><td>f</td></tr></table>");</script>
</head><body>
<table><tr><td>Menu</td><td>Home</td></tr></table>
<!-- <table><tr><td>old</td></tr><tr><td>old</td></tr><tr><td>old</td></tr><tr><td>old</td></tr></table> -->
<table class="plan">
  <thead><tr><th>Task</th><th>Days</th></tr></thead>
  <tbody>
    <tr><td><a href="/t/1">Clear <b>site</b></a></td><td>2</td></tr>
    <tr><td><p>Dig</p><p>trench</p></td><td><span>3</span></td></tr>
    <tr><td>Lay &copy; pipe</td><td>1</td></tr>
  </tbody>
</table>
<SCRIPT type="text/javascript">var s = "</td><td>";</SCRIPT>
</body></html>
)";

}  // namespace

// The escaping matters because the first task's name contains a literal "<b>": left raw, it would
// be read as a tag and vanish from the pasted name.
TEST(ClipboardHtmlTest, CopiedTasksCarryTheTextAndTheSameRowsAsAnEscapedTable) {
  auto plan = ShedPlan();
  ExportOptions options = Options();
  options.destination = ExportDestination::WebPage;  // copying always writes the clipboard's form
  const ClipboardTasks copied = WriteClipboardTasks(*plan, options);
  options.destination = ExportDestination::Clipboard;
  // The destination was WebPage during the copy, yet the text must equal an export made for
  // Clipboard.
  EXPECT_EQ(copied.text, WriteExport(*plan, options));

  EXPECT_NE(copied.html.find("charset=utf-8"), std::string::npos);
  EXPECT_NE(copied.html.find("<tr><th>Task Name/Description</th><th>Duration</th>"), std::string::npos);
  EXPECT_NE(copied.html.find("<td>Design &lt;b&gt; &amp; &quot;plan&quot;</td>"), std::string::npos);
  EXPECT_EQ(copied.html.find("<b>"), std::string::npos);
  // Pasting the HTML gives what pasting the text gives, cell for cell.
  EXPECT_EQ(RowsOf(ReadHtmlSource(copied.html)), TrimmedRowsOf(ReadImportSource(copied.text)));
  // Column 0, row 2: the heading is row 0, so this is the second task.
  EXPECT_EQ(ReadHtmlSource(copied.html).Cell(0, 2), "Caf\xC3\xA9 \xCE\x94 roof, tiles");

  options.headings = false;
  const ClipboardTasks bare = WriteClipboardTasks(*plan, options);
  EXPECT_EQ(bare.html.find("<th>"), std::string::npos);
  EXPECT_EQ(RowsOf(ReadHtmlSource(bare.html)), TrimmedRowsOf(ReadImportSource(bare.text)));
}

// One table is chosen from the source. The menu table has one row and loses to the four-row plan
// table, and the markup inside the script and the comment isn't counted. A colspan of 2 adds an
// empty cell, so "Bob" stays in the third column. Code points 0, D800 and 99999999 aren't valid
// characters and become U+FFFD, while unknown names such as "&copy;" stay as typed. A lone E9 byte
// isn't valid UTF-8, so that page is read as Windows-1252.
TEST(ClipboardHtmlTest, PastedTablesGiveTheirCellsAsTabRows) {
  struct Case {
    const char* what;
    std::string html;
    std::vector<std::string> lines;
  } cases[] = {
      {"a spreadsheet's copy",
       SpreadsheetCopy,
       {"Survey site\t2\tAnn", "Pour & level slab\t4\t", "Roof <main> \xE2\x80\x93 A\t\tBob"}},
      {"a web page's data table", WebPageCopy, {"Task\tDays", "Clear site\t2", "Dig trench\t3", "Lay &copy; pipe\t1"}},
      {"no table", "<p>Just <b>text</b></p>", {}},
      {"cells without rows or closing tags", "<table><td>a<td>b<tr><td>c", {"a\tb", "c"}},
      {"rows with no cells are no rows", "<table><tr></tr><tr><td>a</td></tr><tr> </tr></table>", {"a"}},
      {"text between cells is not a cell", "<table>stray<tr>also<td>a</td>here</tr></table>", {"a"}},
      {"references that name nothing",
       "<table><tr><td>&#0;&#xD800;&#99999999;&#;&bogus; &amp</td></tr></table>",
       {"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD&#;&bogus; &amp"}},
      {"a comment left open hides the rest", "<table><tr><td>a</td></tr><!-- <tr><td>b</td></tr></table>", {"a"}},
      {"a tag left open ends the input", "<table><tr><td>a</td><td title=\"x>", {"a"}},
      {"a lone < is text", "<table><tr><td>1 < 2 <3</td></tr></table>", {"1 < 2 <3"}},
      {"a tab or line break in a cell never splits it", "<table><tr><td>a&#9;b&#10;c</td></tr></table>", {"a b c"}},
      {"an older page in Windows-1252", "<table><tr><td>Caf\xE9</td><td>x</td></tr></table>", {"Caf\xC3\xA9\tx"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(HtmlTableLines(c.html), c.lines);
  }
}

// The data table must win over the frame around it, and the entities in the names must decode to
// the original text.
TEST(ClipboardHtmlTest, ThePlansOwnWebPageReadsBackItsDataTable) {
  auto plan = ShedPlan();
  ExportOptions options = Options();
  options.destination = ExportDestination::WebPage;
  const std::string page = WriteExport(*plan, options);
  const ImportGrid grid = ReadHtmlSource(page);
  ASSERT_EQ(grid.RowCount(), 4);  // the heading and three tasks; the frame and its note are not data
  EXPECT_EQ(grid.Cell(0, 0), "Task Name");
  EXPECT_EQ(grid.Cell(0, 1), "Design <b> & \"plan\"");
  EXPECT_EQ(grid.Cell(0, 2), "Caf\xC3\xA9 \xCE\x94 roof, tiles");
  // Column 1, row 3 is Paint's duration; the exported wording comes back as text, not as a number.
  EXPECT_EQ(grid.Cell(1, 3), "+1 day");
}

TEST(ClipboardHtmlTest, LargeOrHostilePastesAreBounded) {
  std::string rows = "<table>";
  // 500 rows more than the limit; the surplus is dropped and the paste still succeeds.
  for (int i = 0; i < ImportMaxLines + 500; ++i) rows += "<tr><td>Task " + std::to_string(i) + "</td></tr>";
  EXPECT_EQ(ReadHtmlSource(rows + "</table>").RowCount(), ImportMaxLines);

  std::string wide = "<table><tr>";
  for (int i = 0; i < ImportMaxFields + 20; ++i) wide += "<td>c" + std::to_string(i) + "</td>";
  // The huge colspan comes after the field limit is already reached, and it must not stretch the
  // row any further.
  wide += "<td colspan=99999999>x</td></tr></table>";
  EXPECT_EQ(static_cast<int>(ReadHtmlSource(wide).rows.at(0).size()), ImportMaxFields);

  // Tables nested without end read as far as they go, without running out of stack.
  std::string deep;
  // None of these tables is closed. How many lines result is left open; what counts is that the
  // call returns and stays within the row limit.
  for (int i = 0; i < 100000; ++i) deep += "<table><tr><td>x";
  EXPECT_LE(HtmlTableLines(deep).size(), static_cast<size_t>(ImportMaxLines));

  // A cell longer than a line is cut as a line is.
  const std::string longCell = "<table><tr><td>" + std::string(ImportMaxLineChars * 10, 'n') + "</td></tr></table>";
  EXPECT_EQ(ReadHtmlSource(longCell).Cell(0, 0).size(), ImportMaxLineChars);

  // Cut between characters, never inside one.
  std::string euros = "<table><tr><td>";
  // The limit counts characters, not bytes: with three-byte characters the cut cell is
  // ImportMaxLineChars * 3 bytes long.
  for (size_t i = 0; i < ImportMaxLineChars * 3; ++i) euros += "\xE2\x82\xAC";  // three bytes each
  const std::vector<std::string> cut = HtmlTableLines(euros + "</td></tr></table>");
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_TRUE(model::IsValidUtf8(cut[0]));
  EXPECT_EQ(ReadHtmlSource(euros).Cell(0, 0).size(), ImportMaxLineChars * 3);

  // Past the limit nothing more is read.
  std::string huge = "<table><tr><td>first</td></tr>" + std::string(HtmlMaxBytes, ' ') + "<tr><td>late</td></tr>";
  EXPECT_EQ(HtmlTableLines(huge), std::vector<std::string>{"first"});
}
