/*
 * Reads a precedents cell item by item: the text is cut at commas and semicolons, and each item is
 * scanned from left to right for a row number, an optional relation and an optional signed lag.
 * The scan consumes a view from the front, so what is left in the view is what is still unread. An
 * item either fits the form to its very end or is kept as written among the unreadable ones.
 */
#include "exchange/precedent_list.h"

#include <cctype>
#include <string_view>

namespace exchange {
namespace {

// The longest lag a link holds, either way.
constexpr int64_t MaxLagDays = 65534;
constexpr int MaxRowDigits = 6;

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Leading digits as a number; false when there are none or too many.
bool TakeNumber(std::string_view& text, int64_t& number, int maxDigits) {
  size_t digits = 0;
  while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
  // A refusal leaves `text` and `number` untouched. Leading zeros count as digits, so "0000003" is
  // too long for a row.
  if (digits == 0 || digits > static_cast<size_t>(maxDigits)) return false;
  number = 0;
  for (size_t i = 0; i < digits; ++i) number = number * 10 + (text[i] - '0');
  text.remove_prefix(digits);
  return true;
}

// Fills the reference as it goes, so its contents count only when the result is true.
bool ReadItem(std::string_view item, PrecedentReference& reference) {
  std::string lower = Lower(item);
  // The views below point into `lower`, which must outlive them.
  std::string_view text = lower;
  int64_t row = 0;
  if (!TakeNumber(text, row, MaxRowDigits) || row < 1) return false;
  reference.row = static_cast<int>(row);
  text = Trim(text);
  if (text.size() >= 2) {
    const std::string_view type = text.substr(0, 2);
    const bool known = type == "fs" || type == "ss" || type == "ff";
    if (known) {
      reference.relation = type == "fs"   ? Relation::FinishStart
                           : type == "ss" ? Relation::StartStart
                                          : Relation::FinishFinish;
      text = Trim(text.substr(2));
    }
  }
  if (text.empty()) return true;
  // An unknown relation such as "sf" ends here too, as its first letter is no sign.
  if (text[0] != '+' && text[0] != '-') return false;
  const bool negative = text[0] == '-';
  text = Trim(text.substr(1));
  int64_t amount = 0;
  if (!TakeNumber(text, amount, 5)) return false;
  const std::string unit(Trim(text));
  bool elapsed = false;
  int64_t days = amount;
  if (unit == "ed" || unit == "eday" || unit == "edays") {
    elapsed = true;
  } else if (unit == "w" || unit == "wk" || unit == "wks") {
    days = amount * 5;
  } else if (unit == "ew" || unit == "ewk" || unit == "ewks") {
    elapsed = true;
    days = amount * 7;
  } else if (!unit.empty() && unit != "d" && unit != "day" && unit != "days") {
    return false;
  }
  // Checked after weeks become days: 13106w is 65530 days and fits, 13107w is 65535 and does not.
  if (days > MaxLagDays) return false;
  if (negative && days > 0) {
    reference.lead = true;
    return true;
  }
  // Working days are stored negated: "+2d" gives -2, "+3ed" gives 3.
  reference.lag = elapsed || days == 0 ? static_cast<int32_t>(days) : -static_cast<int32_t>(days);
  return true;
}

}  // namespace

PrecedentList ReadPrecedentList(const std::string& text) {
  PrecedentList list;
  size_t start = 0;
  // After a trailing separator `start` equals the size, which substr accepts and which yields a
  // blank item.
  while (start <= text.size()) {
    const size_t end = text.find_first_of(",;", start);
    const std::string_view item =
        Trim(std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (!item.empty()) {
      PrecedentReference reference;
      if (ReadItem(item, reference)) {
        list.references.push_back(reference);
      } else {
        list.unreadable.emplace_back(item);
      }
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return list;
}

}  // namespace exchange
