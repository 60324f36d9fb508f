/*
 * Pins the wording of the dialogs and messages, and the file names suggested for exports, by exact
 * comparison, so any change of text has to be made here too.
 */
#include "exchange/exchange_texts.h"

#include <gtest/gtest.h>

using namespace exchange;

TEST(ExchangeTextsTest, ExportSaveDialog) {
  struct Case {
    ExportDestination destination;
    const char* filter;
    const char* name;
  } cases[] = {
      {ExportDestination::TabFile, "Tab Delimited File(*.TXT)|*.TXT", "my plan.v2"},
      {ExportDestination::CommaFile, "Comma Separated File(*.TXT)|*.TXT", "my plan.v2"},
      {ExportDestination::WebPage, "HTML File (Web Page)(*.HTM)|*.HTM", "my_plan_v2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExportFileFilter(c.destination), c.filter);
    // The folder and the final extension are dropped, but the inner ".v2" stays. For a web page
    // the blank and the dot also turn into underscores.
    EXPECT_EQ(ExportDefaultFileName("/home/kim/plans/my plan.v2.qvl", c.destination), c.name);
  }
  // A plan with no path yet suggests no name at all.
  EXPECT_EQ(ExportDefaultFileName("", ExportDestination::WebPage), "");
}

// The path or task name is inserted unchanged, quotes included where shown.
TEST(ExchangeTextsTest, RichTextAndImportTexts) {
  EXPECT_EQ(RtfFileFilter(), "Rich Text File(*.RTF)|*.RTF");
  EXPECT_EQ(RtfDefaultFileName("/a/b/House.qvl"), "House");
  EXPECT_EQ(RtfDefaultFileName(""), "");
  EXPECT_EQ(OverwriteQuestion("/x/y.rtf"), "/x/y.rtf exists. Overwrite?");
  EXPECT_EQ(CannotOpenMessage("/x"), "Quorvel is unable to open file: /x for output");
  EXPECT_EQ(FileNotFoundMessage("/x.txt"), "/x.txt you did not select a file which exists on this system");
  EXPECT_EQ(PasteTasksQuestion("Dig"), "Please confirm that you wish to import tasks from clipboard ahead of \"Dig\"");
  EXPECT_EQ(ReportPrintJobTitle("Shed"), "Quorvel: Shed");
}
