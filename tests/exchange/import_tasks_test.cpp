/*
 * Feeds short texts through ReadImportSource and ImportTasks and checks the rows, links and
 * messages left in the plan. The settings say which source column supplies which field, counting
 * columns from 0, and whether the new tasks are chained. New tasks go in ahead of the given
 * current row, so the rows and links behind them have to move. The outcome carries the results for
 * the caller: whether the import was done, the number of tasks, the new current row, the row
 * shifts, and messages about what was refused, left out or adjusted. Plans come in two kinds: one
 * with ordinary tasks, and a new one whose single placeholder row should disappear.
 */
#include "exchange/import_tasks.h"

#include <gtest/gtest.h>

#include "exchange/export_writer.h"
#include "plan_fixture.h"

using namespace exchange;

namespace {

std::unique_ptr<model::ProjectData> PlanOf(int tasks) {
  auto plan = fixture::EmptyPlan();
  for (int i = 1; i <= tasks; ++i) fixture::AddTask(*plan, {"Old " + std::to_string(i), 1, 0});
  return plan;
}

// Gives a plan as a new one starts, with one placeholder row. PlanOf differs in that its rows
// count as real work and are kept.
std::unique_ptr<model::ProjectData> StartupPlan() {
  auto plan = std::make_unique<model::ProjectData>();
  plan->SetStartupDefaults(fixture::Day0);
  return plan;
}

std::vector<std::string> Names(const model::ProjectData& plan) {
  std::vector<std::string> names;
  for (int r = 1; r <= plan.taskCount; ++r) names.push_back(plan.tasks.name[r]);
  return names;
}

// The pairs are (dependent, precedent) in table order, the reverse of the argument order of
// AddLink: AddLink(5, 6) shows up here as {6, 5}.
std::vector<std::pair<int, int>> Links(const model::ProjectData& plan) {
  std::vector<std::pair<int, int>> links;
  for (int i = 1; i <= plan.linkCount; ++i) links.emplace_back(plan.links.dependent[i], plan.links.precedent[i]);
  return links;
}

// Fields not named in the map keep the default of ImportSettings. With an empty map the name still
// comes from column 0.
ImportSettings Columns(std::initializer_list<std::pair<ImportField, int>> map, bool chain = false) {
  ImportSettings s;
  for (auto [field, column] : map) s.columns[field] = column;
  s.chain = chain;
  return s;
}

}  // namespace

TEST(ImportTasksTest, InsertsAheadOfTheCurrentRowAndChainsOnlyTheNewTasks) {
  auto plan = PlanOf(10);
  fixture::AddLink(*plan, 5, 6);
  const ImportOutcome outcome = ImportTasks(*plan, ReadImportSource("Aa\nBb\nCc\n"), Columns({}, true), 5);
  ASSERT_TRUE(outcome.done);
  EXPECT_EQ(outcome.imported, 3);
  // The current row stays on the same task: "Old 5" was at row 5 and has three new rows ahead of
  // it, so it is now row 8.
  EXPECT_EQ(outcome.currentRow, 8);
  using editing::RowShift;
  // Each shift names the row as it stood at that insert, so the rows climb 5, 6, 7 and can be
  // replayed in order.
  EXPECT_EQ(outcome.shifts,
            (std::vector<RowShift>{{RowShift::Inserted, 5}, {RowShift::Inserted, 6}, {RowShift::Inserted, 7}}));
  EXPECT_EQ(plan->taskCount, 13);
  EXPECT_EQ(plan->tasks.name[5], "Aa");
  EXPECT_EQ(plan->tasks.name[7], "Cc");
  EXPECT_EQ(plan->tasks.name[8], "Old 5");
  // The old link from 5 to 6 has moved to 8 and 9. The chain adds 5 to 6 and 6 to 7 and stops
  // there; a link from 7 to 8 would tie the import to existing work.
  EXPECT_EQ(Links(*plan), (std::vector<std::pair<int, int>>{{9, 8}, {6, 5}, {7, 6}}));
  // A chain link is finish to start without delay. Zero is a real lag, so the two unused kinds
  // must hold LagUnused and not 0.
  EXPECT_EQ(plan->links.lagFS[2], 0);
  EXPECT_EQ(plan->links.lagSS[2], model::LagUnused);
  EXPECT_EQ(plan->links.lagFF[2], model::LagUnused);
  EXPECT_EQ(plan->links.linkClass[2], 1u);
  // The import must not leave the bulk mode switched on, and it must ask for a recalculation
  // because rows and links have changed.
  EXPECT_FALSE(plan->bulkUpdate);
  EXPECT_EQ(plan->recalcNeeded, 1);
}

TEST(ImportTasksTest, PlaceholderRowOfANewPlanIsDropped) {
  // The placeholder is known by its text, and each of these wordings has to be recognised.
  for (const char* placeholder : {model::StartupTaskName, "TASK ONE (you may edit)", "UN-NAMED TASK # 1"}) {
    auto plan = StartupPlan();
    plan->tasks.name[1] = placeholder;
    ASSERT_TRUE(ImportTasks(*plan, ReadImportSource("Aa\nBb\n"), ImportSettings{}, 1).done);
    EXPECT_EQ(Names(*plan), (std::vector<std::string>{"Aa", "Bb"})) << placeholder;
  }
  // A source without tasks is refused: the plan keeps its one row and nothing claims an import.
  for (const char* source : {"", "\n\n", " \t5\n"}) {
    auto plan = StartupPlan();
    // The last source does hold a duration, but its name is blank, so it brings no task either.
    const ImportOutcome outcome = ImportTasks(*plan, ReadImportSource(source), Columns({{FieldDuration, 1}}), 1);
    EXPECT_FALSE(outcome.done) << source;
    EXPECT_NE(outcome.RefusalText().find("holds no tasks"), std::string::npos) << outcome.RefusalText();
    EXPECT_EQ(plan->taskCount, 1);
    EXPECT_EQ(plan->tasks.name[1], model::StartupTaskName);
  }
}

TEST(ImportTasksTest, OneRealTaskIsKept) {
  auto plan = StartupPlan();
  plan->tasks.name[1] = "Survey the site";
  ASSERT_TRUE(ImportTasks(*plan, ReadImportSource("Aa\n"), ImportSettings{}, 1).done);
  // A single row is dropped only for a placeholder name; any other name makes it real work, which
  // moves down behind the new task.
  EXPECT_EQ(Names(*plan), (std::vector<std::string>{"Aa", "Survey the site"}));
}

TEST(ImportTasksTest, WbsLevelsMakeHeadersAndTheChainRestartsAfterEach) {
  const std::string source =
      "1\tPhase 1\n1.1\tStage 1.1\n1.1.1\tDig\n1.1.2\tPour\n1.2\tStage 1.2\n1.2.1\tCure\n2\tPhase 2\n";
  auto plan = StartupPlan();
  ASSERT_TRUE(ImportTasks(*plan, ReadImportSource(source), Columns({{FieldWbs, 0}, {FieldName, 1}}, true), 1).done);
  ASSERT_EQ(plan->taskCount, 7);
  // The deepest code, 1.1.1, has three levels, so three-level rows are plain tasks. Codes of one
  // level become first-level headers and codes of two levels second-level headers.
  const uint32_t expected[] = {model::FlagHeader1, model::FlagHeader2, 0, 0, model::FlagHeader2, 0, model::FlagHeader1};
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(plan->tasks.flags[r], expected[r - 1]) << plan->tasks.name[r];
  // The chain starts afresh after a header, so only Dig and Pour, rows 3 and 4, are linked. Cure
  // follows a header and has no task after it before the next one.
  EXPECT_EQ(Links(*plan), (std::vector<std::pair<int, int>>{{4, 3}}));
}

// A code shorter than the depth makes a header of its own level, while one as long as the depth is
// a task: "2" is a header at depth 3 but not at depth 1. Trailing zeros do not count as levels, so
// "1.0.0" ranks as "1". Header flags end at level 3, so four levels of five give 0, as do codes of
// zeros or letters and an empty code.
TEST(ImportTasksTest, WbsHeaderFlag) {
  struct Case {
    const char* code;
    int depth;
    uint32_t flag;
  } cases[] = {
      {"1", 3, model::FlagHeader1},
      {"1.1", 3, model::FlagHeader2},
      {"1.1.1", 3, 0},
      {"1.2", 3, model::FlagHeader2},
      {"2", 3, model::FlagHeader1},
      {"2", 1, 0},
      {"1.0", 3, model::FlagHeader1},
      {"1.0.0", 3, model::FlagHeader1},
      {"0.0", 3, 0},
      {"1.1.1", 4, model::FlagHeader3},
      {"1.1.1.1", 5, 0},
      {"A.B", 3, 0},
      {"", 2, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(WbsHeaderFlag(c.code, c.depth), c.flag) << c.code << " " << c.depth;
  // The depth is that of the longest code in the column, here the three levels of 1.1.1.
  EXPECT_EQ(WbsDepth(ReadImportSource("1\ta\n1.1.1\tb\n"), 0, 0), 3);
}

TEST(ImportTasksTest, SkipsHeadingsAndBlankNames) {
  // The second row matches the export's own name heading and is skipped unasked. The blank name
  // and the name starting with a control character bring no task either. The first row reads like
  // a heading but is taken as a task until omitFirstRow is set.
  const std::string source = "Name\tDays\nTask Name/Description\tDuration\n \t3\nReal\t4\n\x01x\t5\n";
  auto plan = PlanOf(1);
  auto settings = Columns({{FieldDuration, 1}});
  ASSERT_TRUE(ImportTasks(*plan, ReadImportSource(source), settings, 1).done);
  EXPECT_EQ(Names(*plan), (std::vector<std::string>{"Name", "Real", "Old 1"}));
  EXPECT_EQ(plan->tasks.duration[1], 0);  // "Days" reads as 0
  EXPECT_EQ(plan->tasks.duration[2], 4);

  plan = PlanOf(1);
  settings.omitFirstRow = true;
  ASSERT_TRUE(ImportTasks(*plan, ReadImportSource(source), settings, 1).done);
  EXPECT_EQ(Names(*plan), (std::vector<std::string>{"Real", "Old 1"}));
}

TEST(ImportTasksTest, FieldsAreCutAndPercentKeptOnlyInRange) {
  const std::string longName(140, 'n');
  const std::string longCode(70, 'c');
  // Row 1 tests the length limits and a number followed by a word, row 2 a percentage above the
  // range, and row 3 a negative duration and a percentage that is no number.
  const std::string source =
      longName + "\t12 days\t" + longCode + "\tMo\tK1\t55\tnote\n" + "B\t\tx\ty\tz\t150\t\nC\t-2\t\t\t\tabc\t\n";
  auto plan = StartupPlan();
  const auto settings = Columns({{FieldDuration, 1},
                                 {FieldCostCode, 2},
                                 {FieldManager, 3},
                                 {FieldUniqueKey, 4},
                                 {FieldPercent, 5},
                                 {FieldNotes, 6}});
  ASSERT_TRUE(ImportTasks(*plan, ReadImportSource(source), settings, 1).done);
  const auto& t = plan->tasks;
  ASSERT_EQ(plan->taskCount, 3);
  // Names are cut to 127 characters and cost codes to 63; the rest of the row is imported as
  // usual.
  EXPECT_EQ(t.name[1], std::string(127, 'n'));
  EXPECT_EQ(t.duration[1], 12);
  EXPECT_EQ(t.costCode[1], std::string(63, 'c'));
  EXPECT_EQ(t.manager[1], "Mo");
  EXPECT_EQ(t.uniqueKey[1], "K1");
  EXPECT_EQ(t.percentComplete[1], 55);
  EXPECT_EQ(t.notes[1], "note");
  EXPECT_EQ(t.percentComplete[2], 0);  // 150 is not stored
  // A negative duration always counted its size in working days; it is now stored so.
  EXPECT_EQ(t.duration[3], 2);
  EXPECT_EQ(t.flags[3] & model::FlagAllDays, 0u);
  EXPECT_EQ(t.percentComplete[3], 0);  // a non-number reads as 0
}

TEST(ImportTasksTest, OneColumnMayFeedTwoFields) {
  auto plan = StartupPlan();
  // The notes are mapped to column 0, which also supplies the name by default. Column 1 is mapped
  // to nothing, so its "x" is ignored and the duration stays 0.
  ASSERT_TRUE(ImportTasks(*plan, ReadImportSource("Alpha,x\n"), Columns({{FieldNotes, 0}}), 1).done);
  EXPECT_EQ(plan->tasks.name[1], "Alpha");
  EXPECT_EQ(plan->tasks.notes[1], "Alpha");
  EXPECT_EQ(plan->tasks.duration[1], 0);
}

TEST(ImportTasksTest, RefusesWhatDoesNotFitAndChangesNothing) {
  auto plan = PlanOf(999);
  // The plan holds 999 of at most 1000 tasks, so two more do not fit. The whole import is refused
  // instead of bringing in just the first.
  ImportOutcome outcome = ImportTasks(*plan, ReadImportSource("Aa\nBb\n"), ImportSettings{}, 1);
  EXPECT_FALSE(outcome.done);
  EXPECT_NE(outcome.RefusalText().find("room for only 1 more"), std::string::npos);
  EXPECT_EQ(plan->taskCount, 999);
  EXPECT_EQ(plan->tasks.name[1], "Old 1");

  plan = PlanOf(3);
  // Fills the link table up to one free place, while a chain of three tasks needs two. The refusal
  // must come before any row is inserted, so the task count and the last link are checked
  // afterwards.
  for (int i = 0; i < model::MaxLinks - 1; ++i) fixture::AddLink(*plan, 1, 2);
  outcome = ImportTasks(*plan, ReadImportSource("Aa\nBb\nCc\n"), Columns({}, true), 1);
  EXPECT_FALSE(outcome.done);
  EXPECT_NE(outcome.RefusalText().find("needs 2 links"), std::string::npos);
  EXPECT_EQ(plan->taskCount, 3);
  EXPECT_EQ(plan->links.dependent[model::MaxLinks - 1], 2);
  // Without the chain the same tasks fit.
  EXPECT_TRUE(ImportTasks(*plan, ReadImportSource("Aa\nBb\nCc\n"), ImportSettings{}, 1).done);
}

// The placeholder row of a new plan makes way, so a source of a whole table's tasks fits.
TEST(ImportTasksTest, AFullTableOfTasksFitsANewPlan) {
  std::string source;
  // Every line has its own number, so the rows checked below show that none was lost or moved.
  for (int i = 1; i <= model::MaxTasks; ++i) source += "Line " + std::to_string(i) + "\n";
  ImportSettings settings = Columns({}, true);
  settings.defaultCalendarDays = true;
  auto plan = StartupPlan();
  const ImportOutcome outcome = ImportTasks(*plan, ReadImportSource(source), settings, 1);
  ASSERT_TRUE(outcome.done) << outcome.RefusalText();
  EXPECT_EQ(outcome.imported, model::MaxTasks);
  // With the placeholder gone there is no task behind the new ones, so the current row is the last
  // new task and not the row after it.
  EXPECT_EQ(outcome.currentRow, model::MaxTasks);
  ASSERT_EQ(plan->taskCount, model::MaxTasks);
  EXPECT_EQ(outcome.shifts.size(), static_cast<size_t>(model::MaxTasks));
  EXPECT_EQ(outcome.shifts.back(), (editing::RowShift{editing::RowShift::Inserted, model::MaxTasks}));
  for (int row : {1, 500, model::MaxTasks}) {
    EXPECT_EQ(plan->tasks.name[row], "Line " + std::to_string(row));
    EXPECT_NE(plan->tasks.flags[row] & model::FlagAllDays, 0u) << row;
  }
  // A chain of n tasks has n - 1 links, so 1000 tasks give 999, the last one joining rows 999 and
  // 1000.
  EXPECT_EQ(plan->linkCount, model::MaxTasks - 1);
  EXPECT_EQ(Links(*plan).back(), (std::pair<int, int>{model::MaxTasks, model::MaxTasks - 1}));
  EXPECT_FALSE(plan->bulkUpdate);

  // A plan whose one row is real work keeps it, and so has room for one task fewer.
  plan = PlanOf(1);
  const ImportOutcome refused = ImportTasks(*plan, ReadImportSource(source), ImportSettings{}, 1);
  EXPECT_FALSE(refused.done);
  EXPECT_NE(refused.RefusalText().find("holds 1000 tasks but the plan has room for only 999 more"), std::string::npos)
      << refused.RefusalText();
  EXPECT_EQ(Names(*plan), (std::vector<std::string>{"Old 1"}));
}

TEST(ImportTasksTest, CommaExportReadsBackToTheSameNames) {
  // The names mix quotes at both ends, quotes inside, commas and accented letters, so they come
  // back unchanged only if the reader undoes exactly what the writer did.
  const std::vector<std::string> names = {"Say \"hi\", then go", "Plain",      "Trailing quote\"",
                                          "Comma, inside",       "\"Quoted\"", "Café à côté"};
  auto source = fixture::EmptyPlan();
  for (const auto& name : names) fixture::AddTask(*source, {name, 3, 0});
  ExportOptions options;
  options.destination = ExportDestination::CommaFile;
  options.columns.fill(true);
  const std::string csv = WriteExport(*source, options);

  auto plan = StartupPlan();
  // With all columns exported, column 0 is the name, 1 the row number and 2 the duration. The
  // export's heading row needs no omitFirstRow, and "3 " reads as 3 despite its trailing blank.
  ASSERT_TRUE(ImportTasks(*plan, ReadImportSource(csv), Columns({{FieldDuration, 2}}), 1).done);
  EXPECT_EQ(Names(*plan), names);
  EXPECT_EQ(plan->tasks.duration[1], 3);
}

// A spreadsheet's predecessor column: its numbers are the source's own rows (the
// headings row counts), the tasks go in ahead of row 2 of an existing plan, and what
// cannot be linked is reported row by row while the rest imports.
TEST(ImportTasksTest, PrecedentsLinkTheSourcesOwnRows) {
  const std::string source =
      "Task,Days,Predecessors\n"
      "Dig,3,\n"
      "Pour,2,2FS+2d\n"
      "Frame,4,\"3SS;2\"\n"
      "Roof,1,\"4FF+1ed, 3SS\"\n"
      "Seal,1,\"9, x, 6, 4SS-1\"\n"
      "Paint,1,\"6, 8\"\n"
      "Clean,1,\"7\"\n";
  auto plan = PlanOf(2);
  ImportSettings settings = Columns({{FieldDuration, 1}, {FieldPrecedents, 2}});
  settings.omitFirstRow = true;
  // The heading is source row 1 and Dig is source row 2. Insertion also starts at plan row 2, so
  // in this test source and plan row numbers agree for all seven tasks.
  const ImportOutcome outcome = ImportTasks(*plan, ReadImportSource(source), settings, 2);
  ASSERT_TRUE(outcome.done) << outcome.RefusalText();
  EXPECT_EQ(outcome.imported, 7);
  // Rows: Old 1, Dig 2, Pour 3, Frame 4, Roof 5, Seal 6, Paint 7, Clean 8, Old 2.
  struct Want {
    int dependent, precedent;
    int32_t fs, ss, ff;
  };
  constexpr int32_t no = model::LagUnused;
  // The sign of a stored lag tells its unit: working days are negative and calendar days positive.
  // So "2FS+2d" is stored as -2 in the finish to start lag, and "4FF+1ed" as 1 in the finish to
  // finish lag.
  const Want links[] = {
      {3, 2, -2, no, no},                                        // two working days
      {4, 3, no, 0, no},  {4, 2, 0, no, no}, {5, 4, no, no, 1},  // one calendar day
      {5, 3, no, 0, no},  {6, 4, no, 0, no},                     // a lead, kept without it
      {7, 6, 0, no, no},  {7, 8, 0, no, no},
  };
  // The wanted pairs are all different, so this count together with the search below also rules
  // out extra links.
  ASSERT_EQ(plan->linkCount, static_cast<int>(std::size(links)));
  for (const Want& want : links) {
    SCOPED_TRACE(std::to_string(want.precedent) + " > " + std::to_string(want.dependent));
    // Links are looked up by their pair, so their order in the table does not matter. They count
    // from 1, which leaves 0 free to mean not found.
    int found = 0;
    for (int i = 1; i <= plan->linkCount; ++i) {
      if (plan->links.dependent[i] == want.dependent && plan->links.precedent[i] == want.precedent) found = i;
    }
    ASSERT_NE(found, 0);
    EXPECT_EQ(plan->links.lagFS[found], want.fs);
    EXPECT_EQ(plan->links.lagSS[found], want.ss);
    EXPECT_EQ(plan->links.lagFF[found], want.ff);
  }
  // In row 6 the unreadable "x" is reported ahead of the 9 that was typed before it; the other
  // messages follow the typed order. Paint already depends on Clean through its "8", so Clean's
  // "7" is the link that would close the circle.
  EXPECT_EQ(outcome.report,
            (std::vector<std::string>{
                "Row 6 of the source: \"x\" is not a row number with FS, SS or FF and a lag; it was left out.",
                "Row 6 of the source: the link from row 9 was left out: that row brought no task.",
                "Row 6 of the source: the link from row 6 was left out: it would join the task to itself.",
                "Row 6 of the source: the link from row 4 has a lead (a negative lag), which a link cannot hold; it "
                "has no lag.",
                "Row 8 of the source: the link from row 7 was left out: it would close a circle of links.",
            }));
}

// The headings row is a row of the source too, but it brings no task.
TEST(ImportTasksTest, APrecedentOnTheHeadingsRowIsReported) {
  auto plan = StartupPlan();
  ImportSettings settings = Columns({{FieldPrecedents, 1}});
  settings.omitFirstRow = true;
  const ImportOutcome outcome = ImportTasks(*plan, ReadImportSource("Name,After\nA,1\nB,2\n"), settings, 1);
  ASSERT_TRUE(outcome.done);
  // B's "2" means source row 2, which is A and became plan row 1. The heading row therefore has to
  // be counted when the numbers are turned into plan rows.
  EXPECT_EQ(Links(*plan), (std::vector<std::pair<int, int>>{{2, 1}}));
  EXPECT_EQ(
      outcome.report,
      (std::vector<std::string>{"Row 2 of the source: the link from row 1 was left out: that row brought no task."}));
}

namespace {

TEST(ImportTasksTest, DurationsOutsideWhatAPlanHoldsAreBroughtInAndNamed) {
  struct Case {
    const char* typed;
    int32_t stored;
    const char* note;  // empty when the value is kept
  };
  // Values past 36,500 are stored as 36,500, including one too large for 32 bits, which must not
  // wrap round. A negative value keeps its size as working days, and that change is reported too.
  const Case cases[] = {
      {"0", 0, ""},
      {"36500", 36500, ""},
      {"36501", 36500,
       "Row 1 of the source: the duration \"36501\" is outside 0 to 36,500 days; it is now 36,500 days."},
      {"99999999999", 36500, "the duration \"99999999999\" is outside"},
      {"-1", 1, "it is now 1 working day."},
  };
  for (const Case& c : cases) {
    auto plan = StartupPlan();
    const std::string source = std::string("Dig\t") + c.typed + "\n";
    ImportSettings settings;
    settings.columns[FieldDuration] = 1;
    const ImportOutcome outcome = ImportTasks(*plan, ReadImportSource(source), settings, 1);
    ASSERT_TRUE(outcome.done) << c.typed;
    EXPECT_EQ(plan->tasks.duration[1], c.stored) << c.typed;
    if (*c.note == '\0') {
      EXPECT_TRUE(outcome.adjusted.empty()) << c.typed;
    } else {
      // An out-of-range duration does not stop the import. The task comes in with the changed
      // value, and one message names what was typed.
      ASSERT_EQ(outcome.adjusted.size(), 1u) << c.typed;
      EXPECT_NE(outcome.adjusted[0].find(c.note), std::string::npos) << outcome.adjusted[0];
    }
  }
}

}  // namespace
