#include "exchange/text_columns.h"

#include "model/text_encoding.h"

namespace exchange {
namespace {

// Letters of other scripts count as letters so that names in any language break
// at their blanks and punctuation, as English names do.
bool IsWordChar(char32_t c) {
  if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  if (c <= 0xBF) return false;                   // C1 controls, no-break space, Latin-1 signs
  if (c == 0xD7 || c == 0xF7) return false;      // multiplication and division signs
  if (c >= 0x2000 && c <= 0x2BFF) return false;  // punctuation, symbols, arrows
  if (c >= 0x3000 && c <= 0x303F) return false;  // CJK punctuation
  return true;
}

std::string Encode(const std::u32string& cps, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to && i < cps.size(); ++i) out += model::CodePointToUtf8(cps[i]);
  return out;
}

}  // namespace

size_t CharCount(std::string_view text) { return model::Utf8Length(text); }

std::string CutChars(std::string_view text, size_t maxChars) {
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (chars == maxChars) return std::string(text.substr(0, i));
      ++chars;
    }
  }
  return std::string(text);
}

std::string LeftField(std::string_view text, size_t width) {
  std::string out = CutChars(text, width);
  const size_t n = CharCount(out);
  if (n < width) out.append(width - n, ' ');
  return out;
}

std::string RightField(std::string_view text, size_t width) { return RightPad(CutChars(text, width), width); }

std::string RightPad(std::string_view text, size_t width) {
  const size_t n = CharCount(text);
  std::string out;
  if (n < width) out.append(width - n, ' ');
  out += text;
  return out;
}

std::vector<std::string> WrapWords(std::string_view text, size_t width) {
  std::vector<std::string> lines;
  if (width == 0) return lines;
  const std::u32string cps = model::Utf8ToCodePoints(text);
  size_t start = 0;
  while (start < cps.size()) {
    const size_t remaining = cps.size() - start;
    if (remaining <= width) {
      lines.push_back(Encode(cps, start, cps.size()));
      break;
    }
    // Position `width` is the (width+1)-th character; a break at the very first
    // character would make no progress, so the search stops short of it.
    size_t brk = 0;
    for (size_t p = width; p >= 1; --p) {
      if (!IsWordChar(cps[start + p])) {
        brk = p;
        break;
      }
    }
    if (brk == 0) {
      lines.push_back(Encode(cps, start, start + width));
      start += width;
    } else {
      lines.push_back(Encode(cps, start, start + brk));
      start += brk;
      if (cps[start] == U' ') ++start;
    }
  }
  return lines;
}

}  // namespace exchange
