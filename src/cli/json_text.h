#pragma once
#include <string>

namespace cli {

// A JSON string literal of UTF-8 text, quotes included.
std::string JsonString(const std::string& text);

}  // namespace cli
