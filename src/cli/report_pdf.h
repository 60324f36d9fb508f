#pragma once
#include <optional>
#include <string>
#include <vector>

#include "exchange/report_lines.h"

namespace cli {

// The report's printed pages as an A4 PDF, as a printer at 300 dots per inch takes them;
// `pageCount` receives their number. Empty when it cannot be drawn.
std::optional<std::string> DrawReportPdf(const std::vector<exchange::ReportLine>& lines, const std::string& projectName,
                                         int& pageCount);

}  // namespace cli
