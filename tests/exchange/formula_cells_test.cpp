#include <gtest/gtest.h>

#include "exchange/export_writer.h"
#include "plan_fixture.h"

using namespace exchange;

namespace {

// A typed text starting like a formula gets a leading apostrophe in the separated files
// only; the float and the cost the export writes itself stay numbers, even when negative.
TEST(FormulaCellsTest, SeparatedFilesKeepTypedFormulasAsText) {
  struct Case {
    char lead;
    std::string tab, comma, plain;  // "<lead>x" as each destination writes it
  } cases[] = {
      {'=', "'=x", "'=x", "=x"}, {'+', "'+x", "'+x", "+x"},   {'-', "'-x", "'-x", "-x"},
      {'@', "'@x", "'@x", "@x"}, {'\t', "' x", "'\tx", " x"}, {'\r', "' x", "' x", " x"},
      {'A', "Ax", "Ax", "Ax"},   {' ', " x", " x", " x"},     {'\'', "'x", "'x", "'x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("lead ") + std::to_string(static_cast<int>(c.lead)));
    auto plan = fixture::EmptyPlan();
    const std::string typed = std::string(1, c.lead) + "x";
    const int row = fixture::AddTask(*plan, {typed, 1, 0});
    plan->tasks.manager[row] = typed;
    plan->tasks.cost[row] = -3;
    plan->tasks.totalFloat[row] = -2;
    ExportOptions o;
    o.headings = false;
    o.columns = {};
    for (int col : {ColFloat, ColCost, ColManager}) o.columns[col] = true;

    o.destination = ExportDestination::TabFile;
    EXPECT_EQ(WriteExport(*plan, o), c.tab + "\t-2\t-3\t" + c.tab + "\n");
    o.destination = ExportDestination::CommaFile;
    EXPECT_EQ(WriteExport(*plan, o), "\"" + c.comma + "\",\"-2\",\"-3\",\"" + c.comma + "\"\n");
    o.destination = ExportDestination::Clipboard;
    EXPECT_EQ(WriteExport(*plan, o), c.plain + "\t-2\t-3\t" + c.plain + "\n");
  }
}

TEST(FormulaCellsTest, WebPageKeepsTypedFormulasAsTheyAre) {
  auto plan = fixture::EmptyPlan();
  fixture::AddTask(*plan, {"=SUM(A1)", 1, 0});
  ExportOptions o;
  o.destination = ExportDestination::WebPage;
  EXPECT_NE(WriteExport(*plan, o).find("<TR><TD>=SUM(A1)</TD>"), std::string::npos);
}

}  // namespace
