#pragma once
#include <optional>
#include <string_view>

#include "dates/date_format.h"
#include "dates/day_number.h"

namespace dates {

// Typed dates are taken within these years (the Julian and Unix forms included).
constexpr int FirstTypedYear = 1800;
constexpr int LastTypedYear = 2199;

// Reads a date typed in the form FormatDayNumber writes for `dateType` with `names`,
// so every text it writes reads back as its day. It forgives what a person types:
// white space around the date, one or two digits for a day or a month, any of
// "-", "/", "." or blanks between the parts, a month name in any ASCII letter case,
// blanks after the comma. The year has four digits. The Unix form is read as an
// unsigned 32-bit count, the way the written value wraps after 2038, so it reaches
// from 1 January 1970 to 6 February 2106. Nothing is read when the text is no real
// date in FirstTypedYear..LastTypedYear, has anything left over, or names a month
// that two of the names could mean.
std::optional<DayNumber> ReadDayNumber(std::string_view text, int dateType, const DateNames& names);

}  // namespace dates
