/*
 * Turns typed text into a day number, or into an empty optional as soon as something does not fit.
 * ReadDayNumber trims the text and picks a reader by date type: a Julian count, a Unix count, or a
 * civil date whose three parts come in the order PartsOf gives. The readers share Cursor to walk
 * the text and insist that it ends where the date does. Each also keeps its result within the
 * typed years.
 */
#include "dates/date_reader.h"

#include <cstdint>

namespace dates {
namespace {

enum class Part { Day, Month, MonthName, Year };

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsSeparator(char c) { return IsBlank(c) || c == '-' || c == '/' || c == '.' || c == ','; }
// Only A to Z are folded, so accented letters in a month name must match byte for byte.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Walks a view of the text, which must outlive it. A failed Number or MonthName leaves the
// position where it was.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}
  bool AtEnd() const { return at_ == text_.size(); }
  void SkipSeparators() {
    while (!AtEnd() && IsSeparator(text_[at_])) ++at_;
  }
  // A whole run of digits, of `minDigits` to `maxDigits` of them.
  std::optional<int64_t> Number(size_t minDigits, size_t maxDigits) {
    // The whole run is measured before any digit is taken, so "123" is refused as a day instead of
    // being read as 12 with a 3 left over.
    size_t end = at_;
    while (end < text_.size() && IsDigit(text_[end])) ++end;
    const size_t count = end - at_;
    if (count < minDigits || count > maxDigits) return std::nullopt;
    int64_t value = 0;
    for (; at_ < end; ++at_) value = value * 10 + (text_[at_] - '0');
    return value;
  }
  // The month whose name starts here and ends before a separator, a digit or the end;
  // the longest such name wins, and two months of that length are no answer.
  std::optional<int> MonthName(const DateNames& names) {
    size_t best = 0;
    int month = 0;
    bool ambiguous = false;
    for (int m = 1; m <= 12; ++m) {
      const std::string& name = names.months[m];
      // Several names can fit when one contains a separator: with months named "Month" and "Month
      // 2", the text "Month 2 5 2004" fits both and the longer wins.
      if (name.empty() || name.size() < best || !NameAt(name)) continue;
      if (name.size() == best) {
        ambiguous = true;
        continue;
      }
      best = name.size();
      month = m;
      // A longer match clears a tie found among shorter names.
      ambiguous = false;
    }
    if (month == 0 || ambiguous) return std::nullopt;
    at_ += best;
    return month;
  }

 private:
  bool NameAt(const std::string& name) const {
    if (text_.size() - at_ < name.size()) return false;
    for (size_t i = 0; i < name.size(); ++i)
      if (Lower(text_[at_ + i]) != Lower(name[i])) return false;
    // The boundary keeps "Mar" from matching the start of "March", while a digit may follow
    // directly, as in "Dec25".
    const size_t next = at_ + name.size();
    return next == text_.size() || IsSeparator(text_[next]) || IsDigit(text_[next]);
  }

  std::string_view text_;
  size_t at_ = 0;
};

bool InTypedYears(int64_t day) {
  return day >= DateToDayNumber(1, 1, FirstTypedYear) && day <= DateToDayNumber(31, 12, LastTypedYear);
}

// The range is tested in 64 bits before narrowing, so a count such as 9999999999 is refused and
// cannot wrap into a plausible day.
std::optional<DayNumber> Checked(int64_t day) {
  if (!InTypedYears(day)) return std::nullopt;
  return static_cast<DayNumber>(day);
}

// The order of the parts in each written form, as FormatDayNumber writes them.
const Part* PartsOf(int dateType) {
  // The tables are static because a pointer to one is returned.
  static constexpr Part dayNameYear[] = {Part::Day, Part::MonthName, Part::Year};
  static constexpr Part dayMonthYear[] = {Part::Day, Part::Month, Part::Year};
  static constexpr Part nameDayYear[] = {Part::MonthName, Part::Day, Part::Year};
  static constexpr Part monthDayYear[] = {Part::Month, Part::Day, Part::Year};
  static constexpr Part yearMonthDay[] = {Part::Year, Part::Month, Part::Day};
  switch (dateType) {
    case 1:
    case 2: return dayMonthYear;
    case 3: return nameDayYear;
    case 4:
    case 5: return monthDayYear;
    case 6: return yearMonthDay;
    default: return dayNameYear;
  }
}

std::optional<DayNumber> ReadCivilDate(std::string_view text, int dateType, const DateNames& names) {
  Cursor cursor(text);
  int day = 0, month = 0, year = 0;
  const Part* parts = PartsOf(dateType);
  for (int i = 0; i < 3; ++i) {
    // Separators are optional: "25Dec2004" reads, but "2512 2004" fails because the day would be a
    // run of four digits.
    if (i > 0) cursor.SkipSeparators();
    std::optional<int64_t> value;
    switch (parts[i]) {
      case Part::Day:
        if ((value = cursor.Number(1, 2))) day = static_cast<int>(*value);
        break;
      case Part::Month:
        if ((value = cursor.Number(1, 2))) month = static_cast<int>(*value);
        break;
      case Part::MonthName:
        if (const auto named = cursor.MonthName(names)) value = month = *named;
        break;
      case Part::Year:
        if ((value = cursor.Number(4, 4))) year = static_cast<int>(*value);
        break;
    }
    if (!value) return std::nullopt;
  }
  if (!cursor.AtEnd() || year < FirstTypedYear || year > LastTypedYear) return std::nullopt;
  // DateToDayNumber does not validate its input, so impossible dates must stop here: 29 February
  // passes for 2004 and not for 2003.
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(month, year)) return std::nullopt;
  return DateToDayNumber(day, month, year);
}

std::optional<DayNumber> ReadJulian(std::string_view text) {
  Cursor cursor(text);
  const auto value = cursor.Number(1, 10);
  if (!value || !cursor.AtEnd()) return std::nullopt;
  return Checked(*value);
}

std::optional<DayNumber> ReadUnixSeconds(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  Cursor cursor(text);
  const auto magnitude = cursor.Number(1, 10);
  if (!magnitude || !cursor.AtEnd()) return std::nullopt;
  const int64_t value = negative ? -*magnitude : *magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  // Negative counts are the upper half of the unsigned range. "-1" becomes 4294967295, which is
  // 49710 whole days; added to 2440588, the day number of 1 January 1970, that gives 2490298, or 6
  // February 2106.
  const int64_t seconds = value < 0 ? value + (int64_t{1} << 32) : value;
  return Checked(seconds / 86400 + 2440588);
}

}  // namespace

std::optional<DayNumber> ReadDayNumber(std::string_view text, int dateType, const DateNames& names) {
  // Trimming comes first because the readers skip no blanks at either end.
  text = Trimmed(text);
  if (dateType == DateTypeJulian) return ReadJulian(text);
  if (dateType == DateTypeUnixSeconds) return ReadUnixSeconds(text);
  return ReadCivilDate(text, dateType, names);
}

}  // namespace dates
