// Pasted HTML read as the rows of its table. Whatever the markup, the lines are UTF-8
// rows of at most the import's fields without line ends, the grid stays inside the
// import's limits, and a table written from those lines reads back as the same lines.
#include <string>
#include <vector>

#include "exchange/clipboard_tasks.h"
#include "exchange/html_table_reader.h"
#include "fuzz_support.h"
#include "model/text_encoding.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view html = fuzz::AsText(data, size);
  const std::vector<std::string> lines = exchange::HtmlTableLines(html);
  fuzz::Check(static_cast<int>(lines.size()) <= exchange::ImportMaxLines, "more rows than the import takes");
  for (const std::string& line : lines) {
    fuzz::Check(model::IsValidUtf8(line), "a row is not UTF-8");
    fuzz::Check(line.find_first_of("\r\n") == std::string::npos, "a row keeps a line end");
    size_t tabs = 0;
    for (char c : line) tabs += c == '\t';
    fuzz::Check(static_cast<int>(tabs) < exchange::ImportMaxFields, "a row has more cells than the import takes");
  }
  const exchange::ImportGrid grid = exchange::ReadHtmlSource(html);
  fuzz::Check(grid.RowCount() <= exchange::ImportMaxLines, "the grid holds more rows than the limit");
  // Cells are trimmed and run their blanks together, so writing them again changes nothing.
  fuzz::Check(exchange::HtmlTableLines(exchange::TabLinesToHtml(Joined(lines), false)) == lines,
              "a table written from the rows reads back differently");
  return 0;
}
