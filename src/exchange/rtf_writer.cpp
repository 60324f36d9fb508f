/*
 * Turns report lines into a Rich Text document held in one string. WriteRtf writes the document
 * head and then one paragraph per line, split into a bold and a plain run where needed; AppendRun
 * wraps each run in a group, and EscapeRtf makes its characters fit for the format.
 */
#include "exchange/rtf_writer.h"

#include <cstdio>

#include "exchange/text_columns.h"
#include "model/text_encoding.h"

namespace exchange {
namespace {

void AppendUnicode(std::string& out, char32_t cp) {
  // \u takes a signed 16-bit value; characters past the basic plane go as a surrogate pair.
  const auto unit = [&](unsigned v) { out += "\\u" + std::to_string(static_cast<int16_t>(v)) + "?"; };
  if (cp > 0xFFFF) {
    const char32_t v = cp - 0x10000;
    unit(0xD800 + (v >> 10));
    unit(0xDC00 + (v & 0x3FF));
  } else {
    unit(cp);
  }
}

void AppendRun(std::string& out, const std::string& text, bool bold, bool italic) {
  if (text.empty()) return;
  // The braces end the style with the run. The space after \b or \i ends the control word, or the
  // text's first letters would join it; a plain run gets none, since it would be printed.
  out += "{";
  if (bold) out += "\\b";
  if (italic) out += "\\i";
  out += (bold || italic) ? " " : "";
  out += EscapeRtf(text);
  out += "}";
}

}  // namespace

std::string EscapeRtf(const std::string& utf8) {
  std::string out;
  for (char32_t cp : model::Utf8ToCodePoints(utf8)) {
    if (cp == '\\' || cp == '{' || cp == '}') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp == '\t') {
      out += "\\tab ";
    } else if (cp < 0x20) {
      out += ' ';  // no control character may reach the document
    } else if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (const int b = model::CodePointToCp1252(cp); b >= 0) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "\\'%02x", b & 0xFF);
      out += buf;
    } else {
      AppendUnicode(out, cp);
    }
  }
  return out;
}

// Sizes are in twips, 1440 to the inch, so the paper is 11 by 8.5 inches; \fs16 counts half
// points, which makes 8 point text.
std::string WriteRtf(const std::vector<ReportLine>& lines) {
  // Landscape paper with half-inch margins: a report line is about 110 characters.
  std::string out =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"
      "{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier New;}}\n"
      "\\paperw15840\\paperh12240\\landscape\\margl720\\margr720\\margt720\\margb720\n"
      "\\pard\\plain\\f0\\fs16\n";
  for (const ReportLine& line : lines) {
    if (line.bold || line.boldPrefix <= 0) {
      AppendRun(out, line.text, line.bold, line.italic);
    } else {
      const std::string head = CutChars(line.text, line.boldPrefix);
      AppendRun(out, head, true, line.italic);
      // head.size() is a byte offset, as substr needs. When the prefix covers the whole line the
      // rest is empty and AppendRun writes nothing.
      AppendRun(out, line.text.substr(head.size()), false, line.italic);
    }
    out += "\\par\n";
  }
  out += "}\n";
  return out;
}

}  // namespace exchange
