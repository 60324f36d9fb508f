#pragma once
#include <string>

#include "exchange/export_writer.h"
#include "model/shown_text.h"

// Texts and file names the report, export and import panels show, kept here so
// that the windows and the command-line tool say the same things.
namespace exchange {

// ---- Saving a report or an export to a file ----
std::string OverwriteQuestion(const std::string& path);  // path + " exists. Overwrite?"
std::string CannotOpenMessage(const std::string& path);

// Save dialog of the export: default extension, filter and file name.
const char* ExportDefaultExtension(ExportDestination destination);  // "TXT" or "HTM"
std::string ExportFileFilter(ExportDestination destination);
// The plan file's base name; for the web page every character that is not a
// letter or digit becomes "_".
std::string ExportDefaultFileName(const std::string& projectFileName, ExportDestination destination);
constexpr const char* WebPageCreatedQuestion =
    QUORVEL_SHOWN_TEXT("exchange::ExchangeTexts", "Web page has been created.  Display it now?");

// ---- Rich Text ----
constexpr const char* RtfDefaultExtension = "RTF";
std::string RtfFileFilter();
std::string RtfDefaultFileName(const std::string& projectFileName);  // empty for a plan never saved
constexpr const char* RtfCreatedQuestion = QUORVEL_SHOWN_TEXT(
    "exchange::ExchangeTexts",
    "Rich Text File has been created.  You will probably need to print it in LANDSCAPE mode. Open it now?");

// ---- Report panel and printed pages ----
constexpr const char* ReportBottomLabelText =
    "+ against a duration indicates that the activity occurs on all days not only \"working days\".  * against a "
    "precedent indicates that it is the governing precedent.";
constexpr const char* ReportFooterDay = "\"Day\" runs from 8:00 am until 7:59 am on following day.";
constexpr const char* ReportFooterAllDays =
    "+ against a duration indicates that the activity occurs on all days, not only \"working days\".";
constexpr const char* ReportFooterGoverning = "* against a precedent indicates that it is the governing precedent.";
constexpr const char* ReportFooterProgress = "Indicates % complete";
std::string ReportPrintJobTitle(const std::string& projectName);  // "Quorvel: " + name

// ---- Import ----
constexpr const char* ImportScratchFileName = "~qrvlclip.txt";
constexpr const char* ImportFileDialogTitle =
    QUORVEL_SHOWN_TEXT("exchange::ExchangeTexts", "Please select the file containing the tasks");
std::string FileNotFoundMessage(const std::string& path);
// The confirmation before a clipboard import ahead of the row named `nameCellText`.
std::string PasteTasksQuestion(const std::string& nameCellText);

}  // namespace exchange
