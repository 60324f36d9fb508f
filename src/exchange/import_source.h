#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

// Limits of one reading of an import source.
constexpr int ImportMaxLines = 1000;
constexpr int ImportMaxFields = 100;
constexpr size_t ImportMaxLineChars = 1999;

enum class SeparatorMode { Tab, Comma };

// The source as the import grid shows it: one row per line taken, one cell per field.
struct ImportGrid {
  std::vector<std::vector<std::string>> rows;
  int columnCount = 0;  // the widest row

  const std::string& Cell(int column, int row) const;
  int RowCount() const { return static_cast<int>(rows.size()); }
};

// The source's lines as UTF-8, without line ends (\r\n, \n\r, \n or \r), each cut to
// ImportMaxLineChars characters. A line that is not valid UTF-8 is read as
// Windows-1252 (older files), whatever the other lines are.
std::vector<std::string> SplitSourceLines(std::string_view bytes);

// Tab mode when any line holds a tab, else comma mode.
SeparatorMode DecideSeparator(const std::vector<std::string>& lines);

// Tab mode: stops at the first line shorter than 2 characters.
ImportGrid ReadTabLines(const std::vector<std::string>& lines);
// Comma mode: short lines are skipped; quoted fields may hold commas, and a
// doubled quote inside a quoted field reads as one quote.
ImportGrid ReadCommaLines(const std::vector<std::string>& lines);
// The fields of one comma-separated line, at most ImportMaxFields of them.
std::vector<std::string> SplitCommaLine(std::string_view line);

// Both readings of a source: the separator decision, then the grid.
ImportGrid ReadImportSource(std::string_view bytes);

}  // namespace exchange
