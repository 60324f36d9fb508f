#pragma once
#include <optional>
#include <string>

#include "dates/day_number.h"

namespace cli {

// Reads "YYYY-MM-DD".
std::optional<dates::DayNumber> ReadIsoDate(const std::string& text);
// Reads a whole decimal number in [low, high].
std::optional<int> ReadNumber(const std::string& text, int low, int high);
// Reads a --date-type value, 0 to 8.
std::optional<int> ReadDateType(const std::string& text);

// What the shared options say when their value is not understood.
std::string TodayProblem(const std::string& value);
constexpr const char* DateTypeProblem = "--date-type takes 0 to 8";

// The same file under either name (also through links), so no command writes over its input.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace cli
