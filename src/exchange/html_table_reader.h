#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "exchange/import_source.h"

namespace exchange {

// Pasted HTML is read up to this many bytes; a longer paste is read as far as that.
constexpr size_t HtmlMaxBytes = size_t{16} * 1024 * 1024;

// The rows of the table in pasted HTML, as tab-separated lines: the table with the most
// rows when there are several (the first of those), each row's cells in order, a cell
// spanning columns followed by empty cells. Only cell text counts: markup is dropped,
// white space and line breaks run together as one blank, character references are
// read, and scripts, styles and comments are skipped.
std::vector<std::string> HtmlTableLines(std::string_view html);

// The import grid of pasted HTML: its table's lines read in tab mode, as the same rows
// pasted as text would be.
ImportGrid ReadHtmlSource(std::string_view html);

}  // namespace exchange
