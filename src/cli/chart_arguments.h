#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/option_parser.h"
#include "dates/date_format.h"

// What the chart commands read from their command line, without drawing anything: the
// program without Qt shows their help from it.
namespace cli {

enum class Picture { Pdf, Svg, Png };

// The picture kind an output file's extension names, in any case.
std::optional<Picture> PictureOf(const std::string& path);

struct ChartArguments {
  std::string planPath;
  std::string outPath;
  Picture picture = Picture::Pdf;
  std::optional<int> scale;
  std::optional<int> maxPages;  // more pages than gfx::PageLimit are printed only when allowed
  dates::DateFormat format;
};

// "PLAN -o FILE.pdf|FILE.svg|FILE.png [--scale N] [--max-pages N] [--date-type N]" with the
// scale in 1..maxScale.
CommandLine ChartLine(const char* command, ChartArguments& read, int maxScale, const char* scaleProblem);

// Reads the words by the command's `line`, then the picture kind from the output's extension.
// A problem is written to `err` and gives nothing; so does an output that would write over
// the plan or its undo list.
std::optional<ChartArguments> ReadChartArguments(CommandLine (*line)(ChartArguments&),
                                                 const std::vector<std::string>& args, std::ostream& err);

// Writes "command: message" and gives the error exit code.
int ChartFailure(const std::string& command, std::ostream& err, const std::string& message);

}  // namespace cli
