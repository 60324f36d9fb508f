/*
 * Exercises the functions that edit one task's details: date constraints, administrative texts,
 * notes, event cost and the unique key. Each edit changes the plan's task arrays in place. The
 * date and key functions also return an outcome that says whether the value was stored and, if
 * not, carries a refusal with a text and a caption. Date edits raise recalcNeeded when they change
 * the plan, so the dates can be calculated again. Most tests walk a table of cases and build a new
 * plan for each, so no case sees the edits of another.
 */
#include "editing/task_details.h"

#include <gtest/gtest.h>

#include "model/task_flags.h"
#include "support/plan_builder.h"

namespace editing {
namespace {

using model::FlagFixedFinish;
using model::FlagStartNotBefore;
using plans::Mon;

// Row 1 runs Mon..Fri of the week after next (start-from-finish Mon + 14, early finish Mon + 19).
std::unique_ptr<model::ProjectData> ScheduledPlan(uint32_t flags = 0) {
  // The early finish is the day after the last one worked: a start at Mon + 14 plus 5 days gives
  // Mon + 19, although Friday is Mon + 18.
  auto plan = plans::PlanBuilder(Mon).Take();
  const int row = plans::AddScheduledTask(*plan, {"Pour", 5, 0, flags}, Mon + 14);
  plan->tasks.startFromFinish[row] = Mon + 14;
  plans::AddScheduledTask(*plan, {"Cure", 3}, Mon + 21);
  // Cleared last, so that a 1 found later comes from the edit under test and not from building the
  // plan.
  plan->recalcNeeded = 0;
  return plan;
}

TEST(DateConstraints, BoxesSetTheirFlagClearTheOtherAndTakeTheCurrentDate) {
  struct Case {
    const char* what;
    uint32_t flagsBefore;
    bool fixedFinish;  // which box is clicked
    bool ticked;
    uint32_t flagsAfter;
    dates::DayNumber fixedDate;
  };
  // Ticking one box clears the other flag, since a task has a single fixedDate that serves both
  // constraints. Unticking clears the box's own flag and leaves the other. The date is taken over
  // in either case: the early finish, Mon + 19, for Fixed Finish and the start, Mon + 14, for the
  // other box.
  const Case cases[] = {
      {"tick Fixed Finish", 0, true, true, FlagFixedFinish, Mon + 19},
      {"tick Fixed Finish on a constrained start", FlagStartNotBefore, true, true, FlagFixedFinish, Mon + 19},
      {"untick Fixed Finish still takes the early finish", FlagFixedFinish, true, false, 0, Mon + 19},
      {"untick Fixed Finish leaves a constrained start", FlagStartNotBefore, true, false, FlagStartNotBefore, Mon + 19},
      {"tick Can't start before", 0, false, true, FlagStartNotBefore, Mon + 14},
      {"tick Can't start before on a fixed finish", FlagFixedFinish, false, true, FlagStartNotBefore, Mon + 14},
      {"untick Can't start before", FlagStartNotBefore, false, false, 0, Mon + 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // FlagAllDays has nothing to do with the constraints. It is mixed in to show that the edit
    // changes the two constraint bits and keeps the rest of the word.
    auto plan = ScheduledPlan(c.flagsBefore | model::FlagAllDays);
    // A date that no case expects, so a date left untouched would be noticed.
    plan->tasks.fixedDate[1] = Mon + 40;
    if (c.fixedFinish) SetFixedFinish(*plan, 1, c.ticked);
    else SetConstrainedStart(*plan, 1, c.ticked);
    EXPECT_EQ(plan->tasks.flags[1], c.flagsAfter | model::FlagAllDays);
    EXPECT_EQ(plan->tasks.fixedDate[1], c.fixedDate);
    EXPECT_EQ(plan->recalcNeeded, 1);
    EXPECT_EQ(plan->tasks.flags[2], 0u) << "another task";
  }
}

TEST(DateConstraints, PickedDayIsStoredUnlessItMovesAConstrainedStartEarlier) {
  struct Case {
    const char* what;
    uint32_t flags;
    dates::DayNumber day;
    bool stored;
    uint32_t flagsAfter;
  };
  // A constrained start accepts a day later than the calculated start, Mon + 14. The start day
  // itself is refused, and the refusal also drops the constraint flag. A fixed finish has no such
  // lower limit at the start, so Mon + 2 is stored.
  const Case cases[] = {
      {"constrained start, a later day", FlagStartNotBefore, Mon + 16, true, FlagStartNotBefore},
      {"constrained start, the start day", FlagStartNotBefore, Mon + 14, false, 0},
      {"constrained start, an earlier day", FlagStartNotBefore, Mon + 2, false, 0},
      {"fixed finish, an earlier day", FlagFixedFinish, Mon + 2, true, FlagFixedFinish},
      {"fixed finish, the start day", FlagFixedFinish, Mon + 14, true, FlagFixedFinish},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto plan = ScheduledPlan(c.flags);
    // Later than each day picked. Mon + 16 is stored although it lies before this date, so the
    // comparison is with the calculated start and not with the date stored earlier.
    plan->tasks.fixedDate[1] = Mon + 30;
    const TaskDateOutcome outcome = PickTaskDate(*plan, 1, c.day);
    EXPECT_EQ(outcome.stored, c.stored);
    EXPECT_EQ(plan->tasks.flags[1], c.flagsAfter);
    EXPECT_EQ(plan->tasks.fixedDate[1], c.stored ? c.day : Mon + 30) << "a refused day keeps the date";
    // Expected after a refusal too, because dropping the constraint changes the schedule as well.
    EXPECT_EQ(plan->recalcNeeded, 1);
    ASSERT_EQ(outcome.refusal.has_value(), !c.stored);
    if (outcome.refusal) {
      EXPECT_EQ(outcome.refusal->text,
                "You may not set a new constrained start date equal to or earlier than the currently calculated or "
                "constrained early start.");
      EXPECT_EQ(outcome.refusal->ShownCaption(), "Must use later date");
    }
  }
}

// A bar put down later than it starts constrains its start there; put down earlier, the
// plan stays as it was, unlike a picked day, which drops the constraint.
TEST(DateConstraints, ABarPutDownLaterConstrainsItsStartEarlierIsRefused) {
  struct Case {
    const char* what;
    uint32_t flags;
    dates::DayNumber day;
    bool stored;
  };
  // A stored day sets FlagStartNotBefore and replaces a fixed finish. The day must be later than
  // the start at Mon + 14, so Mon + 15 passes and Mon + 14 does not. A day past the end of the
  // calendar is refused even though it is later.
  const Case cases[] = {
      {"free task, a later day", 0, Mon + 17, true},
      {"fixed finish, a later day", FlagFixedFinish, Mon + 17, true},
      {"constrained start, a later day", FlagStartNotBefore, Mon + 15, true},
      {"constrained start, the start day", FlagStartNotBefore, Mon + 14, false},
      {"free task, an earlier day", 0, Mon + 9, false},
      {"outside the calendar", 0, dates::WorkingDayStore::LastConsultedDay + 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto plan = ScheduledPlan(c.flags);
    plan->tasks.fixedDate[1] = Mon + 14;
    const TaskDateOutcome outcome = ConstrainStartTo(*plan, 1, c.day);
    EXPECT_EQ(outcome.stored, c.stored);
    EXPECT_EQ(outcome.refusal.has_value(), !c.stored);
    EXPECT_EQ(plan->tasks.flags[1], c.stored ? FlagStartNotBefore : c.flags);
    EXPECT_EQ(plan->tasks.fixedDate[1], c.stored ? c.day : Mon + 14);
    // A refused bar changes neither flags nor date, so there is nothing to calculate again.
    EXPECT_EQ(plan->recalcNeeded, c.stored ? 1 : 0);
  }
  auto plan = ScheduledPlan();
  EXPECT_EQ(ConstrainStartTo(*plan, 1, Mon + 3).refusal->ShownCaption(), "Must use later date");
}

TEST(DateConstraints, APickedDayOutsideTheCalendarIsRefusedNamingTheRow) {
  // Values on both sides of the span: day 0, the day before the first, the day after the last, and
  // the marker for an open date, which must not be stored as if it were a real day.
  for (const dates::DayNumber day : {dates::DayNumber{0}, dates::WorkingDayStore::CalendarBaseDay - 1,
                                     dates::WorkingDayStore::LastConsultedDay + 1, dates::OpenDate}) {
    for (const uint32_t flags : {FlagStartNotBefore, FlagFixedFinish}) {
      auto plan = ScheduledPlan(flags);
      plan->tasks.fixedDate[1] = Mon + 30;
      const TaskDateOutcome outcome = PickTaskDate(*plan, 1, day);
      EXPECT_FALSE(outcome.stored) << day;
      EXPECT_EQ(plan->tasks.fixedDate[1], Mon + 30) << day;
      // This check comes before the one against the start: a day that is too early but inside the
      // calendar clears the constraint, while one outside it leaves the flag alone.
      EXPECT_EQ(plan->tasks.flags[1], flags) << "the box stays as it was";
      ASSERT_TRUE(outcome.refusal.has_value()) << day;
      EXPECT_EQ(outcome.refusal->text,
                "Task row 1: a fixed date lies from 24 December 1899 to 7 January 2100, the span of the calendar.");
    }
  }
  auto plan = ScheduledPlan(FlagFixedFinish);
  EXPECT_TRUE(PickTaskDate(*plan, 1, dates::WorkingDayStore::LastConsultedDay).stored) << "the last day is in";
}

TEST(AdminTexts, TextsThatFitTheirFieldAreStoredLongerOnesKeepTheLastThatFitted) {
  const std::string max63(63, 'c');
  // "é" is two bytes: 31 of them and one more byte fill 63 bytes.
  std::string wide63 = "x";
  for (int i = 0; i < 31; ++i) wide63 += "\xC3\xA9";
  struct Case {
    AdminText field;
    std::string text;
    bool stored;
  };
  // The limit counts bytes, not characters. wide63 is 1 + 31 * 2 = 63 bytes and fits; one more
  // two-byte letter makes 65 and is refused. A text that is too long is refused whole rather than
  // cut, and an empty one is stored, which clears the field.
  const Case cases[] = {
      {AdminText::CostCode, "CC-12", true},
      {AdminText::CostCode, max63, true},
      {AdminText::CostCode, max63 + "d", false},
      {AdminText::Manager, "", true},
      {AdminText::Manager, wide63, true},
      {AdminText::Manager, wide63 + "\xC3\xA9", false},
      {AdminText::EventDescription, "Crane hire", true},
      {AdminText::EventDescription, std::string(200, 'e'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto plan = ScheduledPlan();
    auto& t = plan->tasks;
    t.costCode[1] = t.manager[1] = t.eventDescription[1] = "old";
    EXPECT_EQ(SetAdminText(*plan, 1, c.field, c.text), c.stored);
    // The order must match the values of AdminText, because the loop compares the index with the
    // enum value to find the edited field. The other two must still read "old".
    const std::string* fields[] = {&t.costCode[1], &t.manager[1], &t.eventDescription[1]};
    for (int f = 0; f < 3; ++f) {
      const bool edited = f == static_cast<int>(c.field) && c.stored;
      EXPECT_EQ(*fields[f], edited ? c.text : "old") << "field " << f;
    }
  }
}

TEST(AdminTexts, ASixtyFourCharacterCodeTypedKeyByKeyKeepsItsFirstSixtyThree) {
  auto plan = ScheduledPlan();
  std::string typed;
  for (int i = 0; i < 64; ++i) {
    // The letters change from key to key, so the check can tell the first 63 characters from any
    // other 63. The 64th call is refused and leaves the text of the 63rd in place.
    typed += static_cast<char>('a' + i % 26);
    SetAdminText(*plan, 1, AdminText::CostCode, typed);
  }
  EXPECT_EQ(plan->tasks.costCode[1], typed.substr(0, 63));
}

TEST(AdminTexts, NotesBecomeOneLineOfTheFirstFourLines) {
  struct Case {
    const char* memo;
    const char* stored;
  };
  // Line breaks and runs of spaces become one space, while tabs are kept. Blank lines count
  // towards the four: in "a\n\n\nb" the b is the fourth line and still gets in. A final line break
  // adds no space, but typed spaces at either end shrink to one and stay.
  const Case cases[] = {
      {"a\nb  c\nd", "a b c d"},
      {"a\r\nb  c\r\nd\r\n", "a b c d"},
      {"one\ntwo\nthree\nfour\nfive", "one two three four"},
      {"a\n\n\nb", "a b"},
      {"   lead    and   trail   ", " lead and trail "},
      {"tab\tstays", "tab\tstays"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NotesLine(c.memo), c.stored) << c.memo;
}

TEST(AdminTexts, NotesAreCutToTheirFieldOnACharacterBoundary) {
  EXPECT_EQ(NotesLine(std::string(300, 'n')), std::string(127, 'n'));
  std::string euros;
  for (int i = 0; i < 50; ++i) euros += "\xE2\x82\xAC";  // three bytes each
  const std::string line = NotesLine(euros);
  // The field holds 127 bytes. 42 characters of three bytes take 126, and the one byte left cannot
  // hold another, so the cut falls back to 126.
  EXPECT_EQ(line, euros.substr(0, 126)) << "42 whole characters, no split one";

  auto plan = ScheduledPlan();
  SetNotes(*plan, 2, "call\nsupplier");
  EXPECT_EQ(plan->tasks.notes[2], "call supplier");
}

TEST(AdminTexts, EventCostIsReadAsATypedWholeNumber) {
  struct Case {
    const char* text;
    int32_t cost;
  };
  // Reading stops at the first character that is not part of the number, so "12abc" gives 12 and
  // text without a leading number gives 0. A value too large for 32 bits becomes the largest one,
  // 2147483647.
  const Case cases[] = {
      {"250", 250}, {"-40", -40}, {"12abc", 12}, {"abc", 0}, {"", 0}, {" +7", 7}, {"99999999999", 2147483647}};
  for (const Case& c : cases) {
    auto plan = ScheduledPlan();
    // Not 0, so that the cases expecting 0 prove a write took place.
    plan->tasks.eventCost[1] = 5;
    EXPECT_EQ(SetEventCost(*plan, 1, c.text), c.cost) << c.text;
    EXPECT_EQ(plan->tasks.eventCost[1], c.cost) << c.text;
  }
}

TEST(UniqueKey, KeysAreUniqueAmongTasksExceptEmptyOnes) {
  struct Case {
    const char* what;
    int row;
    std::string typed;
    bool stored;
    std::string stored_key;
    std::string message;
  };
  // A refused key leaves the task's old key in place. An overlong key is cut and accepted, unlike
  // the administrative texts: 63 + 4 = 67 characters are stored as the first 63.
  const Case cases[] = {
      {"the task's own key again", 1, "K1", true, "K1", ""},
      {"a new key", 1, "K9", true, "K9", ""},
      {"empty", 1, "", true, "", ""},
      {"another task's key names that task", 1, "K2", false, "K1", "Key \"K2\" is already used by [2] Cure"},
      {"the first holder in row order", 4, "DUP", false, "", "Key \"DUP\" is already used by [2] Cure"},
      {"keys are case-sensitive", 1, "k2", true, "k2", ""},
      {"an empty key may be shared", 4, "", true, "", ""},
      {"a long key is cut first", 1, std::string(63, 'L') + "MORE", true, std::string(63, 'L'), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto plan = ScheduledPlan();
    plans::AddTask(*plan, "Strip", 2);
    plans::AddTask(*plan, "Paint", 2);
    auto& keys = plan->tasks.uniqueKey;
    keys[1] = "K1";
    keys[2] = "K2";
    keys[3] = "";
    keys[4] = "";
    keys[5] = "unused row";
    // Puts one key on two rows so that the message has to pick between them; it must name row 2,
    // the lower one.
    if (c.row == 4) keys[2] = keys[3] = "DUP";
    const KeyOutcome outcome = SetUniqueKey(*plan, c.row, c.typed);
    EXPECT_EQ(outcome.stored, c.stored);
    EXPECT_EQ(keys[c.row], c.stored_key);
    ASSERT_EQ(outcome.refusal.has_value(), !c.message.empty());
    if (outcome.refusal) {
      EXPECT_EQ(outcome.refusal->text, c.message);
      EXPECT_EQ(outcome.refusal->ShownCaption(), "Key must be unique");
    }
  }
}

TEST(UniqueKey, RowsBeyondTheLastTaskHoldNoKey) {
  auto plan = ScheduledPlan();
  // The plan has two tasks, so row 3 is past the end and what is left in its key slot must not
  // block row 1.
  plan->tasks.uniqueKey[3] = "GONE";
  EXPECT_TRUE(SetUniqueKey(*plan, 1, "GONE").stored);
  EXPECT_EQ(TaskHoldingKey(*plan, "GONE", 2), 1);
}

}  // namespace
}  // namespace editing
