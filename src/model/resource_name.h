#pragma once
#include <string>
#include <string_view>

namespace model {

// A resource name as the plan keeps it. Tabs and line breaks become blanks, since a
// name shares its line with other columns in the tab-separated texts, and longer
// text is cut to the 50 bytes the name field holds, never inside a character.
std::string ResourceNameFromText(std::string_view text);

}  // namespace model
