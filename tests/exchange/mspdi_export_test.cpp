#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "exchange/mspdi_export.h"
#include "exchange/mspdi_import.h"
#include "files/project_file.h"
#include "model/task_flags.h"
#include "schedule/critical_path.h"
#include "support/plan_builder.h"

namespace {

using plans::NoLag;

// A small plan with every link relation, calendar- and working-day lags, a
// calendar-day task, group rows at two levels, a milestone, both constraints, a
// holiday, a resource and an assignment.
std::unique_ptr<model::ProjectData> SmallPlan() {
  plans::PlanBuilder b(plans::Mon);
  b.Header(1);                                            // 1
  b.Task(3);                                              // 2
  b.Task(2, model::FlagAllDays);                          // 3
  b.Task(0);                                              // 4
  b.Header(2);                                            // 5
  b.Task(4, model::FlagStartNotBefore, plans::Mon + 14);  // 6
  b.Task(2, model::FlagFixedFinish, plans::Mon + 28);     // 7
  b.Link(2, 3, 2);                                        // finish-to-start, two calendar days
  // Link takes the precedent, the dependent and the finish-to-start, start-to-start and
  // finish-to-finish lags. A negative lag counts working days and a positive one calendar days, so
  // -3 is three working days. NoLag leaves a relation out, which is not the same as a lag of 0.
  b.Link(2, 6, NoLag, -3, 1);  // start-to-start three working days, finish-to-finish one calendar day
  b.Link(3, 4, 0);
  b.Link(6, 7, NoLag, NoLag, -1);
  b.Resource("Crew", 200, 150);
  b.Assign(2, 1, 250);
  auto plan = b.Take();
  plan->tasks.name[1] = "Phase <one> & \"two\"";
  plan->tasks.name[2] = "Dig";
  plan->tasks.eventCost[2] = 120;
  plan->tasks.percentComplete[2] = 40;
  plan->tasks.notes[6] = "Mind the <wires>";
  plan->projectName = "Shed";
  plan->workingDays.SetWorkingDay(plans::Wed, false);
  return plan;
}

// The fixed time keeps the result independent of the clock, and recalcNeeded is set again before
// each of the two runs. ASSERT_TRUE can be used only in a function that returns void, so the plan
// is changed in place.
void Calculate(model::ProjectData& plan) {
  schedule::CalculationOptions options;
  options.now = 1'700'000'000;
  for (int run = 0; run < 2; ++run) {
    plan.recalcNeeded = 1;
    ASSERT_TRUE(schedule::CalculateSchedule(plan, options).Calculated());
  }
}

std::vector<pugi::xml_node> Children(pugi::xml_node parent, const char* name) {
  std::vector<pugi::xml_node> nodes;
  for (pugi::xml_node node : parent.children(name)) nodes.push_back(node);
  return nodes;
}

// Each link's ends, lags and class, in dependent order.
std::vector<std::array<int64_t, 6>> LinkList(const model::ProjectData& plan) {
  std::vector<std::array<int64_t, 6>> list;
  const auto& l = plan.links;
  for (int i = 1; i <= plan.linkCount; ++i) {
    list.push_back({l.dependent[i], l.precedent[i], l.lagFS[i], l.lagSS[i], l.lagFF[i], l.linkClass[i]});
  }
  // The plan was built with dependents in the order 3, 6, 4, 7, while the import delivers 3, 4, 6,
  // 7; sorting makes the two lists comparable. Being stable, it leaves links of one dependent in
  // their stored order.
  std::stable_sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return x[0] < y[0]; });
  return list;
}

// Holds the plan, its exported text and the parsed document. The nodes in project_ and tasks_ are
// handles into document_, so they are valid only as long as it lives and is not loaded again.
// SetUp calculates before it writes because the export contains calculated dates.
class MspdiExport : public ::testing::Test {
 protected:
  void SetUp() override {
    Calculate(*plan_);
    text_ = exchange::WriteMspdi(*plan_);
    ASSERT_TRUE(document_.load_string(text_.c_str())) << text_;
    project_ = document_.child("Project");
    tasks_ = Children(project_.child("Tasks"), "Task");
  }
  // Rows count from 1 as in the plan, the vector from 0. An element that is missing reads as an
  // empty text.
  std::string Value(int row, const char* element) const { return tasks_.at(row - 1).child_value(element); }

  std::unique_ptr<model::ProjectData> plan_ = SmallPlan();
  std::string text_;
  pugi::xml_document document_;
  pugi::xml_node project_;
  std::vector<pugi::xml_node> tasks_;
};

}  // namespace

TEST_F(MspdiExport, ProjectAndCalendar) {
  ASSERT_TRUE(project_);
  EXPECT_STREQ(project_.attribute("xmlns").value(), "http://schemas.microsoft.com/project");
  EXPECT_STREQ(project_.child_value("Title"), "Shed");
  EXPECT_STREQ(project_.child_value("StartDate"), "2026-01-05T08:00:00");
  EXPECT_STREQ(project_.child_value("MinutesPerDay"), "480");
  const pugi::xml_node calendar = project_.child("Calendars").child("Calendar");
  EXPECT_STREQ(calendar.child_value("UID"), project_.child_value("CalendarUID"));
  std::vector<std::string> week, exceptions;
  for (pugi::xml_node day : calendar.child("WeekDays").children("WeekDay")) {
    // Day type 0 marks a dated exception; the others are the days of the week, starting with
    // Sunday. That is why the expected week begins and ends with "0".
    if (std::string(day.child_value("DayType")) != "0") week.push_back(day.child_value("DayWorking"));
    else
      exceptions.push_back(std::string(day.child("TimePeriod").child_value("FromDate")) + " " +
                           day.child_value("DayWorking"));
  }
  EXPECT_EQ(week, (std::vector<std::string>{"0", "1", "1", "1", "1", "1", "0"}));
  EXPECT_EQ(exceptions, (std::vector<std::string>{"2026-01-07T00:00:00 0"}));
}

TEST_F(MspdiExport, TasksFollowTheRowsAndGroups) {
  ASSERT_EQ(tasks_.size(), 7u);
  // The header in row 1 takes rows 2 to 5 as children, and the level 2 header in row 5 takes rows
  // 6 and 7, which gives 1.4.1 and 1.4.2.
  const char* outline[] = {"1", "1.1", "1.2", "1.3", "1.4", "1.4.1", "1.4.2"};
  const char* levels[] = {"1", "2", "2", "2", "2", "3", "3"};
  for (int row = 1; row <= 7; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Value(row, "UID"), std::to_string(row));
    EXPECT_EQ(Value(row, "OutlineNumber"), outline[row - 1]);
    EXPECT_EQ(Value(row, "OutlineLevel"), levels[row - 1]);
    EXPECT_EQ(Value(row, "Summary"), row == 1 || row == 5 ? "1" : "0");
    // Row 4 is the one task with a duration of 0.
    EXPECT_EQ(Value(row, "Milestone"), row == 4 ? "1" : "0");
  }
  EXPECT_EQ(Value(1, "Name"), "Phase <one> & \"two\"");
  // The parser has already undone the escapes in the line above, so the raw text is searched as
  // well. Quotes need no escape in element text.
  EXPECT_NE(text_.find("Phase &lt;one&gt; &amp; \"two\""), std::string::npos);
  // Three working days from Monday over the Wednesday holiday end on Thursday evening.
  EXPECT_EQ(Value(2, "Start"), "2026-01-05T08:00:00");
  EXPECT_EQ(Value(2, "Finish"), "2026-01-08T17:00:00");
  // Three working days of eight hours make 24 hours; format 7 stands for days and 8, used for row
  // 3, for elapsed days.
  EXPECT_EQ(Value(2, "Duration"), "PT24H0M0S");
  EXPECT_EQ(Value(2, "DurationFormat"), "7");
  // The cost of 120 is written in hundredths.
  EXPECT_EQ(Value(2, "FixedCost"), "12000");
  EXPECT_EQ(Value(2, "PercentComplete"), "40");
  // Two calendar days run from one morning to the morning two days later.
  EXPECT_EQ(Value(3, "Duration"), "PT48H0M0S");
  EXPECT_EQ(Value(3, "DurationFormat"), "8");
  // Type 4 is "start no earlier than"; Monday 5 January plus 14 days is the 19th.
  EXPECT_EQ(Value(6, "ConstraintType"), "4");
  EXPECT_EQ(Value(6, "ConstraintDate"), "2026-01-19T08:00:00");
  EXPECT_EQ(Value(6, "Notes"), "Mind the <wires>");
  EXPECT_EQ(Value(7, "ConstraintType"), "3");
  // The fixed date, Monday plus 28 days, is the morning of Monday 2 February. As a finish it is
  // written as the end of the last working day before it, Friday 30 January at 17:00.
  EXPECT_EQ(Value(7, "ConstraintDate"), "2026-01-30T17:00:00");
}

// Other readers keep one relation per pair of tasks, so the start-to-start and
// finish-to-finish relations from row 2 to row 6 are written as one link.
TEST_F(MspdiExport, OnePredecessorLinkPerPair) {
  struct Link {
    int row;
    std::string predecessor, type, lag, format;
  };
  const Link expected[] = {
      {3, "2", "1", "28800", "8"},  // finish-to-start, two elapsed days in tenths of minutes
      {6, "2", "3", "14400", "7"},  // start-to-start, three working days: the nearer of the two
      {4, "3", "1", "0", "7"},
      {7, "6", "0", "4800", "7"},
  };
  size_t total = 0;
  for (const auto& task : tasks_) total += Children(task, "PredecessorLink").size();
  EXPECT_EQ(total, std::size(expected));
  for (const Link& want : expected) {
    bool found = false;
    for (pugi::xml_node link : tasks_.at(want.row - 1).children("PredecessorLink")) {
      found =
          found || (link.child_value("PredecessorUID") == want.predecessor && link.child_value("Type") == want.type &&
                    link.child_value("LinkLag") == want.lag && link.child_value("LagFormat") == want.format);
    }
    EXPECT_TRUE(found) << "row " << want.row << " type " << want.type;
  }
  const auto written = exchange::ExportMspdi(*plan_);
  ASSERT_EQ(written.dropped.size(), 1u);
  EXPECT_NE(written.dropped[0].find("from row 2 \"Dig\" to row 6"), std::string::npos) << written.dropped[0];
  EXPECT_NE(written.dropped[0].find("the finish-to-finish one is kept for this program alone"), std::string::npos);
  // The finish-to-finish relation travels beside the tasks, for this program's own import.
  EXPECT_NE(text_.find("<?quorvel-relations 2>6:0:1?>"), std::string::npos) << text_;
}

// Of two relations between the same tasks, the one that holds the dependent back is
// written. A long task after a short one is held by its start. A short one after a
// long one is stretched, held by both: its finish, which its own dependents follow,
// is kept, and so it is when both relations are met exactly.
TEST(MspdiExportPair, KeepsTheRelationThatGovernsTheDependent) {
  struct Case {
    int precedentDays, dependentDays;
    const char* keptType;
    const char* droppedName;
  };
  const Case cases[] = {
      {5, 1, "0", "start-to-start"},
      {1, 5, "3", "finish-to-finish"},
      {3, 3, "0", "start-to-start"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.precedentDays * 10 + c.dependentDays);
    plans::PlanBuilder b(plans::Mon);
    b.Task(c.precedentDays);
    b.Task(c.dependentDays);
    b.Link(1, 2, NoLag, 0, 0);
    auto plan = b.Take();
    Calculate(*plan);
    const auto written = exchange::ExportMspdi(*plan);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(written.text.c_str()));
    const auto tasks = Children(document.child("Project").child("Tasks"), "Task");
    const auto links = Children(tasks.at(1), "PredecessorLink");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_STREQ(links[0].child_value("Type"), c.keptType);
    ASSERT_EQ(written.dropped.size(), 1u);
    EXPECT_NE(written.dropped[0].find(std::string("the ") + c.droppedName + " one is kept"), std::string::npos)
        << written.dropped[0];
  }
}

// The finish is the last task's own finish, not the end of the days the calendar covers.
TEST_F(MspdiExport, ProjectFinishIsTheLastTasksFinish) {
  std::string last;
  for (const auto& task : tasks_) last = std::max(last, std::string(task.child_value("Finish")));
  EXPECT_EQ(last, "2026-01-30T17:00:00");  // row 7's fixed finish
  EXPECT_STREQ(project_.child_value("FinishDate"), last.c_str());
}

// Work is the duration in working hours, times the units of the assignments; a group
// row's is its tasks' sum.
TEST_F(MspdiExport, TasksCarryTheirWork) {
  const char* work[] = {"PT124H0M0S", "PT60H0M0S", "PT16H0M0S", "PT0H0M0S", "PT48H0M0S", "PT32H0M0S", "PT16H0M0S"};
  for (int row = 1; row <= 7; ++row) EXPECT_EQ(Value(row, "Work"), work[row - 1]) << row;
  EXPECT_STREQ(project_.child("Assignments").child("Assignment").child_value("Work"), "PT60H0M0S");
}

// Readers of the 2007 form take exceptions only from Exceptions; older ones from the
// week days of type 0 (checked above). Both give the Wednesday holiday.
TEST_F(MspdiExport, HolidaysAlsoGoInTheLaterExceptionsForm) {
  const pugi::xml_node calendar = project_.child("Calendars").child("Calendar");
  const auto exceptions = Children(calendar.child("Exceptions"), "Exception");
  ASSERT_EQ(exceptions.size(), 1u);
  const pugi::xml_node exception = exceptions[0];
  EXPECT_STREQ(exception.child("TimePeriod").child_value("FromDate"), "2026-01-07T00:00:00");
  EXPECT_STREQ(exception.child("TimePeriod").child_value("ToDate"), "2026-01-07T23:59:00");
  EXPECT_STREQ(exception.child_value("DayWorking"), "0");
  EXPECT_STREQ(exception.child_value("Occurrences"), "1");
  EXPECT_STREQ(exception.child_value("Type"), "1");
  // The schema puts Exceptions after WeekDays.
  EXPECT_EQ(calendar.child("WeekDays").next_sibling(), calendar.child("Exceptions"));
}

// Units are stored in hundredths, so 150 becomes 1.5 and 250 becomes 2.5. The rate of 200 a day
// becomes 25 an hour over eight hours.
TEST_F(MspdiExport, ResourcesAndAssignments) {
  const pugi::xml_node resource = project_.child("Resources").child("Resource");
  EXPECT_STREQ(resource.child_value("Name"), "Crew");
  EXPECT_STREQ(resource.child_value("MaxUnits"), "1.5");
  EXPECT_STREQ(resource.child_value("StandardRate"), "25");
  const pugi::xml_node assignment = project_.child("Assignments").child("Assignment");
  EXPECT_STREQ(assignment.child_value("TaskUID"), "2");
  EXPECT_STREQ(assignment.child_value("ResourceUID"), "1");
  EXPECT_STREQ(assignment.child_value("Units"), "2.5");
}

TEST_F(MspdiExport, ComesBackAsThePlanItWas) {
  auto back = std::make_unique<model::ProjectData>();
  back->SetStartupDefaults(plans::Mon);
  files::ClearPlanForOpen(*back);
  const auto outcome = exchange::ImportMspdi(text_, *back);
  ASSERT_TRUE(outcome.done) << outcome.RefusalText();
  EXPECT_TRUE(outcome.report.empty()) << outcome.report.front();
  Calculate(*back);
  const auto& a = plan_->tasks;
  const auto& b = back->tasks;
  ASSERT_EQ(back->taskCount, plan_->taskCount);
  for (int row = 1; row <= plan_->taskCount; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(b.name[row], a.name[row]);
    EXPECT_EQ(b.flags[row], a.flags[row]);
    EXPECT_EQ(b.fixedDate[row], a.fixedDate[row]);
    EXPECT_EQ(b.notes[row], a.notes[row]);
    EXPECT_EQ(b.eventCost[row], a.eventCost[row]);
    EXPECT_EQ(b.percentComplete[row], a.percentComplete[row]);
    EXPECT_EQ(b.earlyStart[row], a.earlyStart[row]);
    EXPECT_EQ(b.earlyFinish[row], a.earlyFinish[row]);
    EXPECT_EQ(b.lateStart[row], a.lateStart[row]);
    EXPECT_EQ(b.lateFinish[row], a.lateFinish[row]);
  }
  // The links come in the order of their dependents.
  EXPECT_EQ(LinkList(*back), LinkList(*plan_));
  EXPECT_TRUE(back->resources == plan_->resources);
  EXPECT_TRUE(back->assignments == plan_->assignments);
  EXPECT_EQ(back->projectName, "Shed");
}

TEST_F(MspdiExport, WellFormedForAnotherReader) {
  // The shell returns a non-zero status when the tool is not found; the test is then skipped, not
  // failed.
  if (std::system("command -v xmllint > /dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
  // A bell in a name (a pasted text can bring one) has no place in XML 1.0.
  plan_->tasks.name[2] = "Dig\x07 deep";
  text_ = exchange::WriteMspdi(*plan_);
  // The bell is replaced by a space, and together with the space already there this makes two.
  EXPECT_NE(text_.find("<Name>Dig  deep</Name>"), std::string::npos);
  // mkdtemp writes the final name over the X characters, so this has to be a writable array and
  // not a pointer to a literal.
  char dir[] = "/tmp/quorvel-mspdi-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::filesystem::path file = std::filesystem::path(dir) / "plan.xml";
  // The stream is a temporary that is closed at the end of this statement, so the file is complete
  // before xmllint opens it.
  std::ofstream(file, std::ios::binary) << text_;
  // An EXPECT lets the test go on after a failure, so the directory is still removed.
  EXPECT_EQ(std::system(("xmllint --noout " + file.string()).c_str()), 0);
  std::filesystem::remove_all(dir);
}
