/*
 * Builds the messages, dialog filters and suggested file names for export, report and import from
 * the paths and names passed in. The functions keep no state and touch no files; paths are only
 * taken apart as text.
 */
#include "exchange/exchange_texts.h"

#include <filesystem>

#include "files/project_file.h"

namespace exchange {

std::string OverwriteQuestion(const std::string& path) { return path + " exists. Overwrite?"; }

std::string CannotOpenMessage(const std::string& path) {
  return "Quorvel is unable to open file: " + path + " for output";
}

const char* ExportDefaultExtension(ExportDestination destination) {
  return destination == ExportDestination::WebPage ? "HTM" : "TXT";
}

// Description and pattern share one extension, so they cannot disagree: the comma file gives
// "Comma Separated File(*.TXT)|*.TXT".
std::string ExportFileFilter(ExportDestination destination) {
  const std::string ext = ExportDefaultExtension(destination);
  const char* description = destination == ExportDestination::CommaFile ? "Comma Separated File(*."
                            : destination == ExportDestination::WebPage ? "HTML File (Web Page)(*."
                                                                        : "Tab Delimited File(*.";
  return description + ext + ")|*." + ext;
}

std::string ExportDefaultFileName(const std::string& projectFileName, ExportDestination destination) {
  // Drops the folder and the last extension only: "plans/house.v2.dat" becomes "house.v2".
  const std::string base = std::filesystem::path(projectFileName).stem().string();
  // Only the web page name goes through the project file naming rule; the other exports keep the
  // base name unchanged.
  return destination == ExportDestination::WebPage ? files::DefaultProjectFileName(base) : base;
}

std::string RtfFileFilter() {
  return std::string("Rich Text File(*.") + RtfDefaultExtension + ")|*." + RtfDefaultExtension;
}

// An empty project file name has an empty stem, so the suggestion is empty too.
std::string RtfDefaultFileName(const std::string& projectFileName) {
  return std::filesystem::path(projectFileName).stem().string();
}

std::string ReportPrintJobTitle(const std::string& projectName) { return "Quorvel: " + projectName; }

std::string FileNotFoundMessage(const std::string& path) {
  return path + " you did not select a file which exists on this system";
}

std::string PasteTasksQuestion(const std::string& nameCellText) {
  return "Please confirm that you wish to import tasks from clipboard ahead of \"" + nameCellText + "\"";
}

}  // namespace exchange
