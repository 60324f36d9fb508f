#include "exchange/import_source.h"

#include <algorithm>

#include "exchange/text_columns.h"
#include "model/text_encoding.h"

namespace exchange {
namespace {

void AddRow(ImportGrid& grid, std::vector<std::string> fields) {
  grid.columnCount = std::max(grid.columnCount, static_cast<int>(fields.size()));
  grid.rows.push_back(std::move(fields));
}

}  // namespace

const std::string& ImportGrid::Cell(int column, int row) const {
  static const std::string empty;
  if (row < 0 || row >= RowCount() || column < 0) return empty;
  const auto& cells = rows[row];
  return column < static_cast<int>(cells.size()) ? cells[column] : empty;
}

std::vector<std::string> SplitSourceLines(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", start);
    const bool last = end == std::string_view::npos;
    if (last) end = bytes.size();
    // Each line decides its own encoding, so one stray byte garbles no other line.
    const std::string line = model::DecodeStoredText(bytes.substr(start, end - start));
    // A longer line is cut rather than split, so its tail never becomes a task of its own.
    lines.push_back(CutChars(line, ImportMaxLineChars));
    if (last) break;
    // \r\n and \n\r each end one line, as do a lone \r and a lone \n.
    size_t next = end + 1;
    if (next < bytes.size() && (bytes[next] == '\r' || bytes[next] == '\n') && bytes[next] != bytes[end]) ++next;
    start = next;
  }
  return lines;
}

SeparatorMode DecideSeparator(const std::vector<std::string>& lines) {
  for (const auto& line : lines) {
    if (line.find('\t') != std::string::npos) return SeparatorMode::Tab;
  }
  return SeparatorMode::Comma;
}

ImportGrid ReadTabLines(const std::vector<std::string>& lines) {
  ImportGrid grid;
  for (const auto& line : lines) {
    if (grid.RowCount() >= ImportMaxLines || CharCount(line) < 2) break;
    std::vector<std::string> fields;
    size_t start = 0;
    while (static_cast<int>(fields.size()) < ImportMaxFields) {
      const size_t tab = line.find('\t', start);
      if (tab == std::string::npos) {
        fields.push_back(line.substr(start));
        break;
      }
      fields.push_back(line.substr(start, tab - start));
      start = tab + 1;
    }
    AddRow(grid, std::move(fields));
  }
  return grid;
}

std::vector<std::string> SplitCommaLine(std::string_view line) {
  if (!line.empty() && line.back() == '"') line.remove_suffix(1);
  std::vector<std::string> fields;
  size_t pos = 0;
  // As many fields as tab mode takes: a line of commas must not make a grid a thousand wide.
  while (pos < line.size() && static_cast<int>(fields.size()) < ImportMaxFields) {
    std::string field;
    if (line[pos] == '"') {
      // Up to the next quote-comma, or the rest of the line when there is none.
      ++pos;
      while (pos < line.size()) {
        const char next = pos + 1 < line.size() ? line[pos + 1] : '\0';
        if (line[pos] == '"' && next == '"') {
          field += '"';
          pos += 2;
        } else if (line[pos] == '"' && next == ',') {
          pos += 2;
          break;
        } else {
          field += line[pos++];
        }
      }
    } else {
      const size_t comma = line.find(',', pos);
      if (comma == std::string_view::npos) {
        field.assign(line.substr(pos));
        pos = line.size();
      } else {
        field.assign(line.substr(pos, comma - pos));
        pos = comma + 1;
      }
    }
    fields.push_back(std::move(field));
  }
  return fields;
}

ImportGrid ReadCommaLines(const std::vector<std::string>& lines) {
  ImportGrid grid;
  for (const auto& line : lines) {
    if (grid.RowCount() >= ImportMaxLines) break;
    if (CharCount(line) < 2) continue;
    AddRow(grid, SplitCommaLine(line));
  }
  return grid;
}

ImportGrid ReadImportSource(std::string_view bytes) {
  // The decision sees every line whole, even the part of a long line that the reading cuts.
  const auto lines = SplitSourceLines(bytes);
  const bool tabs = bytes.find('\t') != std::string_view::npos;
  return tabs ? ReadTabLines(lines) : ReadCommaLines(lines);
}

}  // namespace exchange
