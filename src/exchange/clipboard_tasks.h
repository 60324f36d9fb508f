#pragma once
#include <string>
#include <string_view>

#include "exchange/export_writer.h"
#include "model/project_data.h"

namespace exchange {

// What copying tasks puts on the clipboard: the tab-separated lines the export writes
// for the clipboard, and the same rows as an HTML table, so that a spreadsheet keeps
// the columns and a word processor the table.
struct ClipboardTasks {
  std::string text;  // UTF-8
  std::string html;  // a UTF-8 HTML document holding one table
};

// The export for the clipboard destination, whatever destination `options` names.
ClipboardTasks WriteClipboardTasks(const model::ProjectData& plan, const ExportOptions& options);

// Tab-separated lines as an HTML table, every cell escaped; with `headingRow` the
// first line's cells are column headings.
std::string TabLinesToHtml(std::string_view text, bool headingRow);

}  // namespace exchange
