#pragma once
#include <string>

#include "app/setting_values.h"

namespace app {

// The help page, relative to the help folder, behind a help context number; the
// contents page for 0 and for numbers no page answers.
std::string HelpPageFor(int context);
constexpr const char* HelpContentsPage = "index.html";
// The first-run topic, opened once per version ("welcomed").
constexpr int WelcomeHelpContext = 45;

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
