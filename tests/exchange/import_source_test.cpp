/*
 * Feeds raw text to the import reader and checks the grid of cells that comes out. One decision on
 * the separator holds for the whole source; then the text is split into lines, each decoded by
 * itself, and the lines into fields. The two modes treat short lines differently: tab mode stops
 * at the first one, comma mode skips it. Limits on lines, fields and line length cut the input
 * without an error.
 */
#include "exchange/import_source.h"

#include <gtest/gtest.h>

using namespace exchange;

using Rows = std::vector<std::vector<std::string>>;

TEST(ImportSourceTest, AnyTabMakesTheWholeSourceTabSeparated) {
  EXPECT_EQ(DecideSeparator({"a,b", "c\td"}), SeparatorMode::Tab);
  EXPECT_EQ(DecideSeparator({"a,b", "c d"}), SeparatorMode::Comma);
  // The tab in the second line turns the comma in the first into plain text, so "one,two" stays
  // one cell.
  const ImportGrid grid = ReadImportSource("one,two\nx\ty\n");
  EXPECT_EQ(grid.rows, (Rows{{"one,two"}, {"x", "y"}}));
  EXPECT_EQ(grid.columnCount, 2);
}

// A tab at the end of a line opens one more empty field, so "A\t\tB\t" gives four. A longer line
// without a tab becomes a single field and does not end the data.
TEST(ImportSourceTest, TabLines) {
  struct Case {
    std::string source;
    Rows rows;
  } cases[] = {
      {"\tA\tB\n", {{"", "A", "B"}}},
      {"A\t\tB\t\n", {{"A", "", "B", ""}}},
      {"A\tB\r\nC\tD\r\n", {{"A", "B"}, {"C", "D"}}},
      // The first empty (or one-character) line ends the data.
      {"A\tB\n\nC\tD\n", {{"A", "B"}}},
      {"A\tB\nx\nC\tD\n", {{"A", "B"}}},
      {"no tab here\nA\tB", {{"no tab here"}, {"A", "B"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadImportSource(c.source).rows, c.rows) << c.source;
}

// Unlike a trailing tab, a trailing comma adds no empty field: "a,b," gives two. A quoted field
// that is never closed runs to the end of the line, commas included.
TEST(ImportSourceTest, CommaLines) {
  struct Case {
    std::string line;
    std::vector<std::string> fields;
  } cases[] = {
      {"\"x,y\",z", {"x,y", "z"}},
      {"a,,b", {"a", "", "b"}},
      {"a,b,", {"a", "b"}},
      {"\"a\",\"b\"", {"a", "b"}},
      {"\"unclosed, field", {"unclosed, field"}},
      {"\"\",b", {"", "b"}},
      // Doubled quotes inside a quoted field read as one quote.
      {"\"Say \"\"hi\"\", then go\",\"5 \"", {"Say \"hi\", then go", "5 "}},
      {"\"ends with quote\"\"\",x", {"ends with quote\"", "x"}},
      {"\"x\"\"\"", {"x\""}},
      // Outside quoted fields quotes stay as they are.
      {"a\"b,c", {"a\"b", "c"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCommaLine(c.line), c.fields) << c.line;
}

TEST(ImportSourceTest, CommaModeSkipsShortLines) {
  const ImportGrid grid = ReadImportSource("a,b\n\nx\nc,d\n");
  EXPECT_EQ(grid.rows, (Rows{{"a", "b"}, {"c", "d"}}));
}

TEST(ImportSourceTest, LimitsOfLinesFieldsAndLineLength) {
  std::string many;
  for (int i = 0; i < 1005; ++i) many += "task " + std::to_string(i) + "\n";
  EXPECT_EQ(ReadImportSource(many).RowCount(), ImportMaxLines);

  for (const char separator : {'\t', ','}) {
    std::string wide;
    // Writes 120 fields per separator, more than the limit, so the surplus must be dropped.
    for (int i = 0; i < 120; ++i) wide += "f" + std::to_string(i) + separator;
    const ImportGrid grid = ReadImportSource(wide);
    EXPECT_EQ(grid.columnCount, ImportMaxFields) << separator;
    // Cell takes the column first and the row second; column 99 is the hundredth field.
    EXPECT_EQ(grid.Cell(99, 0), "f99") << separator;
  }

  const auto lines = SplitSourceLines(std::string(2500, 'z') + "\nnext");
  ASSERT_EQ(lines.size(), 2u);
  // The characters past the limit are dropped and do not start a line of their own, so "next" is
  // still the second line.
  EXPECT_EQ(lines[0].size(), ImportMaxLineChars);
  EXPECT_EQ(lines[1], "next");
  // A tab past the cut still makes the source tab-separated.
  EXPECT_EQ(ReadImportSource("a,b\n" + std::string(2100, 'z') + "\tq\n").rows[0][0], "a,b");
}

// A lone E9 byte is not valid UTF-8, so the line is read as Windows-1252. In the second source the
// bytes EF BB BF are a byte order mark and must not end up in the first cell.
TEST(ImportSourceTest, OlderFilesReadAsWindows1252) {
  EXPECT_EQ(ReadImportSource("Caf\xE9,\x80"
                             "5\n")
                .rows,
            (Rows{{"Café", "€5"}}));
  EXPECT_EQ(ReadImportSource("\xEF\xBB\xBF"
                             "Café,x\n")
                .rows,
            (Rows{{"Café", "x"}}));
}

TEST(ImportSourceTest, LineEndsOfEverySystemGiveTheSameRows) {
  const std::pair<const char*, std::string> sources[] = {
      {"LF", "Aa,1\nBb,2\nCc,3\n"},          {"CR LF", "Aa,1\r\nBb,2\r\nCc,3\r\n"},   {"CR", "Aa,1\rBb,2\rCc,3\r"},
      {"LF CR", "Aa,1\n\rBb,2\n\rCc,3\n\r"}, {"mixed, no end", "Aa,1\rBb,2\r\nCc,3"},
  };
  for (const auto& [what, source] : sources) {
    EXPECT_EQ(ReadImportSource(source).rows, (Rows{{"Aa", "1"}, {"Bb", "2"}, {"Cc", "3"}})) << what;
    // The same rows with tabs are the stricter check: if a pair such as LF CR counted as two line
    // ends, the empty line between them would end the data after the first row.
    std::string tabs = source;
    for (char& c : tabs)
      if (c == ',') c = '\t';
    EXPECT_EQ(ReadImportSource(tabs).rows, (Rows{{"Aa", "1"}, {"Bb", "2"}, {"Cc", "3"}})) << what;
  }
  // Blank lines of any kind are skipped in comma mode and end tab mode.
  const std::string blanks = "Aa,1\r\r\nBb,2\r\n\r\nCc,3\r\r";
  EXPECT_EQ(ReadImportSource(blanks).rows, (Rows{{"Aa", "1"}, {"Bb", "2"}, {"Cc", "3"}}));
  EXPECT_EQ(ReadImportSource("Aa\t1\r\rBb\t2\r").rows, (Rows{{"Aa", "1"}}));
}

// One source mixes a Windows-1252 line, a UTF-8 line and another Windows-1252 line; a single
// choice for the whole text would garble some of them.
TEST(ImportSourceTest, EachLineDecidesItsOwnEncoding) {
  EXPECT_EQ(ReadImportSource("Caf\xE9,x\n\xC3\xA9t\xC3\xA9,y\r\xE0 la carte\n").rows,
            (Rows{{"Café", "x"}, {"été", "y"}, {"à la carte"}}));
}

TEST(ImportSourceTest, CellsOutsideTheGridAreEmpty) {
  const ImportGrid grid = ReadImportSource("a,b\nc\n");
  // Column 1 exists in the grid, but the second row has just one field. Negative columns and rows
  // past the end also give an empty text.
  EXPECT_EQ(grid.Cell(1, 1), "");
  EXPECT_EQ(grid.Cell(-1, 0), "");
  EXPECT_EQ(grid.Cell(0, 5), "");
}
