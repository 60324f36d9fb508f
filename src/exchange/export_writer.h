#pragma once
#include <array>
#include <string>

#include "dates/date_format.h"
#include "model/project_data.h"
#include "style/colour_items.h"

namespace exchange {

enum class ExportDestination { Clipboard = 0, TabFile = 1, CommaFile = 2, WebPage = 3 };

enum class ExportRowFilter { All, HeadersOnly, HeadersAndEmphasized, EmphasizedOnly, None };

// The columns in the order the heading row lists them.
enum ExportColumn : int {
  ColRowNumber,
  ColDuration,
  ColEarlyStart,
  ColLateStart,
  ColEarlyFinish,
  ColLateFinish,
  ColFloat,
  ColCost,
  ColCostCode,
  ColManager,
  ColUniqueKey,
  ColPercentComplete,
  ColPrecedents,
  ColDependents,
  ColResources,
  ColTaskNotes,
  ColStatusNumber,
  // The baseline and the working days the early dates lie from it; empty without one.
  ColBaselineStart,
  ColBaselineFinish,
  ColStartVariance,
  ColFinishVariance,
  ExportColumnCount
};

using ExportColumns = std::array<bool, ExportColumnCount>;

const char* ExportColumnLabel(int column);              // "Row Number", "Duration", ...
const char* ExportColumnKeyword(int column);            // "row-number", "duration", ...
int ExportColumnByKeyword(const std::string& keyword);  // -1 when unknown
// The panel's initial ticks: the duration and the four dates.
ExportColumns DefaultExportColumns();

// Slots 0..5 of the plan's web page texts.
struct WebPageTexts {
  std::string title1, title2, link1, link2, url1, url2;
};
// The plan's texts; empty titles take the project name and company, an empty
// link text or address the panel's default.
WebPageTexts WebPageTextsOf(const model::ProjectData& plan);

// "RRGGBB" texts of the six web page colour items.
struct WebPageColours {
  std::string background, titles, data, border, tableBackground, dataBackground;
};
WebPageColours WebPageColoursOf(const style::ColourTable& colours);

struct ExportOptions {
  ExportDestination destination = ExportDestination::Clipboard;
  bool headings = true;
  bool groupDetails = true;
  ExportColumns columns = DefaultExportColumns();
  ExportRowFilter rows = ExportRowFilter::All;
  bool webColour = true;
  bool calendarFloat = false;  // "Float is Calendar Days"
  dates::DateFormat format;
  WebPageTexts web;
  WebPageColours colours = WebPageColoursOf(style::ColourTable());
};

// The exported table. Text destinations are UTF-8, one line per row ended by a new
// line; the web page is Windows-1252 with other characters as numeric references.
// Plan texts cannot break the format: the comma-separated file doubles quotes and
// the web page escapes markup.
std::string WriteExport(const model::ProjectData& plan, const ExportOptions& options);

std::string EscapeHtml(const std::string& text);
// UTF-8 to Windows-1252 bytes; characters the code page lacks become "&#N;".
std::string ToCp1252WithReferences(const std::string& utf8);

}  // namespace exchange
