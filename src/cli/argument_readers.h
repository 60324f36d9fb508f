#pragma once
#include <optional>
#include <string>
#include <vector>

#include "cli/option_parser.h"
#include "dates/day_number.h"

namespace cli {

// Reads a whole decimal number in [low, high].
std::optional<int> ReadNumber(const std::string& text, int low, int high);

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
