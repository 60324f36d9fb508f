/*
 * Builds the two clipboard forms of the task list. The export writer produces the tab-separated
 * text, and that text is then split again into table cells, so both forms hold the same rows and
 * columns.
 */
#include "exchange/clipboard_tasks.h"

namespace exchange {

ClipboardTasks WriteClipboardTasks(const model::ProjectData& plan, const ExportOptions& options) {
  // Works on a copy so the caller's options keep their own destination.
  ExportOptions clipboard = options;
  clipboard.destination = ExportDestination::Clipboard;
  ClipboardTasks tasks;
  tasks.text = WriteExport(plan, clipboard);
  tasks.html = TabLinesToHtml(tasks.text, clipboard.headings);
  return tasks;
}

std::string TabLinesToHtml(std::string_view text, bool headingRow) {
  // The charset is stated because programs reading the clipboard otherwise guess it.
  std::string html =
      "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head><body>\n<table "
      "border=\"1\" cellpadding=\"2\">\n";
  bool first = true;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    // Steps over the line break; after a final one, start equals the size and no empty row is
    // added.
    start = end + 1;
    const bool heading = first && headingRow;
    first = false;
    const char* cell = heading ? "th" : "td";
    html += "<tr>";
    size_t from = 0;
    // Runs once more after the last tab, so "a", tab, "b", tab gives three cells, the last empty.
    while (true) {
      const size_t tab = line.find('\t', from);
      const std::string_view field = line.substr(from, tab == std::string_view::npos ? line.npos : tab - from);
      html += std::string("<") + cell + ">" + EscapeHtml(std::string(field)) + "</" + cell + ">";
      if (tab == std::string_view::npos) break;
      from = tab + 1;
    }
    html += "</tr>\n";
  }
  html += "</table>\n</body></html>\n";
  return html;
}

}  // namespace exchange
