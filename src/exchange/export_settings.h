#pragma once
#include "exchange/export_writer.h"
#include "exchange/report_lines.h"
#include "model/settings_block.h"

namespace exchange {

// The export panel's ticks travel with the plan in its option block.
void ReadExportSettings(const model::SettingsBlock& settings, ExportOptions& options);
void StoreExportSettings(const ExportOptions& options, model::SettingsBlock& settings);

// The report panel's web page: the export panel preset from the report's options.
// Columns the report has no option for keep the panel's ticks.
void PresetWebPageFromReport(const ReportOptions& report, ExportOptions& options);

}  // namespace exchange
