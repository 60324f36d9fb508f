#pragma once
#include <span>
#include <string>

#include "app/setting_values.h"

namespace app {

// The help context numbers: what F1 opens in each window, panel and dialog, and what
// the help buttons and tips name. Numbers below 70 are those the panels' own help
// buttons and the tips have always used.
namespace help {
constexpr int Contents = 0;
constexpr int Durations = 24;
constexpr int Welcome = 45;
constexpr int ResourceCalendar = 49;
constexpr int TaskSpread = 50;
constexpr int StatusNumber = 52;
constexpr int Emphasis = 53;
constexpr int Assistance = 62;
constexpr int Links = 70;
constexpr int Files = 71;
constexpr int Calendar = 72;
constexpr int Charts = 73;
constexpr int Float = 74;
constexpr int MainWindow = 75;
constexpr int TaskGrid = 76;
constexpr int TaskOptions = 77;
constexpr int Gantt = 78;
constexpr int Pert = 79;
constexpr int ResourceSchedule = 80;
constexpr int Admin = 81;
constexpr int Percent = 82;
constexpr int LinkClasses = 83;
constexpr int UndoChain = 84;
constexpr int Report = 85;
constexpr int ProjectDetails = 86;
constexpr int Colours = 87;
constexpr int Languages = 88;
constexpr int Printing = 89;
constexpr int CopyAndPaste = 90;
constexpr int ExportImport = 91;
constexpr int ProjectXml = 92;
constexpr int CommandLine = 93;
constexpr int Keys = 94;
constexpr int Recovery = 95;
constexpr int Messages = 96;
constexpr int WhyThisDate = 97;
constexpr int ScheduleCheck = 98;
constexpr int Baseline = 99;
}  // namespace help

// One help page and the context number that opens it.
struct HelpTopic {
  int context;
  const char* page;  // relative to the help folder
};
// Every topic, the contents first.
std::span<const HelpTopic> HelpTopics();

// The help page behind a help context number; the contents page for 0 and for numbers
// no page answers.
std::string HelpPageFor(int context);
constexpr const char* HelpContentsPage = "index.html";
// The first-run topic, opened once per version ("welcomed").
constexpr int WelcomeHelpContext = help::Welcome;

// One tip of the day: the help topic it points to (0 for none) and its text.
struct Tip {
  int topic = 0;
  std::string text;
};

// The text shown after the last tip.
extern const char* const LastTipText;

// The tip after the one last shown (Setup/LastTip), from the tip file of one tip per
// line ("NNN" topic number, then the text). Stores the number of the tip to show next;
// after the last-tip text the next one is the first again. A missing file shows the
// last-tip text.
Tip NextTip(const std::string& tipFile, SettingValues& settings);

// Where an installed or built data file is: beside the program, else in the
// share folder of the prefix it was installed to. "" when neither holds it.
std::string FindDataFile(const std::string& programFolder, const std::string& relativePath);

}  // namespace app
