#pragma once
#include <optional>
#include <string>
#include <vector>

#include "cli/option_parser.h"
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

// The options several commands share.
Option TodayOption(std::optional<dates::DayNumber>& today);
Option DateTypeOption(std::optional<int>& dateType);
Option DateTypeOption(int& dateType);
// "NAME N" with N a whole number in [low, high]; `problem` is shown for any other.
Option NumberOption(const char* name, int low, int high, std::optional<int>& target, std::string problem);

// A file a command reads, and what the refusal calls it ("the input file").
struct ReadFile {
  std::string path;
  std::string what;
};
// Why writing `output` (and, for a plan, its undo side file) would write over a file
// the command reads, compared by identity; empty when it would not.
std::string OutputOverInputProblem(const std::string& output, bool withUndoSideFile,
                                   const std::vector<ReadFile>& reads);

}  // namespace cli
