// The texts written in a network box: the name broken over three lines, dates, markers
// for events and fixed finishes, and the suffixes of duration and float.
#include <gtest/gtest.h>

#include "gfx/recording_canvas.h"
#include "model/task_flags.h"
#include "pert/box_texts.h"
#include "support/plan_builder.h"

using pert::NameLines;

TEST(BoxTextsTest, NameLines) {
  struct Case {
    const char* name;
    std::string text;
    std::array<std::string, 3> lines;
  };
  const std::string letters30 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcd";
  // A name longer than a line breaks at the last break character among its first 25 characters, or
  // after 24 if there is none. A blank at the break is dropped; another break character starts the
  // next line. In "Pour the concrete for the slab " the last such blank is the 22nd character,
  // which leaves 21 on the first line. Characters are counted, not bytes: "Fundament überprüfen
  // und" is 24 characters in 26 bytes and still fits.
  const Case cases[] = {
      {"short name on one line", "Dig footings ", {"Dig footings ", "", ""}},
      {"30 letters: 24, then the rest", letters30 + " ", {letters30.substr(0, 24), "YZabcd ", ""}},
      {"break at the last blank within 25, blank dropped",
       "Pour the concrete for the slab ",
       {"Pour the concrete for", "the slab ", ""}},
      {"another break character begins the next line",
       "Order windows/doors-andframes ",
       {"Order windows/doors", "-andframes ", ""}},
      {"a blank as the 25th character", "abcdefghijklmnopqrstuvwx yz ", {"abcdefghijklmnopqrstuvwx", "yz ", ""}},
      {"what is left after three lines is not shown",
       std::string(24, 'a') + std::string(24, 'b') + std::string(16, 'c') + " ",
       {std::string(24, 'a'), std::string(24, 'b'), std::string(16, 'c') + " "}},
      {"cut to 65 characters first",
       std::string(80, 'x'),
       {std::string(24, 'x'), std::string(24, 'x'), std::string(17, 'x')}},
      {"a break character at the start does not stall",
       "(" + std::string(30, 'q'),
       {"(" + std::string(23, 'q'), std::string(7, 'q'), ""}},
      {"characters beyond ASCII are letters and are never split",
       "Fundament \xC3\xBC"
       "berpr\xC3\xBC"
       "fen und abnehmen ",
       {"Fundament \xC3\xBC"
        "berpr\xC3\xBC"
        "fen und",
        "abnehmen ", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The three lines are compared together, so lines that are not needed must be empty strings.
    EXPECT_EQ(NameLines(c.text), c.lines);
  }
}

TEST(BoxTextsTest, MarkersAndSuffixes) {
  plans::PlanBuilder builder(plans::Mon);
  auto& plan = builder.Plan();
  const int task = plans::AddScheduledTask(plan, {"Wall", 5, 2}, plans::Mon);
  const int event = plans::AddScheduledTask(plan, {"Handover", 0, -3, model::FlagAllDays}, plans::Fri);
  const int fixed = plans::AddScheduledTask(plan, {"Inspection", 12, 0, model::FlagFixedFinish}, plans::Tue);
  const dates::DateFormat format;

  pert::TextChoices screen;
  screen.showRowNumbers = true;
  const pert::BoxTexts a = pert::TextsOfTask(plan, task, screen, format);
  // The row number goes in front of the name only when showRowNumbers is set, and a blank follows
  // the name.
  EXPECT_EQ(a.name[0], "[1] Wall ");
  // Numbers are padded on the left to three places before the suffix, which is a blank with these
  // choices.
  EXPECT_EQ(a.duration, "  5 ");
  EXPECT_EQ(a.totalFloat, "  2 ");
  EXPECT_EQ(a.earlyStart, format.Format(plans::Mon));
  // Wall has duration 5 and float 2, so it ends at Mon + 5, and its late dates are the early ones
  // moved by two days: Mon + 2 and Mon + 7.
  EXPECT_EQ(a.earlyFinish, format.Format(plans::Mon + 5));
  EXPECT_EQ(a.lateStart, format.Format(plans::Mon + 2));
  EXPECT_EQ(a.lateFinish, format.Format(plans::Mon + 7));

  pert::TextChoices picture;
  picture.blankAfterDuration = false;
  picture.calendarFloat = true;
  const pert::BoxTexts b = pert::TextsOfTask(plan, event, picture, format);
  EXPECT_EQ(b.name[0], "Handover ");
  // A task of duration 0 shows a marker in place of its early finish date. A fixed finish puts its
  // marker in the place of the late start instead.
  EXPECT_EQ(b.earlyFinish, "EVENT");
  // The event carries FlagAllDays and gets a plus even though blankAfterDuration is off. The
  // inspection below lacks the flag, so nothing follows its 12.
  EXPECT_EQ(b.duration, "  0+");
  EXPECT_EQ(b.totalFloat, " -3+");
  const pert::BoxTexts c = pert::TextsOfTask(plan, fixed, picture, format);
  EXPECT_EQ(c.lateStart, "FIXED");
  EXPECT_EQ(c.duration, " 12");
}

TEST(BoxTextsTest, FontLineFitsTheUnit) {
  gfx::RecordingCanvas metrics;  // 13 pixels a line at size 8
  // The font must be the largest that fits: its line is no higher than the unit, and one size more
  // is too high. With a unit of 13, size 8 fits exactly. Size 1 is the lower limit and is accepted
  // even if its line is higher than the unit.
  for (int unit : {1, 2, 8, 13, 32, 400}) {
    const gfx::Font font = pert::BoxFont(unit, metrics);
    EXPECT_GE(font.size, 1);
    EXPECT_TRUE(font.size == 1 || metrics.TextHeight(font, "Wj") <= unit) << unit;
    gfx::Font larger = font;
    ++larger.size;
    EXPECT_GT(metrics.TextHeight(larger, "Wj"), unit) << unit;
  }
}
