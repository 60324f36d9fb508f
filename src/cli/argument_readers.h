#pragma once
#include <optional>
#include <string>
#include <vector>

#include "cli/option_parser.h"
#include "dates/day_number.h"

namespace cli {

// Reads a whole decimal number in [low, high].
std::optional<int> ReadNumber(const std::string& text, int low, int high);

// What the help says of a plan a command reads.
constexpr const char* PlanHelp = "the plan file (.QVL); - reads it from the standard input";

// The options several commands share.
Option TodayOption(std::optional<dates::DayNumber>& today);
// --date-type N (0 to 8, the window's date formats) or iso (YYYY-MM-DD, format 6).
Option DateTypeOption(int& dateType);
// The same, and also "day" for day numbers, which leaves `dateType` unset.
Option DateTypeOption(std::optional<int>& dateType);
// A date as `dateType` shows it; a day number when it is unset.
std::string DateText(dates::DayNumber day, const std::optional<int>& dateType);
// The date type of ISO dates, YYYY-MM-DD.
constexpr int IsoDateType = 6;
// --format PLAIN|json: `json` is set for json.
Option JsonFormatOption(const char* plain, bool& json);
// "NAME N" with N a whole number in [low, high]; `problem` is shown for any other.
Option NumberOption(const char* name, int low, int high, std::optional<int>& target, std::string problem,
                    const char* help = nullptr);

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
