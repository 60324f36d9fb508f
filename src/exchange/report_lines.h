#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "dates/date_format.h"
#include "model/project_data.h"

namespace exchange {

// Line kinds: they decide the printed style and the rules between tasks.
constexpr uint8_t KindContinuation = 0;
constexpr uint8_t KindPrecedent = 1;  // printed italic
constexpr uint8_t KindBold = 2;       // header rows, emphasised tasks, manager, header block
constexpr uint8_t KindTaskMain = 4;

struct ReportLine {
  std::string text;  // UTF-8, fixed-pitch columns counted in characters
  uint8_t kind = KindContinuation;
  int task = 0;  // task row, 0 for lines that belong to no task
  bool bold = false;
  bool italic = false;
  int boldPrefix = 0;    // characters at the start shown bold when the line is not bold
  int percent = 0;       // the task's percent complete, for the printed progress circle
  bool columns = false;  // a task's main line: its fields stand under the column headings
};

// The report has eight header lines before the first task line.
constexpr int ReportHeaderLines = 8;

struct ReportOptions {
  bool lineNumbers = false;
  bool precedents = false;
  bool costs = false;
  bool resources = false;
  bool notes = false;
  bool manager = false;
  bool uniqueKey = false;
  bool baseline = false;       // a line under each task with a baseline: its dates and the variance
  bool calendarFloat = false;  // "Float is Calendar Days"
  std::string currency;        // the regional currency symbol, may be empty
  dates::DateFormat format;
};

// The whole report of a calculated plan: header block, task lines and totals.
std::vector<ReportLine> BuildReport(const model::ProjectData& plan, const ReportOptions& options);

// The lines joined with new lines, as the clipboard copy of the preview holds them.
std::string ReportText(const std::vector<ReportLine>& lines);

// The lines as an HTML table for pasting into a word processor or spreadsheet: the column
// headings and each task's main line cut into the columns the headings' rule marks, every
// other line one cell across the table, bold and italic kept.
std::string ReportHtml(const std::vector<ReportLine>& lines);

}  // namespace exchange
