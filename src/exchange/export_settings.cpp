/*
 * Moves the export choices between a plan's integer option block and ExportOptions, and presets a
 * web page export from the report's options. Reading and storing walk the same column table, so
 * the two directions stay in step. The preset touches only ExportOptions; its ticks reach the plan
 * if StoreExportSettings is called afterwards.
 */
#include "exchange/export_settings.h"

#include <utility>

namespace exchange {
namespace {

using S = model::SettingsBlock;

// Pairs each stored column with its option field. The four baseline columns have no entry, so
// reading leaves their ticks as they were and storing does not write them.
constexpr std::pair<int, int> kColumnFields[] = {
    {ColRowNumber, S::ExportRowNumber},
    {ColDuration, S::ExportDuration},
    {ColEarlyStart, S::ExportEarlyStart},
    {ColLateStart, S::ExportLateStart},
    {ColEarlyFinish, S::ExportEarlyFinish},
    {ColLateFinish, S::ExportLateFinish},
    {ColFloat, S::ExportFloat},
    {ColCost, S::ExportCost},
    {ColPercentComplete, S::ExportPercentComplete},
    {ColStatusNumber, S::ExportStatusNumber},
    {ColCostCode, S::ExportCostCode},
    {ColManager, S::ExportManager},
    {ColUniqueKey, S::ExportUniqueKey},
    {ColTaskNotes, S::ExportTaskNotes},
    {ColResources, S::ExportResources},
    {ColPrecedents, S::ExportPrecedents},
    {ColDependents, S::ExportDependents},
};

}  // namespace

// Any nonzero field counts as a tick, while StoreExportSettings writes exactly 1 or 0.
void ReadExportSettings(const model::SettingsBlock& settings, ExportOptions& options) {
  options.headings = settings[S::ExportColumnNames] != 0;
  options.groupDetails = settings[S::ExportGroupDetails] != 0;
  for (auto [column, field] : kColumnFields) options.columns[column] = settings[field] != 0;
}

void StoreExportSettings(const ExportOptions& options, model::SettingsBlock& settings) {
  settings[S::ExportColumnNames] = options.headings ? 1 : 0;
  settings[S::ExportGroupDetails] = options.groupDetails ? 1 : 0;
  for (auto [column, field] : kColumnFields) settings[field] = options.columns[column] ? 1 : 0;
}

// Cost code, percent complete, dependents and status number are the columns left as ticked.
// Colours, page texts and date format are not touched either.
void PresetWebPageFromReport(const ReportOptions& report, ExportOptions& options) {
  options.destination = ExportDestination::WebPage;
  options.headings = true;
  options.groupDetails = true;
  options.rows = ExportRowFilter::All;
  auto& c = options.columns;
  c[ColDuration] = c[ColEarlyStart] = c[ColEarlyFinish] = true;
  c[ColLateStart] = c[ColLateFinish] = c[ColFloat] = false;
  c[ColRowNumber] = report.lineNumbers;
  c[ColManager] = report.manager;
  c[ColUniqueKey] = report.uniqueKey;
  c[ColTaskNotes] = report.notes;
  c[ColCost] = report.costs;
  c[ColPrecedents] = report.precedents;
  c[ColResources] = report.resources;
  c[ColBaselineStart] = c[ColBaselineFinish] = c[ColStartVariance] = c[ColFinishVariance] = report.baseline;
}

}  // namespace exchange
