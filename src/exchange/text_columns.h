#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

// Fixed-pitch layout counts characters, not bytes, so accented names keep the
// columns aligned. All texts are UTF-8.

size_t CharCount(std::string_view text);
// The first `maxChars` characters.
std::string CutChars(std::string_view text, size_t maxChars);
// "%-W.Ws": cut to W characters, padded on the right.
std::string LeftField(std::string_view text, size_t width);
// "%W.Ws": cut to W characters, padded on the left.
std::string RightField(std::string_view text, size_t width);
// "%Ws": padded on the left, never cut.
std::string RightPad(std::string_view text, size_t width);

// Breaks text into lines of at most `width` characters: each line ends before the
// last character that is not a letter or digit within the first width + 1
// characters; a blank at the break is dropped, any other break character begins
// the next line; a remainder with no such character gives its first `width`.
std::vector<std::string> WrapWords(std::string_view text, size_t width);

}  // namespace exchange
