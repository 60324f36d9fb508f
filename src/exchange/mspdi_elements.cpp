/*
 * Reads typed child elements and prepares document text for the plan and for messages. The element
 * readers share one pattern: a missing child gives nothing, a readable value is returned, and any
 * other value goes through Problem to Refuse, which throws. Quoted relies on PlanText, so a
 * message shows cleaned text.
 */
#include "exchange/mspdi_elements.h"

#include "model/text_encoding.h"

namespace exchange::mspdi {
namespace {

constexpr size_t QuotedChars = 64;  // a task name is never cut

// Owner "Task 5", element "UID" and value "x" give: Task 5: UID "x" is not a whole number.
std::string Problem(const std::string& owner, const char* element, pugi::xml_node child, const char* what) {
  return owner + ": " + element + " " + Quoted(child.child_value()) + " is not " + what + ".";
}

}  // namespace

void Refuse(const std::string& message) { throw model::Refusal{message, model::Caption::InvalidFile}; }
void RefuseOverLimit(const std::string& message) { throw model::Refusal{message, model::Caption::Sorry}; }

std::optional<long long> IntegerElement(pugi::xml_node node, const char* element, const std::string& owner) {
  const pugi::xml_node child = node.child(element);
  if (!child) return std::nullopt;
  const auto value = ParseInteger(child.child_value());
  if (!value) Refuse(Problem(owner, element, child, "a whole number"));
  return value;
}

std::optional<double> DecimalElement(pugi::xml_node node, const char* element, const std::string& owner) {
  const pugi::xml_node child = node.child(element);
  if (!child) return std::nullopt;
  const auto value = ParseDecimal(child.child_value());
  if (!value) Refuse(Problem(owner, element, child, "a number"));
  return value;
}

std::optional<bool> FlagElement(pugi::xml_node node, const char* element, const std::string& owner) {
  const pugi::xml_node child = node.child(element);
  if (!child) return std::nullopt;
  const auto value = ParseFlag(child.child_value());
  if (!value) Refuse(Problem(owner, element, child, "0 or 1"));
  return value;
}

std::optional<DateTime> DateElement(pugi::xml_node node, const char* element, const std::string& owner) {
  const pugi::xml_node child = node.child(element);
  if (!child || child.child_value()[0] == '\0') return std::nullopt;
  const auto value = ParseDateTime(child.child_value());
  if (!value) Refuse(Problem(owner, element, child, "a date"));
  return value;
}

std::string PlanText(std::string_view raw, bool keepLineBreaks) {
  std::string text = model::DecodeStoredText(raw);
  for (char& c : text) {
    const bool lineBreak = c == '\n' || c == '\r' || c == '\t';
    // Bytes of multi-byte UTF-8 characters are 0x80 or more and must stay whole; without the cast
    // they would be negative where char is signed, and become blanks.
    if (static_cast<unsigned char>(c) < 0x20 && !(keepLineBreaks && lineBreak)) c = ' ';
  }
  return text;
}

std::string Quoted(std::string_view text) {
  // A UTF-8 character takes at most 4 bytes, so 256 bytes are enough for 64 characters and a huge
  // text is not decoded in full.
  const std::string plain = PlanText(model::CutUtf8(text, QuotedChars * 4));
  // The raw size is checked too, since the first cut may already have dropped text. 70 letters
  // show as the first 64 and "...".
  const bool cut = model::Utf8Length(plain) > QuotedChars || text.size() > QuotedChars * 4;
  std::string shown = plain;
  if (cut) {
    shown.clear();
    size_t chars = 0;
    for (char32_t cp : model::Utf8ToCodePoints(plain)) {
      if (chars++ == QuotedChars) break;
      shown += model::CodePointToUtf8(cp);
    }
    shown += "...";
  }
  return "\"" + shown + "\"";
}

}  // namespace exchange::mspdi
