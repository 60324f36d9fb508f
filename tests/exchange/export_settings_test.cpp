/*
 * Stores export options in the plan's settings block, reads them back and compares, and checks the
 * preset that turns report options into a web page export. Each round trip fills a fresh block,
 * then reads it into another options object. The baseline columns follow a different rule: their
 * ticks leave no trace in the block.
 */
#include "exchange/export_settings.h"

#include <gtest/gtest.h>

using namespace exchange;
using S = model::SettingsBlock;

TEST(ExportSettingsTest, EachColumnHasItsOwnField) {
  // The baseline's columns came after the plan file's fields; their ticks last for the run.
  for (int column = 0; column < ColBaselineStart; ++column) {
    ExportOptions options;
    options.columns = {};
    options.columns[column] = true;
    options.headings = false;
    options.groupDetails = true;
    S settings;
    StoreExportSettings(options, settings);
    int ticked = 0;
    // Adding up the whole block, not one field, also catches a column that ticks a second field.
    // Headings are off and add nothing, so the column's 1 and the group details' 1 make 2.
    for (int f = 0; f < S::Size; ++f) ticked += settings[f];
    EXPECT_EQ(ticked, 2) << ExportColumnKeyword(column);  // the column and group details
    ExportOptions back;
    ReadExportSettings(settings, back);
    EXPECT_EQ(back.columns, options.columns);
    EXPECT_FALSE(back.headings);
    EXPECT_TRUE(back.groupDetails);
  }
  S settings;
  settings[S::ExportPercentComplete] = 1;
  settings[S::ExportDependents] = 1;
  ExportOptions options;
  ReadExportSettings(settings, options);
  EXPECT_TRUE(options.columns[ColPercentComplete]);
  EXPECT_TRUE(options.columns[ColDependents]);
  EXPECT_FALSE(options.columns[ColDuration]);
}

TEST(ExportSettingsTest, BaselineTicksLeaveThePlansFieldsAlone) {
  ExportOptions options;
  options.columns = {};
  for (int column = ColBaselineStart; column < ExportColumnCount; ++column) options.columns[column] = true;
  options.headings = false;
  options.groupDetails = false;
  S settings;
  StoreExportSettings(options, settings);
  EXPECT_EQ(settings, S{});
  // The copy starts with the baseline ticks because the block cannot supply them; the read must
  // leave them standing.
  ExportOptions back = options;
  ReadExportSettings(settings, back);
  EXPECT_EQ(back.columns, options.columns);
}

TEST(ExportSettingsTest, WebPageFromTheReportOptions) {
  ReportOptions report;
  report.lineNumbers = report.costs = report.precedents = report.baseline = true;
  ExportOptions options;
  // Starting with all columns ticked and headings off makes the preset clear ticks as well as set
  // them.
  options.columns.fill(true);
  options.rows = ExportRowFilter::EmphasizedOnly;
  options.headings = false;
  PresetWebPageFromReport(report, options);
  EXPECT_EQ(options.destination, ExportDestination::WebPage);
  EXPECT_EQ(options.rows, ExportRowFilter::All);
  EXPECT_TRUE(options.headings);
  const bool expected[ExportColumnCount] = {
      true /*row*/,  true /*dur*/,  true /*es*/,   false /*ls*/,    true /*ef*/,     false /*lf*/,
      false /*flt*/, true /*cost*/, true /*code*/, false /*mgr*/,   false /*key*/,   true /*pct*/,
      true /*prec*/, true /*dep*/,  false /*res*/, false /*notes*/, true /*status*/, true,
      true,          true,          true /*the baseline's*/};
  for (int c = 0; c < ExportColumnCount; ++c) EXPECT_EQ(options.columns[c], expected[c]) << ExportColumnKeyword(c);
}
