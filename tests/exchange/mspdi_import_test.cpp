/*
 * Runs whole documents through ImportMspdi, then checks both the plan it filled and the outcome it
 * returned. Two data files stand for the output of other planners; the remaining documents are put
 * together from small text builders, so that a case varies one fragment of an otherwise plain
 * document. An accepted import sets done and lists in its report what was changed or left out. A
 * refused one leaves done false, gives a text and a caption, and must leave both the report empty
 * and the plan as it was. Some tests go on to CalculateSchedule, because links, durations and
 * working days show their combined effect in the dates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "dates/day_number.h"
#include "exchange/mspdi_import.h"
#include "files/project_file.h"
#include "model/link_rules.h"
#include "model/task_flags.h"
#include "model/value_limits.h"
#include "schedule/critical_path.h"

namespace {

using dates::DateToDayNumber;

// QUORVEL_TEST_DATA has to be a string naming the data directory when this is compiled. A file
// that cannot be opened gives an empty string, with no failure here; it shows up later, as
// ImportMspdi refuses empty text.
std::string ReadData(const std::string& name) {
  std::ifstream in(std::string(QUORVEL_TEST_DATA) + "/mspdi/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The plan starts in December 2025 and has one named row, unlike the January 2026 documents below.
// An accepted import therefore has something to replace, and a refused one has something it could
// visibly damage. The row is filled in after the clearing.
std::unique_ptr<model::ProjectData> NewPlan() {
  auto plan = std::make_unique<model::ProjectData>();
  plan->SetStartupDefaults(DateToDayNumber(1, 12, 2025));
  files::ClearPlanForOpen(*plan);
  plan->taskCount = 1;
  plan->tasks.name[1] = "TASK ONE (you may edit)";
  return plan;
}

// Matches part of a single report line, so a phrase must not span two lines, and a negative check
// holds just for the exact words given.
bool Reported(const exchange::MspdiImportOutcome& outcome, const std::string& words) {
  return std::any_of(outcome.report.begin(), outcome.report.end(),
                     [&](const std::string& line) { return line.find(words) != std::string::npos; });
}

// A document of the format around `tasks` (and whatever else follows them).
std::string Document(const std::string& tasks, const std::string& rest = "") {
  // StartDate is Monday 5 January 2026. Resources, assignments and calendars go in through `rest`,
  // after the tasks. Neither MinutesPerDay nor default times are given, so the cases rest on the
  // import's own eight-hour day.
  return "<?xml version=\"1.0\"?><Project xmlns=\"http://schemas.microsoft.com/project\">"
         "<StartDate>2026-01-05T08:00:00</StartDate><Tasks>" +
         tasks + "</Tasks>" + rest + "</Project>";
}

// The project calendar, UID 1, with these week days.
std::string CalendarWith(const std::string& weekDays) {
  // The entries go in unaltered, which lets the refusal cases pass malformed week days.
  return "<Calendars><Calendar><UID>1</UID><Name>Standard</Name><IsBaseCalendar>1</IsBaseCalendar><WeekDays>" +
         weekDays + "</WeekDays></Calendar></Calendars>";
}

// With `inside` empty the task has neither duration nor dates, which the import accepts but
// reports. Tests that expect an empty report cannot use it that way.
std::string Task(int uid, const std::string& inside = "") {
  return "<Task><UID>" + std::to_string(uid) + "</UID><Name>T" + std::to_string(uid) + "</Name>" + inside + "</Task>";
}

// Counts from 1, so the number can serve directly as a UID.
std::string Repeat(int count, const std::function<std::string(int)>& make) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += make(i);
  return text;
}

}  // namespace

// Each test gets its own fixture and so its own fresh import of the same data file. A refused
// import stops in SetUp, and the test body does not run, which keeps the row checks from reading a
// plan that was not filled.
class OtherPlannerDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    outcome_ = exchange::ImportMspdi(ReadData("other_planner.xml"), *plan_);
    ASSERT_TRUE(outcome_.done) << outcome_.RefusalText();
  }
  // Links are numbered from 1, which leaves 0 free to mean that there is none. Callers must assert
  // a non-zero result before using it as an index.
  int LinkBetween(int precedent, int dependent) const {
    for (int i = 1; i <= plan_->linkCount; ++i) {
      if (plan_->links.precedent[i] == precedent && plan_->links.dependent[i] == dependent) return i;
    }
    return 0;
  }
  std::unique_ptr<model::ProjectData> plan_ = NewPlan();
  exchange::MspdiImportOutcome outcome_;
};

TEST_F(OtherPlannerDocument, TasksAndGroupRowsFollowTheOutline) {
  const auto& t = plan_->tasks;
  ASSERT_EQ(plan_->taskCount, 12);  // the project's own row and the blank row are not tasks
  EXPECT_EQ(plan_->projectName, "Office fit-out");
  EXPECT_EQ(plan_->companyName, "Acme & Sons");
  EXPECT_EQ(plan_->projectStart, DateToDayNumber(5, 1, 2026));
  // A null name is not compared: that row's name is too long for a plan, and its cut length is
  // checked further down. Header level 0 is an ordinary task, 1 to 3 a group row.
  struct Row {
    const char* name;
    int headerLevel;
    int duration;
  };
  const Row rows[] = {{"Design phase", 1, 0}, {"Survey", 0, 4},      {"Drawings", 0, 3},   {"Permit wait", 0, 10},
                      {"Build phase", 1, 0},  {"Foundations", 0, 5}, {"Inspection", 0, 0}, {nullptr, 0, 2},
                      {"Fit-out", 2, 0},      {"Wiring", 3, 0},      {"First fix", 0, 2},  {"Handover", 0, 1}};
  for (int row = 1; row <= 12; ++row) {
    SCOPED_TRACE(row);
    const Row& want = rows[row - 1];
    if (want.name) {
      EXPECT_EQ(t.name[row], want.name);
    }
    EXPECT_EQ(model::HeaderLevel(t.flags[row]), want.headerLevel);
    EXPECT_EQ(t.duration[row], want.duration);
  }
  // Survey has only a start and finish: Monday to Friday less the Wednesday holiday.
  EXPECT_TRUE(t.flags[4] & model::FlagAllDays);
  EXPECT_EQ(t.percentComplete[3], 50);
  EXPECT_EQ(t.notes[3], "Check with the client");
  EXPECT_EQ(t.eventCost[6], 250);
  EXPECT_EQ(t.name[8].size(), model::TaskNameWidth - 1);
  EXPECT_TRUE(Reported(outcome_, "cut to 64 bytes"));
  EXPECT_TRUE(Reported(outcome_, "1.50 working days was rounded to 2"));
  EXPECT_TRUE(Reported(outcome_, "A blank task row was left out"));
  EXPECT_TRUE(Reported(outcome_, "Manually scheduled tasks"));
  EXPECT_TRUE(Reported(outcome_, "\"Handover\" follows the group \"Wiring\""));
}

TEST_F(OtherPlannerDocument, LinksKeepWhatThePlanCanHoldAndReportTheRest) {
  // A link has separate slots for finish-to-start, start-to-start and finish-to-finish lags. The
  // relation is told by which slot is in use, so a lag of 0 differs from an unused slot, and
  // LagInUse has to tell them apart.
  const auto& l = plan_->links;
  ASSERT_EQ(plan_->linkCount, 5);
  const int drawings = LinkBetween(2, 3);
  ASSERT_NE(drawings, 0);
  EXPECT_EQ(l.lagFS[drawings], 0);
  EXPECT_FALSE(model::LagInUse(l.lagSS[drawings]));
  const int startToStart = LinkBetween(3, 4);
  ASSERT_NE(startToStart, 0);
  // The sign of a lag carries its unit: negative counts working days and positive counts calendar
  // days, as in the +3 of the next link.
  EXPECT_EQ(l.lagSS[startToStart], -2);  // two working days
  const int elapsed = LinkBetween(2, 4);
  ASSERT_NE(elapsed, 0);
  EXPECT_EQ(l.lagFS[elapsed], 3);  // three calendar days
  // Since a negative value already means working days, a lead cannot be stored as one. The link
  // keeps its finish-to-finish relation with lag 0, and the report tells of the loss.
  const int lead = LinkBetween(4, 6);
  ASSERT_NE(lead, 0);
  EXPECT_EQ(l.lagFF[lead], 0);
  EXPECT_TRUE(Reported(outcome_, "has a lead (negative lag)"));
  EXPECT_TRUE(Reported(outcome_, "start-to-finish link from \"Foundations\" to \"Inspection\""));
  // A link between summary tasks stays on their group rows, where it holds their tasks.
  const int groups = LinkBetween(1, 5);
  ASSERT_NE(groups, 0);
  EXPECT_EQ(l.lagFS[groups], 0);
  EXPECT_FALSE(Reported(outcome_, "\"Design phase\" to \"Build phase\""));
  EXPECT_TRUE(Reported(outcome_, "task UID 99 to \"Handover\" names no task"));
}

TEST_F(OtherPlannerDocument, ConstraintsCalendarAndResources) {
  const auto& t = plan_->tasks;
  // The flags also hold the group level and the all-days bit, so the constraint is compared under
  // its mask.
  EXPECT_EQ(t.flags[7] & model::FlagConstraintMask, model::FlagStartNotBefore);
  EXPECT_EQ(t.fixedDate[7], DateToDayNumber(21, 1, 2026));
  // Finish no later than Friday 30 January, evening: fixed finish the next working day.
  EXPECT_EQ(t.flags[8] & model::FlagConstraintMask, model::FlagFixedFinish);
  // A finish in the plan is the first day after the work. Friday evening is therefore stored as
  // Monday 2 February, the weekend being free.
  EXPECT_EQ(t.fixedDate[8], DateToDayNumber(2, 2, 2026));
  EXPECT_TRUE(Reported(outcome_, "\"finish no later than\" became a Fixed Finish"));
  EXPECT_TRUE(Reported(outcome_, "\"as late as possible\" has no counterpart"));

  // The 7th and 10th are exceptions; the 17th and 8th are their controls. Another Saturday stays
  // free and the day after the holiday stays a working day, so neither exception spilled over onto
  // the weekly pattern.
  const auto& days = plan_->workingDays;
  EXPECT_FALSE(days.IsWorkingDay(DateToDayNumber(7, 1, 2026)));  // holiday
  EXPECT_TRUE(days.IsWorkingDay(DateToDayNumber(10, 1, 2026)));  // a working Saturday
  EXPECT_FALSE(days.IsWorkingDay(DateToDayNumber(17, 1, 2026)));
  EXPECT_TRUE(days.IsWorkingDay(DateToDayNumber(8, 1, 2026)));
  EXPECT_TRUE(Reported(outcome_, "Only the project calendar was carried over"));

  ASSERT_EQ(plan_->resourceCount, 2);
  EXPECT_EQ(plan_->resources.name[1], "Crew");
  // Limits and assigned amounts are in hundredths of a unit: 200 is two units, and the 150
  // assigned below is one and a half.
  EXPECT_EQ(plan_->resources.limit[1], 200);
  EXPECT_EQ(plan_->resources.costPerDay[1], 200);  // 25 an hour over an eight-hour day
  EXPECT_EQ(plan_->resources.limit[2], 0);
  EXPECT_EQ(plan_->resources.costPerDay[2], 800);
  ASSERT_EQ(plan_->assignmentCount, 2);
  EXPECT_EQ(plan_->assignments.task[1], 6);
  EXPECT_EQ(plan_->assignments.amount[1], 150);
  EXPECT_EQ(plan_->assignments.task[2], 11);
  EXPECT_EQ(plan_->assignments.amount[2], 100);
  EXPECT_TRUE(Reported(outcome_, "to a summary task, which in the plan is a group row"));
}

TEST_F(OtherPlannerDocument, SchedulesOverTheImportedCalendar) {
  schedule::CalculationOptions options;
  // A fixed time keeps the result independent of the day on which the test runs.
  options.now = 1'700'000'000;
  ASSERT_TRUE(schedule::CalculateSchedule(*plan_, options).Calculated());
  // Survey's four working days end on the working Saturday, where Drawings starts.
  EXPECT_EQ(plan_->tasks.earlyFinish[2], DateToDayNumber(10, 1, 2026));
  EXPECT_EQ(plan_->tasks.earlyStart[3], DateToDayNumber(10, 1, 2026));
  // Two links hold row 4 and agree on the 13th: three calendar days from Survey's finish on the
  // 10th, and two working days, Saturday and Monday, from the start of Drawings on the 10th.
  EXPECT_EQ(plan_->tasks.earlyStart[4], DateToDayNumber(13, 1, 2026));
}

TEST(MspdiImport, DurationsFromDatesAndFormats) {
  struct Case {
    const char* inside;
    int duration;
    bool allDays;
  };
  // Working hours are divided by 8 and elapsed hours by 24, so PT72H in format 8 is 3 days, not 9.
  // Format 40 is 8 with 32 added for an estimate. Without a Duration the dates decide, and the
  // format still chooses the unit. When both ends are bare midnights, the finish day itself
  // counts: the 5th to the 9th is 5 days, not 4.
  const Case cases[] = {
      {"<Duration>PT40H0M0S</Duration>", 5, false},
      {"<Duration>P2DT0H0M0S</Duration>", 2, false},
      {"<Duration>PT72H0M0S</Duration><DurationFormat>8</DurationFormat>", 3, true},
      {"<Duration>PT72H0M0S</Duration><DurationFormat>40</DurationFormat>", 3, true},  // estimated elapsed days
      {"<Start>2026-01-05T08:00:00</Start><Finish>2026-01-06T17:00:00</Finish>", 2, false},
      {"<Start>2026-01-05T00:00:00</Start><Finish>2026-01-09T00:00:00</Finish>", 5, false},  // dates alone
      {"<Start>2026-01-09T08:00:00</Start><Finish>2026-01-12T17:00:00</Finish>", 2, false},  // over a weekend
      {"<Start>2026-01-05T08:00:00</Start><Finish>2026-01-05T08:00:00</Finish><Milestone>1</Milestone>", 0, false},
      {"<Start>2026-01-05T08:00:00</Start><Finish>2026-01-08T08:00:00</Finish><DurationFormat>8</DurationFormat>", 3,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inside);
    auto plan = NewPlan();
    const auto outcome = exchange::ImportMspdi(Document(Task(1, c.inside)), *plan);
    ASSERT_TRUE(outcome.done) << outcome.RefusalText();
    EXPECT_EQ(plan->tasks.duration[1], c.duration);
    EXPECT_EQ((plan->tasks.flags[1] & model::FlagAllDays) != 0, c.allDays);
  }
}

// Starts at the end of a working day begin on the next one; finishes at the start of
// a day end on the one before. The day's hours come from the calendar, else from the
// project's default times.
TEST(MspdiImport, TimesOfDayCountAgainstTheDocumentsHours) {
  const std::string hours9to18 =
      "<DefaultStartTime>09:00:00</DefaultStartTime><DefaultFinishTime>18:00:00</DefaultFinishTime>";
  struct Case {
    const char* what;
    std::string project;
    const char* dates;
    int duration;
  };
  // With no times given, the day runs from 08:00 to 17:00. A start on Friday at 17:00 then moves
  // to Monday the 12th, and a finish on Tuesday evening makes 2 days. In a day of 09:00 to 18:00,
  // Monday 18:00 moves to Tuesday and Thursday 09:00 falls back to Wednesday, again 2. The last
  // case guards the other side: 17:00 there is still inside Monday, so Monday counts.
  const Case cases[] = {
      {"start at the end of Friday", "", "<Start>2026-01-09T17:00:00</Start><Finish>2026-01-13T17:00:00</Finish>", 2},
      {"start at the end of Monday", "", "<Start>2026-01-05T17:00:00</Start><Finish>2026-01-06T17:00:00</Finish>", 1},
      {"finish at the start of Wednesday", "", "<Start>2026-01-05T08:00:00</Start><Finish>2026-01-07T08:00:00</Finish>",
       2},
      {"a day of 09:00 to 18:00", hours9to18, "<Start>2026-01-05T18:00:00</Start><Finish>2026-01-08T09:00:00</Finish>",
       2},
      {"17:00 inside a day to 18:00", hours9to18,
       "<Start>2026-01-05T17:00:00</Start><Finish>2026-01-06T18:00:00</Finish>", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string document = Document(Task(1, c.dates));
    // The default times belong to the project, beside StartDate, and Document has no parameter for
    // that place.
    document.insert(document.find("<Tasks>"), c.project);
    auto plan = NewPlan();
    const auto outcome = exchange::ImportMspdi(document, *plan);
    ASSERT_TRUE(outcome.done) << outcome.RefusalText();
    EXPECT_EQ(plan->tasks.duration[1], c.duration);
  }
}

// Every dependent starts at 18:00 of the day before its work, the days running 09:00
// to 18:00 as the calendar says; summary tasks keep their links as group rows.
TEST(MspdiImport, EndOfDayStartsOfAnotherPlanner) {
  auto plan = NewPlan();
  const auto outcome = exchange::ImportMspdi(ReadData("end_of_day_starts.xml"), *plan);
  ASSERT_TRUE(outcome.done) << outcome.RefusalText();
  const auto& t = plan->tasks;
  ASSERT_EQ(plan->taskCount, 6);
  const int durations[] = {0, 3, 2, 1, 0, 2};  // Keys: Tuesday and Thursday, over the holiday
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(t.duration[row], durations[row - 1]) << row;
  // The holiday came from the later Exceptions form alone.
  EXPECT_FALSE(plan->workingDays.IsWorkingDay(DateToDayNumber(14, 1, 2026)));
  ASSERT_EQ(plan->linkCount, 3);
  EXPECT_EQ(plan->links.precedent[3], 1);
  EXPECT_EQ(plan->links.dependent[3], 5);
  // Nothing may be reported here: the times of day, the holiday and the links between summary
  // tasks all have a full counterpart in the plan.
  EXPECT_TRUE(outcome.report.empty()) << outcome.report.front();
  schedule::CalculationOptions options;
  options.now = 1'700'000'000;
  ASSERT_TRUE(schedule::CalculateSchedule(*plan, options).Calculated());
  // Dig Monday to Wednesday, Pour Thursday and Friday, Cure Monday: as the document has them.
  EXPECT_EQ(t.earlyStart[3], DateToDayNumber(8, 1, 2026));
  // Pour's last day is Friday the 9th, and its early finish is the first working day after that,
  // Monday the 12th. This is also the day on which Cure starts.
  EXPECT_EQ(t.earlyFinish[3], DateToDayNumber(12, 1, 2026));
  EXPECT_EQ(t.earlyStart[4], DateToDayNumber(12, 1, 2026));
  EXPECT_EQ(t.earlyFinish[4], DateToDayNumber(13, 1, 2026));
}

TEST(MspdiImport, TasksWithoutDurationOrDatesLastNothingAndSaySo) {
  auto plan = NewPlan();
  // A task that gives no length is not a reason to refuse the document; it becomes 0 days long,
  // and the report names the lack.
  const auto outcome = exchange::ImportMspdi(Document(Task(1)), *plan);
  ASSERT_TRUE(outcome.done);
  EXPECT_EQ(plan->tasks.duration[1], 0);
  EXPECT_TRUE(Reported(outcome, "has neither a duration nor a start and finish"));
}

TEST(MspdiImport, DataWithoutAPlaceInThePlanIsReportedOnce) {
  // Both tasks carry the same extras, yet the baseline line must appear once for the document, not
  // once per task. The count compares the whole line, so a change of its wording fails here too.
  // No task has a deadline, and what does not occur must not be reported.
  const std::string extras = "<Baseline><Number>3</Number></Baseline><ActualStart>2026-01-05T08:00:00</ActualStart>";
  auto plan = NewPlan();
  const auto outcome = exchange::ImportMspdi(Document(Task(1, extras) + Task(2, extras)), *plan);
  ASSERT_TRUE(outcome.done);
  EXPECT_EQ(std::count(outcome.report.begin(), outcome.report.end(),
                       "Baselines 1 to 10 were left out: the plan keeps one, baseline 0."),
            1);
  EXPECT_FALSE(plan->tasks.HasBaseline(1));
  EXPECT_TRUE(Reported(outcome, "Actual starts and finishes were left out"));
  EXPECT_FALSE(Reported(outcome, "Deadlines"));
}

TEST(MspdiImport, BaselineZeroBecomesThePlansBaseline) {
  // As other writers put it: the finish at the end of the last working day, hours of 8-hour
  // days, the cost in hundredths; a baseline 1 beside it is not the plan's.
  const std::string baseline =
      "<Duration>PT24H0M0S</Duration><Baseline><Number>1</Number><Start>2026-01-12T08:00:00</Start>"
      "<Finish>2026-01-14T17:00:00</Finish></Baseline><Baseline><Number>0</Number>"
      "<Start>2026-01-09T08:00:00</Start><Finish>2026-01-13T17:00:00</Finish><Duration>PT24H0M0S</Duration>"
      "<DurationFormat>7</DurationFormat><Cost>123450</Cost></Baseline>";
  const std::string outside =
      "<Baseline><Number>0</Number><Start>1066-10-14T08:00:00</Start>"
      "<Finish>1066-10-15T17:00:00</Finish></Baseline>";
  // Three rows cover the outcomes: a usable baseline 0, one whose dates the calendar cannot hold,
  // and none. In row 1 baseline 1 comes first in the text, so the choice has to go by Number and
  // not by position.
  auto plan = NewPlan();
  const auto outcome = exchange::ImportMspdi(Document(Task(1, baseline) + Task(2, outside) + Task(3)), *plan);
  ASSERT_TRUE(outcome.done) << outcome.RefusalText();
  const auto& t = plan->tasks;
  EXPECT_EQ(t.baselineStart[1], DateToDayNumber(9, 1, 2026));
  EXPECT_EQ(t.baselineFinish[1], DateToDayNumber(14, 1, 2026));  // the first day after the work
  EXPECT_EQ(t.baselineDuration[1], 3);
  // 123450 hundredths are 1234.50, which the plan rounds to the whole amount 1235.
  EXPECT_EQ(t.baselineCost[1], 1235);
  EXPECT_FALSE(t.HasBaseline(2));
  // A baseline outside the calendar costs the task its baseline alone. A constraint date outside
  // it, by contrast, refuses the whole document, as the refusal cases show.
  EXPECT_TRUE(Reported(outcome, "its baseline lies outside the calendar"));
  EXPECT_FALSE(t.HasBaseline(3));
  EXPECT_TRUE(Reported(outcome, "Baselines 1 to 10 were left out"));
}

TEST(MspdiImport, SummariesDeeperThanThreeLevelsBecomeLevelThreeGroups) {
  std::string tasks;
  // Each task lies one level below the one before it, and none has a Summary element, so the
  // outline alone makes rows 1 to 4 groups. Level 4 is held at 3, while row 5, with nothing
  // beneath it, stays a task at header level 0.
  for (int level = 1; level <= 5; ++level) {
    tasks += Task(level, "<OutlineLevel>" + std::to_string(level) + "</OutlineLevel>");
  }
  auto plan = NewPlan();
  const auto outcome = exchange::ImportMspdi(Document(tasks), *plan);
  ASSERT_TRUE(outcome.done);
  const int levels[] = {1, 2, 3, 3, 0};
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(model::HeaderLevel(plan->tasks.flags[row]), levels[row - 1]) << row;
  EXPECT_TRUE(Reported(outcome, "summary task at outline level 4"));
}

TEST(MspdiImport, CircularLinksAreLeftOutAndReported) {
  const std::string link = "<PredecessorLink><PredecessorUID>%</PredecessorUID></PredecessorLink>";
  const auto from = [&](int uid) {
    std::string text = link;
    return text.replace(text.find('%'), 1, std::to_string(uid));
  };
  auto plan = NewPlan();
  // The three links run 1 to 2, 2 to 3 and 3 to 1, so leaving out any one of them opens the
  // circle. Task 1 names UID 3 before that task appears in the text, hence predecessors must be
  // resolved against the complete list of tasks.
  const auto outcome = exchange::ImportMspdi(Document(Task(1, from(3)) + Task(2, from(1)) + Task(3, from(2))), *plan);
  ASSERT_TRUE(outcome.done);
  EXPECT_EQ(plan->linkCount, 2);
  EXPECT_TRUE(Reported(outcome, "would close a circle of links"));
  schedule::CalculationOptions options;
  // The two links left must form a plan that can be calculated, which a remaining circle would
  // prevent.
  EXPECT_TRUE(schedule::CalculateSchedule(*plan, options).Calculated());
}

TEST(MspdiImport, DuplicateResourceNamesAreToldApart) {
  const std::string resources =
      "<Resources><Resource><UID>1</UID><Name>Crew</Name></Resource>"
      "<Resource><UID>2</UID><Name>Crew</Name></Resource></Resources>";
  auto plan = NewPlan();
  const auto outcome = exchange::ImportMspdi(Document(Task(1), resources), *plan);
  ASSERT_TRUE(outcome.done);
  EXPECT_EQ(plan->resources.name[1], "Crew");
  // The first resource keeps its name and the later one gets the number, so both can still be told
  // apart by name.
  EXPECT_EQ(plan->resources.name[2], "Crew (2)");
  EXPECT_TRUE(Reported(outcome, "a second resource \"Crew\""));
}

TEST(MspdiImport, HugeTextIsCutNotRefused) {
  auto plan = NewPlan();
  // Two megabytes are far below the size limit for documents, so the name alone is what has to be
  // handled. It is cut to the longest name a plan holds.
  const std::string name(2 * 1024 * 1024, 'x');
  const auto outcome = exchange::ImportMspdi(Document("<Task><UID>1</UID><Name>" + name + "</Name></Task>"), *plan);
  ASSERT_TRUE(outcome.done) << outcome.RefusalText();
  EXPECT_EQ(plan->tasks.name[1], std::string(model::TaskNameWidth - 1, 'x'));
}

// Every refusal names its reason and leaves the plan as it was.
TEST(MspdiImport, RefusedDocumentsChangeNothing) {
  // The counts here are one above their limits: 1001 tasks against 1000, 500 resources against
  // 499, 2000 assignments against 1999. The assignments all name the same task and resource, so
  // repeats count towards the limit as well.
  const std::string many1001 = Repeat(1001, [](int i) { return Task(i); });
  const std::string resources500 = "<Resources>" +
                                   Repeat(500,
                                          [](int i) {
                                            return "<Resource><UID>" + std::to_string(i) + "</UID><Name>R" +
                                                   std::to_string(i) + "</Name></Resource>";
                                          }) +
                                   "</Resources>";
  const std::string assignments2000 =
      "<Resources><Resource><UID>1</UID><Name>R</Name></Resource></Resources><Assignments>" +
      Repeat(2000,
             [](int) {
               return std::string("<Assignment><TaskUID>1</TaskUID><ResourceUID>1</ResourceUID></Assignment>");
             }) +
      "</Assignments>";
  // 66 tasks each following every earlier one: 2145 links.
  std::string dense;
  // Task i takes i - 1 predecessors, which gives 66 * 65 / 2 = 2145 links. Every predecessor has a
  // lower UID, so no circle arises and the number of links is the sole reason to refuse.
  for (int i = 1; i <= 66; ++i) {
    std::string inside;
    for (int p = 1; p < i; ++p)
      inside += "<PredecessorLink><PredecessorUID>" + std::to_string(p) + "</PredecessorUID></PredecessorLink>";
    dense += Task(i, inside);
  }
  // The elements are well-formed and sit after the tasks under a name of no meaning to the format.
  // The depth limit must therefore cover the whole document, not just the parts that are read into
  // the plan.
  std::string nested = "<Deep>";
  for (int i = 0; i < 100000; ++i) nested += "<a>";
  for (int i = 0; i < 100000; ++i) nested += "</a>";
  nested += "</Deep>";

  // The message is looked for as a part of the refusal text, but the caption must match exactly.
  // "Sorry" goes with a document above the plan's counts or the size limit, "INVALID FILE" with
  // one whose content is refused.
  struct Case {
    const char* what;
    std::string document;
    const char* message;
    const char* caption;
  };
  // PT292008H is 36501 days of 8 hours, one more than a plan can hold. The size case is nothing
  // but spaces, one byte over the limit, and must be refused for its size, so that check comes
  // before the parsing. Both entity cases expect the message about the document type declaration:
  // its mere presence refuses the document, whatever the entities hold.
  const Case cases[] = {
      {"tasks", Document(many1001), "more than 1000 tasks", "Sorry"},
      {"resources", Document(Task(1), resources500), "more than 499 resources", "Sorry"},
      {"assignments", Document(Task(1), assignments2000), "more than 1999 assignments", "Sorry"},
      {"links", Document(dense), "more than the 2000 links a plan can hold", "Sorry"},
      {"size", std::string(exchange::MspdiMaxBytes + 1, ' '), "larger than 64 MB", "Sorry"},
      {"malformed", "<Project xmlns=\"http://schemas.microsoft.com/project\"><Tasks><Task></Project>",
       "not well-formed XML", "INVALID FILE"},
      {"empty file", "", "not well-formed XML", "INVALID FILE"},
      {"other root", "<Schedule xmlns=\"http://schemas.microsoft.com/project\"/>", "root element is \"Schedule\"",
       "INVALID FILE"},
      {"no namespace", "<Project><Tasks>" + Task(1) + "</Tasks></Project>", "not in the namespace", "INVALID FILE"},
      {"other namespace", "<Project xmlns=\"http://example.com/plan\"><Tasks>" + Task(1) + "</Tasks></Project>",
       "not in the namespace", "INVALID FILE"},
      {"entities",
       "<?xml version=\"1.0\"?><!DOCTYPE Project [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
       "<Project xmlns=\"http://schemas.microsoft.com/project\"><Tasks><Task><UID>1</UID><Name>&b;</Name></Task>"
       "</Tasks></Project>",
       "document type declaration", "INVALID FILE"},
      {"external entity",
       "<!DOCTYPE Project [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
       "<Project xmlns=\"http://schemas.microsoft.com/project\"><Tasks><Task><UID>1</UID><Name>&x;</Name></Task>"
       "</Tasks></Project>",
       "document type declaration", "INVALID FILE"},
      {"deep nesting", Document(Task(1), nested), "deeper than 64 levels", "INVALID FILE"},
      {"no tasks", Document(""), "holds no tasks", "INVALID FILE"},
      {"uid text", Document("<Task><UID>one</UID></Task>"), "UID \"one\" is not a whole number", "INVALID FILE"},
      {"duplicate uid", Document(Task(4) + Task(4)), "Two tasks have the UID 4", "INVALID FILE"},
      {"duration text", Document(Task(1, "<Duration>soon</Duration>")), "Duration \"soon\" is not a duration",
       "INVALID FILE"},
      {"duration months", Document(Task(1, "<Duration>P1M</Duration>")), "is not a duration", "INVALID FILE"},
      {"endless duration", Document(Task(1, "<Duration>PT99999999999H</Duration>")), "is not a duration",
       "INVALID FILE"},
      {"century-long duration", Document(Task(1, "<Duration>PT292008H</Duration>")),
       "longer than a plan can hold (36,500 days)", "INVALID FILE"},
      {"span of two centuries",
       Document(Task(1, "<Start>1900-01-01T08:00:00</Start><Finish>2099-01-01T17:00:00</Finish>")),
       "longer than a plan can hold (36,500 days)", "INVALID FILE"},
      {"finish past the calendar",
       Document(Task(1, "<Start>2026-01-05T08:00:00</Start><Finish>9000-01-01T17:00:00</Finish>")),
       "Start and Finish must lie within the calendar", "INVALID FILE"},
      {"project start in year 1",
       "<Project xmlns=\"http://schemas.microsoft.com/project\"><StartDate>0001-01-01T08:00:00</StartDate><Tasks>" +
           Task(1) + "</Tasks></Project>",
       "StartDate 0001-01-01T08:00:00 lies outside the calendar", "INVALID FILE"},
      {"earliest start in year 1",
       "<Project xmlns=\"http://schemas.microsoft.com/project\"><Tasks>" +
           Task(1, "<Start>0001-01-01T08:00:00</Start><Duration>PT8H0M0S</Duration>") + "</Tasks></Project>",
       "earliest task Start 0001-01-01T08:00:00 lies outside the calendar", "INVALID FILE"},
      {"constraint in 9999",
       Document(Task(1, "<ConstraintType>4</ConstraintType><ConstraintDate>9999-01-01T08:00:00</ConstraintDate>")),
       "ConstraintDate 9999-01-01T08:00:00 lies outside the calendar", "INVALID FILE"},
      {"percent", Document(Task(1, "<PercentComplete>150</PercentComplete>")), "PercentComplete 150 is not 0 to 100",
       "INVALID FILE"},
      {"date", Document(Task(1, "<Start>yesterday</Start>")), "Start \"yesterday\" is not a date", "INVALID FILE"},
      {"impossible date", Document(Task(1, "<Start>2026-02-30T08:00:00</Start>")), "is not a date", "INVALID FILE"},
      {"link type",
       Document(Task(1) + Task(2,
                               "<PredecessorLink><PredecessorUID>1</PredecessorUID><Type>7</Type>"
                               "</PredecessorLink>")),
       "link Type 7 is unknown", "INVALID FILE"},
      {"flag", Document(Task(1, "<Summary>maybe</Summary>")), "Summary \"maybe\" is not 0 or 1", "INVALID FILE"},
      {"calendar week day", Document(Task(1), CalendarWith("<WeekDay><DayType>x</DayType></WeekDay>")),
       "has a week day that is not of the form", "INVALID FILE"},
      {"calendar period",
       Document(Task(1), CalendarWith("<WeekDay><DayType>0</DayType><DayWorking>0</DayWorking></WeekDay>")),
       "has an exception without a valid period", "INVALID FILE"},
      {"calendar entries",
       Document(Task(1), CalendarWith(Repeat(5001,
                                             [](int) {
                                               // All 5001 entries describe the same week day, so
                                               // the limit of 5000 counts entries as written, not
                                               // distinct days.
                                               return std::string(
                                                   "<WeekDay><DayType>2</DayType><DayWorking>1</DayWorking></WeekDay>");
                                             }))),
       "more than 5000 week days and exceptions", "INVALID FILE"},
      {"minutes per day",
       "<Project xmlns=\"http://schemas.microsoft.com/project\"><MinutesPerDay>0</MinutesPerDay>"
       "<Tasks>" +
           Task(1) + "</Tasks></Project>",
       "MinutesPerDay is not 1 to 1440", "INVALID FILE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto plan = NewPlan();
    // The copy must be made before the import, since it is the only record of what the plan held.
    const auto before = std::make_unique<model::ProjectData>(*plan);
    const auto outcome = exchange::ImportMspdi(c.document, *plan);
    EXPECT_FALSE(outcome.done);
    EXPECT_NE(outcome.RefusalText().find(c.message), std::string::npos) << outcome.RefusalText();
    EXPECT_EQ(outcome.RefusalCaption(), c.caption);
    // Many of these documents contain Task(1) without a duration, which an accepted import would
    // report. Lines gathered before the refusal must not reach the caller, as they would describe
    // changes that were not made.
    EXPECT_TRUE(outcome.report.empty());
    EXPECT_TRUE(*plan == *before);
  }
}

TEST(MspdiImport, AReportOfThousandsOfLinesIsCut) {
  // No task has UID 77, so each link adds a report line of its own.
  const std::string links = Repeat(
      5000, [](int) { return std::string("<PredecessorLink><PredecessorUID>77</PredecessorUID></PredecessorLink>"); });
  auto plan = NewPlan();
  const auto outcome = exchange::ImportMspdi(Document(Task(1, links)), *plan);
  ASSERT_TRUE(outcome.done);
  // The report keeps 200 lines and adds one that counts the rest: 5002 - 200 = 4802.
  ASSERT_EQ(outcome.report.size(), 201u);
  // 5000 links, no calendar and no duration: 5002 lines.
  EXPECT_EQ(outcome.report.back(), "... and 4802 more of the same kinds.");
}

// The element name is not enough: a Project root without the namespace is turned down, in line
// with the import's own refusal of it. Plain tabbed text that merely contains the word Project
// fails too.
TEST(MspdiImport, RecognisesTheFormatByItsRootElement) {
  EXPECT_TRUE(exchange::LooksLikeMspdi(ReadData("other_planner.xml")));
  EXPECT_TRUE(exchange::LooksLikeMspdi(Document(Task(1))));
  EXPECT_FALSE(exchange::LooksLikeMspdi("Name\tDuration\nProject\t3\n"));
  EXPECT_FALSE(exchange::LooksLikeMspdi("<Project><Tasks/></Project>"));
}

namespace {

TEST(MspdiImport, ALagPastWhatAPlanHoldsIsShortenedAndSaid) {
  auto plan = NewPlan();
  // LinkLag is in tenths of a minute, so a working day of 480 minutes is 4800. 336000000 / 4800
  // gives 70000 days, above the 65534 that a plan holds. Type 1 is finish-to-start and format 7
  // means working days, so the shortened lag lands in lagFS with a negative sign.
  const std::string link =
      "<PredecessorLink><PredecessorUID>1</PredecessorUID><Type>1</Type><LinkLag>336000000</LinkLag>"
      "<LagFormat>7</LagFormat></PredecessorLink>";
  const auto outcome = exchange::ImportMspdi(Document(Task(1) + Task(2, link)), *plan);
  ASSERT_TRUE(outcome.done) << outcome.RefusalText();
  ASSERT_EQ(plan->linkCount, 1);
  EXPECT_EQ(plan->links.lagFS[1], -model::MaxLag);  // working days
  EXPECT_TRUE(Reported(outcome, "has a lag longer than 65534 days; it was shortened")) << outcome.report.size();
}

}  // namespace
