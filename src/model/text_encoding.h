#pragma once
#include <string>
#include <string_view>

namespace model {

// Memory holds UTF-8. Fixed-width file fields hold at most width-1 bytes and a NUL.

// Cuts UTF-8 text to at most maxBytes bytes without splitting a character.
std::string CutUtf8(std::string_view text, size_t maxBytes);
// Cuts text to fit a NUL-terminated field of `width` bytes.
inline std::string FitToField(std::string_view text, size_t width) { return CutUtf8(text, width > 0 ? width - 1 : 0); }

bool IsValidUtf8(std::string_view bytes);
// Length of the valid UTF-8 sequence at text[at], or 0 when the bytes there are not one.
size_t Utf8SequenceLength(std::string_view text, size_t at);
// Valid UTF-8 is taken as is; anything else is read as Windows-1252 (older files).
std::string DecodeStoredText(std::string_view bytes);
std::string Cp1252ToUtf8(std::string_view bytes);

// Number of characters (code points) in UTF-8 text.
size_t Utf8Length(std::string_view text);
// Decodes UTF-8 into code points; invalid bytes are taken as Windows-1252.
std::u32string Utf8ToCodePoints(std::string_view text);
std::string CodePointToUtf8(char32_t cp);
// The Windows-1252 byte for a code point, or -1 when the code page lacks it.
int CodePointToCp1252(char32_t cp);

}  // namespace model
