#pragma once
#include <string>

namespace cli {

// A file name as a message shows it. A name whose every character prints stays as it
// is; any other is quoted, with each control character as \xNN (and \ and ' escaped), so
// a name cannot move the cursor, recolour the terminal or pass for a line of its own.
std::string ShownName(const std::string& path);

// `text` with each `path` in it shown as ShownName shows it: for the core's messages,
// which name the file as it is.
std::string WithShownName(const std::string& text, const std::string& path);

}  // namespace cli
