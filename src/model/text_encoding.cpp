/*
 * Checks, cuts and converts text between UTF-8, code points and Windows-1252. ValidSequenceLength
 * is the one strict decoder, and validation, measuring and decoding all rest on it. Text that
 * fails the check falls back to Windows-1252: DecodeStoredText decides once for the whole string,
 * while Utf8ToCodePoints decides at each position.
 */
#include "model/text_encoding.h"

namespace model {
namespace {

// Code points of Windows-1252 bytes 0x80..0x9F; 0 where the code page has no character.
constexpr char32_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t Cp1252ByteToCodePoint(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) {
    const char32_t cp = kCp1252High[b - 0x80];
    return cp ? cp : b;  // undefined bytes map to the C1 control of the same value
  }
  return b;
}

// Length of the valid UTF-8 sequence at text[i], or 0 when it is not valid.
size_t ValidSequenceLength(std::string_view text, size_t i, char32_t* out) {
  // The caller must pass i below text.size(). *out is written only when the result is not 0.
  const auto b0 = static_cast<unsigned char>(text[i]);
  if (b0 < 0x80) {
    *out = b0;
    return 1;
  }
  size_t len;
  char32_t cp;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    cp = b0 & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid; this test also keeps the loop below from
  // reading past the end.
  if (i + len > text.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  // Reject overlong forms, surrogates and values past Unicode.
  if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
      (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
    return 0;
  }
  *out = cp;
  return len;
}

}  // namespace

// Since the text is longer than maxBytes here, text[end] is a real byte: the first one dropped. If
// it continues a character, the cut moves back to that character's lead byte, so C3 A9 cut to 1
// byte gives an empty string.
std::string CutUtf8(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  size_t end = maxBytes;
  // Step back over continuation bytes so that no character is split.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end));
}

size_t Utf8SequenceLength(std::string_view text, size_t at) {
  char32_t cp;
  return ValidSequenceLength(text, at, &cp);
}

bool IsValidUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    char32_t cp;
    const size_t len = ValidSequenceLength(bytes, i, &cp);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) out += CodePointToUtf8(Cp1252ByteToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

// A single invalid byte switches the whole string: C3 A9 alone is U+00E9, but C3 A9 FF becomes the
// three characters U+00C3, U+00A9 and U+00FF.
std::string DecodeStoredText(std::string_view bytes) {
  return IsValidUtf8(bytes) ? std::string(bytes) : Cp1252ToUtf8(bytes);
}

// Each byte that is not part of a valid sequence counts as one character.
size_t Utf8Length(std::string_view text) { return Utf8ToCodePoints(text).size(); }

std::u32string Utf8ToCodePoints(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    char32_t cp;
    const size_t len = ValidSequenceLength(text, i, &cp);
    if (len == 0) {
      out += Cp1252ByteToCodePoint(static_cast<unsigned char>(text[i]));
      ++i;
    } else {
      out += cp;
      i += len;
    }
  }
  return out;
}

// The lead byte takes the top bits and each later byte six more, so 0x20AC gives E2 82 AC.
std::string CodePointToUtf8(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

// The zero entries of the table cannot match, because code point 0 has already returned. U+20AC is
// found at index 0 and gives 0x80; U+0081 gives -1, although decoding byte 0x81 produces it.
int CodePointToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kCp1252High[i] == cp) return 0x80 + i;
  }
  return -1;
}

}  // namespace model
